/*
 * Exercises the operating page of the main window against a simulated site: cycles, PTZ commands
 * from pad and joystick, alarm video, and the decoding marks after logouts and mode switches.
 * Tests act through signals, buttons and the canvas, then compare what the page shows with what
 * the simulated device holds or was called with. These two can differ, because a device moves on
 * in its cycle by itself while the page knows only what it read last, and several tests work
 * within that gap. ready() separates the preparation from the step under test by clearing the
 * journal, the log and the messages.
 */
#include "Quintar/PublicClientController.h"
#include "Vistrel/Action.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/CycleConfigWidget.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/PTZ/PTZControlForm.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "simulator/device/Decoding.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Vorlane;
using Quintar::CPublicClientController;
using Quintar::OuterDeviceControlType;
using Quintar::OuterDeviceControlWndType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using zelvokorr::LogType;

namespace {

class MainFrameCycling : public WallTest {
protected:
    /// Two more groups: a zero channel with one ordinary camera, and a zero channel alone.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        // The lookups are dereferenced directly, so the base site has to contain the cameras named
        // here.
        const auto id = [&](const char* name) { return description.findCamera(name)->id; };
        // Holds the highest group number in use and is raised before each new group: if the
        // highest is 5, the new ones get 6 and 7.
        int next = std::ranges::max(description.groups, {}, &Simulator::GroupDescription::id).id;
        description.groups.push_back({++next, "ZeroAndLobby", {id("Zero"), id("Lobby")}});
        description.groups.push_back({++next, "ZeroOnly", {id("Zero")}});
        return description;
    }

    CVideoWallOpeTree& panel() { return *mainFrame().GetOpeTree(); }
    QPushButton& cycleButton() { return *mainFrame().Form().m_pBtn_Circle; }
    CCycleConfigWidget& cycleWidget() { return *mainFrame().findChild<CCycleConfigWidget*>(); }
    int camera(const std::string& name) { return site().description().findCamera(name)->id; }

    /// Selects the window as a click on it does.
    void select(const VideoMonitorID& id, int window = 0) { canvas().OnSignalMonitorAreaClick(id, window, true); }

    /// The group's row in the operation panel's camera tree.
    QModelIndex groupRow(const std::string& name)
    {
        // Looks through the top level of the tree only. An unknown name gives an invalid index and
        // no failure of its own.
        const CTVWallGroupModel* model = panel().GetGroupModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Qt::DisplayRole).toString().toStdString() == name)
                return index;
        }
        return {};
    }

    /// The cameras that the device's first channel shows or cycles through, by their channel numbers.
    std::vector<std::uint32_t> shownChannels(const std::string& device)
    {
        std::vector<std::uint32_t> channels;
        for (const auto& [key, channel] : site().state(device).channels) {
            if (!channel.decoding)
                continue;
            // A paused cycle is still listed by its entries, because pausing clears the cycling
            // flag and not necessarily the list. The cameras come out in cycle order, so
            // comparisons check the order too.
            if (channel.cycling || !channel.cycle.empty()) {
                for (const auto& entry : channel.cycle)
                    channels.push_back(entry.stream.byAddress.device.channel);
            } else {
                channels.push_back(channel.source.stream.byAddress.device.channel);
            }
        }
        return channels;
    }

    std::uint32_t channelOf(const std::string& cameraName)
    {
        return site().description().findCamera(cameraName)->channel;
    }

    static void joystick(OuterDeviceControlWndType window, int windowIndex, OuterDeviceControlType control,
                         int index = 0, bool bStop = false)
    {
        // Enters where the key events of a joystick or keyboard arrive. The signal takes the stop
        // flag before the index, the other way round than this helper.
        emit CPublicClientController::Instance()->SignalJoystickKeyboardCtrl(window, windowIndex, control, bStop, index,
                                                                             5, true);
        settle();
    }

    void ready()
    {
        // Work still under way has to finish first, or it would write into the records just
        // cleared and be taken for a result of the next step.
        settle();
        site().clearJournal();
        clearLog();
        clearMessages();
    }
};

}  // namespace

