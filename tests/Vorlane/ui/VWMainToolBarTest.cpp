/*
 * Works the main tool bar through its buttons and slots against a simulated site, then compares
 * the page with what the devices hold, the messages, the operation log and the stored window
 * locks. State passes through singletons such as CVideoWallState and CVideoMonitorMgr, so a test
 * puts its selection or controller ID there before it acts. Modal dialogs are answered by
 * callbacks, which must be registered before the call that opens the dialog. Device faults are
 * likewise armed on site() ahead of the action. Two derived fixtures add a screen controller's
 * wall and a decoder with little room for roam windows.
 */
#include "Vorlane/ui/VWMainToolBar.h"
#include "Fundal/StringUtil.h"
#include "Vistrel/ChaseDialog.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/Dialogs/ScreenCfg.h"
#include "Vorlane/ui/Dialogs/SelectCutNum.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

using namespace Vorlane;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using zelvokorr::LogType;

class MainToolBar : public WallTest {
protected:
    CVWMainToolBar& toolBar() { return mainFrame().GetToolBar(); }
    // The name must be the object name of a QPushButton below the main frame: the result of
    // findChild is dereferenced at once, so a misspelt name crashes the test instead of failing
    // it.
    QPushButton& button(const char* name) { return *mainFrame().findChild<QPushButton*>(name); }

    /// The next "Save Scene To..." dialog is filled in by answer and confirmed. True once it was.
    std::shared_ptr<bool> answerSaveTo(std::function<void(CLayoutSaveToDlg&)> answer)
    {
        // The flag is shared because the callback runs after this function has returned. A
        // captured reference to a local would dangle by then.
        auto answered = std::make_shared<bool>(false);
        // This only registers the callback, so call it before the save is started. The flag is set
        // before the confirming click and therefore says that the dialog was filled in, not that
        // anything was saved.
        WhenModal<CLayoutSaveToDlg>(mainFrame(), [answered, answer](CLayoutSaveToDlg& dialog) {
            answer(dialog);
            *answered = true;
            dialog.GetConfirmBtn()->click();
        });
        return answered;
    }

    /// The buttons in the order of the page's row.
    std::vector<bool> shown()
    {
        // A Qt widget counts as visible only while its ancestors are visible too, so the result
        // means something only with the main frame on screen.
        std::vector<bool> visible;
        for (const char* name : ButtonNames)
            visible.push_back(button(name).isVisible());
        return visible;
    }

    /// A wall of the screen controller, as the wall tabs store it.
    static TVWallInfo screensWall(int rows, int columns)
    {
        // What makes this a screen controller's wall is the device ID
        // ScreenControllerWallDeviceID; the real controller's ID is set apart from it, through
        // CVideoWallState.
        TVWallInfo info;
        info.name = "Screens";
        info.row = rows;
        info.column = columns;
        info.deviceID = ScreenControllerWallDeviceID;
        return info;
    }

    // The order is part of the expectations: shown() returns one flag per name by position, and
    // the table in the first test is written against it. Index 2 is m_pBtn_SaveLayout, index 6
    // m_pBtnCloseRoam and index 8 m_pBtnScreenCtrl. A name added or moved here needs the same
    // change in every row there.
    static constexpr const char* ButtonNames[] = {"m_pBtnBaseMap",          "m_pBtnCutMore", "m_pBtn_SaveLayout",
                                                  "m_pBtnSaveLayoutAsCtrl", "m_pBtn_Play",   "m_pBtn_Stop",
                                                  "m_pBtnCloseRoam",        "m_pBtnRefresh", "m_pBtnScreenCtrl"};
};

