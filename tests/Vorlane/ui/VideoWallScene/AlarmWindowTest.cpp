#include "Ortelink/Command.h"
#include "Vistrel/Action.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/WallWindowData.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <QPushButton>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Vorlane;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The one window to which alarms go, as the operator marks it and as the page draws it.
class AlarmWindows : public WallTest {
protected:
    static CAlarmWndMgr& alarms() { return *CAlarmWndMgr::Instance(); }

    /// Clicks the window and sets or clears its mark from its menu.
    void setAlarmWindow(const VideoMonitorID& id, bool set, int window = 0)
    {
        CVideoMonitorBase* monitor = widget(id);
        ASSERT_NE(monitor, nullptr);
        QWidget* area = monitor->GetSubArea(window);
        ASSERT_NE(area, nullptr);
        press(area, area->rect().center());
        release(area, area->rect().center());
        Vistrel::CAction* action = monitor->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::SetAlarmWindow);
        ASSERT_NE(action, nullptr);
        action->setChecked(!set);
        action->trigger();
        settle();
    }

    /// The windows of the wall that the page draws as the alarm window.
    std::vector<MonitorWindow> drawnMarks(int tab = 0)
    {
        std::vector<MonitorWindow> drawn;
        for (const auto kind : {VideoMonitorType::Normal, VideoMonitorType::Roam, VideoMonitorType::Connect}) {
            for (const VideoMonitorID& id : monitorIDs(kind, tab)) {
                const auto windows = stateOf(id)->windowStates;
                for (std::size_t index = 0; index < windows.size(); ++index) {
                    if (windows[index] == SubWndState::Alarm)
                        drawn.push_back({id, static_cast<int>(index)});
                }
            }
        }
        return drawn;
    }

    /// Alarms go to the window drawn as the alarm window, and to no other.
    void expectMarkDrawnWhereAlarmsGo(int tab = 0)
    {
        const std::optional<MonitorWindow> routed = alarms().GetCurSceneAlarmWnd();
        EXPECT_EQ(drawnMarks(tab), routed ? std::vector{*routed} : std::vector<MonitorWindow>{});
    }

    /// The current scene, as the tool bar's button saves it.
    void saveScene()
    {
        QPushButton* save = mainFrame().findChild<QPushButton*>("m_pBtn_SaveLayout");
        ASSERT_NE(save, nullptr);
        save->click();
        settle();
    }

    void switchScene(int sceneNo)
    {
        emit mainFrame().GetOpeTree()->SignalSwitchScence(sceneNo);
        settle();
    }

    /// The first scene keeps a roam window and marks it; the second scene marks the cell's window, which holds in
    /// every scene and so hides the first scene's own mark once that scene is called again. The roam window, or none
    /// when it did not come back.
    VideoMonitorID hideSceneMarkBehind(const VideoMonitorID& cell)
    {
        const VideoMonitorID roam = roamWindow();
        if (!roam.IsValid())
            return {};
        setAlarmWindow(roam, true);
        saveScene();
        switchScene(2);
        setAlarmWindow(cell, true);
        switchScene(1);
        const std::vector<VideoMonitorID> windows = monitorIDs(VideoMonitorType::Roam);
        return windows.size() == 1 ? windows.front() : VideoMonitorID();
    }

    /// Once the hidden mark's window has gone and the cell's mark goes too, the next window of that number does not
    /// take alarms up.
    void expectHiddenMarkGone(const VideoMonitorID& cell)
    {
        EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));
        ASSERT_TRUE(roamWindow().IsValid());
        setAlarmWindow(cell, false);
        EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
        expectMarkDrawnWhereAlarmsGo();
    }