TEST_F(MainFrameCycling, TheCycleButtonPausesAndResumesTheSelectedWindowsCycle)
{
    // The cell has an output but nothing on it yet, so the first click finds a window without a
    // cycle.
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    select(cell);
    ready();
    // A window that does not cycle is left alone, even with the button enabled.
    cycleButton().setEnabled(true);
    cycleButton().click();
    EXPECT_THAT(site().calls("NET_DVR_MatrixSetLoopDecChanEnable"), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());

    ASSERT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Lobby")}, 20));
    select(cell);
    // The button is enabled only once the page has learnt of the cycle, hence the wait before the
    // click.
    ASSERT_TRUE(waitUntil([&] { return cycleButton().isEnabled(); }));
    EXPECT_EQ(cycleButton().toolTip(), "Stop Cycling");
    ready();

    cycleButton().click();
    // Read from the device itself, while the tooltip checked below is the page's view. The tooltip
    // names what the next click does, not the present state.
    EXPECT_FALSE(site().state("Plain").channels.begin()->second.cycling);
    EXPECT_THAT(logTypes(), ElementsAre(LogType::PauseCycle));
    EXPECT_EQ(cycleButton().toolTip(), "Start Cycling");
    EXPECT_TRUE(cycleButton().isEnabled());

    clearLog();
    cycleButton().click();
    EXPECT_TRUE(site().state("Plain").channels.begin()->second.cycling);
    EXPECT_THAT(logTypes(), ElementsAre(LogType::ResumeCycle));
    EXPECT_EQ(cycleButton().toolTip(), "Stop Cycling");

    // A refusal says so, and the button shows the cycle as the device still has it.
    clearLog();
    // The cycle is running again at this point, so the refused call is the one that would stop it.
    site().refuse("NET_DVR_MatrixSetLoopDecChanEnable");
    cycleButton().click();
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Stop cycle decoding failed."));
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_EQ(cycleButton().toolTip(), "Stop Cycling");
}

TEST_F(MainFrameCycling, AGroupCyclesOnTheSelectedWindowWithTheCamerasItsDeviceCanShow)
{
    const VideoMonitorID plain = bindCell(0, 0, "Plain");
    const VideoMonitorID encoder = bindCell(0, 1, "WallEncoder");
    // The refused groups come first, so the window is still empty when the decodable ones follow.
    // Zero channels are dropped from a group: ZeroOnly has nothing left, while ZeroAndLobby leaves
    // Lobby alone.
    const struct {
        std::string group;
        VideoMonitorID cell;
        std::string message;
        std::vector<std::string> shown;
    } cases[] = {
        {"Empty", plain, "Please select a camera", {}},
        {"ZeroOnly", plain, "Please select a camera", {}},
        {"Entrances", encoder, "This device do not support loop decode.", {}},
        // One camera left is decoded as it is; several cycle.
        {"ZeroAndLobby", plain, "", {"Lobby"}},
        {"Entrances", plain, "", {"Gate", "Lobby", "Yard", "Dock"}},
    };
    for (const auto& c : cases) {
        // The selection comes before ready(), so that messages it may cause are not taken for
        // those of the group.
        select(c.cell);
        ready();
        emit panel().SignalGroupItemCycle(groupRow(c.group));
        settle();
        if (c.message.empty()) {
            EXPECT_THAT(messages(), IsEmpty()) << c.group;
        } else {
            EXPECT_EQ(lastMessage().toStdString(), c.message) << c.group;
        }
        std::vector<std::uint32_t> expected;
        for (const std::string& name : c.shown)
            expected.push_back(channelOf(name));
        // The refused groups are judged by their message alone, as they name no cameras to expect.
        if (!expected.empty()) {
            EXPECT_EQ(shownChannels("Plain"), expected) << c.group;
        }
    }
    // The last group left a cycle running on the window; its dwell time has to be the one set in
    // the cycle widget.
    EXPECT_EQ(site().state("Plain").channels.begin()->second.dwellSeconds, cycleWidget().GetDwellTime());
}

TEST_F(MainFrameCycling, ACycleOfWhichNoCameraCanBeReachedIsNeitherWrittenNorStarted)
{
    // Neither name resolves, and a camera of a stream ID has no source that a decoder can be given.
    for (const char* name : {"Gate", "Lobby"})
        client().editCamera(camera(name),
                            [](zelvokorr::CameraStruct& record) { record.access.address = "gone.invalid"; });
    const std::vector<int> cycles[] = {{camera("Gate"), camera("Lobby")}, {camera("Streamed"), camera("Gate")}};
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    for (const std::vector<int>& cycle : cycles) {
        select(cell);
        ready();

        // The call must fail before the cycle reaches the device. The journal check below would
        // also catch a cycle that was written first and then given up.
        EXPECT_FALSE(canvas().OpenWindowAndCycle(cycle, 20));
        EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to start decode!"));
        EXPECT_NE(lastMessage(), "Failed to start decode!") << "the reason follows";
        EXPECT_THAT(site().calls("NET_DVR_MatrixSetLoopDecChanInfo_V41"), IsEmpty());
        EXPECT_THAT(shownChannels("Plain"), IsEmpty());
        EXPECT_THAT(logTypes(), IsEmpty());
    }
}

