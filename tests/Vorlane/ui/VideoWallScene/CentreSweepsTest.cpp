/*
 * Exercises the centre's operations that act on many monitors at once: closing the windows of a
 * wall or a device, resetting, renaming or forgetting a device's monitors, and deleting a wall.
 * Each test first binds cells or opens windows on the fixture's 2 x 2 wall, then makes one sweep.
 * It then compares what the simulated device holds with the host's monitor data, widgets and lock
 * rows. Where commands are counted, the journal is cleared between the two steps, so that those of
 * the preparation do not count.
 */
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

using namespace Vorlane;
using Ortelink::Command;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class CentreSweeps : public CentreTest {
protected:
    void SetUp() override
    {
        // The base makes the canvas that makeWall() puts its cells on, so it has to run first.
        CentreTest::SetUp();
        m_wallID = makeWall(2, 2);
    }

    int wallID() const { return m_wallID; }

    VideoMonitorID openRoamWindow(const std::string& device, int wall = 0)
    {
        // Wall 0 means the fixture's own wall; makeWall() also returns 0 when it fails.
        wall = wall != 0 ? wall : m_wallID;
        const VideoMonitorID target = cellAt(wall, 0, 0);
        // The cell is bound again only when it shows another device. Opening for "OldWall" and
        // then for "NewWall" therefore leaves the cell with "NewWall", while the roam window of
        // "OldWall" stays open.
        if (stateOf(target).device != keyOf(device))
            bind(wall, 0, 0, device);
        const auto opened = centre().OpenWindow(target, canvas(), {}, {});
        // GoogleTest's ASSERT macros need a function that returns void, so a failure is only
        // recorded here and a default id is returned below.
        EXPECT_TRUE(opened.monitor);
        settle();
        return opened.monitor ? opened.monitor->GetVideoMonitorID() : VideoMonitorID();
    }

    // Makes a monitor from a state filled in by hand instead of through one of the centre's
    // window-opening calls, which also gives kinds that need a configuration on the device first,
    // such as Connect.
    VideoMonitorID makeMonitor(VideoMonitorType::Type kind, const std::string& device,
                               const std::function<void(MonitorStateStruct&)>& edit = {})
    {
        MonitorStateStruct state;
        state.Init(kind);
        state.device = keyOf(device);
        state.wallID = m_wallID;
        if (kind == VideoMonitorType::VirtualLED)
            state.areaType = VMAreaDevType::VirtualLED;
        // The edit runs last, so it can override every value set above. An empty std::function
        // tests false, and calling one would throw.
        if (edit)
            edit(state);
        const auto monitor = centre().CreateMonitor({kind, canvas()}, state);
        settle();
        return monitor->GetVideoMonitorID();
    }

private:
    int m_wallID = 0;
};

}  // namespace

// With no roam window on the wall there is no device to ask, and the call still succeeds. It
// clears the selection even though a bound cell was selected, and asks for one refresh of
// everything.
TEST_F(CentreSweeps, ClosingAllWindowsOfAWallWithoutAnyAsksNoDevice)
{
    const VideoMonitorID cell = bind(wallID(), 1, 1, "OldWall");
    widgets().SetSelection({cell}, 0);
    site().clearJournal();

    EXPECT_TRUE(centre().CloseAllRoamWindows(wallID()));

    EXPECT_FALSE(widgets().GetCurrentID());
    EXPECT_THAT(refreshes(), ElementsAre(MainFrameView::All));
    EXPECT_THAT(site().calls(Command::CloseAllWindows), IsEmpty());
}

// Two devices with one window on each of two walls make four windows, but only two commands: the
// sweep sends one per device, not one per window or wall. One refusal makes the whole result false
// without undoing what the other device closed.
TEST_F(CentreSweeps, ClosingAllWindowsAsksEveryDeviceAndKeepsWhatOneRefused)
{
    const int otherWall = makeWall(1, 1);
    openRoamWindow("OldWall");
    openRoamWindow("OldWall", otherWall);
    openRoamWindow("NewWall");
    openRoamWindow("NewWall", otherWall);
    site().clearJournal();
    // The first device that is asked refuses.
    site().failCall(1);

    EXPECT_FALSE(centre().CloseAllRoamWindows(wallID()));

    EXPECT_THAT(site().calls(Command::CloseAllWindows), SizeIs(2));
    // Which device is asked first is not fixed, so the test finds out from the devices which of
    // them closed its windows.
    const bool oldWallClosed = held("OldWall").windows.empty();
    const bool newWallClosed = held("NewWall").windows.empty();
    // Exactly one device must have closed its windows; otherwise the names chosen below would mean
    // nothing.
    ASSERT_NE(oldWallClosed, newWallClosed);
    const std::string closed = oldWallClosed ? "OldWall" : "NewWall";
    const std::string kept = oldWallClosed ? "NewWall" : "OldWall";
    // The device closed its windows on both walls.
    EXPECT_THAT(monitorsOf(closed, VideoMonitorType::Roam), IsEmpty());
    EXPECT_THAT(lockRows(closed), IsEmpty());
    EXPECT_THAT(monitorsOf(kept, VideoMonitorType::Roam), SizeIs(2));
    EXPECT_THAT(lockRows(kept), SizeIs(2));
    EXPECT_THAT(held(kept).windows, SizeIs(2));
}

