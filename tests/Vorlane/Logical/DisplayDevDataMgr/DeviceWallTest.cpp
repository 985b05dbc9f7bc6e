/*
 * Drives one wall device at a time through the wall, scene, plan, base map and virtual LED
 * classes, and compares what the calls answer with what the simulated device then holds. A test
 * first picks its device with use(), because device(), wall() and held() work on the device picked
 * last. Commands refused through site() stay refused until behave(), which lets a test see whether
 * a class has another way to the same result. "OldWall" numbers its windows plainly, while
 * "NewWall" puts the wall number in the top byte, as in 0x01000001.
 */
#include "Fundal/StringUtil.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "tests/Vorlane/Logical/DisplayDevDataMgr/DisplayDeviceTest.h"

using namespace Ortelink;
using namespace Vorlane;
using namespace Fundal::StringUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

namespace {

constexpr tagNET_DVR_RECTCFG_EX Area{0, 0, 1920, 960};

class DeviceWall : public DisplayDeviceTest {
protected:
    /// The layers of the windows in the order they were opened, on which cache and device must agree.
    std::vector<std::uint32_t> layers()
    {
        std::vector<std::uint32_t> layers;
        // The result follows the window numbers, so ElementsAre(3, 1, 2) reads as window 1 on
        // layer 3, window 2 on layer 1 and window 3 on layer 2.
        for (const auto& [number, window] : held().windows) {
            // A window that is not found under its plain number is looked up by the number with
            // the wall in it, so the helper serves both kinds of device. If neither lookup finds
            // it, value() throws and the test fails.
            const auto cfg = wall().GetWallWindowCfg(number);
            EXPECT_EQ(cfg ? cfg->layer : wall().GetWallWindowParam(OnFirstWall(number)).value().layer, window.layer);
            layers.push_back(window.layer);
        }
        return layers;
    }
};

}  // namespace

TEST_F(DeviceWall, SavedSceneComesBackOnBothGenerations)
{
    // The second value is how many ControlSceneEx calls the device should see: the save and the
    // call make two on "NewWall", and none on "OldWall".
    for (const auto& [name, newerCalls] : {std::pair{"OldWall", 0u}, {"NewWall", 2u}}) {
        SCOPED_TRACE(name);
        use(name);
        const auto window = openWindow();
        ASSERT_TRUE(device().StartDynamicDecode(window, 0, camera("Yard")));
        ASSERT_TRUE(device().RefreshScenes());
        ASSERT_TRUE(device().SceneControl(2, SceneCommand::Save));
        // With the wall emptied first, a window found after the scene is called can only have come
        // from the scene.
        ASSERT_TRUE(wall().CloseAllWindows(1));
        EXPECT_THAT(held().windows, IsEmpty());
        EXPECT_THAT(wall().GetWallWindowCfgs(), IsEmpty());
        EXPECT_THAT(wall().GetWallWindowParams(), IsEmpty());

        ASSERT_TRUE(device().SceneControl(2, SceneCommand::Call));

        EXPECT_EQ(device().GetCurrentScene(), 2u);
        EXPECT_THAT(held().windows, SizeIs(1));
        // No decoding is started after the call, so the camera on channel 3 shows that the scene
        // brings back the stream as well as the window.
        EXPECT_EQ(device().GetDecChanInfo(window, 0).value().GetDecodeCameraInfos().at(0).channelNo, 3);
        EXPECT_THAT(site().calls(Command::ControlSceneEx), SizeIs(newerCalls));
    }
}

TEST_F(DeviceWall, ScreenControllerKeepsOnlyTheScenesThatWereSaved)
{
    use("Controller");
    CSceneData& scenes = device().GetSceneData();
    for (const std::uint8_t no : {1, 2, 3})
        ASSERT_TRUE(scenes.SaveToScene(no, {.enabled = 1, .sceneNo = no}));
    // This is a copy, so the new name counts only once ModifyScene() is given it.
    SceneCfg night = scenes.GetScene(3).value();
    SetFieldText(night.name, "Night");

    ASSERT_TRUE(scenes.ModifyScene(3, night));
    ASSERT_TRUE(scenes.DeleteScene(2));

    // Run before and after RefreshScenes(), so the same must hold for the kept scenes and for
    // those read from the device. With 1 and 3 left, the free number is the gap at 2, not 4.
    const auto expectScenes = [&] {
        EXPECT_EQ(scenes.GetFreeSceneNo(), 2u);
        EXPECT_EQ(FieldText(scenes.GetScene(3).value().name), "Night");
    };
    expectScenes();
    ASSERT_TRUE(scenes.RefreshScenes());
    expectScenes();
}

