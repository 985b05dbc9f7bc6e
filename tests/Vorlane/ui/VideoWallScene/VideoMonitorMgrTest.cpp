/*
 * Checks the registry of monitor widgets: the ids it hands out, the selection it keeps, and what
 * follows from that selection elsewhere. Selecting a monitor and a window in it tells the client
 * controller which window outer keyboards steer, and it also determines whose decoding state the
 * wall centre publishes in CVideoWallState. Monitors are made either directly through the registry
 * or through the centre, which also gives them a state.
 */
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

using namespace Vorlane;
using Quintar::ControlledWindow;
using Quintar::OuterDeviceControlWndType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MonitorWidgets : public CentreTest {
protected:
    // Reads the shared controller instance, which is where a selection is expected to leave its
    // result.
    static ControlledWindow steered() { return Quintar::CPublicClientController::Instance()->GetControlWindow(); }

    // Creates a floating monitor through the centre and returns its id rather than the widget, so
    // a test can go on naming it after the widget is gone.
    VideoMonitorID makeFloating(VideoMonitorType::Type kind, int wallID, std::uint32_t number)
    {
        MonitorStateStruct state;
        state.Init(kind);
        state.device = keyOf("NewWall");
        state.wallID = wallID;
        // The number is written for both kinds, so the same helper serves a roam window and a base
        // map.
        state.roam.windowNo = number;
        state.baseMap.windowNo = number;
        const auto monitor = centre().CreateMonitor({kind, canvas()}, state);
        settle();
        return monitor->GetVideoMonitorID();
    }
};

}  // namespace

TEST_F(MonitorWidgets, IdsCountUpWhateverTheKindAndAreNeverGivenTwice)
{
    const auto first = widgets().CreateVideoMonitor({VideoMonitorType::Roam, canvas()});
    const auto second = widgets().CreateVideoMonitor({VideoMonitorType::Normal, canvas()});
    const VideoMonitorID firstID = first->GetVideoMonitorID();
    EXPECT_EQ(firstID.type, VideoMonitorType::Roam);
    // The number goes up by one although the kind changes from Roam to Normal, so all kinds share
    // one counter.
    EXPECT_EQ(second->GetVideoMonitorID().id, firstID.id + 1);

    EXPECT_TRUE(widgets().RemoveVideoMonitor(firstID));
    EXPECT_FALSE(widgets().RemoveVideoMonitor(firstID));
    const auto third = widgets().CreateVideoMonitor({VideoMonitorType::BaseMap, canvas()});
    // The first id was removed, but its number is not used again: the third monitor gets the first
    // number plus 2.
    EXPECT_EQ(third->GetVideoMonitorID().id, firstID.id + 2);

    // An unknown kind gives no monitor and uses up no number, which is why the next one is the
    // first number plus 3.
    EXPECT_FALSE(widgets().CreateVideoMonitor({static_cast<VideoMonitorType::Type>(7), canvas()}));
    const auto fourth = widgets().CreateVideoMonitor({VideoMonitorType::Normal, canvas()});
    EXPECT_EQ(fourth->GetVideoMonitorID().id, firstID.id + 3);
}

TEST_F(MonitorWidgets, HostLearnsWhichWindowItsKeyboardsSteer)
{
    const int wallID = makeWall(3, 4);
    const VideoMonitorID cell = bind(wallID, 1, 2, "Plain", 1, DivideModeType::Four);
    const VideoMonitorID roam = makeFloating(VideoMonitorType::Roam, wallID, 7);
    const VideoMonitorID baseMap = makeFloating(VideoMonitorType::BaseMap, wallID, 1);

    struct Case {
        VideoMonitorID monitor;
        int window;
        ControlledWindow expected;
    };
    // For window 0 the cell at row 1, column 2 is expected as 6, which equals 1 * 4 + 2 on a wall
    // of four columns. Window 3 of the same cell gives 704, which equals (6 + 1) * 100 + (3 + 1).
    // A roam window answers with its own window number, and a base map cannot be steered.
    for (const Case& c : {Case{cell, 0, {OuterDeviceControlWndType::MonitorWindow, 6}},
                          Case{cell, 3, {OuterDeviceControlWndType::MonitorWindow, 704}},
                          Case{roam, 0, {OuterDeviceControlWndType::RoamWindow, 7}},
                          Case{baseMap, 0, {OuterDeviceControlWndType::None, -1}}}) {
        SCOPED_TRACE(testing::Message() << c.monitor.id << " window " << c.window);
        widgets().SetSelection({c.monitor}, c.window);
        EXPECT_EQ(steered(), c.expected);
        EXPECT_EQ(widgets().GetCurrentID(), (MonitorWindow{c.monitor, c.window}));
    }

    widgets().ClearSelection();
    EXPECT_EQ(steered(), (ControlledWindow{OuterDeviceControlWndType::None, -1}));
    EXPECT_FALSE(widgets().GetCurrentID());
    EXPECT_EQ(widgets().GetCurrent().window, -1);
}