TEST_F(MainFrameCycling, ADoubleClickedCameraGoesOnlyToASelectedWindowOfTheWallShown)
{
    // The window has an output, so in the first half only the missing selection keeps the camera
    // off it.
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ready();
    // Nothing selected.
    CVideoMonitorMgr::Instance()->ClearSelection();
    emit panel().SignalStreamItemDBClicked(camera("Gate"));
    EXPECT_THAT(shownChannels("Plain"), IsEmpty());

    select(cell);
    emit panel().SignalStreamItemDBClicked(camera("Gate"));
    EXPECT_THAT(shownChannels("Plain"), ElementsAre(channelOf("Gate")));
}

TEST_F(MainFrameCycling, ASignalInputGoesOnlyOntoAnOutputOfItsOwnDevice)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    select(cell);
    ready();
    // Its category fits the device, but its identifier is not that of an input there, so the
    // identifier has to decide.
    const LOCALINPUT foreign{DeviceCategory::Decoder, "not-an-input-of-this-device", 0};

    emit panel().SignalSignalItemDBClicked(foreign);

    EXPECT_EQ(lastMessage(), "The input must be droped into its output.");
    // An empty journal means that the input was turned down in the client, without asking the
    // device.
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(MainFrameCycling, AlarmVideoGoesOntoTheAlarmWindowAndOnlyAManualRequestComplains)
{
    auto* listener = CVideoWallMainFrame::GetAlarmListener(&mainFrame());
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ready();

    // No alarm window is set yet. The last argument tells a manual request from an automatic
    // alarm: the automatic one is dropped silently, the manual one gets a message.
    emit listener->SignalUpdateAlarmState(camera("Gate"), zelvokorr::Alarm::AlarmType{}, true, false);
    settle();
    EXPECT_THAT(messages(), IsEmpty());
    emit listener->SignalUpdateAlarmState(camera("Gate"), zelvokorr::Alarm::AlarmType{}, true, true);
    settle();
    EXPECT_EQ(lastMessage(), "Start decoding failed,please check the TV wall is configured with alarm types!");

    // From here on there is a window to show alarms in, so the same kind of automatic event has a
    // visible effect.
    CAlarmWndMgr::Instance()->SetAlarmWnd(cell, 0, true);
    clearMessages();
    // The end of an alarm shows its camera too.
    emit listener->SignalUpdateAlarmState(camera("Lobby"), zelvokorr::Alarm::AlarmType{}, false, false);
    settle();
    EXPECT_THAT(shownChannels("Plain"), ElementsAre(channelOf("Lobby")));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MainFrameCycling, JoysticksMoveTheSelectionAndSteerThePTZWindow)
{
    auto* slider = panel().GetPTZWnd()->Form().m_pSliderSpeed;
    const int speed = slider->value();
    ready();

    // Index 5 selects the cell in row 1, column 1, and the next-window key leads on to column 2 of
    // that row.
    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::SelectWindow, 5);
    EXPECT_EQ(CVideoMonitorMgr::Instance()->GetCurrentID()->monitor, cell(1, 1)->GetVideoMonitorID());
    joystick(OuterDeviceControlWndType::MonitorWindow, 5, OuterDeviceControlType::NextWindow);
    EXPECT_EQ(CVideoMonitorMgr::Instance()->GetCurrentID()->monitor, cell(1, 2)->GetVideoMonitorID());

    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::SpeedDown);
    // A slider that already stands at its minimum cannot go lower, so the expected value is
    // bounded as the slider is.
    EXPECT_EQ(slider->value(), std::max(speed - 1, slider->minimum()));
    // Only monitor and roam windows are steered.
    joystick(OuterDeviceControlWndType::None, 0, OuterDeviceControlType::SpeedUp);
    // The value is the same as before the key, so a key for no window was ignored.
    EXPECT_EQ(slider->value(), std::max(speed - 1, slider->minimum()));

    joystick(OuterDeviceControlWndType::RoamWindow, 0, OuterDeviceControlType::Menu);
    EXPECT_THAT(logText(), Not(HasSubstr("Unhandled OuterDeviceControlType")));
    // 25 is a value that the page has no handling for: it has to be logged and otherwise ignored,
    // whereas the menu key before it is not reported as unhandled.
    joystick(OuterDeviceControlWndType::RoamWindow, 0, static_cast<OuterDeviceControlType>(25));
    EXPECT_THAT(logText(), HasSubstr("VideoWall Unhandled OuterDeviceControlType:25"));
}