TEST_F(MainToolBar, ShowsItsButtonsByModeAndByWhatTheDevicesOffer)
{
    // The first row shows that nothing appears outside operate mode, even with both kinds of
    // device present. Measured against the second row, a scene device adds the two save buttons at
    // indexes 2 and 3, and a wall window device adds index 6. Index 8 stays false throughout
    // because no controller ID has been set yet.
    const struct {
        bool operate;
        bool sceneDevice;
        bool wallWindowDevice;
        std::vector<bool> shown;
    } cases[] = {
        {false, true, true, {false, false, false, false, false, false, false, false, false}},
        {true, false, false, {false, true, false, false, true, true, false, true, false}},
        {true, true, false, {false, true, true, true, true, true, false, true, false}},
        {true, false, true, {false, true, false, false, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        toolBar().SetOperateMode(c.operate, c.sceneDevice, c.wallWindowDevice);
        // The three inputs are streamed so that a failure names its row: 110 is the row with
        // operate mode and a scene device but no wall window device.
        EXPECT_EQ(shown(), c.shown) << c.operate << c.sceneDevice << c.wallWindowDevice;
    }

    // A wall of a screen controller offers its dialog and cannot start or stop all decoding.
    CVideoWallState::Instance()->SetScreenControllerID("controller");
    // The mode is set again with the same arguments as the second row above, so the controller ID
    // is the only difference that can bring the screen button up.
    toolBar().SetOperateMode(true, false, false);
    EXPECT_TRUE(button("m_pBtnScreenCtrl").isVisible());
    toolBar().SetScreenControllerWall(ScreenControllerWallDeviceID, true);
    EXPECT_FALSE(button("m_pBtn_Play").isEnabled());
    EXPECT_FALSE(button("m_pBtn_Stop").isEnabled());
    toolBar().SetScreenControllerWall(DecoderWallDeviceID, true);
    EXPECT_FALSE(button("m_pBtnScreenCtrl").isVisible());
    EXPECT_TRUE(button("m_pBtn_Play").isEnabled());
}

TEST_F(MainToolBar, ControllingAllScreensOpensTheControllersDialogOverItsWall)
{
    CVideoWallState::Instance()->SetScreenControllerID("controller");
    // Two rows and three columns differ on purpose: a dialog that swapped them would go unnoticed
    // on a square wall.
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(screensWall(2, 3)));
    toolBar().SetOperateMode(true, false, false);

    // The optional stays empty if the dialog never opens. That is told apart from wrong values by
    // the assertion further down, which must come before the optional is dereferenced. The values
    // are copied out because the dialog need not outlive the click.
    std::optional<std::tuple<DevCategoryAndID, int, int>> opened;
    WhenModal<CScreenCfg>(mainFrame(), [&opened](CScreenCfg& dialog) {
        opened = {dialog.GetDevice(), dialog.GetRows(), dialog.GetColumns()};
    });
    button("m_pBtnScreenCtrl").click();

    ASSERT_TRUE(opened);
    EXPECT_EQ(std::get<0>(*opened), (DevCategoryAndID{DeviceCategory::ScreenController, "controller"}));
    EXPECT_EQ(std::get<1>(*opened), 2);
    EXPECT_EQ(std::get<2>(*opened), 3);
}

TEST_F(MainToolBar, SavesTheSceneOnEveryWallDecoderAndNamesThoseThatRefused)
{
    // The order matters as well as the content: OldWall comes first, and the refusal of call 1
    // further down relies on that to hit OldWall and leave NewWall to succeed.
    const std::vector<DevCategoryAndID> devices = CVWMainToolBar::GetDecodeDevices();
    ASSERT_THAT(devices, ElementsAre(keyOf("OldWall"), keyOf("NewWall")));
    // Scene 2 is the number looked for later in the state of both devices, in the text of the log
    // records and in the failure log.
    toolBar().m_iCurSceneNo = 2;

    button("m_pBtn_SaveLayout").click();
    EXPECT_EQ(lastMessage(), "Saving scene successfully!");
    EXPECT_TRUE(site().state("OldWall").scenes.at(2).layout);
    EXPECT_TRUE(site().state("NewWall").scenes.at(2).layout);
    EXPECT_THAT(logTypes(), ElementsAre(LogType::SaveScene, LogType::SaveScene));
    EXPECT_THAT(logRecords(), Each(Field(&zelvokorr::OperationLogStruct::text, "2")));

    // One refusal does not stop the other device.
    clearLog();
    site().failCall(1);
    button("m_pBtn_SaveLayout").click();
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Saving scene failed!\nOldWall:"));
    // One line break means one device line, so NewWall, which took the save, is not listed among
    // the failures.
    EXPECT_EQ(lastMessage().count('\n'), 1);
    // Only the device that saved gets an operation record. The refusal is expected in the text log
    // instead, with the device and scene number.
    EXPECT_THAT(logTypes(), ElementsAre(LogType::SaveScene));
    EXPECT_EQ(logRecords().front().name, "NewWall");
    EXPECT_THAT(logText(), HasSubstr("Failed to save scene. DeviceName : OldWall, SenceNo : 2"));
}

TEST_F(MainToolBar, ASaveThatReachesNoDeviceIsNoSuccess)
{
    client().logout("OldWall");
    client().logout("NewWall");
    // The logouts need not have reached the device list when the calls return, so the test waits
    // until it is empty. Otherwise the click could still find a device to save on.
    ASSERT_TRUE(waitUntil([] { return CVWMainToolBar::GetDecodeDevices().empty(); }));
    toolBar().m_iCurSceneNo = 1;

    button("m_pBtn_SaveLayout").click();
    // The whole text is compared, since no device was tried and none may be named. A save that
    // merely counted failures would find zero here and report success.
    EXPECT_EQ(lastMessage(), "Saving scene failed!");
    EXPECT_TRUE(logTypes().empty());
}

TEST_F(MainToolBar, DividesTheSelectedOutputAndKeepsTheSelectionOnAWindowThatRemains)
{
    // Nothing is selected yet, so there is nothing to divide. After the selection changes, the
    // test calls UpdateCutMoreBtn() itself before it looks at the button again.
    EXPECT_FALSE(button("m_pBtnCutMore").isEnabled());
    const VideoMonitorID monitor = bindCell(0, 0, "Plain");
    CVideoMonitorMgr::Instance()->SetSelection({monitor}, 0);
    toolBar().UpdateCutMoreBtn();
    ASSERT_TRUE(button("m_pBtnCutMore").isEnabled());

    toolBar().OnCutWnd(DivideModeType::Four);
    EXPECT_EQ(stateOf(monitor)->normal.division, DivideModeType::Four);
    EXPECT_EQ(widget(monitor)->GetWindowCount(), 4);

    // Window 3 is the last of four. Once the output is back to one window that index no longer
    // exists, and the selection has to fall back to index 0 on the same monitor.
    CVideoMonitorMgr::Instance()->SetSelection({monitor}, 3);
    toolBar().OnCutWnd(DivideModeType::One);
    EXPECT_EQ(stateOf(monitor)->normal.division, DivideModeType::One);
    EXPECT_EQ(CVideoMonitorMgr::Instance()->GetCurrentID()->index, 0);

    // A division the device refuses leaves the monitor as it was, and says why.
    site().failCall(1);
    // The monitor stands at One here, so a page that took over Nine before hearing the device's
    // answer would be caught by the division check below.
    toolBar().OnCutWnd(DivideModeType::Nine);
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Window division failed!"));
    EXPECT_EQ(stateOf(monitor)->normal.division, DivideModeType::One);
}

TEST_F(MainToolBar, WindowsThatADivisionMakesOnACellMarkWhatTheirChannelsDecodeAlready)
{
    // Its four channels go on decoding the cameras of an output that gave them up.
    const VideoMonitorID other = bindCell(0, 1, "Small", 2);
    // The division has to come first: windows 1 to 3, which the loop below starts decoding in,
    // exist only after it.
    CVideoMonitorMgr::Instance()->SetSelection({other}, 0);
    toolBar().OnCutWnd(DivideModeType::Four);
    const int gate = site().description().findCamera("Gate")->id;
    for (int window = 0; window < 4; ++window)
        ASSERT_TRUE(canvas().StartDecode(other, window, gate, zelvokorr::NoID, {}));
    canvas().OnSignalMonitorCloseBtnClick(other);
    settle();
    ASSERT_TRUE(canvas().GetLastCloseResult());

    // A cell that has shown one window so far.
    const VideoMonitorID monitor = bindCell(0, 0, "Small", 1);
    // This guards the point of the test. With a single sub area so far, windows 1 to 3 are new to
    // the cell, and their marks must come from the state of the channels, not from anything the
    // cell showed before.
    ASSERT_EQ(widget(monitor)->GetSubAreaCount(), 1);
    CVideoMonitorMgr::Instance()->SetSelection({monitor}, 0);
    toolBar().OnCutWnd(DivideModeType::Four);
    settle();

    ASSERT_EQ(widget(monitor)->GetWindowCount(), 4);
    // Checking the window count alone would pass with unmarked windows; this compares the page
    // with what the decoder holds.
    EXPECT_TRUE(agree(client(), mainFrame(), {"Small"}));
}

TEST_F(MainToolBar, TheDivisionButtonTogglesItsPicker)
{
    const VideoMonitorID monitor = bindCell(0, 0, "Plain");
    CVideoMonitorMgr::Instance()->SetSelection({monitor}, 0);
    toolBar().UpdateCutMoreBtn();
    auto* picker = mainFrame().findChild<CSelectCutNum*>("m_pSelectCutNum");
    ASSERT_NE(picker, nullptr);

    button("m_pBtnCutMore").click();
    EXPECT_TRUE(picker->isVisible());
    button("m_pBtnCutMore").click();
    EXPECT_FALSE(picker->isVisible());

    // Here the picker is closed without the button. The next click must open it again, so the
    // button has to go by whether the picker is visible and not by counting its own clicks.
    button("m_pBtnCutMore").click();
    picker->hide();
    ASSERT_TRUE(waitUntil([picker] { return !picker->isVisible(); }));
    button("m_pBtnCutMore").click();
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(MainToolBar, SavingIntoAnotherSceneTakesTheLocksAlongOnlyWhereTheDeviceTookIt)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoWallState::Instance()->SetSceneDevice(device);
    auto& scenes = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetSceneData();
    // The scenes are read from the device first, because the list the dialog offers is filled from
    // GetScenes() just below.
    ASSERT_TRUE(scenes.RefreshScenes());
    // The dialog offers the scenes of the operation panel's list.
    mainFrame().GetOpeTree()->ClearLayouts();
    for (const Ortelink::SceneCfg& scene : scenes.GetScenes())
        mainFrame().GetOpeTree()->AddLayout(scene);
    toolBar().m_iCurSceneNo = 1;
    const DevCategoryAndID refusing = keyOf("NewWall");
    // Both devices get a lock in scene 1. Without one on the refusing device, the last check would
    // pass even if locks were copied regardless of the refusal.
    for (const DevCategoryAndID& owner : {device, refusing}) {
        RoamWndLockMonitorInfo lock;
        // The highest ID is read anew in each round, after the previous insert, so the two rows
        // get different IDs.
        lock.id = GetMaxRoamWndLockMonitorID() + 1;
        lock.sceneNo = 1;
        lock.roamWndNo = 7;
        lock.locked = true;
        lock.deviceGUID = owner.id;
        ASSERT_TRUE(InsertRoamWndLockMonitor(lock));
    }

    bool chosen = false;
    const auto answered = answerSaveTo([&chosen](CLayoutSaveToDlg& dialog) {
        auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
        // The entry is found by its scene number, not by its position. If scene 2 is not offered,
        // findData gives -1, the box ends up with no choice, and chosen stays false, so the test
        // stops instead of judging a save into some other scene.
        scenes->setCurrentIndex(scenes->findData(2u));
        chosen = scenes->currentIndex() >= 0;
    });
    // The old-style device takes the save; the newer one refuses it.
    site().refuse(Ortelink::Command::ControlSceneEx);
    toolBar().OnSaveLayoutTo();

    ASSERT_TRUE(*answered && chosen);
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Saving scene failed!\nNewWall:"));
    EXPECT_TRUE(site().state("OldWall").scenes.at(2).layout);
    const auto copied = SelectRoamWndLockMonitorsByScene(device, 2);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied.front().roamWndNo, 7u);
    EXPECT_TRUE(copied.front().locked);
    // The source scene still has its lock, so the row was copied and not moved.
    EXPECT_EQ(SelectRoamWndLockMonitorsByScene(device, 1).size(), 1u);
    EXPECT_THAT(SelectRoamWndLockMonitorsByScene(refusing, 2), testing::IsEmpty());
}

