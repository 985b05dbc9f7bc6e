#include "Fundal/StringUtil.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/ChaseDialog.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"
#include "Vorlane/ui/Dialogs/StoredName.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Vorlane;
using Quintar::CPublicClientController;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using zelvokorr::LogType;

namespace {

class MainFrameScenes : public WallTest {
protected:
    /// The newer wall decoder keeps half as many scenes, so the upper ones are scenes it has not got.
    static constexpr std::uint32_t NewWallScenes = 4;

    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        std::ranges::find(description.devices, "NewWall", &Simulator::DeviceDescription::name)->abilities.scenes =
            NewWallScenes;
        return description;
    }

    CVideoWallOpeTree& panel() { return *mainFrame().GetOpeTree(); }

    /// In scene 2, the newer wall decoder's first output on the third cell.
    void showNewWallOutputOnTheThirdCell()
    {
        const DevCategoryAndID newWall = keyOf("NewWall");
        const std::string output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(newWall, 1)->GetOutputGUID();
        emit panel().SignalSwitchScence(2);
        drop(cell(0, 2), "DecoderOutput", outputsPayload(newWall, {output}));
        ASSERT_EQ(stateOf(cell(0, 2))->device, newWall);
    }

    /// Scene 3 keeps the newer wall decoder's first output on the third cell, which scene 2 then leaves empty.
    void keepNewWallOutputOnTheThirdCellInSceneThree()
    {
        ASSERT_NO_FATAL_FAILURE(showNewWallOutputOnTheThirdCell());
        CDisplayDevData& device = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("NewWall"));
        ASSERT_TRUE(device.GetSceneData().SceneControl(3, Ortelink::SceneCommand::Save));
        canvas().OnSignalMonitorCloseBtnClick(cell(0, 2)->GetVideoMonitorID());
        ASSERT_EQ(stateOf(cell(0, 2))->areaType, VMAreaDevType::None);
    }
    CVWMainToolBar& toolBar() { return mainFrame().GetToolBar(); }

    /// The scene the wall shows. The tool bar and the wall state must agree on it.
    int shownScene()
    {
        EXPECT_EQ(toolBar().m_iCurSceneNo, CVideoWallState::Instance()->GetCurSceneNo());
        return toolBar().m_iCurSceneNo;
    }

    /// Gives the scene a name in the operation panel's list, adding it there when the list lacks it.
    void nameScene(std::uint32_t sceneNo, const std::string& name)
    {
        if (panel().GetLayoutModel()->GetLayoutByNo(sceneNo))
            panel().ModifyLayoutName(sceneNo, QString::fromStdString(name));
        else
            panel().GetLayoutModel()->AddLayout(new CLayout(sceneNo, name));
    }

    static void addLock(const DevCategoryAndID& device, int sceneNo, std::uint32_t roamWndNo = 3, bool bLocked = false)
    {
        RoamWndLockMonitorInfo lock;
        lock.id = GetMaxRoamWndLockMonitorID() + 1;
        lock.sceneNo = sceneNo;
        lock.roamWndNo = roamWndNo;
        lock.locked = bLocked;
        lock.deviceGUID = device.id;
        ASSERT_TRUE(InsertRoamWndLockMonitor(lock));
    }

    static std::size_t locks(const DevCategoryAndID& device, int sceneNo)
    {
        return SelectRoamWndLockMonitorsByScene(device, sceneNo).size();
    }

    /// The newer wall decoder keeps a window in scene 3, locked there.
    void keepLockedNewWallWindowInSceneThree(std::uint32_t& windowNo)
    {
        const DevCategoryAndID newWall = keyOf("NewWall");
        bindCell(0, 0, "NewWall");
        const CVideoMonitorBase* opened = openRoamWindow(0, 0);
        ASSERT_NE(opened, nullptr);
        windowNo = stateOf(opened)->roam.windowNo;
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(newWall)->GetSceneData().SceneControl(
            3, Ortelink::SceneCommand::Save));
        ASSERT_NO_FATAL_FAILURE(addLock(newWall, 3, windowNo, true));
    }

    /// The window is drawn locked, and its one row of scene 3 says so.
    void expectTheWindowLockedInSceneThree(std::uint32_t windowNo)
    {
        const auto windows = monitors(VideoMonitorType::Roam);
        ASSERT_EQ(windows.size(), 1U);
        EXPECT_TRUE(windows.front()->IsLocked());
        const auto row = SelectRoamWndLockMonitor(keyOf("NewWall"), 3, windowNo);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->locked);
        EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall", "NewWall"}));
    }

    /// The next "Modify Scene" dialog gets the name and is confirmed.
    void answerRename(const QString& name)
    {
        WhenModal<CLayoutCfgDlg>(mainFrame(), [name](CLayoutCfgDlg& dialog) {
            dialog.findChild<QLineEdit*>("m_pEditName")->setText(name);
            dialog.GetConfirmBtn()->click();
        });
    }

    std::string deviceSceneName(const std::string& device, std::uint32_t sceneNo)
    {
        const auto scenes = site().state(device).scenes;
        const auto found = scenes.find(sceneNo);
        return found == scenes.end() ? std::string() : Fundal::StringUtil::FieldText(found->second.cfg.name);
    }

    std::vector<Simulator::Call> callsTo(const std::string& device, Ortelink::Command command)
    {
        std::vector<Simulator::Call> found;
        std::ranges::copy_if(site().calls(command), std::back_inserter(found),
                             [&](const Simulator::Call& call) { return call.device == device; });
        return found;
    }

    static QString invalidText()
    {
        return CPublicClientController::GetErrorInfoByCode(Fundal::Error::InvalidParameter);
    }

    void ready()
    {
        settle();
        site().clearJournal();
        clearLog();
        clearMessages();
    }
};

}  // namespace