public:
    // The windows that can be marked. Public, since the tests keep them in tables.

    /// A window of the plain decoder's first output, on the first cell.
    VideoMonitorID outputWindow() { return bindCell(0, 0, "Plain"); }

    /// A roam window of the older wall decoder over the first cell.
    VideoMonitorID roamWindow()
    {
        bindCell(0, 0, "OldWall", 1);
        const CVideoMonitorBase* window = openRoamWindow(0, 0);
        return window ? window->GetVideoMonitorID() : VideoMonitorID();
    }

    /// A joined screen of the joining decoder over the cells of the second row.
    VideoMonitorID joinedScreen()
    {
        const std::vector ids{bindCell(1, 0, "Joiner", 2), bindCell(1, 1, "Joiner", 3)};
        const auto joined = canvas().JoinSelectedMonitors(ids, 0);
        settle();
        return joined ? joined->GetVideoMonitorID() : VideoMonitorID();
    }
};

struct MarkedWindow {
    const char* what;
    std::string device;
    std::function<VideoMonitorID(AlarmWindows&)> open;
};

}  // namespace

TEST_F(AlarmWindows, AWindowWhoseMarkCannotBeClearedStaysOpen)
{
    const MarkedWindow cases[] = {
        {"roam window", "OldWall", &AlarmWindows::roamWindow},
        {"joined screen", "Joiner", &AlarmWindows::joinedScreen},
    };
    for (const MarkedWindow& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMonitorID id = c.open(*this);
        ASSERT_TRUE(id.IsValid()) << messages().join("\n").toStdString();
        setAlarmWindow(id, true);
        ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{id, 0}));
        clearMessages();

        refuseDatabaseWrites(true);
        canvas().OnSignalMonitorCloseBtnClick(id);
        refuseDatabaseWrites(false);

        EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operation failed!"));
        EXPECT_NE(widget(id), nullptr);
        EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{id, 0}));
        expectMarkDrawnWhereAlarmsGo();

        // Once the database takes the clear, the window goes and no mark is left for the next of its number.
        canvas().OnSignalMonitorCloseBtnClick(id);
        settle();
        EXPECT_EQ(stateOf(id), std::nullopt) << messages().join("\n").toStdString();
        EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    }
}

TEST_F(AlarmWindows, ClearingTheMarkLeavesAlarmsGoingOnlyWhereTheWallShowsIt)
{
    // The first scene's roam window is the alarm window; the second scene marks an output's window, which holds in
    // every scene.
    const VideoMonitorID cell = bindCell(1, 1, "Plain");
    setAlarmWindow(roamWindow(), true);
    switchScene(2);
    setAlarmWindow(cell, true);
    switchScene(1);
    // A roam window with the number of the first scene's one is opened again.
    ASSERT_TRUE(roamWindow().IsValid());
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{cell, 0}));
    clearMessages();

    setAlarmWindow(cell, false);

    EXPECT_THAT(messages(), IsEmpty());
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, ClosingAllRoamWindowsTakesTheirMarkAlong)
{
    const VideoMonitorID roam = roamWindow();
    const auto windowNo = stateOf(roam)->roam.windowNo;
    setAlarmWindow(roam, true);
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{roam, 0}));

    canvas().CloseAllRoamWindows();
    ASSERT_THAT(monitorIDs(VideoMonitorType::Roam), IsEmpty());
    const CVideoMonitorBase* next = openRoamWindow(0, 0);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(stateOf(next)->roam.windowNo, windowNo);

    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, DeletingAWallTakesTheMarkOfItsWindowAlong)
{
    answerWallDialog("Second", 1, 2);
    mainFrame().GetWallTab().OnAddVideoWall();
    ASSERT_TRUE(scene(1).isVisible());
    setAlarmWindow(bindCell(0, 0, "Plain", 1, 1), true);
    ASSERT_TRUE(alarms().GetCurSceneAlarmWnd());

    answerNextQuestion(true);
    mainFrame().GetWallTab().OnDelVideoWall(1);
    const VideoMonitorID sameOutput = bindCell(0, 0, "Plain", 1);

    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    EXPECT_FALSE(alarms().IsAlarmWnd(sameOutput, 0));
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, ADecoderThatLogsInAgainShowsTheMarkOnItsWindowAgain)
{
    const MarkedWindow cases[] = {
        {"output's window", "Plain", &AlarmWindows::outputWindow},
        {"joined screen", "Joiner", &AlarmWindows::joinedScreen},
    };
    for (const MarkedWindow& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMonitorID id = c.open(*this);
        ASSERT_TRUE(id.IsValid()) << messages().join("\n").toStdString();
        setAlarmWindow(id, true);
        ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{id, 0}));

        client().logout(c.device);
        ASSERT_TRUE(client().login(c.device));
        settle();

        EXPECT_TRUE(alarms().GetCurSceneAlarmWnd());
        expectMarkDrawnWhereAlarmsGo();
    }
}