// Each kind of window has its own numbering: number 1 is a roam window, a base map and a virtual
// LED at once, and closing one kind leaves the others alone.
TEST_F(CentreSweeps, DeviceWindowsAreClosedByTheirNumbers)
{
    const VideoMonitorID target = bind(wallID(), 0, 0, "OldWall");
    openRoamWindow("OldWall");
    openRoamWindow("OldWall");
    ASSERT_TRUE(centre().OpenBaseMapWindow(1, 1, target, {0, 0, 960, 960}, {}));
    ASSERT_TRUE(centre().OpenVirtualLEDWindow(1, target, {0, 0, 960, 240}, {}));

    centre().CloseRoamWindows(keyOf("OldWall"), {2});
    centre().CloseBaseMapWindows(keyOf("OldWall"), {1});
    centre().CloseVirtualLEDWindows(keyOf("OldWall"), {1});

    const auto device = held("OldWall");
    // A closed roam window disappears from the device's map, while base maps and virtual LEDs keep
    // their entry with enabled at 0.
    EXPECT_THAT(device.windows, ElementsAre(testing::Key(1u)));
    EXPECT_EQ(device.baseMapWindows.at(1).enabled, 0);
    EXPECT_EQ(device.virtualLeds.at(1).enabled, 0);
}

// No cell is bound to the device here: the outputs are addressed by their numbers alone, one write
// each in the order given.
TEST_F(CentreSweeps, OutputsAreTakenOffTheDeviceWall)
{
    site().clearJournal();
    centre().UnbindOutputs(keyOf("OldWall"), {1, 2});
    const auto writes = site().calls(Command::SetDisplayPosition);
    ASSERT_THAT(writes, SizeIs(2));
    EXPECT_EQ(writes[1].channel, 2u);
    EXPECT_EQ(writes[1].at<std::uint8_t>(4), 0);

    // A device that is no display device is left alone, and no error is raised.
    site().clearJournal();
    // Set beforehand, so that an error left by an earlier step is not taken for one raised by this
    // call.
    Fundal::Error::SetLastError(Fundal::Error::None);
    centre().UnbindOutputs({DeviceCategory::Decoder, "unknown"}, {1});
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_EQ(lastError(), Fundal::Error::None);
}

// Cells belong to the wall and floating monitors to the device. A reset therefore empties the
// cells in place, (0, 1) keeping its column 1, but removes the roam window and the virtual LED.
// Cells of other devices are untouched.
TEST_F(CentreSweeps, ResettingADeviceEmptiesItsCellsAndRemovesItsOtherMonitors)
{
    const VideoMonitorID cell = bind(wallID(), 0, 1, "OldWall");
    const VideoMonitorID roam = openRoamWindow("OldWall");
    const VideoMonitorID led = makeMonitor(VideoMonitorType::VirtualLED, "OldWall");
    const VideoMonitorID other = bind(wallID(), 1, 1, "NewWall");

    centre().ResetMonitorsOfDevice(keyOf("OldWall"));

    EXPECT_EQ(stateOf(cell).areaType, VMAreaDevType::None);
    EXPECT_EQ(stateOf(cell).normal.column, 1);
    EXPECT_FALSE(monitors().GetMonitorData(roam));
    EXPECT_FALSE(widgets().GetVideoMonitor(led));
    EXPECT_EQ(stateOf(other).device, keyOf("NewWall"));
}

// The id of a matrix output is matched against the outputGUID that bind() stored in the cell. An
// id that no cell has changes nothing, and a known one empties that cell while the matrix's other
// cell stays bound.
TEST_F(CentreSweeps, MatrixOutputReportedAsADeviceResetsOnlyItsCell)
{
    admit("Matrix");
    const VideoMonitorID first = bind(wallID(), 0, 0, "Matrix", 1);
    const VideoMonitorID second = bind(wallID(), 0, 1, "Matrix", 2);

    centre().ResetMonitorsOfDevice({DeviceCategory::MatrixOutput, "no such output"});
    EXPECT_EQ(stateOf(first).device, keyOf("Matrix"));

    centre().ResetMonitorsOfDevice({DeviceCategory::MatrixOutput, stateOf(second).normal.outputGUID});
    EXPECT_EQ(stateOf(first).device, keyOf("Matrix"));
    EXPECT_EQ(stateOf(second).areaType, VMAreaDevType::None);
}