TEST_F(MainFrameScenes, CallsTheSceneOnEveryWallDecoderAndMakesItTheOneShown)
{
    ready();
    emit panel().SignalSwitchScence(2);

    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    EXPECT_EQ(site().state("OldWall").currentScene, 2u);
    EXPECT_EQ(site().state("NewWall").currentScene, 2u);
    EXPECT_THAT(logTypes(), ElementsAre(LogType::CallScene, LogType::CallScene));
    EXPECT_THAT(logRecords(), testing::Each(Field(&zelvokorr::OperationLogStruct::text, "2")));
    EXPECT_EQ(shownScene(), 2);

    // The scene the wall shows is not called again.
    ready();
    emit panel().SignalSwitchScence(2);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(MainFrameScenes, ACallThatNoDeviceTookLeavesTheShownSceneSoThatItCanBeRetried)
{
    emit panel().SignalSwitchScence(2);
    ready();
    site().refuse(Ortelink::Command::ControlSceneEx);
    site().refuse("NET_DVR_MatrixSceneControl");

    emit panel().SignalSwitchScence(3);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
    EXPECT_THAT(lastMessage().toStdString(), HasSubstr("\nOldWall:"));
    EXPECT_EQ(shownScene(), 2);
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_THAT(logText(), HasSubstr("Failed to swtich scene. DeviceName : OldWall, SenceNo : 3"));

    site().behave();
    emit panel().SignalSwitchScence(3);
    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    EXPECT_EQ(shownScene(), 3);

    // One device taking it is enough for the scene to be the one shown; the other is named.
    site().failCall(1);
    emit panel().SignalSwitchScence(4);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nOldWall:"));
    EXPECT_EQ(lastMessage().count('\n'), 1);
    EXPECT_EQ(shownScene(), 4);
}

TEST_F(MainFrameScenes, ACallWithNoWallDecoderLoggedInCallsNothingAndIsNoSuccess)
{
    emit panel().SignalSwitchScence(2);
    for (const char* device : {"OldWall", "NewWall"})
        client().logout(device);
    ASSERT_TRUE(waitUntil([] { return CVWMainToolBar::GetDecodeDevices().empty(); }));
    ready();
    const int shown = shownScene();

    // Nothing took the scene, so it is not reported as called and the wall keeps the one it shows.
    emit panel().SignalSwitchScence(3);
    EXPECT_EQ(lastMessage(), "Failed to call the scene.");
    EXPECT_THAT(site().calls(Ortelink::Command::ControlSceneEx), IsEmpty());
    EXPECT_THAT(site().calls("NET_DVR_MatrixSceneControl"), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_EQ(shownScene(), shown);
}

TEST_F(MainFrameScenes, ADeviceThatTheDeviceLayerDoesNotHoldFailsTheCall)
{
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->RemoveDisplayDevData(keyOf("NewWall")));
    ready();

    emit panel().SignalSwitchScence(2);

    EXPECT_EQ(lastMessage(), "Failed to call the scene.\nNewWall:" + invalidText());
    EXPECT_THAT(logRecords(), ElementsAre(Field(&zelvokorr::OperationLogStruct::name, "OldWall")));
    EXPECT_EQ(shownScene(), 2);
}

TEST_F(MainFrameScenes, ACallBringsBackTheRoamWindowsOfWallEncodersToo)
{
    bindCell(0, 0, "WallEncoder");
    ASSERT_NE(openRoamWindow(0, 0), nullptr);
    const DevCategoryAndID encoder = keyOf("WallEncoder");
    const auto encoderWindows = [&] {
        return std::ranges::count_if(monitors(VideoMonitorType::Roam),
                                     [&](auto* roam) { return stateOf(roam)->device == encoder; });
    };
    ASSERT_EQ(encoderWindows(), 1);

    emit panel().SignalSwitchScence(2);

    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    EXPECT_TRUE(waitUntil([&] { return encoderWindows() == 1; }));
    EXPECT_EQ(site().state("WallEncoder").windows.size(), 1u);
}

TEST_F(MainFrameScenes, AWallDecoderThatLogsInDuringTheCallJoinsTheSceneAndTheWallShowsItsWindow)
{
    // The newer wall decoder has a window in scene 2 and another one elsewhere in scene 3, and goes offline in 2.
    emit panel().SignalSwitchScence(2);
    CDisplayDevData& newWall = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("NewWall"));
    CWallWindowData& windows = newWall.GetWallWindowData();
    const auto inScene2 = windows.OpenWindowEx({.x = 0, .y = 0, .width = 1920, .height = 1080});
    ASSERT_TRUE(inScene2);
    ASSERT_TRUE(newWall.GetSceneData().SceneControl(2, Ortelink::SceneCommand::Save));
    ASSERT_TRUE(windows.CloseWindowEx(*inScene2));
    ASSERT_TRUE(windows.OpenWindowEx({.x = 1920, .y = 1080, .width = 1920, .height = 1080}));
    ASSERT_TRUE(newWall.GetSceneData().SceneControl(3, Ortelink::SceneCommand::Save));
    ASSERT_TRUE(newWall.GetSceneData().SceneControl(2, Ortelink::SceneCommand::Call));
    client().logout("NewWall");
    ASSERT_TRUE(waitUntil([] { return CVWMainToolBar::GetDecodeDevices().size() == 1; }));
    ready();

    // The older wall decoder is slow to take scene 3, and the newer one logs in meanwhile.
    site().hold("NET_DVR_MatrixSceneControl");
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        EXPECT_TRUE(client().login("NewWall"));
        client().settle();
        site().release();
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    emit panel().SignalSwitchScence(3);
    settle();

    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    EXPECT_EQ(shownScene(), 3);
    EXPECT_EQ(site().state("NewWall").currentScene, 3u);
    // The wall shows the window of scene 3, where the device has it.
    const auto shown = [&] {
        std::vector<QPoint> rects;
        for (const CVideoMonitorBase* roam : monitors(VideoMonitorType::Roam)) {
            if (stateOf(roam)->device == keyOf("NewWall"))
                rects.push_back(onCanvas(roam, {}));
        }
        return rects;
    };
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);
    EXPECT_EQ(shown().front(), onCanvas(cell(1, 1), {}));
}