TEST_F(MainFrameCycling, JoystickKeysReachThePTZOfTheSelectedCamera)
{
    select(bindCell(0, 0, "Plain"));
    emit panel().SignalStreamItemDBClicked(camera("Gate"));
    // The pad is enabled only after the page has read the camera now shown, and keys pressed
    // earlier would reach nothing.
    ASSERT_TRUE(waitUntil([&] { return panel().GetPTZWnd()->IsPTZEnabled(); }));
    // Reads the device's state anew at each call. A camera that has had no command yet reads as an
    // empty entry.
    const auto ptz = [&] { return site().state("Plain").ptz[camera("Gate")]; };

    // The first function key is the first of the directions; the pad keys come before them.
    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::FirstFunctionKey);
    EXPECT_THAT(ptz().running, ElementsAre(Ortelink::PTZCommand::Up));
    // The same key with the stop flag set stands for letting it go, which has to end the movement
    // that pressing it began.
    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::FirstFunctionKey, 0, true);
    EXPECT_THAT(ptz().running, IsEmpty());

    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::GotoPreset, 7);
    EXPECT_EQ(ptz().preset, 7u);
}

TEST_F(MainFrameCycling, AHeldJoystickDirectionStopsTheCameraItStartedWhateverHappensMeanwhile)
{
    const VideoMonitorID gate = bindCell(0, 0, "Plain");
    select(gate);
    emit panel().SignalStreamItemDBClicked(camera("Gate"));
    // Always asks for the camera on which the movement began, whatever window is selected by then.
    const auto running = [&] { return site().state("Plain").ptz[camera("Gate")].running; };
    // up(false) presses the direction key and up(true) releases it.
    const auto up = [&](bool bStop) {
        joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::FirstFunctionKey, 0, bStop);
    };
    // Each case changes something between press and release. In the first the release arrives
    // while another window is selected, so it has to go by the camera that was started. The second
    // stops the camera itself and has to stay last, because it leaves the page in configuration
    // mode, from which nothing can be steered.
    const struct {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"the next-window key moved the selection to a window with no camera",
         [&] { joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::NextWindow); }},
        {"the page was turned to its configuration",
         [&] {
             mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
             settle();
             EXPECT_THAT(running(), IsEmpty()) << "nothing steers from the configuration";
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Brings the selection back to the steered window, which the case before may have left.
        select(gate);
        ASSERT_TRUE(waitUntil([&] { return panel().GetPTZWnd()->IsPTZEnabled(); }));
        up(false);
        ASSERT_THAT(running(), ElementsAre(Ortelink::PTZCommand::Up));

        each.meanwhile();
        up(true);

        EXPECT_THAT(running(), IsEmpty());
    }
}

TEST_F(MainFrameCycling, ACycleThatMovesOnToACameraTheOperatorMayNotSteerTakesNoPTZCommand)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    select(cell);
    // Only this one camera loses the right, so whether the pad may steer depends on where the
    // cycle stands.
    client().deny(Quintar::CameraRight::ControlPTZ, camera("Panorama"));
    // A short dwell keeps the wait for the second camera short.
    constexpr int ShortestDwellSeconds = 1;
    ASSERT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Panorama")}, ShortestDwellSeconds));
    select(cell);
    CWallPTZCtrlWnd* ptz = panel().GetPTZWnd();
    ASSERT_TRUE(waitUntil([&] { return ptz->IsPTZEnabled(); })) << "the cycle starts on the camera that may turn";

    // The cycle moves on, and the page reads the window again as the preview's loop does.
    const auto shows = [](int id) {
        // Translates the source that the page read last back into a camera. An unknown or empty
        // source gives no camera and so counts as not shown.
        const auto cameras = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(
            CVideoWallState::Instance()->GetCurWndDecodeState().chanInfo);
        return !cameras.empty() && cameras.front().cameraID == id;
    };
    ASSERT_TRUE(waitUntil([&] {
        // Calls the preview's slot by name in place of waiting for its timer, so that the page
        // reads the window again at each poll.
        QMetaObject::invokeMethod(&mainFrame().GetPreview(), "OnLoopTimerOut");
        return shows(camera("Panorama"));
    }));
    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::FirstFunctionKey);
    joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::GotoPreset, 7);

    EXPECT_THAT(site().state("Plain").ptz[camera("Panorama")].running, IsEmpty());
    // Zero means that no preset was called; the joystick's key would have left 7 here.
    EXPECT_EQ(site().state("Plain").ptz[camera("Panorama")].preset, 0u);
}

