#include "Fundal/Error.h"
#include "Vorlane/Logical/VideoWallForSDK/DeviceText.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallBigScreen.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallPlan.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/model/VideoWallState.h"
#include "tests/support/Fixture.h"

namespace {

using namespace Fundal::Error;
using namespace Ortelink;
using namespace testing;
using namespace Vorlane::VideoWallForSDK;
using Decoder = CVideoWallDecoder;
using Display = CVideoWallDisplay;
using Roam = CVideoWallRoam;

constexpr std::uint32_t FullHd = 0x07821C3C;

class DeviceCommands : public VorlaneTest {
protected:
    LoginID login(const std::string& device) { return site().loginOf(device); }
    std::uint32_t openNewWindow() { return Roam::OpenRoamWindowEx(login("NewWall"), {0, 0, 960, 960}).value(); }
};

TEST(DivideModes, MapToWindowCountsAndBack)
{
    const std::map<int, int> counts{{0, 0}, {1, 1},  {3, 4},  {4, 9},   {5, 16}, {6, 6},
                                    {7, 8}, {8, 12}, {9, 25}, {10, 36}, {11, 64}};
    for (const auto& [mode, count] : counts) {
        EXPECT_EQ(Display::GetWndNumByDivideMode(Vorlane::DivideModeType::Type(mode)), count);
        EXPECT_EQ(Display::GetDivideModeByWndNum(count), mode);
    }
    EXPECT_EQ(Display::GetDivideModeRowCol(Vorlane::DivideModeType::Twelve), (DivideGrid{3, 4}));
    EXPECT_EQ(Display::GetWndNumByDivideMode(Vorlane::DivideModeType::Type(2)), 0);
    EXPECT_EQ(Display::GetDivideModeByWndNum(65), 0);
}

TEST(SubWindows, AreAddressedAsTheirDeviceCountsThem)
{
    EXPECT_EQ((SubWindow{7, 0}.GetDecodeChannel()), 7u);
    EXPECT_EQ((SubWindow{7, 255}.GetDecodeChannel()), 7u);
    EXPECT_EQ((SubWindow{7, 2}.GetDecodeChannel()), 0x00FF0702u);
    EXPECT_EQ((SubWindow{0x01000007, 2 << 16}.GetDecodeChannel()), 0x01020007u);
}

TEST_F(DeviceCommands, RefusedItemFailsWithItsStatus)
{
    const LoginID wall = login("NewWall");
    const std::uint32_t window = openNewWindow();
    const std::map<Command, std::function<bool()>> operations{
        {Command::SetOutput,
         [&] {
             return Display::SetOutputCfg(wall, 1, {FullHd, 0, 1});
         }},
        {Command::GetDecodeStatus, [&] { return Decoder::GetDecodeStatus(login("Joiner"), 1).has_value(); }},
        {Command::GetWndStatus, [&] { return Roam::GetWndStatus(wall, 1, window & 0xFFFF, 1).has_value(); }},
        {Command::GetCurrentSceneEx, [&] { return Roam::GetCurrentSceneEx(wall).has_value(); }},
        {Command::GetWallWindowEx, [&] { return Roam::GetRoamWindowEx(wall, window).has_value(); }},
        {Command::SetWallWindowEx,
         [&] {
             return Roam::OpenRoamWindowEx(wall, {0, 0, 960, 960}).has_value();
         }},
    };
    for (const auto& [command, operation] : operations) {
        SCOPED_TRACE(static_cast<int>(command));
        EXPECT_TRUE(operation());

        site().refuseItems(command, 901);
        EXPECT_FALSE(operation());
        EXPECT_EQ(GetLastError(), DeviceError(901));

        site().refuse(command, 902);
        EXPECT_FALSE(operation());
        EXPECT_EQ(GetLastError(), DeviceError(902));
        site().behave();
    }
}

TEST_F(DeviceCommands, HugeCountsAreReadOnlyAsFarAsTheAnswerGoes)
{
    const std::uint32_t window = openNewWindow();
    site().answerWith(Simulator::Hostility::HugeCounts);

    EXPECT_THAT(Roam::GetAllWindowsEx(login("NewWall")),
                Optional(ElementsAre(Field(&WallWindowParam::windowNo, window))));
    EXPECT_THAT(Roam::GetAllWindows(login("OldWall")), Optional(IsEmpty()));
    EXPECT_THAT(Display::GetAllDisplayPositions(login("OldWall")), Optional(IsEmpty()));
    EXPECT_THAT(Roam::GetScenes(login("OldWall"), 0xFFFFFFFF), Optional(SizeIs(8)));
}

TEST_F(DeviceCommands, PlacedOutputGetsAResolutionAndKeepsItsPicture)
{
    const LoginID wall = login("OldWall");
    ASSERT_TRUE(Display::SetOutputCfg(wall, 2, {0, 0, 1, PictureValues{.brightness = 70}}));

    for (const std::uint32_t output : {1, 2})
        ASSERT_TRUE(
            Display::SetDisplayPosition(wall, output, {.enabled = 1, .outputNo = output, .rect = {0, 0, 1920, 1920}}));

    EXPECT_EQ(Display::GetOutputCfg(wall, 1).value().resolution, FullHd);
    EXPECT_EQ(Display::GetOutputCfg(wall, 2).value().resolution, 0x0401803Cu);
    EXPECT_THAT(Display::GetAllDisplayPositions(wall), Optional(SizeIs(2)));

    ASSERT_TRUE(Display::SetOutputResolutionByIndex(wall, {.d = 2}, FullHd, 0, 1));
    const DecOutputCfg held = site().state("OldWall").outputs.at(2).settings;
    EXPECT_EQ(held.resolution, FullHd);
    EXPECT_EQ(held.picture.brightness, 70);
}

TEST_F(DeviceCommands, OutputFallsBackOnItsDisplayConfigurationUnlessUnreachable)
{
    const LoginID plain = login("Plain");
    ASSERT_TRUE(Display::SetOutputCfg(plain, 1, {DefaultResolution, VideoStandardNTSC, 3}));
    EXPECT_THAT(Display::GetOutputCfg(plain, 1),
                Optional(FieldsAre(DefaultResolution, VideoStandardNTSC, 3, Eq(std::nullopt))));

    site().refuse(Command::GetOutput, Errors::ConnectFailed);
    EXPECT_FALSE(Display::SetOutputCfg(plain, 1, {FullHd, 0, 1}));
    EXPECT_EQ(GetLastError(), DeviceError(7));
    EXPECT_EQ(site().state("Plain").outputs.at(1).display.resolution, DefaultResolution);

    // The display configuration holds no picture values, which would be lost unnoticed.
    site().behave();
    EXPECT_FALSE(Display::SetOutputCfg(plain, 1, {FullHd, 0, 1, PictureValues{.contrast = 70}}));
    EXPECT_NE(GetLastError(), Fundal::Error::None);
    EXPECT_EQ(site().state("Plain").outputs.at(1).display.resolution, DefaultResolution);
}

TEST_F(DeviceCommands, TinyWindowIsEnlargedButLoggedAsAskedFor)
{
    const std::uint32_t window = openNewWindow();

    ASSERT_TRUE(Roam::MoveRoamWindowEx(login("NewWall"), window, {16, 32, 100, 200}));

    EXPECT_EQ(Roam::GetRoamWindowEx(login("NewWall"), window).value().rect, (tagNET_DVR_RECTCFG_EX{16, 32, 480, 480}));
    EXPECT_THAT(logText(), HasSubstr("CVideoWallRoam::MoveRoamWindow x:16, y:32, w:100, h:200"));
}

TEST_F(DeviceCommands, LayerIsWrittenOnlyWhenItChanges)
{
    const LoginID wall = login("OldWall");
    ASSERT_TRUE(Roam::OpenRoamWindow(wall, 1, 1, {0, 0, 960, 960}));
    ASSERT_TRUE(Roam::OpenRoamWindow(wall, 2, 2, {0, 0, 960, 960}));
    site().clearJournal();

    EXPECT_TRUE(Roam::SetWindowLayer(wall, 2, 2));
    EXPECT_TRUE(Roam::SetWindowLayer(wall, 1, 3));

    EXPECT_THAT(site().calls(Command::SetWallWindow), SizeIs(1));
    EXPECT_THAT(Roam::GetAllWindows(wall),
                Optional(ElementsAre(Field(&WallWindowCfg::windowNo, 2), Field(&WallWindowCfg::windowNo, 1))));

    site().refuseItems(Command::GetWallWindow);
    EXPECT_FALSE(Roam::SetWindowLayer(wall, 1, 4));
    EXPECT_EQ(GetLastError(), DeviceError(28));
}

TEST_F(DeviceCommands, ReadingScenesEnablesThem)
{
    for (const auto* device : {"OldWall", "NewWall"})
        ASSERT_TRUE(Roam::SetScene(login(device), 3, {}));
    for (const std::uint32_t sceneNo : {1, 2})
        ASSERT_TRUE(Roam::SetScene(login("OldWall"), sceneNo, {.enabled = 1}));

    const auto scenes = Roam::GetScenesEx(login("NewWall"), 3).value();
    EXPECT_EQ(Vorlane::CharArray32ToStdString(scenes.at(2).name), "scene03");
    EXPECT_EQ(scenes.at(2).sceneNo, 3);
    EXPECT_EQ(site().state("NewWall").scenes.at(3).cfg.enabled, 1);

    // Only the older commands drop a scene that could not be enabled.
    ASSERT_TRUE(Roam::SetScene(login("NewWall"), 3, {}));
    site().refuse(Command::SetScene);
    EXPECT_THAT(Roam::GetScenes(login("OldWall"), 3), Optional(SizeIs(2)));
    EXPECT_THAT(Roam::GetScenesEx(login("NewWall"), 3), Optional(SizeIs(3)));
}

TEST_F(DeviceCommands, PlanListIsBoundedAndNumberedFromOne)
{
    const LoginID controller = site().login("Controller");
    const auto list = [&](std::uint32_t first, std::uint32_t last) {
        return CVideoWallPlan::GetPlanList(controller, first, last, 0);
    };
    ASSERT_TRUE(CVideoWallPlan::SetPlan(controller, 2, {.byValid = 1}, 0));
    EXPECT_EQ(list(0, 15).plans.at(2).byValid, 1);

    for (const auto& [first, last] : {std::pair{5u, 4u}, {1u, 256u}, {0u, 0xFFFFFFFFu}}) {
        SetLastError(None);
        EXPECT_THAT(list(first, last), FieldsAre(false, IsEmpty()));
        EXPECT_EQ(GetLastError(), InvalidParameter);
    }

    site().refuse("NET_DVR_GetPlanList", 13);
    EXPECT_THAT(list(1, 16), FieldsAre(false, SizeIs(16)));
    site().refuse("NET_DVR_GetPlanList", Errors::Refused);
    EXPECT_THAT(list(1, 16), FieldsAre(false, IsEmpty()));
}

TEST_F(DeviceCommands, FailuresReachTheCaller)
{
    site().refuse("NET_DVR_PicUpload", Errors::BadFile);
    EXPECT_FALSE(Decoder::UploadPicture(login("OldWall"), "lobby.jpg", 1));
    EXPECT_EQ(GetLastError(), DeviceError(Errors::BadFile));

    site().refuse(Command::SetVirtualLED, 903);
    EXPECT_FALSE(Decoder::SetVirtualLEDCfg(login("OldWall"), OnFirstWall(1), {}));
    EXPECT_EQ(Vorlane::CVideoWallState::Instance()->GetVirtualLEDError(), DeviceError(903));

    site().refuse(Command::GetBigScreen);
    EXPECT_FALSE(CVideoWallBigScreen::SetBigScreenResolution(login("Joiner"), 1, FullHd));
    EXPECT_THAT(site().calls(Command::SetBigScreen), IsEmpty());
}

}  // namespace