TEST_F(MainFrameScenes, ClearingAsksFirstAndTakesOnlyTheLocksOfTheDevicesThatClearedIt)
{
    const DevCategoryAndID oldWall = keyOf("OldWall");
    const DevCategoryAndID newWall = keyOf("NewWall");
    nameScene(2, "Morning");
    emit panel().SignalSwitchScence(2);
    // Each roam window holds its wall's lock.
    for (const auto& [device, column] : {std::pair{"OldWall", 0}, std::pair{"NewWall", 2}}) {
        bindCell(0, column, device);
        ASSERT_NE(openRoamWindow(0, column), nullptr) << device;
    }
    ASSERT_EQ(locks(oldWall, 2), 1u);
    ASSERT_EQ(locks(newWall, 2), 1u);
    ready();

    answerNextQuestion(false);
    emit panel().SignalInitScence(2);
    EXPECT_EQ(lastQuestion(), "Are you sure to clear the scene(Morning)?");
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_EQ(locks(oldWall, 2), 1u);
    EXPECT_EQ(locks(newWall, 2), 1u);
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 2u);

    site().refuse(Ortelink::Command::ControlSceneEx);
    answerNextQuestion(true);
    emit panel().SignalInitScence(2);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to initialize the scene.\nNewWall:"));
    EXPECT_EQ(lastMessage().count('\n'), 1);
    EXPECT_EQ(locks(oldWall, 2), 0u);
    EXPECT_EQ(locks(newWall, 2), 1u);
    EXPECT_THAT(logRecords(), ElementsAre(Field(&zelvokorr::OperationLogStruct::name, "OldWall")));
    EXPECT_EQ(logRecords().front().type, LogType::ClearScene);
    // The scene was the one shown: what it put on the wall is gone, but for the device that still shows it. The list
    // keeps it.
    ASSERT_TRUE(waitUntil([&] { return monitors(VideoMonitorType::Roam).size() == 1; }));
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::Roam).front())->device, newWall);
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);
    EXPECT_EQ(panel().GetLayoutName(2), "Morning");
}