TEST_F(MainFrameCycling, ThePadFollowsTheCameraThatACyclingWindowMovesToWhenThePageReadsTheWindowAgain)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    select(cell);
    client().deny(Quintar::CameraRight::ControlPTZ, camera("Panorama"));
    constexpr int ShortestDwellSeconds = 1;
    ASSERT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Panorama")}, ShortestDwellSeconds));
    const auto shows = [](int id) {
        const auto cameras = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(
            CVideoWallState::Instance()->GetCurWndDecodeState().chanInfo);
        return !cameras.empty() && cameras.front().cameraID == id;
    };
    // Two ways by which the page reads the window again. Each has to bring the pad in line with
    // the camera now shown, both enabling and disabling it.
    const struct {
        const char* way;
        std::function<void()> readAgain;
    } ways[] = {
        {"the preview's loop", [&] { QMetaObject::invokeMethod(&mainFrame().GetPreview(), "OnLoopTimerOut"); }},
        {"the window's Refresh",
         [&] { widget(cell)->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::Refresh)->trigger(); }},
    };
    CWallPTZCtrlWnd* ptz = panel().GetPTZWnd();
    // The second way begins where the first left the pad: disabled on the camera that may not turn.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Reads again at each poll until the page itself shows Gate. The pad is checked straight
        // afterwards, as it has to follow from that same read.
        ASSERT_TRUE(waitUntil([&] {
            way.readAgain();
            return shows(camera("Gate"));
        }));
        EXPECT_TRUE(ptz->IsPTZEnabled()) << "the cycle shows the camera that may turn";

        ASSERT_TRUE(waitUntil([&] {
            way.readAgain();
            return shows(camera("Panorama"));
        }));
        EXPECT_FALSE(ptz->IsPTZEnabled());
        // Pressing the button regardless shows that no movement starts on the camera that may not
        // be steered.
        QTest::mousePress(ptz->Form().m_pBtnUp, Qt::LeftButton);
        settle();
        EXPECT_THAT(site().state("Plain").ptz[camera("Panorama")].running, IsEmpty());
        // Completes the press, so that the next round does not begin with a button held down.
        QTest::mouseRelease(ptz->Form().m_pBtnUp, Qt::LeftButton);
    }
}

