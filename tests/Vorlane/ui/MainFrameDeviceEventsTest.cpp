/*
 * Checks what the wall's page, the cells in memory and the stored rows make of device events:
 * removal, disconnect, rename, withdrawal, scene alarms and a changed resolution. A test raises
 * the event through the simulated client or by emitting a signal, lets the queued work settle, and
 * then reads buttons, cell states and lists. Where an event should change nothing there is no
 * condition to wait for, so the test settles first and compares afterwards. The controller tests
 * build scenes and a plan in SetUp, but tie the controller to the wall later.
 */
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/Vorlane/ui/PageLists.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;
using zelvokorr::Device::DeviceState;

class DeviceEvents : public WallTest {
protected:
    // The name must be that of an existing button, as the result of findChild is used at once. A
    // button also counts as hidden while one of its parents is.
    bool isShown(const char* button) { return mainFrame().findChild<QPushButton*>(button)->isVisible(); }
};

/// A wall decoder with scenes, and an encoder that has wall windows but no scenes.
class SceneDeviceRemoval : public DeviceEvents {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        return Simulator::SiteDescription::fromJson(R"({"devices": [
            {"name": "OldWall", "type": 706, "address": "192.0.2.105"},
            {"name": "WallEncoder", "type": 2213, "address": "192.0.2.107"}]})");
    }
};

TEST_F(SceneDeviceRemoval, LeavesTheRoamButtonsOfAWallEncoderButNoSceneButtons)
{
    // Both buttons must be visible first, or the wait for the save button to vanish would pass
    // without any removal.
    ASSERT_TRUE(isShown("m_pBtn_SaveLayout"));
    ASSERT_TRUE(isShown("m_pBtnCloseRoam"));

    client().removeDevice("OldWall");
    ASSERT_TRUE(waitUntil([this] { return !isShown("m_pBtn_SaveLayout"); }));
    EXPECT_FALSE(isShown("m_pBtnSaveLayoutAsCtrl"));
    EXPECT_TRUE(isShown("m_pBtnCloseRoam"));
    EXPECT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, CVWMainToolBar::NoScene);
}

TEST_F(DeviceEvents, ADisconnectKeepsTheBindingARenameRenamesItAndAWithdrawalWipesItForGood)
{
    const VideoMonitorID bound = bindCell(0, 0, "Plain");
    // Stored before the events, so that the empty cell after the restart shows that the withdrawal
    // reached the database too.
    ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID())));

    client().logout("Plain");
    client().settle();
    settle();
    EXPECT_EQ(stateOf(bound)->device, keyOf("Plain"));

    client().login("Plain");
    client().renameDevice("Plain", "Hall");
    // A cell's name begins with its device's name and a colon, so the prefix tells that the rename
    // has arrived.
    ASSERT_TRUE(waitUntil([&] { return stateOf(bound)->name.starts_with("Hall:"); }));

    client().report("Hall", DeviceState::Withdrawn);
    ASSERT_TRUE(waitUntil([&] { return stateOf(bound)->areaType == VMAreaDevType::None; }));
    restart();
    showPage();
    EXPECT_EQ(stateOf(cell(0, 0))->areaType, VMAreaDevType::None);
    EXPECT_TRUE(stateOf(cell(0, 0))->device.id.empty());
}

TEST_F(DeviceEvents, ARenameThatTheDatabaseRefusesLeavesTheCellsAsStoredAndIsTold)
{
    std::vector<VideoMonitorID> cells;
    // Three cells on one device make the rename write three rows, so a limit of one write stops it
    // partway.
    for (int column = 0; column < 3; ++column)
        cells.push_back(bindCell(0, column, "Plain", column + 1));
    ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID())));
    clearMessages();

    // The database takes the first cell's new name and no other.
    refuseDatabaseWritesAfter(1);
    client().renameDevice("Plain", "Hall");
    client().settle();
    ASSERT_TRUE(waitUntil([&] { return stateOf(cells.front())->name.starts_with("Hall:"); }));
    // The refusal has to last until the rename has run out; lifted earlier, it would let the
    // writes of the other cells through.
    settle();
    refuseDatabaseWrites(false);

    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Failed to save the new name of Hall."));
    int renamed = 0;
    // Memory, database row and widget must give the same name for a cell, whether its write was
    // taken or refused. One write allowed among three cells leaves exactly one "Hall:".
    for (const VideoMonitorID& id : cells) {
        const MonitorStateStruct state = *stateOf(id);
        const auto row = SelectSingleMonitorByCell(state.wallID, state.normal.row, state.normal.column);
        ASSERT_TRUE(row);
        EXPECT_EQ(CellOfRow(*row).name, state.name);
        EXPECT_EQ(widget(id)->GetMonitorName().toStdString(), state.name);
        renamed += state.name.starts_with("Hall:") ? 1 : 0;
    }
    EXPECT_EQ(renamed, 1);

    // What the page showed after the partial rename must be what a fresh start reads back from the
    // database.
    const PageStory before = tellPage(mainFrame());
    restart();
    showPage();
    client().settle();
    settle();
    EXPECT_TRUE(samePage(before, tellPage(mainFrame())));
}