TEST_F(MonitorWidgets, SeveralMonitorsAreSelectedTogether)
{
    const int wallID = makeWall(1, 3);
    const VideoMonitorID first = cellAt(wallID, 0, 0);
    const VideoMonitorID second = cellAt(wallID, 0, 2);

    // With several monitors the first becomes the current one, and the window given as -1 is
    // reported as 0.
    widgets().SetSelection({first, second}, -1);
    EXPECT_TRUE(widgets().IsMultiSelection());
    EXPECT_THAT(widgets().GetSelection(), ElementsAre(first, second));
    EXPECT_EQ(widgets().GetCurrentID(), (MonitorWindow{first, 0}));

    widgets().SetSelection({second}, 0);
    EXPECT_FALSE(widgets().IsMultiSelection());
    // The list is filled only for a multi-selection. A single selected monitor has to be read
    // through GetCurrentID.
    EXPECT_THAT(widgets().GetSelection(), IsEmpty());

    // Selecting nothing after several ends the multi-selection too.
    widgets().SetSelection({first, second}, 0);
    widgets().SetSelection({}, 0);
    EXPECT_FALSE(widgets().IsMultiSelection());
    EXPECT_FALSE(widgets().GetCurrentID());

    // The selected monitor may go; the window it had stays noted until the next selection.
    widgets().SetSelection({second}, 0);
    EXPECT_TRUE(centre().RemoveMonitor(second));
    EXPECT_FALSE(widgets().GetCurrent().monitor);
    EXPECT_EQ(widgets().GetCurrent().window, 0);
}

TEST_F(MonitorWidgets, ClosingThePageForgetsEveryWidgetAndTheSelectedOne)
{
    const int wallID = makeWall(1, 2);
    const VideoMonitorID cell = cellAt(wallID, 0, 1);
    widgets().SetSelection({cell}, 0);

    // As the page's close does: the data goes first, then the widgets.
    monitors().Clear();
    EXPECT_TRUE(widgets().RemoveAll());
    settle();

    EXPECT_THAT(widgets().GetAllVideoMonitorIDs(), IsEmpty());
    // The id is still held here, but it must find no widget any more.
    EXPECT_FALSE(widgets().GetVideoMonitor(cell));
    EXPECT_FALSE(widgets().GetCurrent().monitor);
    EXPECT_FALSE(widgets().GetCurrentID());
}

TEST_F(MonitorWidgets, DecodingStateOfTheSelectedWindowIsKeptUnlessItPlaysLocally)
{
    const int wallID = makeWall(1, 1);
    const VideoMonitorID cell = bind(wallID, 0, 0, "Plain", 1);
    // Dividing gives the window its decoding channel.
    ASSERT_TRUE(centre().DivideMonitor(cell, DivideModeType::One));
    // The state is fetched after the division, so that the decoding starts with the channel the
    // window has by then.
    ASSERT_TRUE(display("Plain")->StartDynamicDecode(stateOf(cell), 0, client().camera("Yard").id));

    // The window is decoding already, but nothing is selected, so there is no state to publish and
    // the refresh reports false.
    EXPECT_FALSE(centre().RefreshCurrentWindowState());
    EXPECT_FALSE(CVideoWallState::Instance()->GetCurWndDecodeState().IsDecChanEnabled());

    widgets().SetSelection({cell}, 0);
    EXPECT_TRUE(centre().RefreshCurrentWindowState());
    EXPECT_TRUE(CVideoWallState::Instance()->GetCurWndDecodeState().IsDecChanEnabled());

    // Playing locally takes precedence over the decoder: the same selection now makes the refresh
    // fail, and the state published before is reset instead of being left behind.
    widgets().GetVideoMonitor(cell)->SetSubAreaLocalPlay(0, true);
    EXPECT_EQ(widgets().GetLocalPlayCount(), 1);
    EXPECT_FALSE(centre().RefreshCurrentWindowState());
    EXPECT_FALSE(CVideoWallState::Instance()->GetCurWndDecodeState().IsDecChanEnabled());
}