TEST_F(MainToolBar, ASaveIntoAnotherSceneWhoseLocksTheDatabaseRefusesIsAFailureAndKeepsTheTargetsRows)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoWallState::Instance()->SetSceneDevice(device);
    auto& scenes = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetSceneData();
    ASSERT_TRUE(scenes.RefreshScenes());
    mainFrame().GetOpeTree()->ClearLayouts();
    for (const Ortelink::SceneCfg& scene : scenes.GetScenes())
        mainFrame().GetOpeTree()->AddLayout(scene);
    toolBar().m_iCurSceneNo = 1;
    // The window number tells the rows apart: 7 is the lock of the current scene, which would be
    // copied, and 9 is the lock the target scene has already.
    for (const auto& [sceneNo, windowNo] : {std::pair{1, 7u}, std::pair{2, 9u}}) {
        RoamWndLockMonitorInfo lock;
        lock.id = GetMaxRoamWndLockMonitorID() + 1;
        lock.sceneNo = sceneNo;
        lock.roamWndNo = windowNo;
        lock.deviceGUID = device.id;
        ASSERT_TRUE(InsertRoamWndLockMonitor(lock));
    }

    const auto answered = answerSaveTo([](CLayoutSaveToDlg& dialog) {
        auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
        scenes->setCurrentIndex(scenes->findData(2u));
    });
    // The target's old lock goes, and then the disk is full.
    refuseDatabaseWritesAfter(1);
    toolBar().OnSaveLayoutTo();
    // Writes are allowed again before the checks, so that the fault covers only the save.
    refuseDatabaseWrites(false);

    ASSERT_TRUE(*answered);
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Saving scene failed!"));
    EXPECT_THAT(lastMessage().toStdString(), HasSubstr("\nOldWall:"));
    // One row with window 9 proves that the deletion was undone together with the failed insert.
    // No rows would mean that the target lost its lock, and a 7 that the copy went through after
    // all.
    const auto kept = SelectRoamWndLockMonitorsByScene(device, 2);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().roamWndNo, 9u);
}