TEST_F(MainFrameScenes, ClearingTheShownSceneLeavesTheWindowsOfAWallEncoderWhichHoldsNoScenes)
{
    emit panel().SignalSwitchScence(2);
    bindCell(0, 0, "WallEncoder");
    ASSERT_NE(openRoamWindow(0, 0), nullptr);
    ready();

    answerNextQuestion(true);
    emit panel().SignalInitScence(2);

    EXPECT_EQ(lastMessage(), "Succeeded to initialize the scene.");
    settle();
    EXPECT_EQ(site().state("WallEncoder").windows.size(), 1u);
    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::Roam).front())->device, keyOf("WallEncoder"));
}

TEST_F(MainFrameScenes, ClearingAnotherSceneLeavesTheWallAsItIs)
{
    emit panel().SignalSwitchScence(2);
    bindCell(0, 0, "OldWall");
    ASSERT_NE(openRoamWindow(0, 0), nullptr);
    ready();

    answerNextQuestion(true);
    emit panel().SignalInitScence(3);

    EXPECT_EQ(lastMessage(), "Succeeded to initialize the scene.");
    settle();
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
}

TEST_F(MainFrameScenes, AScreenControllersSceneIsDeletedAndLeavesTheList)
{
    const DevCategoryAndID controller = keyOf("Controller");
    CVideoWallState::Instance()->SetScreenControllerID(controller.id);
    nameScene(3, "Night");
    addLock(controller, 3);
    ready();

    // Until the device layer holds the controller, there is nothing to delete the scene on.
    answerNextQuestion(true);
    emit panel().SignalInitScence(3);
    EXPECT_EQ(lastQuestion(), "Are you sure to delete the layout(Night)?");
    EXPECT_EQ(lastMessage(), "Failed to delete the scene.\nController:" + invalidText());

    // Its login sets the page up again for the wall of the current tab, a wall of decoders without a controller.
    admit("Controller");
    CVideoWallState::Instance()->SetScreenControllerID(controller.id);
    nameScene(3, "Night");
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(controller)->GetSceneData().RefreshScenes());
    site().refuse(Ortelink::Command::SetScene);
    answerNextQuestion(true);
    emit panel().SignalInitScence(3);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to delete the scene.\nController:"));
    EXPECT_EQ(panel().GetLayoutName(3), "Night");
    EXPECT_EQ(locks(controller, 3), 1u);
    EXPECT_THAT(logTypes(), IsEmpty());

    site().behave();
    answerNextQuestion(true);
    emit panel().SignalInitScence(3);
    EXPECT_EQ(lastMessage(), "Succeeded to delete the scene.");
    EXPECT_EQ(panel().GetLayoutName(3), "");
    EXPECT_EQ(locks(controller, 3), 0u);
    EXPECT_EQ(site().state("Controller").scenes.at(3).cfg.enabled, 0);
    ASSERT_EQ(logRecords().size(), 1u);
    EXPECT_EQ(logRecords().front().type, LogType::ClearScene);
    EXPECT_EQ(logRecords().front().category, DeviceCategory::ScreenController);
    EXPECT_EQ(logRecords().front().text, "3");
}

