/*
 * Checks the wall centre, which ties monitors, their data, devices and walls together. The
 * geometry tests call static functions on plain rectangles and states and need no wall. The others
 * build a wall with the fixture, bind cells to outputs of named devices and ask the centre to find
 * things by index, point or device. Failure is part of the contract throughout: unknown walls,
 * devices and monitors give an empty result, an invalid ID or a neutral value, and some also set
 * the last error.
 */
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

using namespace Vorlane;
using Ortelink::tagNET_DVR_RECTCFG;
using Ortelink::tagNET_DVR_RECTCFG_EX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WallCentre = CentreTest;

/// Sums the areas of the cells, which must equal that of the whole when nothing overlaps or is left out.
template <class Rect>
std::uint64_t Area(const std::vector<Rect>& cells)
{
    std::uint64_t area = 0;
    for (const Rect& cell : cells)
        area += std::uint64_t{cell.width} * cell.height;
    return area;
}

}  // namespace

TEST(WallCentreGeometry, RectanglesAreCutIntoCellsThatCoverThemExactly)
{
    // 100 / 3 gives 33 and 50 / 3 gives 16, so the last column takes the remainder, 100 - 66 = 34,
    // and the last row 50 - 32 = 18. Cells come row by row: index 2 ends the first row and index 6
    // starts the third.
    const auto cells = CVideoWallCenter::SplitRect({0, 0, 100, 50}, 3, 3).value();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0], (tagNET_DVR_RECTCFG_EX{0, 0, 33, 16}));
    EXPECT_EQ(cells[2], (tagNET_DVR_RECTCFG_EX{66, 0, 34, 16}));
    EXPECT_EQ(cells[6], (tagNET_DVR_RECTCFG_EX{0, 32, 33, 18}));
    EXPECT_EQ(cells[8], (tagNET_DVR_RECTCFG_EX{66, 32, 34, 18}));
    EXPECT_EQ(Area(cells), 100u * 50u);

    // Here the division leaves no remainder: 3840 / 3 = 1280 and 2160 / 2 = 1080. The origin is
    // carried along, so the second column starts at 1920 + 1280 = 3200 and the second row at 1080
    // + 1080 = 2160.
    const auto cells16 = CVideoWallCenter::SplitRect16({1920, 1080, 3840, 2160}, 2, 3).value();
    EXPECT_THAT(cells16,
                ElementsAre(tagNET_DVR_RECTCFG{1920, 1080, 1280, 1080}, tagNET_DVR_RECTCFG{3200, 1080, 1280, 1080},
                            tagNET_DVR_RECTCFG{4480, 1080, 1280, 1080}, tagNET_DVR_RECTCFG{1920, 2160, 1280, 1080},
                            tagNET_DVR_RECTCFG{3200, 2160, 1280, 1080}, tagNET_DVR_RECTCFG{4480, 2160, 1280, 1080}));

    EXPECT_THAT(CVideoWallCenter::SplitRect({5, 6, 7, 8}, 1, 1).value(),
                ElementsAre(tagNET_DVR_RECTCFG_EX{5, 6, 7, 8}));
}

TEST(WallCentreGeometry, CutIntoNoRowsOrColumnsFails)
{
    for (const auto& [rows, columns] : {std::pair{0, 3}, {3, 0}, {-1, 1}}) {
        // Cleared in every round, otherwise the error left by the previous pair would satisfy the
        // check at the end.
        Fundal::Error::SetLastError(Fundal::Error::None);
        EXPECT_FALSE(CVideoWallCenter::SplitRect({0, 0, 100, 50}, rows, columns));
        EXPECT_FALSE(CVideoWallCenter::SplitRect16({0, 0, 100, 50}, rows, columns));
        EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::InvalidParameter);
    }
}

TEST(WallCentreGeometry, WindowCountFollowsTheDivisionOfOutputsAndRoamWindowsOnly)
{
    MonitorStateStruct output;
    output.areaType = VMAreaDevType::DecoderOutput;
    // The division is kept in a separate part of the state for each kind: outputs use normal, roam
    // windows use roam. The area type or the monitor type decides which one counts.
    output.normal.division = DivideModeType::Six;
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(output), 6);

    MonitorStateStruct roam;
    roam.Init(VideoMonitorType::Roam);
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(roam), 1);
    roam.roam.division = DivideModeType::Four;
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(roam), 4);

    // A matrix output shows video only in the windows over it, whatever division it carries.
    MonitorStateStruct matrixOutput = output;
    matrixOutput.areaType = VMAreaDevType::MatrixOutput;
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(matrixOutput), 1);

    MonitorStateStruct baseMap;
    baseMap.Init(VideoMonitorType::BaseMap);
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(baseMap), 1);

    // Twelve means 3 rows by 4 columns; the third number is the product.
    EXPECT_EQ(CVideoWallCenter::GetDivideRowsCols(DivideModeType::Twelve), (DivideRowsCols{3, 4, 12}));
}

