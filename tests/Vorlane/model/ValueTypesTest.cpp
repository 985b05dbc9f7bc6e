/*
 * Pins down the small value types of the model: how keys sort, how numbers are packed, which
 * device types and categories each test accepts, and what unset records hold. Further on it checks
 * which cameras a decoding channel reports and how wall pixels turn into device coordinates and
 * back. The tests share no state; each builds its values in place or through a small helper.
 */
#include "Fundal/StringUtil.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/model/WallCoordConverter.h"
#include "zelvokorr/Records.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

using namespace Vorlane;
using namespace Ortelink;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

TEST(ModelKeys, MonitorsSortByIdAloneAndNoneComesLast)
{
    const VideoMonitorID cell{3, VideoMonitorType::Normal};
    const VideoMonitorID roam{3, VideoMonitorType::Roam};

    EXPECT_TRUE(cell < VideoMonitorID{});
    // Neither sorts before the other although they differ, so an ordered container that compares
    // with < would take a cell and a roaming window of the same id for one key.
    EXPECT_FALSE(cell < roam || roam < cell);
    EXPECT_NE(cell, roam);
}

TEST(MonitorState, NameIsCutBetweenCharacters)
{
    MonitorStateStruct state;
    // In UTF-8 the ä takes bytes 32 and 33. The name ends before it rather than keep half a
    // character, and the b behind it is dropped as well.
    state.SetName(std::string(31, 'a') + "äb");
    EXPECT_EQ(state.name, std::string(31, 'a'));
}

TEST(NumberPacking, PacksAsTheDevicesExpect)
{
    EXPECT_THAT(SplitOutputNo(ComposeOutputNo(1, 2, 3, 4)), ElementsAre(1, 2, 3, 4));
    // A part is not cut down to its byte: -1 shifted to the second byte fills the first one too,
    // giving 0xFFFF0000, and the 3 adds 0x0300.
    EXPECT_EQ(ComposeOutputNo(0, -1, 3, 0), 0xFFFF0300);
    // Sub-windows 0 and 255 both yield the bare window number, without wall or device parts. Any
    // code that splits the result has to allow for this short form beside the packed one below.
    EXPECT_EQ(ComposeWndNo(1, 2, 7, 0), 7u);
    EXPECT_EQ(ComposeWndNo(1, 2, 7, 255), 7u);
    EXPECT_EQ(ComposeWndNo(1, 2, 7, 1), 0x01020701u);
    // The second byte, 02, comes from the first argument and replaces the FF; the other three
    // bytes are those of the second argument.
    EXPECT_EQ(CombineWallAndWndNo(0x00020009, 0x01FF0003), 0x01020003u);
    EXPECT_EQ(GetSubWndNoByCategory(DeviceCategory::Matrix, 0), 1u);
    EXPECT_EQ(GetSubWndNoByCategory(DeviceCategory::Decoder, 0), 255u);
}

TEST(DeviceTypes, TellWhatAnOutputCanDo)
{
    // The first pair spells out its type and the braces after it take theirs from it.
    for (const auto& [type, area] : {std::pair{27, 1}, {701, 2}, {706, 3}, {710, 3}, {353, 4}, {2232, 11}})
        EXPECT_EQ(GetDevCategoryByDevType(type), area) << type;

    using enum zelvokorr::Device::OutputType;
    EXPECT_FALSE(IsSoundSupportedDevType(701, BNC));
    EXPECT_TRUE(IsSoundSupportedDevType(701, VGA));
    EXPECT_FALSE(IsSoundSupportedDevType(400, VGA));
    EXPECT_TRUE(IsDisplayDivideSupported(701, DeviceCategory::Decoder));
    EXPECT_FALSE(IsDisplayDivideSupported(710, DeviceCategory::Decoder));
    EXPECT_FALSE(IsDisplayDivideSupported(2213, DeviceCategory::Encoder));
}