TEST_F(DeviceEvents, AnEventDuringATaskWaitsUntilTheTaskHasReturned)
{
    const VideoMonitorID bound = bindCell(0, 0, "Plain");
    std::atomic<bool> delivered = false;
    bool boundWhileRunning = false;
    // Queued before RunTask, the timer fires when the event loop next turns, which is while the
    // task waits for it. The flag is atomic because the task polls it meanwhile.
    QTimer::singleShot(0, &mainFrame(), [&] {
        emit CDisplayDevDataMgr::Instance()->SignalDeviceRemoved(keyOf("Plain"));
        // Read right after the emit: a removal handled on the spot would already have emptied the
        // cell.
        boundWhileRunning = stateOf(bound)->areaType != VMAreaDevType::None;
        delivered = true;
    });
    Vistrel::CWaitWatcher::Instance()->RunTask(
        [&] {
            while (!delivered)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        },
        &mainFrame(), "Processing...");

    EXPECT_TRUE(boundWhileRunning);
    // No settling in between: the removal held back must have been handled by the time RunTask
    // returns.
    EXPECT_EQ(stateOf(bound)->areaType, VMAreaDevType::None);
}

/// The screen controller, with two scenes and a plan of its own, is the current wall's.
class ScreenControllerEvents : public DeviceEvents {
protected:
    void SetUp() override
    {
        DeviceEvents::SetUp();
        if (HasFatalFailure())
            return;
        m_controller = admit("Controller");
        CDisplayDevData& display = *CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_controller);
        for (std::uint8_t no = 1; no <= 2; ++no)
            ASSERT_TRUE(display.GetSceneData().SaveToScene(no, {.enabled = 1, .sceneNo = no}));
        ASSERT_TRUE(display.SavePlan(3, {.byValid = 1}));
        settle();
        // SetUp may have listed the new scenes, so the list is emptied and what appears later
        // comes from the event under test.
        mainFrame().GetOpeTree()->ClearLayouts();
    }

    // Ties the controller to the current wall before the alarm. SetUp does not, and the resolution
    // test relies on that.
    void raise(zelvokorr::ID device, int type)
    {
        CVideoWallState::Instance()->SetScreenControllerID(m_controller.id);
        emit CVideoWallMainFrame::GetAlarmListener(nullptr)->SignalUpdateScreenControllerAlarmState(
            device, static_cast<zelvokorr::Alarm::AlarmType>(type), 0);
        settle();
    }

    DevCategoryAndID m_controller;
};

TEST_F(ScreenControllerEvents, AnAlarmOfANewSceneListsItsScenesUnlessTheWallIsBusyOrTheDeviceUnknown)
{
    constexpr int SceneChanged = 2007;
    // Three alarms, each unfit in one respect: a busy wall, no device, another type. One check
    // after them is enough, as any that was accepted would have filled the list.
    CVideoWallState::Instance()->SetBusy(true);
    raise(1, SceneChanged);
    CVideoWallState::Instance()->SetBusy(false);
    raise(zelvokorr::NoID, SceneChanged);
    raise(1, 2003);
    EXPECT_THAT(listedScenes(mainFrame()), IsEmpty());

    raise(1, SceneChanged);
    EXPECT_THAT(listedScenes(mainFrame()), ElementsAre(1, 2));
    EXPECT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, CVideoWallState::Instance()->GetCurSceneNo());
}

TEST_F(ScreenControllerEvents, ANewResolutionReadsTheScenesAndPlansOfTheCurrentWallsControllerAgain)
{
    // SetUp empties the scenes but not the plans, so this is needed for both lists to start empty.
    mainFrame().GetOpeTree()->ClearPlans();
    CVideoWallCenter::Instance()->NotifyScreenControllerResolutinChanged(m_controller);
    settle();
    EXPECT_THAT(listedScenes(mainFrame()), IsEmpty()) << "the controller is not the current wall's";
    EXPECT_EQ(listedPlans(mainFrame()), 0);

    // The controller's ID is all that differs from the first notification, so it alone decides
    // whether the lists are read.
    CVideoWallState::Instance()->SetScreenControllerID(m_controller.id);
    CVideoWallCenter::Instance()->NotifyScreenControllerResolutinChanged(m_controller);
    settle();
    EXPECT_THAT(listedScenes(mainFrame()), ElementsAre(1, 2));
    EXPECT_EQ(listedPlans(mainFrame()), 1);
}