TEST_F(WallCentre, MinimumWindowIsAQuarterOfACell)
{
    const int wallID = makeWall(2, 3, {150, 90});
    // Rounded down: 150 / 4 = 37.5 gives 37 and 90 / 4 = 22.5 gives 22.
    EXPECT_EQ(CVideoWallCenter::GetMinWindowSize(wallID), QSize(37, 22));
    // No wall has this number, so the result is empty and not a size of zero.
    EXPECT_FALSE(CVideoWallCenter::GetMinWindowSize(wallID + 10));
}

TEST_F(WallCentre, ConverterStartsAtTheWallsOriginOnTheDevice)
{
    const int wallID = makeWall(2, 3, {150, 90});
    const auto converter = CVideoWallCenter::SetupWallConverter(keyOf("NewWall"), wallID).value();
    const WallCoordParam param = converter.GetParam();
    // The wall's place on the device is the origin of the conversion; the unit in pixels is the
    // size of one cell on screen.
    EXPECT_EQ(QPoint(param.originX, param.originY), CTVWallMgr::Instance()->GetWall(wallID)->GetWallStartDev());
    EXPECT_EQ(QSize(param.unitPixelW, param.unitPixelH), QSize(150, 90));
    EXPECT_GT(param.unitDevW, 0);

    // Takes the size of a cell on the device from the caller instead of looking it up from a
    // device.
    const auto given = CVideoWallCenter::SetupWallConverterWithCellSize(1920, 1080, wallID).value().GetParam();
    EXPECT_EQ(QSize(given.unitDevW, given.unitDevH), QSize(1920, 1080));

    EXPECT_FALSE(CVideoWallCenter::SetupWallConverter(keyOf("NewWall"), wallID + 10));
    // This time the wall exists and the device does not. The error checked next is the one this
    // last call leaves.
    EXPECT_FALSE(CVideoWallCenter::SetupWallConverter({DeviceCategory::Decoder, "unknown"}, wallID));
    EXPECT_EQ(lastError(), Fundal::Error::InvalidParameter);
}

TEST_F(WallCentre, CellIndexWrapsAroundTheWallOnlyWhenAllowed)
{
    const int wallID = makeWall(2, 3);
    struct Case {
        int index;
        bool allowOutside;
        std::optional<QPoint> cell;  ///< column, row
    };
    // Indexes count row by row from zero, so on 2 rows of 3 columns index 4 is row 1, column 1.
    // With wrapping, -1 becomes 5, the last cell, and 6 becomes 0, the first. Without it, both lie
    // outside.
    for (const Case& c : {Case{4, false, QPoint(1, 1)}, Case{-1, true, QPoint(2, 1)}, Case{6, true, QPoint(0, 0)},
                          Case{6, false, std::nullopt}, Case{-1, false, std::nullopt}, Case{5, false, QPoint(2, 1)}}) {
        SCOPED_TRACE(testing::Message() << c.index << (c.allowOutside ? " wrapping" : ""));
        // The point holds the column in x and the row in y, while cellAt takes the row first,
        // hence the swap. A case without a cell expects a default ID.
        const VideoMonitorID expected = c.cell ? cellAt(wallID, c.cell->y(), c.cell->x()) : VideoMonitorID();
        EXPECT_EQ(centre().LocateNormalOrConnectVMByIndex(wallID, c.index, c.allowOutside), expected);
    }

    // Wrapping is allowed here, yet it cannot help when the wall itself is unknown.
    EXPECT_FALSE(centre().LocateNormalOrConnectVMByIndex(wallID + 10, 0, true).IsValid());
    EXPECT_THAT(logText(), testing::HasSubstr("CVideoMonitorFrame::MoveSelectWnd. GetTvWall failed.Wall ID:" +
                                              std::to_string(wallID + 10)));
}