// Roam windows, base maps and virtual LEDs count as floating. Joined screens do not: they survive
// the first call and need one of their own.
TEST_F(CentreSweeps, FloatingMonitorsOfADeviceGoAndItsCellsStay)
{
    const VideoMonitorID cell = bind(wallID(), 0, 1, "OldWall");
    const VideoMonitorID roam = openRoamWindow("OldWall");
    const VideoMonitorID baseMap = makeMonitor(VideoMonitorType::BaseMap, "OldWall");
    const VideoMonitorID led = makeMonitor(VideoMonitorType::VirtualLED, "OldWall");
    const VideoMonitorID joined = makeMonitor(VideoMonitorType::Connect, "OldWall");

    centre().RemoveFloatingMonitorsOfDevice(keyOf("OldWall"), true);

    for (const auto& gone : {roam, baseMap, led})
        EXPECT_FALSE(monitors().GetMonitorData(gone)) << gone.id;
    EXPECT_EQ(stateOf(cell).device, keyOf("OldWall"));
    EXPECT_TRUE(monitors().GetMonitorData(joined));

    centre().RemoveConnectMonitorsOfDevice(keyOf("OldWall"));
    EXPECT_FALSE(monitors().GetMonitorData(joined));
}

// Names are built anew from the new device name and the window's number: the fifth roam window
// becomes "East:Window05" with two digits, and joined screen 3 becomes "East:Screen3". Base maps
// keep the name they had.
TEST_F(CentreSweeps, RenamedDeviceGivesItsWindowsTheNewName)
{
    const VideoMonitorID cell = bind(wallID(), 0, 1, "OldWall");
    std::vector<VideoMonitorID> roams;
    for (int i = 0; i < 5; ++i)
        roams.push_back(openRoamWindow("OldWall"));
    const VideoMonitorID joined = makeMonitor(VideoMonitorType::Connect, "OldWall",
                                              [](MonitorStateStruct& state) { state.connect.bigScreenNo = 3; });
    const VideoMonitorID baseMap = makeMonitor(VideoMonitorType::BaseMap, "OldWall",
                                               [](MonitorStateStruct& state) { state.SetName("OldWall:BaseMap1"); });

    // The key is taken while the device still has its old name and is used after the change:
    // renaming alters the name, not the key.
    const DevCategoryAndID device = keyOf("OldWall");
    client().renameDevice("OldWall", "East");
    settle();
    centre().RenameMonitorsOfDevice(device);

    EXPECT_EQ(stateOf(roams[4]).name, "East:Window05");
    EXPECT_EQ(stateOf(joined).name, "East:Screen3");
    EXPECT_EQ(stateOf(baseMap).name, "OldWall:BaseMap1");
    EXPECT_THAT(stateOf(cell).name, StartsWith("East:"));
}

TEST_F(CentreSweeps, RoamWindowsThatTheDeviceNoLongerHasAreForgotten)
{
    const std::vector<VideoMonitorID> roams{openRoamWindow("NewWall"), openRoamWindow("NewWall"),
                                            openRoamWindow("NewWall")};
    // Closing through the device's own data goes past the centre, so the host's monitor outlives
    // its window. That is the stale state the next call has to find.
    ASSERT_TRUE(display("NewWall")->GetWallWindowData(0).CloseWindowEx(stateOf(roams[1]).roam.windowNo));

    centre().RemoveStaleRoamMonitors(keyOf("NewWall"));

    EXPECT_THAT(monitorsOf("NewWall", VideoMonitorType::Roam), ElementsAre(roams[0], roams[2]));
}

// The scenes have to be fetched from the device first, and the list must not be empty, or the pick
// would prove nothing.
TEST_F(CentreSweeps, SceneListGoesToADeviceWhoseScenesAreKnown)
{
    ASSERT_TRUE(display("NewWall")->RefreshScenes());
    ASSERT_THAT(display("NewWall")->GetScenes(), testing::Not(IsEmpty()));
    EXPECT_EQ(centre().PickSceneDevice(), keyOf("NewWall"));
}

TEST_F(CentreSweeps, DeletingAWallRemovesItsMonitorsFirst)
{
    const VideoMonitorID roam = openRoamWindow("OldWall");
    // The ids are listed before the deletion, because the data store has none left to check
    // against afterwards. Finding the roam window among them shows that the list covers more than
    // cells.
    const std::vector<VideoMonitorID> all = monitors().GetMonitorsOfWall(wallID());
    ASSERT_THAT(all, Contains(roam));

    EXPECT_TRUE(centre().DeleteWall(wallID()));

    EXPECT_FALSE(CTVWallMgr::Instance()->GetWall(wallID()));
    for (const auto& id : all)
        EXPECT_FALSE(widgets().GetVideoMonitor(id)) << id.id;
    EXPECT_THAT(monitors().GetMonitorsOfWall(wallID()), IsEmpty());
}