TEST_F(MainFrameCycling, NoCommandGoesToTheCameraThatTheCycleMovedOnToBeforeThePageReadTheWindowAgain)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    select(cell);
    client().deny(Quintar::CameraRight::ControlPTZ, camera("Panorama"));
    // Long enough that the command goes out before the device moves on again, on a loaded machine too.
    constexpr int DwellSeconds = 3;
    ASSERT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Panorama")}, DwellSeconds));
    // The page's view: the camera it found when it last read the window.
    const auto pageShows = [](int id) {
        const auto cameras = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(
            CVideoWallState::Instance()->GetCurWndDecodeState().chanInfo);
        return !cameras.empty() && cameras.front().cameraID == id;
    };
    // The device's view: the camera a cycling channel stands on at this moment, whether or not the
    // page has read it.
    const auto deviceShows = [&](const std::string& name) {
        for (const auto& [key, channel] : site().state("Plain").channels) {
            if (channel.cycling &&
                Simulator::Decoding::currentSource(channel).stream.byAddress.device.channel == channelOf(name))
                return true;
        }
        return false;
    };
    CWallPTZCtrlWnd* ptz = panel().GetPTZWnd();
    const struct {
        const char* command;
        std::function<void()> give;
    } commands[] = {
        {"a held direction",
         [&] {
             // Pressed and released at once, so both the start and the stop are sent while the
             // page still believes in the former camera.
             QTest::mousePress(ptz->Form().m_pBtnUp, Qt::LeftButton);
             QTest::mouseRelease(ptz->Form().m_pBtnUp, Qt::LeftButton);
         }},
        {"a preset",
         [] { joystick(OuterDeviceControlWndType::MonitorWindow, 0, OuterDeviceControlType::GotoPreset, 7); }},
        {"the light", [&] { ptz->Form().m_pBtnLight->click(); }},
    };
    for (const auto& each : commands) {
        SCOPED_TRACE(each.command);
        // Clears the journal as well, so the calls counted below belong to this command alone.
        ready();
        // The page reads the window while it shows the camera that may turn, and the device then moves on.
        ASSERT_TRUE(waitUntil([&] {
            // Selecting the window makes the page read it, so this is done only until it shows
            // Gate. Selecting once more afterwards would tell the page of Panorama and close the
            // gap that the test needs.
            if (!pageShows(camera("Gate")))
                select(cell);
            return pageShows(camera("Gate")) && deviceShows("Panorama");
        }));
        // The pad still accepts commands here, so a disabled button cannot be what holds them
        // back; the device's present camera has to be taken into account before sending.
        ASSERT_TRUE(ptz->IsPTZEnabled()) << "the pad shows what the page read last";

        each.give();
        settle();

        // None of the three kinds of call may appear for any camera, so a command sent to Gate
        // instead would fail as well.
        EXPECT_THAT(site().calls("NET_DVR_PTZControlWithSpeed_Other"), IsEmpty());
        EXPECT_THAT(site().calls("NET_DVR_PTZControl_Other"), IsEmpty());
        EXPECT_THAT(site().calls("NET_DVR_PTZPreset_Other"), IsEmpty());
        EXPECT_THAT(site().state("Plain").ptz[camera("Panorama")].running, IsEmpty());
        EXPECT_EQ(site().state("Plain").ptz[camera("Panorama")].preset, 0u);
    }
}

TEST_F(MainFrameCycling, ACameraThatTheHostDropsIsNoLongerSelected)
{
    const int gate = camera("Gate");
    CVideoWallState::Instance()->SetSelGroupCamera({site().description().findGroup("Entrances")->id, gate});

    client().removeCamera(gate);

    // A selection whose camera is gone falls back to the default value, group included. It is
    // waited for, as the page may learn of the removal only later.
    EXPECT_TRUE(waitUntil([] { return CVideoWallState::Instance()->GetSelGroupCamera() == GroupCamera{}; }));
}

TEST_F(MainFrameCycling, AWindowKeepsItsDecodingMarkWhenItsDecoderComesBackDuringTheConfiguration)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(cell, 0, camera("Gate"), zelvokorr::NoID, {}));
    const auto toggleMode = [&] {
        mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
        settle();
    };
    // What happens while the wall is configured.
    const std::vector<std::function<void()>> meanwhile = {
        [&] {
            // The decoder goes and comes back between the two mode switches, so the page sees
            // neither event while operating.
            client().logout("Plain");
            settle();
            client().login("Plain");
        },
        // The page knows nothing of the window any more, and the first read of its decoding is refused.
        [&] {
            const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(cell);
            ASSERT_TRUE(found);
            // Drops what the page remembers of the window, so that it cannot fall back on an
            // earlier answer when the read fails.
            found->device->ClearDecodeStates(found->state);
            // Fails a single call, so a later read succeeds and can still correct the mark.
            site().failCall("NET_DVR_MatrixGetDecChanEnable", 1);
        },
    };
    for (std::size_t step = 0; step < meanwhile.size(); ++step) {
        // The first switch leaves operating mode and the second returns to it, so the event
        // between them falls into the configuration.
        toggleMode();
        meanwhile[step]();
        toggleMode();
        // A failure still pending would mean that the page never made the read, and the agreement
        // below would prove nothing about a refusal.
        EXPECT_FALSE(site().isFailurePending()) << "case " << step << ": the refused read was made";
        // Ends the injected failures before page and device are compared.
        site().behave();
        EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"})) << "case " << step;
    }
}