TEST_F(DeviceWall, WindowNumberIsFreeOnlyOnceTheDeviceHasClosedIt)
{
    use("OldWall");
    // Eight windows use up the numbers of this device, so a free one can only come from a close
    // that worked.
    for (int i = 0; i < 8; ++i)
        openWindow();

    site().refuse(Command::SetWallWindow);
    EXPECT_FALSE(wall().CloseWindow(3));
    EXPECT_FALSE(wall().GetFreeWindowNoAndLayer());

    site().behave();
    EXPECT_TRUE(wall().CloseWindow(3));
    EXPECT_EQ(wall().GetFreeWindowNoAndLayer().value().windowNo, 3u);
    // The number 3 is reused but its layer is not: the new window goes on top of layer 8, the
    // highest still open.
    EXPECT_EQ(wall().GetFreeWindowNoAndLayer().value().layer, 9u);
}

TEST_F(DeviceWall, WindowThatCannotBeReadBackIsOpenAllTheSame)
{
    use("NewWall");
    // Only the reading is refused, so the window opens on the device. The rectangle kept for it
    // must then be the one that was asked for.
    site().refuse(Command::GetWallWindowEx);

    EXPECT_EQ(wall().OpenWindowEx(Area), 0x01000001u);

    EXPECT_EQ(wall().GetWallWindowParam(0x01000001).value().rect, Area);
    EXPECT_EQ(held().windows.at(1).rect, Area);
}