TEST_F(WallCentre, JoinedScreenStandsForTheCellsUnderIt)
{
    const int wallID = makeWall(2, 3);
    MonitorStateStruct state;
    state.Init(VideoMonitorType::Connect);
    state.wallID = wallID;
    // Covers columns 1 and 2 in both rows, which are the indexes 1, 2, 4 and 5. Index 5 therefore
    // leads to the joined screen, while index 3, the first cell of the second row, still leads to
    // the cell.
    state.connect = {.bigScreenNo = 1, .startRow = 0, .startColumn = 1, .rowSpan = 2, .columnSpan = 2};
    const auto joined = centre().CreateMonitor({VideoMonitorType::Connect, canvas()}, state);
    const VideoMonitorID id = joined->GetVideoMonitorID();

    EXPECT_EQ(centre().LocateNormalOrConnectVMByIndex(wallID, 5, false), id);
    EXPECT_EQ(centre().LocateNormalOrConnectVMByIndex(wallID, 3, false), cellAt(wallID, 1, 0));
    // The covered cells come row by row, and they keep their own IDs while the joined screen lies
    // over them.
    EXPECT_THAT(centre().GetMonitorsUnderConnect(id).value(),
                ElementsAre(cellAt(wallID, 0, 1), cellAt(wallID, 0, 2), cellAt(wallID, 1, 1), cellAt(wallID, 1, 2)));
    // Empty rather than a list of no cells, so a caller can tell an unknown screen apart.
    EXPECT_FALSE(centre().GetMonitorsUnderConnect({12345, VideoMonitorType::Connect}));
}

TEST_F(WallCentre, MonitorWidgetAndDataComeAndGoTogether)
{
    const int wallID = makeWall(1, 1);
    MonitorStateStruct state;
    state.Init(VideoMonitorType::BaseMap);
    state.wallID = wallID;
    state.SetName("Picture");
    const auto monitor = centre().CreateMonitor({VideoMonitorType::BaseMap, canvas()}, state);
    ASSERT_TRUE(monitor);
    const VideoMonitorID id = monitor->GetVideoMonitorID();
    EXPECT_EQ(id.type, VideoMonitorType::BaseMap);
    // The same object is registered under the ID the centre has assigned, so either way of
    // reaching it gives one widget.
    EXPECT_EQ(widgets().GetVideoMonitor(id), monitor);
    EXPECT_EQ(stateOf(id).name, "Picture");
    // The widget draws what its data says once the notification has come.
    EXPECT_TRUE(waitUntil([&] { return monitor->GetMonitorName() == "Picture"; }));

    EXPECT_TRUE(centre().RemoveMonitor(id));
    EXPECT_FALSE(widgets().GetVideoMonitor(id));
    EXPECT_FALSE(monitors().GetMonitorData(id));

    const auto count = widgets().GetAllVideoMonitorIDs().size();
    // Removing a monitor that does not exist counts as success and leaves the others alone.
    EXPECT_TRUE(centre().RemoveMonitor({12345, VideoMonitorType::Normal}));
    EXPECT_EQ(widgets().GetAllVideoMonitorIDs().size(), count);
}

TEST_F(WallCentre, QueriesFindTheDeviceAndOutputOfACell)
{
    const int wallID = makeWall(2, 2);
    const VideoMonitorID bound = bind(wallID, 0, 1, "Plain", 2);

    // One query returns the state, the device and the output together. The output number 2 is the
    // one passed to bind.
    const auto found = centre().GetMonitorOutputInfo(bound).value();
    EXPECT_EQ(found.state.device, keyOf("Plain"));
    EXPECT_EQ(found.device->GetKey(), keyOf("Plain"));
    EXPECT_EQ(found.output.value().GetOutputNo(), 2);
    EXPECT_EQ(centre().GetMonitorAreaDevType(bound), VMAreaDevType::DecoderOutput);
    EXPECT_THAT(centre().GetOutputMonitorsOfDevice(keyOf("Plain")), ElementsAre(bound));
    // The point lies in the second cell of the first row, which is the bound one; the next point,
    // at x = 2000, hits no output.
    EXPECT_EQ(centre().FindOutputMonitorAtPoint(wallID, {300, 10}), bound);
    EXPECT_FALSE(centre().FindOutputMonitorAtPoint(wallID, {2000, 10}).IsValid());

    // An empty cell has no device.
    EXPECT_FALSE(centre().GetMonitorDevData(cellAt(wallID, 0, 0)));
    EXPECT_EQ(centre().GetMonitorAreaDevType({12345, VideoMonitorType::Normal}), VMAreaDevType::None);

    EXPECT_EQ(centre().GetDeviceName(keyOf("Plain")), "Plain");
    EXPECT_EQ(centre().GetDeviceType(keyOf("Joiner")), DevType::BigScreenDecoder);
    // For an unknown device the name is empty and the type 0, with no failure to handle.
    EXPECT_EQ(centre().GetDeviceName({DeviceCategory::Decoder, "unknown"}), "");
    EXPECT_EQ(centre().GetDeviceType({DeviceCategory::Decoder, "unknown"}), 0);
}