TEST_F(MainFrameScenes, RenamingWritesOnlyToTheDevicesThatHaveTheScene)
{
    for (const char* device : {"OldWall", "NewWall"})
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(device))->GetSceneData().RefreshScenes());
    const std::uint32_t scene = NewWallScenes + 2;
    nameScene(scene, "Early");
    ready();

    answerRename("Evening");
    emit panel().SignalModifyScence(scene);

    EXPECT_EQ(deviceSceneName("OldWall", scene), "Evening");
    EXPECT_THAT(callsTo("NewWall", Ortelink::Command::SetScene), IsEmpty());
    EXPECT_THAT(logRecords(), ElementsAre(Field(&zelvokorr::OperationLogStruct::name, "OldWall")));
    EXPECT_EQ(logRecords().front().type, LogType::RenameScene);
    EXPECT_THAT(logText(), HasSubstr("Failed to modify scene. DeviceName : NewWall, SenceNo : 6"));
    EXPECT_EQ(panel().GetLayoutName(scene), "Evening");

    // A name that no device took stays out of the list, and the operator is told which refused it.
    site().refuse(Ortelink::Command::SetScene);
    clearMessages();
    answerRename("Late");
    emit panel().SignalModifyScence(scene);
    EXPECT_EQ(panel().GetLayoutName(scene), "Evening");
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to rename the scene.\nNewWall:"));
    EXPECT_THAT(lastMessage().toStdString(), HasSubstr("\nOldWall:"));

    // The unchanged name is sent nowhere.
    site().behave();
    site().clearJournal();
    answerRename("Evening");
    emit panel().SignalModifyScence(scene);
    EXPECT_THAT(site().calls(Ortelink::Command::SetScene), IsEmpty());
}

TEST_F(MainFrameScenes, ARenameWhoseControllerWentDuringTheDialogRenamesNothingAnywhere)
{
    ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Screens", 2, 2));
    const DevCategoryAndID controller = admit("Controller");
    mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->setCurrentIndex(1);
    CVideoWallState::Instance()->SetScreenControllerID(controller.id);
    for (const char* device : {"OldWall", "NewWall", "Controller"})
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(device))->GetSceneData().RefreshScenes());
    nameScene(3, "Night");
    ready();

    // While the operator types the new name, the host removes the controller, and its wall with it.
    WhenModal<CLayoutCfgDlg>(mainFrame(), [this](CLayoutCfgDlg& dialog) {
        dialog.findChild<QLineEdit*>("m_pEditName")->setText("Day");
        client().removeDevice("Controller");
        client().settle();
        settle();
        dialog.GetConfirmBtn()->click();
    });
    emit panel().SignalModifyScence(3);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to rename the scene."));
    EXPECT_THAT(site().calls(Ortelink::Command::SetScene), IsEmpty());
    EXPECT_THAT(logTypes(), Not(Contains(LogType::RenameScene)));
    for (const char* device : {"OldWall", "NewWall"})
        EXPECT_NE(deviceSceneName(device, 3), "Day") << device;
}

TEST_F(MainFrameScenes, ACallWhoseWindowsCannotBeReadBackFailsForThatDeviceAndCanBeMadeAgain)
{
    // The newer wall decoder keeps a window in scene 3, and shows scene 2 without it.
    emit panel().SignalSwitchScence(2);
    CDisplayDevData& newWall = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("NewWall"));
    CWallWindowData& windows = newWall.GetWallWindowData();
    const auto inScene3 = windows.OpenWindowEx({.x = 0, .y = 0, .width = 1920, .height = 1080});
    ASSERT_TRUE(inScene3);
    ASSERT_TRUE(newWall.GetSceneData().SceneControl(3, Ortelink::SceneCommand::Save));
    ASSERT_TRUE(windows.CloseWindowEx(*inScene3));
    const auto newWallWindows = [&] {
        return std::ranges::count_if(monitors(VideoMonitorType::Roam),
                                     [&](auto* roam) { return stateOf(roam)->device == keyOf("NewWall"); });
    };
    settle();
    ASSERT_EQ(newWallWindows(), 0);
    ready();

    site().refuse(Ortelink::Command::GetWallWindowEx);
    emit panel().SignalSwitchScence(3);
    EXPECT_EQ(site().state("NewWall").currentScene, 3u);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
    EXPECT_EQ(lastMessage().count('\n'), 1);

    // Called again, the scene is read back and shown.
    site().behave();
    clearMessages();
    emit panel().SignalSwitchScence(3);
    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    EXPECT_TRUE(waitUntil([&] { return newWallWindows() == 1; }));
    EXPECT_EQ(shownScene(), 3);
}