TEST_F(DeviceWall, WindowsAreRestackedWithOrWithoutTheDevicesCommand)
{
    use("OldWall");
    for (int i = 0; i < 3; ++i)
        openWindow();
    // Window 1 is already at the bottom of layers 1, 2 and 3, so the call succeeds without sending
    // a command.
    EXPECT_TRUE(wall().MoveWindowToBottom(1));
    EXPECT_THAT(site().calls(Command::WindowToBottom), IsEmpty());
    EXPECT_TRUE(wall().MoveWindowToTop(1));
    EXPECT_THAT(layers(), ElementsAre(3, 1, 2));

    // With both commands refused, the order has to be reached by writing the windows' layers one
    // by one. From 3, 1, 2, window 1 goes to layer 1 and the other two move up to 2 and 3.
    site().refuse(Command::WindowToTop);
    site().refuse(Command::WindowToBottom);
    EXPECT_TRUE(wall().MoveWindowToBottom(1));
    EXPECT_THAT(layers(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(wall().MoveWindowToTop(2));
    EXPECT_THAT(layers(), ElementsAre(1, 3, 2));
    EXPECT_EQ(wall().GetTopWindowNo(), 2u);

    // The command, the read and write that park the window, and then the first of the others.
    site().failCall(4);
    // Window 1 stays parked on layer 4, above the three layers in use, and the others have not
    // moved. The cache has to show this halfway state too, as layers() compares it with the
    // device.
    EXPECT_FALSE(wall().MoveWindowToTop(1));
    EXPECT_THAT(layers(), ElementsAre(4, 3, 2));
}

TEST_F(DeviceWall, NewerWindowsAreRestackedOnlyByTheDevicesCommand)
{
    use("NewWall");
    openWindow();
    const std::uint32_t upper = openWindow().roam.windowNo;

    EXPECT_TRUE(wall().MoveWindowToBottomEx(upper));
    // There is no rewriting of layers here: once the command is refused the move fails, and the
    // order 2, 1 from the move before it stays.
    site().refuse(Command::WindowToTop);
    EXPECT_FALSE(wall().MoveWindowToTopEx(upper));

    EXPECT_THAT(layers(), ElementsAre(2, 1));
    EXPECT_EQ(wall().GetBottomWindowNoEx(), upper);
}

TEST_F(DeviceWall, BaseMapWindowsRunOutAndComeFree)
{
    // The numbers are in the order in which they are offered: "Matrix" counts down from 4,
    // "OldWall" up from 1.
    const std::map<std::string, std::vector<std::uint32_t>> offers{{"Matrix", {4, 3, 2, 1}}, {"OldWall", {1, 2}}};
    for (const auto& [name, numbers] : offers) {
        SCOPED_TRACE(name);
        use(name);
        CBaseMapWindows& maps = device().GetBaseMapWindows();
        for (const std::uint32_t no : numbers) {
            ASSERT_EQ(maps.GetFreeBaseMapWndNo(), no);
            ASSERT_TRUE(maps.OpenBaseMapWnd(no, {0, 0, 960, 960}));
        }
        EXPECT_FALSE(maps.GetFreeBaseMapWndNo());

        ASSERT_TRUE(maps.ModifyBaseMapWnd(1, Area));
        ASSERT_TRUE(maps.CloseBaseMapWnd(2));
        EXPECT_EQ(maps.GetFreeBaseMapWndNo(), 2u);
        EXPECT_EQ(maps.GetBaseMapWndCfg(1).value().rect, Area);
        EXPECT_EQ(held().baseMapWindows.at(1).rect, Area);

        // After the refresh the list comes from the device, which must have lost only window 2:
        // three are left on "Matrix" and one on "OldWall".
        ASSERT_TRUE(maps.RefreshBaseMapWnds());
        EXPECT_THAT(maps.GetBaseMapWndCfgs(), SizeIs(numbers.size() - 1));
    }
}

TEST_F(DeviceWall, DeletedPlanFreesItsNumber)
{
    use("Controller");
    ASSERT_TRUE(device().RefreshPlans());
    PlanCfg plan{.byValid = 1, .byWorkMode = PlanWorkMode::Handle, .byWriteFlag = 1};
    plan.struAction[0] = {.byEnable = 1, .byWorkType = PlanActionType::SceneSwitch, .wSceneNo = 1, .dwStayTime = 600};
    ASSERT_TRUE(device().SavePlan(1, plan));
    // Plan 1 is taken, so the next free number is 2. Once it is deleted the number falls back to
    // 1, even before the plans are read again.
    EXPECT_EQ(device().GetFreePlanNo(), 2u);
    EXPECT_THAT(device().GetPlans(), ElementsAre(Key(1)));

    EXPECT_TRUE(device().ControlPlan(1, true));
    EXPECT_TRUE(held().runningPlan);
    EXPECT_TRUE(device().ControlPlan(1, false));
    EXPECT_FALSE(held().runningPlan);

    ASSERT_TRUE(device().DeletePlan(1));
    EXPECT_EQ(device().GetFreePlanNo(), 1u);
    ASSERT_TRUE(device().RefreshPlans());
    EXPECT_THAT(device().GetPlans(), IsEmpty());
}

TEST_F(DeviceWall, VirtualLEDIsWrittenOnlyWhenItChanges)
{
    use("OldWall");
    CVirtualLEDData& led = device().GetVirtualLEDData();
    ASSERT_TRUE(led.RefreshVirtualLED());
    ASSERT_TRUE(led.SetVirtualLEDRect(1, Area, false));
    EXPECT_EQ(led.GetVirtualLEDRect(1), Area);

    EXPECT_TRUE(led.ShowVirtualLED(1, true));
    // This counts the writes of the calls so far, so setting the rectangle and showing the LED do
    // not cost one write each.
    EXPECT_THAT(site().calls(Command::SetVirtualLED), SizeIs(1));
    EXPECT_TRUE(led.ShowVirtualLED(1, false));
    EXPECT_EQ(held().virtualLeds.at(1).enabled, 0);
}

TEST_F(DeviceWall, ScreenSizeIsThatOfAKnownMode)
{
    use("Controller");
    CVirtualLEDData& led = device().GetVirtualLEDData();
    const std::map<std::uint32_t, QSize> sizes{
        {0x057A0D3C, {1400, 1050}}, {0x17821C32, {1920, 1080}}, {0x07821C3B, {1024, 768}}};
    for (const auto& [code, size] : sizes) {
        // The resolution is set by login ID and not through led, so GetScreenSize() has to notice
        // a change that its own object did not make.
        ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetAllOutputsResolution(led.GetLoginID(), 1, code));
        EXPECT_EQ(led.GetScreenSize(), size);
    }
}
