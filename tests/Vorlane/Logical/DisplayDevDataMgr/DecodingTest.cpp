#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "tests/Vorlane/Logical/DisplayDevDataMgr/DisplayDeviceTest.h"

using namespace Ortelink;
using namespace Vorlane;
using Fundal::Error::InvalidParameter;
using testing::ElementsAre;
using DivideResult = CDisplayChanData::DivideResult;

namespace {

class DeviceDecoding : public DisplayDeviceTest {
protected:
    static constexpr VideoMonitorID Cell{9000, VideoMonitorType::Normal};

    MonitorStateStruct divideFirstOutput(DivideModeType::Type mode)
    {
        MonitorStateStruct state;
        state.device = device().GetKey();
        state.areaType = GetDevCategoryByDevType(device().GetDevType());
        state.normal.outputGUID = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(state.device, 1)->GetOutputGUID();
        CVideoMonitorDataMgr::Instance()->CreateMonitorData(Cell)->SetMonitorState(state);
        EXPECT_EQ(device().GetDisplayChanData().DisplayDivide(1, mode, Cell), DivideResult::Done);
        return CVideoMonitorDataMgr::Instance()->GetMonitorState(Cell).value();
    }

    MonitorStateStruct joinFirstOutputs()
    {
        MonitorStateStruct state;
        state.Init(VideoMonitorType::Connect);
        state.device = device().GetKey();
        state.connect.bigScreenNo = device().GetBigScreenData().GetFreeBigScreenNo().value();

        BigScreenCfg cfg{.enabled = 1, .rows = 1, .columns = 2, .decodeChannel = 5, .resolution = DefaultResolution};
        cfg.screens[0] = {.sequence = 1, .outputNo = 1};
        cfg.screens[1] = {.sequence = 2, .outputNo = 2};
        EXPECT_TRUE(device().GetBigScreenData().SetBigScreenCfg(state.connect.bigScreenNo, cfg));
        return state;
    }

    /// A monitor of the sort that the device decodes on.
    MonitorStateStruct monitorOn(const std::string& name)
    {
        use(name);
        if (IsWallWndDevType(device().GetDevType()))
            return openWindow();
        return IsBigScreenDevType(device().GetDevType()) ? joinFirstOutputs() : divideFirstOutput(DivideModeType::Four);
    }

    long decodingChannels()
    {
        return std::ranges::count_if(held().channels, [](const auto& channel) { return channel.second.decoding; });
    }
};

class EveryDecoder : public DeviceDecoding, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Device, EveryDecoder,
                         testing::Values("Plain", "Cards", "Joiner", "OldWall", "NewWall", "Matrix", "Controller",
                                         "WallEncoder"));

}  // namespace

TEST_P(EveryDecoder, ShowsACameraUntilItIsStopped)
{
    const auto monitor = monitorOn(GetParam());
    ASSERT_FALSE(device().GetDecChanInfo(monitor, 0).value().IsDecChanEnabled());

    ASSERT_TRUE(device().StartDynamicDecode(monitor, 0, camera("Yard")));

    const auto sent = site().calls("NET_DVR_MatrixStartDynamic_V41").back();
    EXPECT_EQ(sent.channel, device().GetDecChanNo(monitor, 0));
    EXPECT_EQ(sent.at<std::uint32_t>(0), 372u);
    EXPECT_EQ(sent.at<std::uint8_t>(4), 1);
    EXPECT_EQ(sent.at<std::uint32_t>(120), 3u);
    EXPECT_STREQ(sent.block.constData() + 148, "192.0.2.10");
    EXPECT_EQ(sent.at<std::uint16_t>(212), 8000);
    EXPECT_EQ(decodingChannels(), 1);
    for (const auto& state : {device().GetDecChanInfo(monitor, 0), device().RefreshDecChanInfo(monitor, 0)}) {
        EXPECT_TRUE(state.value().IsDecChanEnabled());
        EXPECT_EQ(state->chanInfo.stream.byAddress.device.channel, 3u);
    }

    site().refuse("NET_DVR_MatrixStopDynamic");
    EXPECT_FALSE(device().StopDecode(monitor, 0));
    EXPECT_TRUE(device().GetDecChanInfo(monitor, 0).value().IsDecChanEnabled());

    site().behave();
    EXPECT_TRUE(device().StopDecode(monitor, 0));
    EXPECT_FALSE(device().GetDecChanInfo(monitor, 0).value().IsDecChanEnabled());
    EXPECT_EQ(decodingChannels(), 0);
}