/// Every test must say yes to exactly its own numbers among all that any test names, and a few more.
template <class Argument>
void expectYesExactlyFor(const char* name, bool (*test)(Argument), const std::vector<int>& yes,
                         const std::vector<int>& probes)
{
    // A number in `yes` that is missing from `probes` goes unchecked, so a new one has to be added
    // to both lists.
    for (const int probe : probes) {
        const bool expected = std::ranges::find(yes, probe) != yes.end();
        EXPECT_EQ(test(static_cast<Argument>(probe)), expected) << name << "(" << probe << ")";
    }
}

TEST(DeviceTypes, EachTestKnowsItsOwnTypesAndCategories)
{
    // Neighbours of accepted numbers are included, such as 27 and 29 around 28 or 2505 after 2504,
    // to catch a range that reaches too far.
    const std::vector<int> types{-1,  0,   2,   18,   27,   28,   29,   61,   66,   67,   87,   88,  93,
                                 94,  100, 171, 172,  201,  353,  364,  400,  408,  501,  701,  702, 703,
                                 706, 710, 711, 2212, 2213, 2232, 2237, 2501, 2502, 2503, 2504, 2505};
    const std::vector<int> matrices{100, 353, 400, 408};
    const struct {
        const char* name;
        bool (*test)(int);
        std::vector<int> yes;
    } byType[] = {
        {"IsMatrixDevType", IsMatrixDevType, matrices},
        {"IsCardServerDevType", IsCardServerDevType, {201}},
        {"IsScreenControllerDevType", IsScreenControllerDevType, {501}},
        {"IsBigScreenDevType", IsBigScreenDevType, {701}},
        {"IsSceneDevType", IsSceneDevType, {706, 710, 501, 100, 353, 400, 408}},
        {"IsWallWndDevType", IsWallWndDevType, {706, 710, 501, 2213, 2232, 2237, 100, 353, 400, 408}},
        {"IsVirtualLEDDevType", IsVirtualLEDDevType, {501, 706}},
        {"IsSingleOutputDevType", IsSingleOutputDevType, {28}},
        {"IsVgaHdmiAlternateDevType", IsVgaHdmiAlternateDevType, {701, 706, 710, 2213, 2232, 2237}},
        {"IsCardNoSearchDevType",
         IsCardNoSearchDevType,
         {2, 18, 61, 66, 67, 87, 88, 93, 94, 171, 172, 2501, 2502, 2503, 2504}},
    };
    for (const auto& [name, test, yes] : byType)
        expectYesExactlyFor(name, test, yes, types);

    const std::vector<int> areas{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const struct {
        const char* name;
        bool (*test)(VMAreaDevType::Type);
        std::vector<int> yes;
    } byArea[] = {
        {"IsDecodeDevCategory", IsDecodeDevCategory, {1, 2}},
        {"IsDevCategory2", IsDevCategory2, {2}},
        {"IsDevCategory3Or4", IsDevCategory3Or4, {3, 4}},
        {"IsDevCategory3Or4Or8Or11", IsDevCategory3Or4Or8Or11, {3, 4, 8, 11}},
        {"IsRoamWallDevCategory", IsRoamWallDevCategory, {5}},
        {"IsBigScreenDevCategory", IsBigScreenDevCategory, {6}},
        {"IsVirtualLEDDevCategory", IsVirtualLEDDevCategory, {10}},
    };
    for (const auto& [name, test, yes] : byArea)
        expectYesExactlyFor(name, test, yes, areas);

    const std::vector<int> categories{-1, 0, 1, 2, 4, 6, 7, 9, 100};
    // The plus turns the lambda into a function pointer, which the template needs to deduce
    // Argument; a plain lambda would not match.
    expectYesExactlyFor(
        "IsEncodeDevCategory", +[](DeviceCategory c) { return IsEncodeDevCategory(c); }, {0}, categories);
    expectYesExactlyFor(
        "IsMatrixDevCategory", +[](DeviceCategory c) { return IsMatrixDevCategory(c); }, {4}, categories);
    expectYesExactlyFor(
        "IsScreenControllerDevCategory", +[](DeviceCategory c) { return IsScreenControllerDevCategory(c); }, {9},
        categories);
}

TEST(HostRecords, StartOfflineAndUnnumbered)
{
    const DecodeOutputInfo output;
    EXPECT_EQ(output.GetOutputNo(), -1);
    EXPECT_EQ(output.GetOutputType(), zelvokorr::Device::OutputType::BNC);
    EXPECT_EQ(output.GetLoginID(), zelvokorr::NoLoginID);
    EXPECT_EQ(output.GetDevType(), -1);
    EXPECT_FALSE(output.IsOnline());

    const zelvokorr::DeviceInfoStruct device;
    EXPECT_EQ(device.category, DeviceCategory::None);
    EXPECT_EQ(device.loginID, zelvokorr::NoLoginID);
    EXPECT_EQ(device.deviceType, -1);
}

SourceByAddress channelOfRecorder(std::uint32_t wide, std::uint8_t narrow)
{
    SourceByAddress source{.device = {.channel = wide, .port = 8000, .shortChannel = narrow}};
    Fundal::StringUtil::SetFieldText(source.device.address, "192.0.2.10");
    return source;
}

TEST(DecodeChanState, DynamicDecodingFallsBackToTheWideChannel)
{
    DecodeChanState state;
    EXPECT_THAT(state.GetDecodeCameraInfos(), IsEmpty());

    // The narrow channel is 0, so the wide 300 is reported. Nothing here enables decoding, hence
    // the false.
    state.chanInfo = {.mode = StreamMode::ByAddress, .stream = channelOfRecorder(300, 0)};
    EXPECT_THAT(state.GetDecodeCameraInfos(), ElementsAre(DecodeCameraInfo{.channelNo = 300,
                                                                           .decoding = false,
                                                                           .streamMode = StreamMode::ByAddress,
                                                                           .port = 8000,
                                                                           .address = "192.0.2.10"}));

    state.chanInfo.decodeState = DecodeState{2};
    EXPECT_THAT(state.GetDecodeCameraInfos(), IsEmpty());
}

TEST(DecodeChanState, CycleListsItsEnabledEntries)
{
    SourceByName remote{.serverPort = 7071, .channel = 9};
    // The field is filled to its end with no terminating zero. Reading must stop at the field's
    // size, which gives the 64 letters expected below.
    remote.deviceName.fill('n');
    DecodeChanState state{.decodeEnable = 1, .loopEnable = 1, .chanInfo = {.decodeState = DecodeState::Loop}};
    auto& entries = state.loopInfo.entries;
    // A narrow number that is set wins: 35 with 4 is listed as 4. With a narrow 0 the wide 33
    // comes through, but 300 is listed as 0, unlike in dynamic decoding. Entry 1 is switched off
    // and the ones left at their defaults add nothing, so the results follow the order of the
    // enabled entries.
    entries[0] = {.enabled = 1, .mode = StreamMode::ByAddress, .stream = channelOfRecorder(33, 0)};
    entries[1] = {.enabled = 0, .mode = StreamMode::ByAddress, .stream = channelOfRecorder(34, 0)};
    entries[2] = {.enabled = 1, .mode = StreamMode::ByAddress, .stream = channelOfRecorder(300, 0)};
    entries[3] = {.enabled = 1, .mode = StreamMode::ByAddress, .stream = channelOfRecorder(35, 4)};
    entries[63] = {.enabled = 1, .mode = StreamMode::ByName, .stream = remote};

    const auto channel = [](int number) { return Field(&DecodeCameraInfo::channelNo, number); };
    EXPECT_THAT(state.GetDecodeCameraInfos(), ElementsAre(channel(33), channel(0), channel(4),
                                                          DecodeCameraInfo{.channelNo = 9,
                                                                           .decoding = true,
                                                                           .streamMode = StreamMode::ByName,
                                                                           .port = 7071,
                                                                           .devDomain = std::string(64, 'n')}));
}

using DevRect = tagNET_DVR_RECTCFG_EX;
using enum CWallCoordConverter::Alignment;

CWallCoordConverter secondWall()
{
    CWallCoordConverter converter;
    // One pixel is 9.6 device units across and 7.2 down, and the wall begins at x = 19200.
    converter.SetParam({.originX = 19200, .unitPixelW = 200, .unitPixelH = 150, .unitDevW = 1920, .unitDevH = 1080});
    return converter;
}

TEST(WallCoordConverter, CellsConvertBothWays)
{
    const CWallCoordConverter wall = secondWall();
    const QRect cell(400, 150, 200, 150);

    // Row 1, column 2: x is 19200 + 2 * 1920 = 23040 and y is 1080.
    EXPECT_EQ(wall.GetCellDevRect(1, 2), (DevRect{23040, 1080, 1920, 1080}));
    EXPECT_EQ(wall.DevRectToWidgetRect(wall.GetCellDevRect(1, 2)), cell);
    EXPECT_EQ(wall.DevRectToWidgetRect16(wall.GetCellDevRect16(1, 2)), cell);
    EXPECT_EQ(wall.WidgetRectToDevRect(cell), wall.GetCellDevRect(1, 2));
    EXPECT_EQ(wall.WidgetRectToDevRect16(cell, Stepped), wall.GetCellDevRect16(1, 2));
}

TEST(WallCoordConverter, StepsKeepTheFarEdgeOnItsBorder)
{
    const CWallCoordConverter wall = secondWall();
    // Built from two corners, a QRect includes the last pixel, so this one ends at the cell
    // borders 400 and 150, which are 23040 and 1080 in device units.
    const QRect endsOnBorders(QPoint(131, 11), QPoint(399, 149));

    // The left edge is 19200 + 131 * 9.6, cut to 20457, and the width is what remains up to 23040,
    // namely 2583.
    EXPECT_EQ(wall.WidgetRectToDevRectAligned(endsOnBorders, Exact), (DevRect{20457, 79, 2583, 1001}));
    EXPECT_EQ(wall.WidgetRectToDevRectAligned(endsOnBorders, Stepped), (DevRect{20464, 80, 2576, 1000}));
    // Here the size is cut to a multiple of 16, 1001 to 992, and the start moves to 1080 - 992 =
    // 88 so that the far edge stays put. Rounding the size alone would leave a gap to the next
    // cell.
    EXPECT_EQ(wall.WidgetRectToDevRect(endsOnBorders), (DevRect{20464, 88, 2576, 992}));
    // 960 and 720 are multiples of 16 already, so the start stays at its exact place.
    EXPECT_EQ(wall.WidgetRectToDevRect({131, 11, 100, 100}), (DevRect{20457, 79, 960, 720}));
}

TEST(WallCoordConverter, SurvivesWhatLiesOffTheWall)
{
    EXPECT_EQ(secondWall().DevRectToWidgetRect({17280, 0, 1920, 1080}), QRect(-200, 0, 200, 150));

    CWallCoordConverter wall;
    // Without parameters the units are zero; both directions must give an empty result instead of
    // dividing by them.
    EXPECT_TRUE(wall.DevRectToWidgetRect({0, 0, 1920, 1080}).isEmpty());
    EXPECT_EQ(wall.WidgetRectToDevRect({0, 0, 200, 150}), DevRect{});

    wall.SetParam({.unitPixelW = 500, .unitPixelH = 500, .unitDevW = 128, .unitDevH = 128});
    // Scaled by 500 / 128, the left edge would be about 8.4 billion, beyond an int. The result has
    // to stay positive, with its right edge still beyond its left.
    const QRect huge = wall.DevRectToWidgetRect({0x7FFFFFFF, 0, 0x7FFFFFFF, 128});
    EXPECT_GT(huge.left(), 500);
    EXPECT_GT(huge.right(), huge.left());
}

}  // namespace