TEST_F(MainFrameScenes, ACallWhoseOutputsCannotBeReadBackKeepsTheCellsBoundAsTheyAreStored)
{
    // The newer wall decoder shows an output on the first cell in scenes 2 and 3.
    emit panel().SignalSwitchScence(2);
    const DevCategoryAndID newWall = keyOf("NewWall");
    const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(newWall.id);
    ASSERT_FALSE(outputs.empty());
    click(cell(0, 0), {5, 5});
    drop(cell(0, 0), "DecoderOutput", outputsPayload(newWall, {outputs.front().guid}));
    ASSERT_TRUE(waitUntil([&] { return stateOf(cell(0, 0))->areaType != VMAreaDevType::None; }))
        << lastMessage().toStdString();
    CDisplayDevData& device = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(newWall);
    ASSERT_TRUE(device.GetSceneData().SceneControl(3, Ortelink::SceneCommand::Save));
    ready();

    site().refuse(Ortelink::Command::GetDisplayPositionEx);
    emit panel().SignalSwitchScence(3);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
    EXPECT_EQ(stateOf(cell(0, 0))->normal.outputGUID, outputs.front().guid);
    EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"}));
}

// A name that another client wrote in its own code page is no rename while the operator leaves it as shown.
TEST_F(MainFrameScenes, AnUnchangedNameInAnotherCodePageIsSentNowhere)
{
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("OldWall"))->GetSceneData().RefreshScenes());
    const std::uint32_t scene = 2;
    nameScene(scene, "Cafe");
    panel().GetLayoutModel()->ModifyLayoutName(scene, "Caf\xE9");
    ready();

    WhenModal<CLayoutCfgDlg>(mainFrame(), [](CLayoutCfgDlg& dialog) { dialog.GetConfirmBtn()->click(); });
    emit panel().SignalModifyScence(scene);

    EXPECT_THAT(site().calls(Ortelink::Command::SetScene), IsEmpty());
    EXPECT_EQ(panel().GetLayoutName(scene), "Caf\xE9");
}

TEST_F(MainFrameScenes, AnOutputThatACallPlacesOnACellWhoseRowCannotBeEmptiedLeavesTheCellItsBindingAndIsTold)
{
    // Scene 3 of the newer wall decoder has its first output on the third cell, where a plain decoder is bound since.
    ASSERT_NO_FATAL_FAILURE(keepNewWallOutputOnTheThirdCellInSceneThree());
    bindCell(0, 2, "Small");
    ASSERT_TRUE(agree(client(), mainFrame(), {"Small", "NewWall"}));
    ready();

    // The database takes the first row of the call and no other.
    refuseDatabaseWritesAfter(1);
    emit panel().SignalSwitchScence(3);
    refuseDatabaseWrites(false);
    settle();

    // The plain decoder keeps its cell, and the wall decoder's output does not stand over it unseen.
    EXPECT_TRUE(agree(client(), mainFrame(), {"Small", "NewWall"}));
    EXPECT_EQ(stateOf(cell(0, 2))->device, keyOf("Small"));
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
    EXPECT_EQ(lastMessage().count('\n'), 1);
}

TEST_F(MainFrameScenes, AnOutputThatACallPlacesOnAKeptCellAndThatTheDeviceWillNotTakeOffIsTold)
{
    const DevCategoryAndID newWall = keyOf("NewWall");
    ASSERT_NO_FATAL_FAILURE(keepNewWallOutputOnTheThirdCellInSceneThree());
    bindCell(0, 2, "Small");
    ASSERT_TRUE(agree(client(), mainFrame(), {"Small", "NewWall"}));
    ready();

    // The plain decoder's row cannot be emptied, and the wall decoder will not take its output off the wall either.
    refuseDatabaseWritesAfter(1);
    site().refuse(Ortelink::Command::SetDisplayPositionEx);
    emit panel().SignalSwitchScence(3);
    refuseDatabaseWrites(false);
    site().behave();
    settle();

    // The cell cannot show both devices' outputs: it keeps the binding that is stored, and the operator hears of the
    // other, which the page shows nowhere.
    EXPECT_EQ(stateOf(cell(0, 2))->device, keyOf("Small"));
    EXPECT_TRUE(agree(client(), mainFrame(), {"Small"}));
    const QString output =
        QString::fromStdString(CDisplayDevDataMgr::Instance()->GetDecOutputChannel(newWall, 1)->GetMonitorName());
    const QStringList told = messages();
    EXPECT_TRUE(std::ranges::any_of(told, [&](const QString& text) {
        return text.contains("could not be unbound") && text.contains(output);
    })) << told.join('\n').toStdString();
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
}