/// A site whose wall decoders keep no scenes, so that the wall shows none.
class AlarmWindowsWithoutScenes : public AlarmWindows {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = AlarmWindows::describeSite();
        for (Simulator::DeviceDescription& device : description.devices)
            device.abilities.scenes = 0;
        return description;
    }
};

TEST_F(AlarmWindowsWithoutScenes, ARoamWindowIsNotMarkedAndTheOperatorIsTold)
{
    const VideoMonitorID roam = roamWindow();
    ASSERT_TRUE(roam.IsValid()) << messages().join("\n").toStdString();
    clearMessages();

    setAlarmWindow(roam, true);

    EXPECT_EQ(lastMessage(), "Operate failed!");
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, CallingASceneWhoseRoamWindowIsGoneDropsItsMarkBehindTheOutputs)
{
    // The first scene marks a roam window; the second scene marks an output's window, which holds in every scene.
    const VideoMonitorID cell = bindCell(1, 1, "Plain");
    const VideoMonitorID roam = roamWindow();
    ASSERT_TRUE(roam.IsValid()) << messages().join("\n").toStdString();
    setAlarmWindow(roam, true);
    switchScene(2);
    setAlarmWindow(cell, true);
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{cell, 0}));

    switchScene(1);

    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{cell, 0}));
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));
    // Once the output's mark goes, no window of the first scene's number takes it up.
    setAlarmWindow(cell, false);
    ASSERT_TRUE(roamWindow().IsValid());
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, ASceneCallThatTheDatabaseRefusesLeavesNoMarkWithoutItsWindow)
{
    // The first scene's roam window is the alarm window; the scene is stored without it.
    setAlarmWindow(roamWindow(), true);
    switchScene(2);
    clearMessages();

    refuseDatabaseWrites(true);
    switchScene(1);
    refuseDatabaseWrites(false);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to call the scene."));
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"})) << messages().join("\n").toStdString();

    // Once the database takes the call, the mark goes with the window that did not come back.
    switchScene(1);
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    ASSERT_TRUE(roamWindow().IsValid());
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
}

TEST_F(AlarmWindows, ARoamWindowThatComesBackWithItsSceneKeepsItsMark)
{
    const VideoMonitorID roam = roamWindow();
    ASSERT_TRUE(roam.IsValid()) << messages().join("\n").toStdString();
    const auto windowNo = stateOf(roam)->roam.windowNo;
    setAlarmWindow(roam, true);
    ASSERT_NO_FATAL_FAILURE(saveScene());
    switchScene(2);
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);

    switchScene(1);

    const std::optional<MonitorWindow> marked = alarms().GetCurSceneAlarmWnd();
    ASSERT_TRUE(marked) << messages().join("\n").toStdString();
    EXPECT_EQ(stateOf(marked->monitor)->roam.windowNo, windowNo);
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));
}