TEST_P(EveryDecoder, CyclesPastACameraWithoutASource)
{
    const auto monitor = monitorOn(GetParam());
    ASSERT_TRUE(device().RefreshMonitorDecChanInfo(monitor));
    const std::vector cameras{camera("Gate"), camera("Streamed"), camera("Yard")};
    if (!CResourceMgr::Instance()->GetResource(device().GetKey())->CanLoopDecode()) {
        EXPECT_FALSE(device().SetLoopDecCameras(monitor, 0, cameras, 20));
        EXPECT_EQ(lastError(), Fundal::Error::DeviceError(Errors::NotSupported));
        EXPECT_FALSE(device().GetDecChanInfo(monitor, 0).value().IsLoopDecoding());
        return;
    }

    ASSERT_TRUE(device().SetLoopDecCameras(monitor, 0, cameras, 20));

    for (const auto& state : {device().GetDecChanInfo(monitor, 0), device().RefreshDecChanInfo(monitor, 0)}) {
        const auto& entries = state.value().loopInfo.entries;
        EXPECT_TRUE(state->IsLoopDecodeRunning());
        EXPECT_EQ(state->chanInfo.mode, StreamMode::ByAddress);
        EXPECT_EQ(state->loopInfo.dwellSeconds, 20u);
        EXPECT_THAT((std::array{entries[0].enabled, entries[1].enabled, entries[2].enabled}), ElementsAre(1, 0, 1));
    }

    ASSERT_TRUE(device().SetLoopDecChanEnable(monitor, 0, false));
    for (const auto& state : {device().GetDecChanInfo(monitor, 0), device().RefreshDecChanInfo(monitor, 0)}) {
        EXPECT_TRUE(state.value().IsLoopDecoding());
        EXPECT_FALSE(state->IsLoopDecodeRunning());
    }
}

TEST_P(EveryDecoder, SurvivesHostileAnswers)
{
    using enum Simulator::Hostility;
    const auto monitor = monitorOn(GetParam());
    ASSERT_TRUE(device().StartDynamicDecode(monitor, 0, camera("Gate")));

    for (const auto hostility : {HugeCounts, ReversedRanges, UnterminatedTexts, RandomBytes}) {
        site().answerWith(hostility);
        CResourceMgr::Instance()->GetOrCreateResource(device().GetKey());
        if (const auto state = device().RefreshDecChanInfo(monitor, 0)) {
            for (const DecodeCameraInfo& source : state->GetDecodeCameraInfos())
                EXPECT_LE(source.address.size(), 64u);
        }
        device().RefreshScenes();
        device().RefreshPlans();
        device().GetBaseMapWindows().RefreshBaseMapWnds();
        wall().RefreshWallWindowCfgs();
        wall().RefreshWallWindowParams();

        EXPECT_LE(device().GetScenes().size(), 32u);
        EXPECT_LE(device().GetPlans().size(), 255u);
        EXPECT_LE(device().GetBaseMapWindows().GetBaseMapWndCfgs().size(), 256u);
        EXPECT_LE(wall().GetWallWindowCfgs().size(), 256u);
        EXPECT_LE(wall().GetWallWindowParams().size(), 1024u);
        site().behave();
    }
}

TEST_F(DeviceDecoding, RefusedReadLeavesACyclingWindowCycling)
{
    const auto monitor = monitorOn("Plain");
    ASSERT_TRUE(device().SetLoopDecCameras(monitor, 1, {camera("Gate"), camera("Yard")}, 20));

    // The window's display configuration, the channel's two switches, what it shows and its cycle, in that order.
    constexpr int ReadsOfARefresh = 5;
    for (int call = 1; call <= ReadsOfARefresh; ++call) {
        SCOPED_TRACE("the device refuses read " + std::to_string(call));
        site().failCall(call);
        const auto refreshed = device().RefreshDecChanInfo(monitor, 1);
        ASSERT_FALSE(site().isFailurePending());
        site().behave();

        ASSERT_TRUE(refreshed);
        EXPECT_TRUE(refreshed->IsLoopDecodeRunning());
        EXPECT_EQ(refreshed->loopInfo.dwellSeconds, 20u);
        EXPECT_TRUE(device().GetDecChanInfo(monitor, 1).value().IsLoopDecodeRunning());
    }
    EXPECT_EQ(decodingChannels(), 1);
}