TEST_F(MainFrameScenes, ACallThatTheDatabaseStopsPartWayLeavesTheAlarmWindowMarkedAsItDecodes)
{
    // Scene 3 of the newer wall decoder has its first output on the third cell. In scene 2 a plain decoder's output
    // stands there instead, as the alarm window, and shows the camera of an alarm.
    ASSERT_NO_FATAL_FAILURE(keepNewWallOutputOnTheThirdCellInSceneThree());
    canvas().SetOperateMode(true);
    const int gate = site().description().findCamera("Gate")->id;

    // The database takes ever more rows of the call, until it takes the whole of it.
    constexpr int MostRowsOfACall = 10;
    for (int rows = 0;; ++rows) {
        SCOPED_TRACE("the database takes " + std::to_string(rows) + " rows");
        ASSERT_LT(rows, MostRowsOfACall) << "the call never succeeds";
        emit panel().SignalSwitchScence(2);
        if (stateOf(cell(0, 2))->device != keyOf("Small"))
            bindCell(0, 2, "Small");
        const VideoMonitorID alarmWindow = cell(0, 2)->GetVideoMonitorID();
        ASSERT_TRUE(CAlarmWndMgr::Instance()->SetAlarmWnd(alarmWindow, 0, true));
        client().raiseAlarm(gate);
        ASSERT_TRUE(waitUntil([&] { return cell(0, 2)->GetSubArea(0)->GetState().decoding; }));
        ready();

        refuseDatabaseWritesAfter(rows);
        emit panel().SignalSwitchScence(3);
        refuseDatabaseWrites(false);
        settle();

        EXPECT_TRUE(agree(client(), mainFrame(), {"Small", "NewWall"})) << lastMessage().toStdString();
        if (lastMessage() == "Succeeded to call the scene.")
            break;
    }
}

// However the field shows a name that another client gave, left as it is shown it is no rename: not when our code page
// makes it longer than the device keeps, nor when it has the blanks that a typed name loses.
TEST_F(MainFrameScenes, AnUnchangedNameIsSentNowhereHoweverTheFieldShowsIt)
{
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("OldWall"))->GetSceneData().RefreshScenes());
    const std::uint32_t scene = 2;
    nameScene(scene, "Cafe");
    for (const std::string& name : {std::string(MaxSceneNameBytes / 2, '\xE9'), std::string(" Lobby ")}) {
        SCOPED_TRACE(name);
        panel().GetLayoutModel()->ModifyLayoutName(scene, name);
        ready();

        WhenModal<CLayoutCfgDlg>(mainFrame(), [](CLayoutCfgDlg& dialog) { dialog.GetConfirmBtn()->click(); });
        emit panel().SignalModifyScence(scene);

        EXPECT_THAT(site().calls(Ortelink::Command::SetScene), IsEmpty());
        EXPECT_EQ(panel().GetLayoutName(scene), name);
    }
}