TEST_F(WallCentre, SignalInputBelongsToTheDeviceThatOwnsIt)
{
    const int wallID = makeWall(1, 2);
    const VideoMonitorID wallCell = bind(wallID, 0, 0, "NewWall");
    const VideoMonitorID plainCell = bind(wallID, 0, 1, "Plain");
    const auto inputs = client().deviceManager()->GetSignalInputList(keyOf("NewWall").id);
    // Guards the calls to front() below, which are undefined on an empty list.
    ASSERT_FALSE(inputs.empty());
    const DevCategoryAndID input{keyOf("NewWall").category, inputs.front().guid};

    EXPECT_TRUE(centre().IsInputOfMonitorDevice(wallCell, input));
    EXPECT_FALSE(centre().IsInputOfMonitorDevice(plainCell, input));
    // The identifier is right but the category is not. Both must match, since the pair names the
    // input.
    EXPECT_FALSE(centre().IsInputOfMonitorDevice(wallCell, {DeviceCategory::Matrix, inputs.front().guid}));
    EXPECT_FALSE(centre().IsInputOfMonitorDevice(wallCell, {input.category, "unknown"}));
}

TEST_F(WallCentre, GroupCamerasComeInTheGroupsOrder)
{
    const auto groups = client().groupManager()->GetGroupList();
    const auto entrances = std::ranges::find(groups, std::string("Entrances"), &zelvokorr::GroupStruct::name);
    // Stops the test before the iterator is dereferenced if the group is not there.
    ASSERT_NE(entrances, groups.end());
    // The order is part of the result, so ElementsAre is used and not a comparison that ignores
    // order.
    EXPECT_THAT(centre().GetGroupCameraIDs(entrances->id),
                ElementsAre(client().camera("Gate").id, client().camera("Lobby").id, client().camera("Yard").id,
                            client().camera("Dock").id));
    const auto empty = std::ranges::find(groups, std::string("Empty"), &zelvokorr::GroupStruct::name);
    EXPECT_THAT(centre().GetGroupCameraIDs(empty->id), IsEmpty());
}

TEST_F(WallCentre, SelectedCellsFormTheJoinedScreenOnlyInItsOwnOrder)
{
    const int wallID = makeWall(2, 2);
    // Outputs 1 to 4 are laid out row by row, the same order in which the cells are listed.
    const std::vector<VideoMonitorID> cells{bind(wallID, 0, 0, "Joiner", 1), bind(wallID, 0, 1, "Joiner", 2),
                                            bind(wallID, 1, 0, "Joiner", 3), bind(wallID, 1, 1, "Joiner", 4)};
    // Builds a 2 by 2 screen in which position i + 1 shows outputs[i].
    const auto screen = [](std::array<std::uint8_t, 4> outputs) {
        Ortelink::BigScreenCfg cfg;
        cfg.rows = 2;
        cfg.columns = 2;
        for (std::size_t i = 0; i < outputs.size(); ++i)
            cfg.screens[i] = {.sequence = static_cast<std::uint8_t>(i + 1), .outputNo = outputs[i]};
        return cfg;
    };

    EXPECT_EQ(centre().ArrangeBigScreenOutputs(cells, screen({1, 2, 3, 4})), cells);
    // The screen wants output 2 in its first position, but the first selected cell carries output
    // 1. The cells are refused, not rearranged.
    EXPECT_FALSE(centre().ArrangeBigScreenOutputs(cells, screen({2, 1, 3, 4})));
    // Three cells cannot fill a screen of 2 by 2, even though those present are in order.
    EXPECT_FALSE(centre().ArrangeBigScreenOutputs({cells[0], cells[1], cells[2]}, screen({1, 2, 3, 4})));

    // A device that claims more cells than a screen has entries is not followed.
    Ortelink::BigScreenCfg tooLarge = screen({1, 2, 3, 4});
    tooLarge.rows = 11;
    tooLarge.columns = 10;
    // 11 * 10 = 110 cells, so the selection matches the claimed size and cannot be refused for its
    // count. The refusal has to come from the limit on entries, before any entry past the end is
    // read.
    std::vector<VideoMonitorID> many(110, cells[0]);
    EXPECT_FALSE(centre().ArrangeBigScreenOutputs(many, tooLarge));
}