TEST_F(DeviceDecoding, WindowsBeyondTheDecodersChannelsAreMarked)
{
    use("Small");
    const auto monitor = divideFirstOutput(DivideModeType::Nine);

    EXPECT_EQ(held().outputs.at(1).display.windowCount, 9u);
    EXPECT_EQ(monitor.normal.division, DivideModeType::Nine);
    EXPECT_EQ(monitor.windowStates[3], SubWndState::Normal);
    EXPECT_EQ(monitor.windowStates[4], SubWndState::NoChannel);
    EXPECT_EQ(monitor.windowStates[9], SubWndState::Unused);

    CDisplayChanData& outputs = device().GetDisplayChanData();
    EXPECT_EQ(outputs.GetDecChanWorkStatus(1, 3).value().channel, held().outputs.at(1).display.decodeChannels[3]);
    EXPECT_FALSE(outputs.GetDecChanWorkStatus(1, 4));
    EXPECT_FALSE(outputs.GetDecChanStatus(1, 4));
    EXPECT_EQ(lastError(), InvalidParameter);
    EXPECT_EQ(outputs.DisplayDivide(1, DivideModeType::One, {}), DivideResult::NoMonitorOrChannel);
}

TEST_F(DeviceDecoding, WindowThatCannotBeNamedReachesNoDevice)
{
    const auto monitor = monitorOn("Plain");
    auto lostOutput = monitor;
    lostOutput.normal.outputGUID = "gone";
    MonitorStateStruct unknownScreen;
    unknownScreen.Init(VideoMonitorType::Connect);
    site().clearJournal();

    EXPECT_FALSE(device().StopDecode(MonitorStateStruct{}, 0));
    EXPECT_FALSE(device().StopDecode(lostOutput, 0));
    for (const auto& [state, subWnd] : {std::pair{monitor, 36}, {monitor, -1}, {unknownScreen, 0}}) {
        Fundal::Error::SetLastError({});
        EXPECT_FALSE(device().StopDecode(state, subWnd));
        EXPECT_EQ(lastError(), InvalidParameter);
    }
    const auto stranger = Fundal::MakeRef<CDisplayDevData>(DevCategoryAndID{DeviceCategory::Decoder, "unknown"}, 27);
    EXPECT_FALSE(stranger->StopDecode(monitor, 0));
    EXPECT_EQ(lastError(), Fundal::Error::NotLoggedIn);
    EXPECT_THAT(site().journal(), testing::IsEmpty());
}

TEST_F(DeviceDecoding, LightIsRememberedEvenForAChannelThatWasNeverRead)
{
    const auto monitor = monitorOn("Plain");
    CDisplayChanData& outputs = device().GetDisplayChanData();
    ASSERT_TRUE(device().StartDynamicDecode(monitor, 1, camera("Gate")));
    ASSERT_TRUE(device().ClearDecodeStates(monitor));

    EXPECT_TRUE(outputs.PTZControl(1, 1, PTZCommand::Light, PTZAction::Start, 4));
    EXPECT_TRUE(outputs.IsLightOn(1, 1));
    EXPECT_FALSE(outputs.IsLightOn(1, 0));
    EXPECT_FALSE(outputs.IsWiperOn(1, 1));

    EXPECT_TRUE(outputs.PTZControl(1, 1, PTZCommand::Light, PTZAction::Stop, 4));
    EXPECT_FALSE(outputs.IsLightOn(1, 1));
}

TEST_F(DeviceDecoding, JoinedScreenHoldsItsNumberAndOutputsUntilCancelled)
{
    const auto monitor = monitorOn("Joiner");
    CBigScreenData& screens = device().GetBigScreenData();
    ASSERT_TRUE(screens.RefreshBigScreenCfgs());
    EXPECT_EQ(screens.GetFreeBigScreenNo(), 2u);
    EXPECT_TRUE(device().IsOutputInBigScreen(2));
    EXPECT_FALSE(device().IsOutputInBigScreen(3));
    EXPECT_TRUE(device().OpenAudio(monitor, 0, true));
    EXPECT_EQ(device().IsAudioOpen(monitor, 0), true);

    ASSERT_TRUE(screens.CancelBigScreen(1));

    EXPECT_EQ(site().calls(Command::SetBigScreen).back().at<BigScreenCfg>().screens[1].outputNo, 2);
    EXPECT_FALSE(device().IsOutputInBigScreen(2));
    EXPECT_EQ(screens.GetFreeBigScreenNo(), 1u);
}