TEST_F(MainToolBar, ASaveIntoAnotherSceneWhoseLockFindsNoIDLeftIsAFailureAndKeepsTheTargetsRows)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoWallState::Instance()->SetSceneDevice(device);
    auto& scenes = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetSceneData();
    ASSERT_TRUE(scenes.RefreshScenes());
    mainFrame().GetOpeTree()->ClearLayouts();
    for (const Ortelink::SceneCfg& scene : scenes.GetScenes())
        mainFrame().GetOpeTree()->AddLayout(scene);
    toolBar().m_iCurSceneNo = 1;
    // Another program stored the current scene's lock under the largest ID there can be.
    constexpr int LargestID = std::numeric_limits<int>::max();
    // A new row's ID is one above the highest stored. With a row at LargestID, 2147483647 for a
    // 32-bit int, no higher number fits, so the copy of lock 7 cannot be given one. The target's
    // row takes ID 1 and is not in the way.
    for (const auto& [id, sceneNo, windowNo] : {std::tuple{1, 2, 9u}, std::tuple{LargestID, 1, 7u}}) {
        RoamWndLockMonitorInfo lock;
        lock.id = id;
        lock.sceneNo = sceneNo;
        lock.roamWndNo = windowNo;
        lock.deviceGUID = device.id;
        ASSERT_TRUE(InsertRoamWndLockMonitor(lock));
    }

    const auto answered = answerSaveTo([](CLayoutSaveToDlg& dialog) {
        auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
        scenes->setCurrentIndex(scenes->findData(2u));
    });
    toolBar().OnSaveLayoutTo();

    ASSERT_TRUE(*answered);
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Saving scene failed!"));
    EXPECT_THAT(lastMessage().toStdString(), HasSubstr("\nOldWall:"));
    const auto kept = SelectRoamWndLockMonitorsByScene(device, 2);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().roamWndNo, 9u);
    // The failed copy must not cost the current scene its own lock either.
    EXPECT_EQ(SelectRoamWndLockMonitorsByScene(device, 1).size(), 1u);
}

