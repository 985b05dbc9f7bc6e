/*
 * Checks the monitors of a video wall held in memory, the rows that store them, and the alarm
 * marks set on them. Tests add monitors from prepared states, change them through the managers,
 * and compare the notifications heard, the IDs found or the rows read back, some of them after a
 * restart. Notifications can still be pending when a call returns, so settle() has to run before
 * they are judged or their observer goes away.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/AlarmWndTable.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "tests/support/Fixture.h"

#include <utility>

using namespace Vorlane;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

constexpr int Wall = 1;
const DevCategoryAndID Decoder{DeviceCategory::Decoder, "decoder"};
const DevCategoryAndID Matrix{DeviceCategory::Matrix, "matrix"};

// A normal cell in row 1, with its output named after its column: boundCell(2) sits at row 1,
// column 2 and shows "output2".
MonitorStateStruct boundCell(int column)
{
    return {.device = Decoder,
            .wallID = Wall,
            .areaType = VMAreaDevType::DecoderOutput,
            .name = "Decoder:HDMI",
            .normal = {.outputGUID = "output" + std::to_string(column),
                       .division = DivideModeType::Four,
                       .row = 1,
                       .column = column}};
}

MonitorStateStruct floating(VideoMonitorType::Type kind, const DevCategoryAndID& device)
{
    MonitorStateStruct state;
    // Init comes before the other fields are filled in, so nothing it sets can replace them.
    state.Init(kind);
    state.wallID = Wall;
    state.device = device;
    return state;
}

MonitorStateStruct roamWindow(const DevCategoryAndID& device, std::uint32_t windowNo)
{
    MonitorStateStruct state = floating(VideoMonitorType::Roam, device);
    state.roam.windowNo = windowNo;
    return state;
}

// Keeps each notification as a pair of sub-window index and change flags, in order of arrival, so
// that tests can check the order as well.
struct Listener : CVMDataObserver {
    void UpdateState(int index, std::uint32_t flags) override { heard.emplace_back(index, flags); }

    std::vector<std::pair<int, std::uint32_t>> heard;
};

class MonitorModel : public VorlaneTest {
protected:
    static CVideoMonitorDataMgr& monitors() { return *CVideoMonitorDataMgr::Instance(); }
    static MonitorStateStruct stateOf(VideoMonitorID id) { return monitors().GetMonitorState(id).value(); }
    static void reset(VideoMonitorID id) { monitors().GetMonitorData(id)->ResetMonitorState(); }

    // Gives each monitor a fresh ID, even for a state that was added before. The counter runs on
    // over a restart, so a cell added again afterwards has another ID than the one it had.
    VideoMonitorID add(const MonitorStateStruct& state)
    {
        const VideoMonitorID id{++m_lastID, state.kind};
        monitors().CreateMonitorData(id)->SetMonitorState(state);
        return id;
    }

    /// The notifications that the change of a monitor gives.
    static auto heardOf(VideoMonitorID id, const std::function<void(CVideoMonitorData&)>& change)
    {
        // Lets the notifications of earlier steps, such as those from add(), run out before the
        // listener is there to count them.
        settle();
        Listener listener;
        const auto data = monitors().GetMonitorData(id);
        data->AddObserver(&listener);
        change(*data);
        // The listener is a local, so what the change set off must arrive before it is removed and
        // destroyed.
        settle();
        data->RemoveObserver(&listener);
        return listener.heard;
    }

private:
    int m_lastID = 0;
};

// Flags are added up per sub-window: 1 tells of a window state and 2 of the division, while a new
// device and area type together give 32 | 16 = 48. Changes that concern the whole monitor arrive
// at index 0.
TEST_F(MonitorModel, ObserversHearWhatChanged)
{
    MonitorStateStruct state = boundCell(0);
    const VideoMonitorID cell = add(state);
    // Holds the state by reference, so each later call applies whatever the test has edited by
    // then. The first call sets an equal state and must stay silent.
    const auto apply = [&](CVideoMonitorData& data) { data.SetMonitorState(state); };
    EXPECT_THAT(heardOf(cell, apply), IsEmpty());

    state.windowStates[0] = state.windowStates[5] = SubWndState::Alarm;
    EXPECT_THAT(heardOf(cell, apply), ElementsAre(Pair(0, 1), Pair(5, 1)));

    state.device = Matrix;
    state.areaType = VMAreaDevType::MatrixOutput;
    EXPECT_THAT(heardOf(cell, apply), ElementsAre(Pair(0, 32 | 16)));

    state.name = "Other";
    // Replaces the whole struct, so the cell's row falls back to its default along with the new
    // output and division.
    state.normal = {.outputGUID = "other", .division = DivideModeType::Nine};
    EXPECT_THAT(heardOf(cell, apply), ElementsAre(Pair(0, 64 | 8 | 2)));

    state = roamWindow(Matrix, 1);
    const VideoMonitorID roam = add(state);
    state.roam.division = DivideModeType::Four;
    EXPECT_THAT(heardOf(roam, apply), ElementsAre(Pair(0, 2)));
}

TEST_F(MonitorModel, ResetClearsACellButOnlyHidesARoamWindow)
{
    const VideoMonitorID cell = add(boundCell(2));
    MonitorStateStruct window = roamWindow(Decoder, 7);
    const VideoMonitorID roam = add(window);

    // A reset reports a fixed set of flags, not a comparison: the cell gets 255, with bit 1 in it,
    // though its window states stay the same. The roam window gets 254, which is 255 without that
    // bit.
    EXPECT_THAT(heardOf(cell, &CVideoMonitorData::ResetMonitorState), ElementsAre(Pair(0, 255)));
    EXPECT_THAT(heardOf(roam, &CVideoMonitorData::ResetMonitorState), ElementsAre(Pair(0, 254)));

    // The cell keeps its wall and place and loses device, output, name and division. The roam
    // window below keeps everything but its visibility, which is what lets it be reused later.
    EXPECT_EQ(stateOf(cell), (MonitorStateStruct{.wallID = Wall, .normal = {.row = 1, .column = 2}}));
    window.shown = false;
    EXPECT_EQ(stateOf(roam), window);
    // Neither monitor was ever saved, and a reset must not create a row for it.
    EXPECT_THAT(SelectSingleMonitorsOfWall(Wall), IsEmpty());
}

TEST_F(MonitorModel, ASavedBindingReturnsAndARemovedOneStaysAway)
{
    const auto data = monitors().GetMonitorData(add(boundCell(0)));
    data->SaveMonitorState(boundCell(0));
    // Saving again must update the row, not add another: one cell is loaded below.
    data->SaveMonitorState(boundCell(0));
    MonitorStateStruct keptByDevice = boundCell(1);
    // A state with this area type is not stored, and trying to save it leaves the earlier row as
    // it was.
    keptByDevice.areaType = VMAreaDevType::WallOutput;
    data->SaveMonitorState(keptByDevice);

    restart();
    ASSERT_THAT(monitors().LoadWallMonitors(Wall), ElementsAre(boundCell(0)));
    // This monitor is new since the restart and was never saved itself, yet its reset must reach
    // the stored row.
    reset(add(boundCell(0)));

    restart();
    // The row outlives its binding: the place remains, and the device comes back with a category
    // but an empty ID.
    const MonitorStateStruct empty{.device = {DeviceCategory::Decoder}, .wallID = Wall, .normal = {.row = 1}};
    EXPECT_THAT(monitors().LoadWallMonitors(Wall), ElementsAre(empty));
}

TEST_F(MonitorModel, SavingAWallStoresItsCellsAlone)
{
    MonitorStateStruct onMatrix = boundCell(1);
    onMatrix.device = Matrix;
    onMatrix.areaType = VMAreaDevType::MatrixOutput;
    // Added before the other cell, so the wall's save writes it first. That is how it comes to
    // take over row ID 1, which the other cell gets from its own save below.
    add(onMatrix);
    const VideoMonitorID cell = add(boundCell(0));
    add(roamWindow(Matrix, 1));
    monitors().GetMonitorData(cell)->SaveMonitorState(boundCell(0));

    // The cell's first row ID now belongs to its neighbour.
    EXPECT_TRUE(monitors().SaveWallMonitors(Wall));
    // Must clear the cell's new row. Going by the old row ID would wipe the matrix cell's binding
    // instead.
    reset(cell);

    // The matrix area type does not come back from the row, while the matrix device does. The roam
    // window is absent from the result, as the wall's save covers normal cells.
    onMatrix.areaType = VMAreaDevType::None;
    EXPECT_THAT(monitors().LoadWallMonitors(Wall), ElementsAre(onMatrix, Field(&MonitorStateStruct::name, "")));
}

TEST_F(MonitorModel, TheHostKnowsWhoseOutputARowNames)
{
    const Simulator::DeviceDescription plain = *site().description().findDevice("Plain");
    const DevCategoryAndID device{DeviceCategory::Decoder, plain.guid};
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, plain.outputs.at(0).number);
    ASSERT_TRUE(output);
    // The row has neither device nor name, so both must be found through the output GUID.
    AppendSingleMonitor({.tvWallID = Wall, .outputGUID = output->GetOutputGUID()});
    // No device has this output, so the stored text has to serve as the name.
    AppendSingleMonitor({.tvWallID = Wall, .outputGUID = "unknown", .pluginID = "Stored", .column = 1});

    const auto cells = monitors().LoadWallMonitors(Wall);

    EXPECT_THAT(cells, ElementsAre(Field(&MonitorStateStruct::name, "Plain:" + output->GetOutputName()),
                                   Field(&MonitorStateStruct::name, "Stored")));
    // Finding the cell by device and output number shows that loading filled in the device, not
    // just the name.
    const VideoMonitorID cell = add(cells.at(0));
    EXPECT_EQ(monitors().FindNormalMonitorByOutputNo(device, output->GetOutputNo()), cell);
}

TEST_F(MonitorModel, FindersTellTheKindsApart)
{
    MonitorStateStruct screen = floating(VideoMonitorType::Connect, Decoder);
    // Covers rows 1 to 2 and columns 2 to 4, since start plus span is the first place outside: 1 +
    // 2 = 3 and 2 + 3 = 5. The lookups below try both corners and one step past each edge.
    screen.connect = {.bigScreenNo = 3, .startRow = 1, .startColumn = 2, .rowSpan = 2, .columnSpan = 3};
    MonitorStateStruct led = floating(VideoMonitorType::VirtualLED, Decoder);
    led.areaType = VMAreaDevType::VirtualLED;
    led.virtualLED.ledNo = 2;
    const VideoMonitorID screenID = add(screen);
    const VideoMonitorID ledID = add(led);
    MonitorStateStruct picture = floating(VideoMonitorType::BaseMap, Decoder);
    picture.baseMap.pictureNo = 4;
    const VideoMonitorID baseMap = add(picture);
    const VideoMonitorID roam = add(roamWindow(Decoder, 0));
    const VideoMonitorID cell = add(boundCell(2));
    // A second cell at the same place. The finder must return the one added first.
    add(boundCell(2));

    // The joined screen covers this place too, so each finder has to go by kind as well as by
    // position.
    EXPECT_EQ(monitors().FindNormalMonitorByCell(Wall, 1, 2), cell);
    EXPECT_EQ(monitors().FindNormalMonitorByCell(Wall, 0, 0), std::nullopt);
    EXPECT_EQ(monitors().FindConnectMonitorByCell(Wall, 1, 2), screenID);
    EXPECT_EQ(monitors().FindConnectMonitorByCell(Wall, 2, 4), screenID);
    EXPECT_EQ(monitors().FindConnectMonitorByCell(Wall, 3, 2), std::nullopt);
    EXPECT_EQ(monitors().FindConnectMonitorByCell(Wall, 1, 5), std::nullopt);
    EXPECT_EQ(monitors().FindVirtualLEDMonitor(Decoder, 2), ledID);
    EXPECT_EQ(monitors().FindBaseMapMonitor(Decoder, 4), baseMap);
    // No base map has picture 0, and monitors of other kinds must not match through a number they
    // do not use. For a roam window, 0 is an ordinary number, as the next check shows.
    EXPECT_EQ(monitors().FindBaseMapMonitor(Decoder, 0), std::nullopt);
    EXPECT_EQ(monitors().FindRoamMonitorByWndNo(Decoder, 0), roam);
    EXPECT_EQ(monitors().FindRoamMonitorByWndNo(Matrix, 0), std::nullopt);
    EXPECT_THAT(monitors().GetRoamMonitorsOfWall(Wall), ElementsAre(roam));
}

TEST_F(MonitorModel, DeviceListsHoldTheDevicesMonitorsOfEachKind)
{
    const DevCategoryAndID controller{DeviceCategory::ScreenController, "controller"};
    MonitorStateStruct controllerOutput = boundCell(3);
    controllerOutput.device = controller;
    controllerOutput.areaType = VMAreaDevType::ScreenControllerOutput;
    MonitorStateStruct led = floating(VideoMonitorType::VirtualLED, Decoder);
    led.areaType = VMAreaDevType::VirtualLED;
    MonitorStateStruct onMatrix = boundCell(1);
    onMatrix.device = Matrix;
    onMatrix.areaType = VMAreaDevType::MatrixOutput;

    const VideoMonitorID cell = add(boundCell(0));
    const VideoMonitorID ledID = add(led);
    const VideoMonitorID controllerCell = add(controllerOutput);
    const VideoMonitorID roam = add(roamWindow(Decoder, 2));
    const VideoMonitorID matrixCell = add(onMatrix);

    // The list follows the order of creation and mixes kinds.
    EXPECT_THAT(monitors().GetMonitorsOfDevice(Decoder), ElementsAre(cell, ledID, roam));
    // Category and ID must both match: a matrix with the decoder's ID is another device.
    EXPECT_THAT(monitors().GetMonitorsOfDevice({DeviceCategory::Matrix, Decoder.id}), IsEmpty());
    EXPECT_THAT(monitors().GetVirtualLEDMonitorsOfDevice(Decoder), ElementsAre(ledID));
    EXPECT_THAT(monitors().GetScreenCtrlOutputMonitors(controller), ElementsAre(controllerCell));
    EXPECT_THAT(monitors().GetScreenCtrlOutputMonitors(Decoder), IsEmpty());
    EXPECT_THAT(monitors().GetMonitorsOfWall(Wall), SizeIs(5));

    // Only a joined screen looks for the matrix cell that shows its output.
    const std::string output = onMatrix.normal.outputGUID;
    // The first argument is the area type of the monitor that asks, not of the one sought.
    EXPECT_EQ(monitors().FindMatrixMonitorByOutputGUID(VMAreaDevType::JoinedScreen, output), matrixCell);
    EXPECT_EQ(monitors().FindMatrixMonitorByOutputGUID(VMAreaDevType::MatrixOutput, output), std::nullopt);
    // This output is on the wall, but on a decoder's cell, so it does not count as a matrix cell.
    EXPECT_EQ(monitors().FindMatrixMonitorByOutputGUID(VMAreaDevType::JoinedScreen, boundCell(0).normal.outputGUID),
              std::nullopt);
}

// The setter stores the number without telling observers, so whoever calls it cannot count on a
// notification to redraw. On other kinds it must change nothing.
TEST_F(MonitorModel, APictureNumberGoesOnlyToABaseMapWindowAndSilently)
{
    MonitorStateStruct picture = floating(VideoMonitorType::BaseMap, Decoder);
    picture.baseMap.pictureNo = 4;
    const VideoMonitorID baseMap = add(picture);
    const VideoMonitorID cell = add(boundCell(0));
    const auto showPicture = [](CVideoMonitorData& data) { data.SetBaseMapPicNo(5); };

    EXPECT_THAT(heardOf(baseMap, showPicture), IsEmpty());
    EXPECT_EQ(stateOf(baseMap).baseMap.pictureNo, 5u);
    heardOf(cell, showPicture);
    EXPECT_EQ(stateOf(cell), boundCell(0));
}

// Hidden windows are ranked: same device and number first, then same device, then any other. A
// matching number on another device counts for less than the device.
TEST_F(MonitorModel, TheClosestHiddenRoamWindowIsReused)
{
    const VideoMonitorID otherDevice = add(roamWindow(Matrix, 4));
    const VideoMonitorID sameDevice = add(roamWindow(Decoder, 1));
    const VideoMonitorID sameWindow = add(roamWindow(Decoder, 4));
    // All three are still shown, so even an exact match may not be taken.
    EXPECT_FALSE(monitors().FindReusableMonitor(roamWindow(Decoder, 4)));

    // Goes from the poorest match to the best. Those hidden earlier stay hidden, so each pass must
    // prefer the new one: Matrix window 4 is taken while alone, Decoder window 1 beats it, and
    // Decoder window 4 beats both.
    for (const VideoMonitorID id : {otherDevice, sameDevice, sameWindow}) {
        reset(id);
        EXPECT_EQ(monitors().FindReusableMonitor(roamWindow(Decoder, 4)), monitors().GetMonitorData(id));
    }
}

// Each monitor is removed straight after its state is set, with no settle() between, so its
// notifications may still be waiting when it is gone. They must not touch the removed monitor.
TEST_F(MonitorModel, MonitorsMayGoWhileTheirNotificationsRun)
{
    // Strict, so a state type other than the two expected below fails the test.
    testing::StrictMock<testing::MockFunction<void(CVMDataMgrObserver::StateType)>> heard;
    struct Relay : CVMDataMgrObserver {
        void UpdateState(VideoMonitorID, StateType state) override { call(state); }
        std::function<void(StateType)> call;
    } relay;
    relay.call = heard.AsStdFunction();
    EXPECT_CALL(heard, Call(CVMDataMgrObserver::StateType::Created)).Times(200);
    EXPECT_CALL(heard, Call(CVMDataMgrObserver::StateType::Removed)).Times(200);
    monitors().AddObserver(&relay);

    MonitorStateStruct state = boundCell(0);
    state.windowStates.fill(SubWndState::Normal);
    for (int round = 0; round < 200; ++round)
        monitors().RemoveMonitorData(add(state));
    // An ID that names no monitor gives false and must not be announced, or the count of removals
    // would come to 201.
    EXPECT_FALSE(monitors().RemoveMonitorData({}));

    // The relay is a local, so late notifications have to reach it before it is taken off.
    settle();
    monitors().RemoveObserver(&relay);
}

using WallState = VorlaneTest;

TEST_F(WallState, StartsWithNothingSelectedAndNoScene)
{
    const CVideoWallState& state = *CVideoWallState::Instance();

    EXPECT_EQ(state.GetSelGroupCamera(), (GroupCamera{-1, -1}));
    // The number -1 means no scene, and it is also the scene number of the alarm row that a new
    // database starts with.
    EXPECT_EQ(state.GetCurSceneNo(), -1);
    EXPECT_EQ(state.GetScreenControllerID(), "");
    EXPECT_EQ(state.GetSceneDevice(), DevCategoryAndID{});
    EXPECT_FALSE(state.IsBusy());
}

class AlarmWindow : public MonitorModel {
protected:
    static CAlarmWndMgr& alarms() { return *CAlarmWndMgr::Instance(); }

    // The scene gets its alarm row before it becomes current, so that a mark set right afterwards
    // has a row to go to.
    static void showScene(int sceneNo)
    {
        alarms().EnsureSceneAlarmWnd(sceneNo);
        CVideoWallState::Instance()->SetCurSceneNo(sceneNo);
    }

    // Removes the row of scene -1 as well, so the manager has to do without the one made with the
    // database.
    static void emptyTheTable() { CTVWallDBConn::Instance()->Execute("DELETE FROM AlarmWnd;"); }
};

TEST_F(AlarmWindow, MarkOnACellHoldsInEverySceneAndAfterARestart)
{
    emptyTheTable();
    // Set while no scene is shown, and looked for after the restart in scene 2.
    alarms().SetAlarmWnd(add(boundCell(0)), 3, true);

    restart();
    // The counter has moved on to ID 2, so the mark must be matched by the stored binding and not
    // by the monitor's ID.
    const VideoMonitorID cell = add(boundCell(0));
    showScene(2);
    // Brings the stored mark back onto the cell: sub-window 3 turns to Alarm.
    alarms().RefreshCurSceneAlarmWnd();

    EXPECT_TRUE(alarms().IsAlarmWnd(cell, 3));
    EXPECT_EQ(stateOf(cell).windowStates[3], SubWndState::Alarm);
}

TEST_F(AlarmWindow, ThereIsOneMarkAtATime)
{
    const VideoMonitorID cell = add(boundCell(0));
    const VideoMonitorID screen = add(floating(VideoMonitorType::Connect, Decoder));
    alarms().SetAlarmWnd(cell, 3, true);

    // Marking one monitor takes the mark off the other, in its window state too, without a call
    // for the old one.
    alarms().SetAlarmWnd(screen, WholeMonitor, true);
    EXPECT_TRUE(alarms().IsAlarmWnd(screen, WholeMonitor));
    EXPECT_EQ(stateOf(cell).windowStates[3], SubWndState::Normal);

    alarms().SetAlarmWnd(screen, WholeMonitor, false);
    EXPECT_EQ(alarms().GetCurSceneAlarmWnd(), std::nullopt);
}

TEST_F(AlarmWindow, MarkOnARoamWindowBelongsToItsScene)
{
    const VideoMonitorID roam = add(roamWindow(Matrix, 7));
    showScene(2);
    alarms().SetAlarmWnd(roam, 0, true);
    EXPECT_EQ(SelectAlarmWndByScene(2)->windowType, AlarmWindowType{3});

    showScene(5);
    EXPECT_FALSE(alarms().IsAlarmWnd(roam, 0));
    // Copied before the source is cleared: the mark in scene 5 must stand on its own.
    alarms().CopySceneAlarmWnd(2, 5);
    alarms().ClearSceneAlarmWnd(2);
    // Same ID under another category, so the mark on the matrix must survive.
    alarms().ClearDeviceAlarmWnds({DeviceCategory::Decoder, Matrix.id});
    EXPECT_TRUE(alarms().IsAlarmWnd(roam, 0));
    // Clearing keeps the scene's row and turns off its flag, which is why the result can be read
    // without a check for null.
    EXPECT_FALSE(SelectAlarmWndByScene(2)->isAlarm);

    alarms().ClearDeviceAlarmWnds(Matrix);
    EXPECT_FALSE(alarms().IsAlarmWnd(roam, 0));
}

TEST_F(AlarmWindow, AStaleMarkNeitherHidesANewOneNorLingers)
{
    const VideoMonitorID cell = add(boundCell(0));
    const VideoMonitorID roam = add(roamWindow(Decoder, 7));
    showScene(1);
    alarms().SetAlarmWnd(cell, 0, true);
    // The mark still stands for a binding that the cell no longer has.
    reset(cell);

    // The new mark must win over the stale one, also once the marks are read again by the refresh.
    alarms().SetAlarmWnd(roam, 0, true);
    alarms().RefreshCurSceneAlarmWnd();
    EXPECT_TRUE(alarms().IsAlarmWnd(roam, 0));

    monitors().RemoveMonitorData(roam);
    // With its window gone, the refresh must also drop the mark from the stored row, or it would
    // return with a later window of the same number.
    alarms().RefreshCurSceneAlarmWnd();
    EXPECT_FALSE(SelectAlarmWndByScene(1)->isAlarm);
}

TEST_F(AlarmWindow, NumbersOutOfRangeDoNoHarm)
{
    emptyTheTable();
    // Of these, -1 and 32 get a row: 0 and 33 lie outside the scene numbers, and the second 32
    // finds its row already there.
    for (const int sceneNo : {-1, 0, 33, 32, 32})
        alarms().EnsureSceneAlarmWnd(sceneNo);
    ASSERT_THAT(SelectAllAlarmWnds(),
                ElementsAre(Field(&AlarmWndInfo::sceneNo, -1), Field(&AlarmWndInfo::sceneNo, 32)));

    const VideoMonitorID cell = add(boundCell(0));
    // Device and output are those of boundCell(0), so the row points at a real cell and just the
    // sub-window number is out of range. The refresh must not use -3 as an index, and leaves the
    // cell unchanged.
    UpdateAlarmWnd({.id = 1, .subWndID = -3, .isAlarm = true, .deviceGUID = Decoder.id, .outputGUID = "output0"});
    alarms().RefreshCurSceneAlarmWnd();
    EXPECT_EQ(stateOf(cell), boundCell(0));
}

}  // namespace