TEST_F(DeviceDecoding, SubWindowsAreNumberedAsTheirDeviceWants)
{
    MonitorStateStruct window;
    window.Init(VideoMonitorType::Roam);
    window.roam.windowNo = 7;
    for (const auto& [name, channel] : {std::pair{"OldWall", 7u}, {"NewWall", 0x00030007u}, {"Matrix", 0x00FF0703u}}) {
        use(name);
        window.device = device().GetKey();
        EXPECT_EQ(device().GetDecChanNo(window, 2), channel) << name;
        EXPECT_FALSE(device().OpenAudio(window, 2, true));
    }
}

TEST_F(DeviceDecoding, SignalInputReplacesTheCameraInTheCachedState)
{
    const auto window = monitorOn("NewWall");
    const auto input = CPluginContext::Instance()->GetRuzoDeviceManager()->GetSignalInputList(window.device.id).at(0);
    ASSERT_TRUE(device().StartDynamicDecode(window, 0, camera("Gate")));
    ASSERT_TRUE(wall().PTZControl(window.roam.windowNo, 255, PTZCommand::Up, PTZAction::Stop, 4));

    ASSERT_TRUE(device().StartDynamicDecodeBySource(window, 0, input));

    EXPECT_EQ(device().GetDecChanInfo(window, 0).value().GetDecodeCameraInfos().at(0).channelType,
              ChannelKind::SignalInput);
}

TEST_F(DeviceDecoding, CycleDwellCanBeChangedWhileItRuns)
{
    for (const std::string name : {"Plain", "Joiner", "OldWall", "NewWall"}) {
        SCOPED_TRACE(name);
        const auto monitor = monitorOn(name);
        ASSERT_TRUE(device().SetLoopDecCameras(monitor, 0, {camera("Gate"), camera("Yard")}, 20));

        bool changed = false;
        if (monitor.kind == VideoMonitorType::Roam) {
            const std::uint32_t selector = name == "NewWall" ? 1u << 16 : WholeOutput;
            changed = wall().SetLoopInterval(monitor.roam.windowNo, selector, 45);
        } else if (monitor.kind == VideoMonitorType::Connect) {
            changed = device().GetBigScreenData().SetLoopInterval(monitor.connect.bigScreenNo, 45);
        } else {
            changed = device().GetDisplayChanData().SetLoopInterval(1, 0, 45);
        }

        ASSERT_TRUE(changed);
        EXPECT_EQ(device().GetDecChanInfo(monitor, 0).value().loopInfo.dwellSeconds, 45u);
        const auto channels = held().channels;
        const auto cycling = std::ranges::find_if(channels, [](const auto& entry) { return entry.second.cycling; });
        ASSERT_NE(cycling, channels.end());
        EXPECT_EQ(cycling->second.dwellSeconds, 45u);
        EXPECT_EQ(device().RefreshDecChanInfo(monitor, 0).value().loopInfo.dwellSeconds, 45u);
    }
}

TEST_F(DeviceDecoding, WindowIsEnlargedByItsNumberFromOneAndRestoredByItsIndex)
{
    use("Plain");
    divideFirstOutput(DivideModeType::Four);
    CDisplayChanData& outputs = device().GetDisplayChanData();

    ASSERT_TRUE(outputs.DisplayControl(1, 2, true));
    EXPECT_EQ(site().calls("NET_DVR_MatrixDiaplayControl").back().at<std::uint32_t>(4), 3u);
    const auto enlarged = outputs.GetEnlargeState(1).value();
    EXPECT_TRUE(enlarged.enlarged);
    EXPECT_EQ(enlarged.window, 2);

    ASSERT_TRUE(outputs.DisplayControl(1, 2, false));
    EXPECT_EQ(site().calls("NET_DVR_MatrixDiaplayControl").back().at<std::uint32_t>(4), 2u);
    EXPECT_FALSE(outputs.GetEnlargeState(1).value().enlarged);

    site().clearJournal();
    EXPECT_FALSE(outputs.DisplayControl(1, 36, true));
    EXPECT_EQ(lastError(), InvalidParameter);
    EXPECT_THAT(site().journal(), testing::IsEmpty());
}