/// The current wall is that of the screen controller, whose scenes the operation panel lists.
class ScreenControllerWall : public MainToolBar {
protected:
    static constexpr auto Controller = "Controller";

    // The steps build on each other: the wall must exist before its tab can be chosen, and the
    // controller must be admitted before its ID and scenes can be used. The early return is needed
    // because a fatal assertion in the base SetUp leaves only that function, not this one.
    void SetUp() override
    {
        MainToolBar::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Screens", 2, 2));
        m_controller = admit(Controller);
        mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->setCurrentIndex(1);
        // Nothing in the module names the wall's controller; the seam does.
        CVideoWallState::Instance()->SetScreenControllerID(m_controller.id);
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_controller)->GetSceneData().RefreshScenes());
    }

    /// Saves the wall as a new scene of that name. True once the dialog was answered.
    bool saveAsNew(const QString& name)
    {
        const auto answered = answerSaveTo([name](CLayoutSaveToDlg& dialog) {
            dialog.findChild<QCheckBox*>("m_pCheckNewScene")->setChecked(true);
            dialog.findChild<QLineEdit*>("m_pSceneName")->setText(name);
        });
        toolBar().OnSaveLayoutTo();
        // Pending page work is finished before the caller looks at the scene list or the last
        // message.
        settle();
        return *answered;
    }

    /// How many rows of the scene list have that name.
    long listed(const std::string& name)
    {
        const auto layouts = mainFrame().GetOpeTree()->GetLayouts();
        // Rows are counted, not just searched for, so that a scene listed twice shows up as 2.
        return std::ranges::count_if(layouts, [&](const auto& layout) { return layout->GetName() == name; });
    }

    /// Whether the controller keeps an enabled scene of that name.
    bool kept(const std::string& name)
    {
        const auto scenes = site().state(Controller).scenes;
        return std::ranges::any_of(scenes, [&](const auto& entry) {
            // The name alone is not enough: a scene entry that carries it but is not enabled
            // counts as not kept.
            return entry.second.cfg.enabled == 1 && Fundal::StringUtil::FieldText(entry.second.cfg.name) == name;
        });
    }

    // Filled by admit() in SetUp, and the key for the controller's scene data and for the
    // resolution signal.
    DevCategoryAndID m_controller;
};