TEST_F(MainFrameCycling, WindowsMarkWhatTheirDecoderDecodesWhenItLogsInAgainAfterTheModeWasSwitched)
{
    const auto toggleMode = [&] {
        mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
        settle();
    };
    const char* const devices[] = {"Plain", "Joiner"};
    for (int row = 0; const char* device : devices) {
        SCOPED_TRACE(device);
        // Each device gets a row of its own, so the windows do not take each other's cells.
        const VideoMonitorID cell = bindCell(row++, 0, device);
        ASSERT_TRUE(canvas().StartDecode(cell, 0, camera("Gate"), zelvokorr::NoID, {}));
        toggleMode();
        // The order matters: the decoder leaves during configuration, the page returns to
        // operating without it, and only then does it log in. The login alone has to bring the
        // marks back.
        client().logout(device);
        client().settle();
        // Operated again while the decoder cannot be asked what its windows decode.
        toggleMode();
        client().login(device);
        client().settle();
        settle();
        EXPECT_TRUE(agree(client(), mainFrame(), {device}));
    }
}

TEST_F(MainFrameCycling, AWindowWhoseDecoderRefusesToTellItsSwitchIsMarkedByWhetherItsChannelIsAtWork)
{
    const auto toggleMode = [&] {
        mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
        settle();
    };
    // The decoder stops a window without forgetting its camera, which its channel goes on naming.
    const auto stoppedWindow = [&](int column, int outputNo) {
        // Each case passes its own column and output, so the stopped window of one does not
        // disturb the next.
        const VideoMonitorID cell = bindCell(0, column, "Small", outputNo);
        select(cell);
        // EXPECT and not ASSERT, because this lambda returns a value and cannot be left by an
        // ASSERT.
        EXPECT_TRUE(canvas().StartDecode(cell, 0, camera("Gate"), zelvokorr::NoID, {}));
        EXPECT_TRUE(canvas().StopDecode(cell, 0));
        return cell;
    };
    // Clears the decode states of the device that the cell is bound to. The ASSERT leaves only
    // this lambda, not the test.
    const auto forget = [](const VideoMonitorID& cell) {
        const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(cell);
        ASSERT_TRUE(found);
        found->device->ClearDecodeStates(found->state);
    };
    // What happens to the stopped window while the wall is configured, before the page reads it again; the decoder
    // then refuses to tell its switch, and the page has no earlier answer to keep.
    const struct {
        const char* what;
        int outputNo;
        std::function<void(const VideoMonitorID&)> meanwhile;
    } cases[] = {
        {"the page forgets what it was told", 1, forget},
        {"its output is taken off the cell and dropped onto it again", 2,
         [&](const VideoMonitorID& id) {
             // Has to come before the close, while the cell still leads to the device whose state
             // is cleared.
             forget(id);
             canvas().OnSignalMonitorCloseBtnClick(id);
             settle();
             ASSERT_TRUE(canvas().GetLastCloseResult());
             const DevCategoryAndID small = keyOf("Small");
             const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(small.id);
             ASSERT_EQ(outputs.size(), 2U);
             // Looked up only after the close, so that the drop goes to the monitor that stands in
             // the cell now.
             CVideoMonitorBase* target = CVideoMonitorMgr::Instance()->GetVideoMonitor(id).get();
             ASSERT_TRUE(target);
             click(target, {5, 5});
             // The list counts from zero, so entry 1 is output 2, the one the window was bound to
             // at first.
             drop(target, "DecoderOutput", outputsPayload(small, {outputs[1].guid}));
             settle();
         }},
    };
    for (std::size_t column = 0; column < std::size(cases); ++column) {
        const auto& c = cases[column];
        SCOPED_TRACE(c.what);
        const VideoMonitorID cell = stoppedWindow(static_cast<int>(column), c.outputNo);
        // Page and device agree before the change, so a disagreement at the end comes from what
        // happened in between.
        ASSERT_TRUE(agree(client(), mainFrame(), {"Small"}));
        toggleMode();
        c.meanwhile(cell);
        // Set only after the step in between, so that a read made there cannot use up the single
        // failure meant for the return to operating.
        site().failCall("NET_DVR_MatrixGetDecChanEnable", 1);
        toggleMode();
        EXPECT_TRUE(std::ranges::any_of(site().calls("NET_DVR_MatrixGetDecChanEnable"),
                                        [](const Simulator::Call& call) { return call.error != 0; }))
            << "the refused read was made";
        site().behave();
        EXPECT_TRUE(agree(client(), mainFrame(), {"Small"}));
    }
}