TEST_F(AlarmWindows, ACallWhoseWindowsCannotBeReadLeavesNoMarkOfTheSceneBefore)
{
    const VideoMonitorID roam = roamWindow();
    ASSERT_TRUE(roam.IsValid()) << messages().join("\n").toStdString();
    setAlarmWindow(roam, true);
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{roam, 0}));
    ASSERT_NO_FATAL_FAILURE(saveScene());

    // The decoder takes the second scene but will not say which windows it now has open.
    for (const auto command : {Ortelink::Command::GetWallWindow, Ortelink::Command::GetWallWindowEx})
        site().refuse(command);
    switchScene(2);
    site().behave();

    // The page still shows the window as it was, but it is not where the second scene's alarms go.
    ASSERT_NE(widget(roam), nullptr);
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {}));
    restart();
    showPage();
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));

    // The first scene keeps its mark, and shows it again on its window once it is called.
    switchScene(1);
    const std::vector<VideoMonitorID> windows = monitorIDs(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{windows.front(), 0}));
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));
}

TEST_F(AlarmWindows, ClearingTheSceneShownLeavesNoMarkOnTheWindowsOfADecoderThatRefused)
{
    const VideoMonitorID roam = roamWindow();
    ASSERT_TRUE(roam.IsValid()) << messages().join("\n").toStdString();
    setAlarmWindow(roam, true);
    ASSERT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{roam, 0}));

    // The newer wall decoder clears the scene; the older one, whose window is marked, neither clears it nor says
    // which windows it has open.
    site().refuse("NET_DVR_MatrixSceneControl");
    site().refuse(Ortelink::Command::GetWallWindow);
    answerNextQuestion(true);
    emit mainFrame().GetOpeTree()->SignalInitScence(1);
    settle();
    site().behave();

    ASSERT_THAT(lastMessage().toStdString(), StartsWith("Failed to initialize the scene.\nOldWall:"));
    ASSERT_NE(widget(roam), nullptr);
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {}));
    restart();
    showPage();
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall", "NewWall"}));
}

TEST_F(AlarmWindows, AnOutputsMarkHidesTheSceneOwnUntilItIsCleared)
{
    const VideoMonitorID cell = bindCell(1, 1, "Plain");
    const VideoMonitorID roam = hideSceneMarkBehind(cell);
    ASSERT_TRUE(roam.IsValid());
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{cell, 0}));
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));

    setAlarmWindow(cell, false);

    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), (MonitorWindow{roam, 0}));
    expectMarkDrawnWhereAlarmsGo();
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));
}

TEST_F(AlarmWindows, AHiddenMarkGoesWithItsWindow)
{
    const VideoMonitorID cell = bindCell(1, 1, "Plain");
    const VideoMonitorID roam = hideSceneMarkBehind(cell);
    ASSERT_TRUE(roam.IsValid());

    // A window that the decoder will not close keeps the mark behind the output's.
    site().failCall(1);
    canvas().OnSignalMonitorCloseBtnClick(roam);
    settle();
    site().behave();
    ASSERT_NE(stateOf(roam), std::nullopt);
    EXPECT_EQ(alarms().GetSceneOwnAlarmWnd(), (MonitorWindow{roam, 0}));
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain", "OldWall"}));

    canvas().OnSignalMonitorCloseBtnClick(roam);
    settle();
    ASSERT_EQ(stateOf(roam), std::nullopt) << messages().join("\n").toStdString();

    expectHiddenMarkGone(cell);
}

TEST_F(AlarmWindows, AHiddenMarkGoesWithAWindowThatADecoderLoggingInAgainNoLongerHas)
{
    const VideoMonitorID cell = bindCell(1, 1, "Plain");
    const VideoMonitorID roam = hideSceneMarkBehind(cell);
    ASSERT_TRUE(roam.IsValid());
    const std::uint32_t windowNo = stateOf(roam)->roam.windowNo;

    // The decoder closes the window behind the page's back, and logs out and in again.
    const DevCategoryAndID oldWall = stateOf(roam)->device;
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(oldWall)->GetWallWindowData().CloseWindow(windowNo));
    client().logout("OldWall");
    ASSERT_TRUE(client().login("OldWall"));
    ASSERT_TRUE(waitUntil([&] { return monitorIDs(VideoMonitorType::Roam).empty(); }));

    expectHiddenMarkGone(cell);
}