TEST_F(ScreenControllerWall, ASceneSavedAsANewOneJoinsTheSceneList)
{
    ASSERT_TRUE(saveAsNew("Fresh"));
    EXPECT_EQ(lastMessage(), "Saving scene successfully!");
    EXPECT_EQ(listed("Fresh"), 1);
}

TEST_F(ScreenControllerWall, ANewSceneIsListedOnceWhenTheControllerIsReadBackDuringTheSave)
{
    // The controller is slow to save, and its resolution changes meanwhile, which reads its scenes back.
    site().hold("NET_DVR_MatrixSceneControl");
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        emit mainFrame().GetCfgTree()->SignalScreenControllerResolutinChanged(m_controller);
        site().release();
        // Waiting inside the callback lets the held save run to its end while the chase dialog is
        // still being handled.
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });

    // Two callbacks are pending during this call, one for the save dialog and one for the chase
    // dialog; their dialog types keep them apart.
    ASSERT_TRUE(saveAsNew("Fresh"));
    EXPECT_EQ(listed("Fresh"), 1);
    EXPECT_EQ(lastMessage(), "Saving scene successfully!");
}

TEST_F(ScreenControllerWall, ASceneThatTheControllerDidNotSaveIsNeitherListedNorKept)
{
    // Enough for a save; one that still has calls left there is a fault of its own.
    constexpr int MostCalls = 20;
    // Each round refuses one call further on. If a save makes three calls, rounds 1 to 3 are
    // refused, and in round 4 the fault is never reached, so the save must succeed and the test
    // ends. A save of 20 calls or more uses up all the rounds and reaches the failure at the end.
    for (int call = 1; call <= MostCalls; ++call) {
        SCOPED_TRACE("the controller refuses call " + std::to_string(call));
        // Each round has its own name, so a scene left by an earlier round cannot be taken for
        // this one.
        const std::string name = "Fresh" + std::to_string(call);
        clearMessages();
        site().failCall(call);
        ASSERT_TRUE(saveAsNew(QString::fromStdString(name)));
        // This must be asked before behave(), which ends the fault. A fault still pending means
        // that the save finished without reaching that call.
        const bool bRefused = !site().isFailurePending();
        site().behave();

        // The rule is that list and controller agree, whichever way the save went. A refused call
        // need not cost the scene, so both counts may be 1 here, and the failure message is
        // demanded only when the scene was not kept.
        EXPECT_EQ(listed(name), kept(name) ? 1 : 0) << lastMessage().toStdString();
        if (!bRefused) {
            EXPECT_EQ(lastMessage(), "Saving scene successfully!");
            EXPECT_TRUE(kept(name));
            return;
        }
        if (!kept(name)) {
            EXPECT_TRUE(lastMessage().startsWith("Saving scene failed!")) << lastMessage().toStdString();
        }
    }
    ADD_FAILURE() << "the save made more than " << MostCalls << " device calls";
}

class RoamSplit : public MainToolBar {
protected:
    /// The older-style wall decoder has room for three roam windows.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        // Only the window limit differs from the common description. The search result is used
        // unchecked, so a device named OldWall has to be in it.
        std::ranges::find(description.devices, "OldWall", &Simulator::DeviceDescription::name)->abilities.windows = 3;
        return description;
    }

    /// Selects a roam window of the old-style decoder over the top left cell.
    CVideoMonitorBase* selectRoamWindow()
    {
        bindCell(0, 0, "OldWall");
        CVideoMonitorBase* roam = openRoamWindow(0, 0);
        // The window may fail to open. The selection is then left alone and null is returned,
        // which callers assert against.
        if (roam)
            CVideoMonitorMgr::Instance()->SetSelection({roam->GetVideoMonitorID()}, 0);
        return roam;
    }
};