TEST_F(MainFrameScenes, ACallWhoseReadBackIsRefusedKeepsWhatThePageShowedOfThatDeviceAndCanBeMadeAgain)
{
    // The newer wall decoder has its first output on the third cell and a window open, in scenes 3 and 4 alike.
    const DevCategoryAndID newWall = keyOf("NewWall");
    ASSERT_NO_FATAL_FAILURE(showNewWallOutputOnTheThirdCell());
    CDisplayDevData& device = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(newWall);
    ASSERT_TRUE(device.GetWallWindowData().OpenWindowEx({.x = 0, .y = 0, .width = 1920, .height = 1080}));
    for (const std::uint32_t sceneNo : {3U, 4U})
        ASSERT_TRUE(device.GetSceneData().SceneControl(sceneNo, Ortelink::SceneCommand::Save));
    const auto newWallWindows = [&] {
        return std::ranges::count_if(monitors(VideoMonitorType::Roam),
                                     [&](auto* roam) { return stateOf(roam)->device == newWall; });
    };

    const struct {
        const char* read;
        Ortelink::Command command;
    } cases[] = {
        {"where the outputs are", Ortelink::Command::GetDisplayPositionEx},
        {"which windows are open", Ortelink::Command::GetWallWindowEx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        emit panel().SignalSwitchScence(3);
        ASSERT_EQ(lastMessage(), "Succeeded to call the scene.");
        ASSERT_EQ(stateOf(cell(0, 2))->device, newWall);
        ASSERT_EQ(newWallWindows(), 1);
        ready();

        site().refuse(c.command);
        emit panel().SignalSwitchScence(4);
        EXPECT_EQ(site().state("NewWall").currentScene, 4U);
        EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene.\nNewWall:"));
        EXPECT_EQ(lastMessage().count('\n'), 1);
        EXPECT_EQ(stateOf(cell(0, 2))->device, newWall);
        EXPECT_EQ(newWallWindows(), 1);
        EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall", "NewWall"}));

        // Called again, the scene is read back as the device shows it.
        site().behave();
        emit panel().SignalSwitchScence(4);
        EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
        EXPECT_EQ(stateOf(cell(0, 2))->device, newWall);
        EXPECT_TRUE(waitUntil([&] { return newWallWindows() == 1; }));
        EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall", "NewWall"}));
    }
}

TEST_F(MainFrameScenes, ACallWhoseDatabaseTakesFewRowsLeavesNoLockOfAWindowThatTheSceneHasNot)
{
    // Scene 2 keeps the locks of two windows that no device shows in it.
    const DevCategoryAndID newWall = keyOf("NewWall");
    for (const std::uint32_t window : {3U, 4U})
        ASSERT_NO_FATAL_FAILURE(addLock(newWall, 2, window));

    // Only the last call is given rows enough to take both locks off.
    for (const int rows : {0, 1, 2}) {
        SCOPED_TRACE("the database takes " + std::to_string(rows) + " rows");
        ready();
        refuseDatabaseWritesAfter(rows);
        emit panel().SignalSwitchScence(2);
        refuseDatabaseWrites(false);
        settle();

        EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall", "NewWall"}));
        const bool bCalled = rows == 2;
        EXPECT_EQ(shownScene() == 2, bCalled);
        EXPECT_EQ(locks(newWall, 2), bCalled ? 0U : 2U);
        EXPECT_EQ(lastMessage(), QString(bCalled ? "Succeeded to call the scene." : "Failed to call the scene."));
    }
}

TEST_F(MainFrameScenes, ALockedWindowThatComesBackWithTheSceneIsStillLocked)
{
    std::uint32_t windowNo = 0;
    ASSERT_NO_FATAL_FAILURE(keepLockedNewWallWindowInSceneThree(windowNo));
    ready();

    emit panel().SignalSwitchScence(3);
    settle();

    EXPECT_EQ(lastMessage(), "Succeeded to call the scene.");
    expectTheWindowLockedInSceneThree(windowNo);
}

// The scene shown may be called again while one of its devices has not said what it shows; a call that then no device
// takes leaves its locks as they were.
TEST_F(MainFrameScenes, CallingTheSceneShownAgainThatNoDeviceTakesKeepsItsLocksOnce)
{
    std::uint32_t windowNo = 0;
    ASSERT_NO_FATAL_FAILURE(keepLockedNewWallWindowInSceneThree(windowNo));
    for (const auto command : {Ortelink::Command::GetWallWindow, Ortelink::Command::GetWallWindowEx})
        site().refuse(command);
    emit panel().SignalSwitchScence(3);
    settle();
    site().behave();
    ASSERT_EQ(shownScene(), 3);
    ready();

    site().refuse(Ortelink::Command::ControlSceneEx);
    site().refuse("NET_DVR_MatrixSceneControl");
    emit panel().SignalSwitchScence(3);
    settle();
    site().behave();

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene."));
    EXPECT_EQ(locks(keyOf("NewWall"), 3), 1U);
    expectTheWindowLockedInSceneThree(windowNo);
}