TEST_F(RoamSplit, ARoamWindowIsSplitIntoWindowsOfItsCells)
{
    CVideoMonitorBase* roam = selectRoamWindow();
    ASSERT_NE(roam, nullptr);
    // The rectangle is copied before the split, as the value to return to. The first entry of the
    // map is taken for the original window here and again after the split.
    const Ortelink::tagNET_DVR_RECTCFG_EX whole = site().state("OldWall").windows.begin()->second.rect;
    toolBar().UpdateCutMoreBtn();
    EXPECT_TRUE(button("m_pBtnCutMore").isEnabled());

    // One window is the window as it is: the device hears nothing.
    site().clearJournal();
    toolBar().OnCutWnd(DivideModeType::One);
    EXPECT_TRUE(site().journal().empty());
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);

    // Of four windows, the third cannot be opened; the two opened before it stay, and the window itself takes its
    // whole place again, on the device and on the page.
    const QRect placed = roam->geometry();
    toolBar().OnCutWnd(DivideModeType::Four);
    EXPECT_EQ(lastMessage(), "Window division failed!No more roaming window can be opened.");
    const auto windows = site().state("OldWall").windows;
    // The limit of three is used up by the window itself and the two opened beside it: 1 + 2 = 3.
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows.begin()->second.rect.width, whole.width);
    EXPECT_EQ(windows.begin()->second.rect.height, whole.height);
    EXPECT_EQ(roam->geometry(), placed);
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 3u);
}

TEST_F(ScreenControllerWall, ASaveWhoseControllerWentDuringTheDialogSavesNothingAnywhere)
{
    // Scene 3 is put straight into the panel's list so that the dialog has it to offer.
    mainFrame().GetOpeTree()->GetLayoutModel()->AddLayout(new CLayout(3, "Night"));
    site().clearJournal();
    clearLog();
    // While the operator chooses the scene, the host removes the controller, and its wall with it.
    bool chosen = false;
    const auto answered = answerSaveTo([this, &chosen](CLayoutSaveToDlg& dialog) {
        auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
        scenes->setCurrentIndex(scenes->findData(3u));
        chosen = scenes->currentIndex() >= 0;
        // All this happens before the confirming click, which answerSaveTo makes only after this
        // callback returns. Both settle calls let the removal reach client and page first, so the
        // save really starts without its controller.
        client().removeDevice(Controller);
        client().settle();
        settle();
    });
    toolBar().OnSaveLayoutTo();

    ASSERT_TRUE(*answered && chosen);
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Saving scene failed!"));
    // Both save commands are checked, because a save that lost its controller must not turn to the
    // wall decoders instead.
    EXPECT_THAT(site().calls(Ortelink::Command::ControlSceneEx), testing::IsEmpty());
    EXPECT_THAT(site().calls("NET_DVR_MatrixSceneControl"), testing::IsEmpty());
    // Only save records are ruled out; other entries in the log do not matter here.
    EXPECT_THAT(logTypes(), testing::Not(testing::Contains(LogType::SaveScene)));
}

TEST_F(RoamSplit, TheFirstPartIsShownAsLargeAsTheDeviceHoldsIt)
{
    // A part of a ninth of the cell is lower than the newer devices take a window; the device holds it higher.
    bindCell(0, 0, "WallEncoder");
    CVideoMonitorBase* roam = openRoamWindow(0, 0);
    ASSERT_NE(roam, nullptr);
    CVideoMonitorMgr::Instance()->SetSelection({roam->GetVideoMonitorID()}, 0);

    toolBar().OnCutWnd(DivideModeType::Nine);

    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 9u) << lastMessage().toStdString();
    // The device's windows are looked up by the low 16 bits of the page's window number:
    // 0x00010005 would give window 5. A number the device does not know makes at() throw.
    const auto held = site().state("WallEncoder").windows.at(stateOf(roam)->roam.windowNo & 0xFFFF).rect;
    // The page is compared with the rectangle the device reports, not with the one asked for,
    // because the device may have enlarged it.
    EXPECT_EQ(dynamic_cast<CFloatingMonitor*>(roam)->GetConverter().DevRectToWidgetRect(held), roam->geometry());
}
