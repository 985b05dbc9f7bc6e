#include "Fundal/Error.h"
#include "Ortelink/Display.h"
#include "Ortelink/Errors.h"
#include "Ortelink/Sdk.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Action.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Vorlane;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Its BNC outputs come in pairs, and each pair shares a group of four decode channels.
constexpr auto Decoder = "Plain";
constexpr int OnWall = 3;
constexpr int OffWall = 4;
/// Enough for a division and the refresh after it; one that still has calls left there is a fault of its own.
constexpr int MostCalls = 100;

/// What an output shows: its window count and the decode channel of each window.
struct Windows {
    std::uint32_t count = 0;
    std::array<std::uint8_t, Ortelink::MaxOutputWindows> channels{};

    bool operator==(const Windows&) const = default;
};

void PrintTo(const Windows& windows, std::ostream* out)
{
    *out << windows.count << " windows, channels";
    const auto last = std::find_if(windows.channels.rbegin(), windows.channels.rend(), [](auto c) { return c != 0; });
    for (auto channel = windows.channels.begin(); channel != last.base(); ++channel)
        *out << ' ' << int(*channel);
}

/// Output 3 of the decoder stands on the first cell and decodes Gate. Output 4, its partner, is off the wall, and
/// another client has left it divided with two channels of their group.
class SharedChannels : public DecodingCanvasTest {
protected:
    void SetUp() override
    {
        DecodingCanvasTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(bind(0, 0, Decoder, OnWall), nullptr);
        drop(cell(0, 0), "GroupStream", camerasPayload({camera("Gate")}));
        ASSERT_TRUE(waitUntil([this] { return cell(0, 0)->GetSubArea(0)->GetState().decoding; }));
    }

    /// Each attempt starts from the cell in one window and the partner as the other client left it.
    void arrange()
    {
        chooseDivision(DivideModeType::One);
        ASSERT_EQ(stateOf(cell(0, 0)).normal.division, DivideModeType::One) << lastMessage().toStdString();
        const Ortelink::LoginID login = site().loginOf(Decoder);
        Ortelink::DisplayCfgV41 cfg;
        ASSERT_TRUE(NET_DVR_MatrixGetDisplayCfg_V41(login, OffWall, cfg));
        cfg.windowCount = 4;
        cfg.decodeChannels = {2, 3};
        ASSERT_TRUE(NET_DVR_MatrixSetDisplayCfg_V41(login, OffWall, cfg));
        ready();
    }

    std::map<std::uint32_t, Windows> outputs()
    {
        std::map<std::uint32_t, Windows> shown;
        for (const auto& [number, output] : site().state(Decoder).outputs)
            shown[number] = {output.display.windowCount, output.display.decodeChannels};
        return shown;
    }

    /// The cell shows the windows of its output, with a channel where the output has one and the decoding mark where
    /// that channel decodes; and no channel shows in two windows of the decoder.
    testing::AssertionResult pageAndDeviceAgree()
    {
        const CVideoMonitorBase* monitor = cell(0, 0);
        const Windows output = outputs().at(OnWall);
        if (monitor->GetWindowCount() != static_cast<int>(std::max(output.count, 1u)))
            return testing::AssertionFailure()
                   << "the cell has " << monitor->GetWindowCount() << " windows, " << testing::PrintToString(output);
        const auto channels = site().state(Decoder).channels;
        for (int window = 0; window < monitor->GetWindowCount(); ++window) {
            const SubAreaState shown = monitor->GetSubArea(window)->GetState();
            const std::uint8_t channel = output.channels[window];
            const auto held = channels.find({channel});
            const bool bDecodes = channel != 0 && held != channels.end() && held->second.decoding;
            if (shown.hasChannel != (channel != 0) || shown.decoding != bDecodes)
                return testing::AssertionFailure()
                       << "window " << window << " shows channel " << shown.hasChannel << " and decoding "
                       << shown.decoding << ", " << testing::PrintToString(output);
        }

        std::set<std::uint8_t> joined;
        for (const auto& [number, windows] : outputs()) {
            for (std::uint32_t window = 0; window < windows.count && window < windows.channels.size(); ++window) {
                const std::uint8_t channel = windows.channels[window];
                if (channel != 0 && !joined.insert(channel).second)
                    return testing::AssertionFailure()
                           << "channel " << int(channel) << " shows twice, on output " << number << " too";
            }
        }
        return testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(SharedChannels, ARefusedDivisionLeavesEveryOutputAsItWasAndWorksWhenRepeated)
{
    for (int call = 1; call <= MostCalls; ++call) {
        SCOPED_TRACE("the decoder refuses call " + std::to_string(call));
        ASSERT_NO_FATAL_FAILURE(arrange());
        const auto before = outputs();

        site().failCall(call);
        chooseDivision(DivideModeType::Four);
        const bool bRefused = !site().isFailurePending();
        site().behave();
        EXPECT_TRUE(pageAndDeviceAgree());
        if (!bRefused) {
            EXPECT_EQ(cell(0, 0)->GetWindowCount(), 4);
            return;
        }

        if (cell(0, 0)->GetWindowCount() != 4) {
            EXPECT_EQ(outputs(), before);
            EXPECT_THAT(messages(), Not(Contains(testing::Truly(claimsSuccess))));
            EXPECT_TRUE(lastMessageStartsWith("Window division failed!"));
        }

        clearMessages();
        chooseDivision(DivideModeType::Four);
        EXPECT_EQ(cell(0, 0)->GetWindowCount(), 4) << lastMessage().toStdString();
        EXPECT_TRUE(pageAndDeviceAgree());
        if (HasFailure())
            return;
    }
    ADD_FAILURE() << "the division made more than " << MostCalls << " device calls";
}

TEST_F(SharedChannels, ADecoderThatWillNotClearThePartnersWindowsIsNotDividedAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(arrange());
    const auto before = outputs();

    site().refuse("NET_DVR_MatrixSetDisplayCfg_V41");
    chooseDivision(DivideModeType::Four);
    site().behave();

    EXPECT_EQ(outputs(), before);
    EXPECT_EQ(cell(0, 0)->GetWindowCount(), 1);
    const QString refused =
        Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::DeviceError(Ortelink::Errors::Refused));
    EXPECT_EQ(lastMessage(), "Window division failed!" + refused);
}

namespace {

class ChannelsMovedElsewhere;

/// What the operator does to the cell's window while the decoder refuses to tell which channel shows it.
struct BlindAction {
    const char* name;
    std::function<void(ChannelsMovedElsewhere&)> act;
    /// The operator is told with a text that holds this, and the decoder's reason when there is one.
    const char* told;
    bool bWithReason;
};

void PrintTo(const BlindAction& action, std::ostream* out)
{
    *out << action.name;
}

class ChannelsMovedElsewhere : public SharedChannels, public testing::WithParamInterface<BlindAction> {
public:
    static std::vector<BlindAction> actions();

    /// Chooses the entry from the menu of the cell's window, as after a click on it.
    void chooseFromMenu(CVideoMonitorMenuMgr::MenuActionType type)
    {
        QWidget* area = cell(0, 0)->GetSubArea(0);
        click(area, area->rect().center());
        cell(0, 0)->GetMenuMgr()->GetAction(type)->trigger();
        settle();
    }
};

std::vector<BlindAction> ChannelsMovedElsewhere::actions()
{
    using Test = ChannelsMovedElsewhere;
    return {
        {"DropACamera",
         [](Test& test) {
             test.drop(test.cell(0, 0), "GroupStream", test.camerasPayload({test.camera("Yard")}));
             settle();
         },
         "Failed to start decode!", true},
        {"StopDecoding", [](Test& test) { test.chooseFromMenu(CVideoMonitorMenuMgr::StartDecode); },
         "Failed to stop decoding.", true},
        {"PlayBack",
         [](Test& test) {
             test.mainFrame().GetOpeTree()->SelectCameras({test.camera("Gate")});
             test.chooseFromMenu(CVideoMonitorMenuMgr::GotoPlayback);
         },
         "Get decode resource failed!", false},
    };
}

}  // namespace

TEST_P(ChannelsMovedElsewhere, AnActionWhoseChannelCannotBeReadIsRefusedAndSaysWhy)
{
    const BlindAction& action = GetParam();
    // Another client gives the cell's channel, which decodes Gate, to the partner output, and the cell another one.
    const Ortelink::LoginID login = site().loginOf(Decoder);
    Ortelink::DisplayCfgV41 onWall;
    ASSERT_TRUE(NET_DVR_MatrixGetDisplayCfg_V41(login, OnWall, onWall));
    const std::uint8_t gateChannel = onWall.decodeChannels[0];
    Ortelink::DisplayCfgV41 offWall;
    ASSERT_TRUE(NET_DVR_MatrixGetDisplayCfg_V41(login, OffWall, offWall));
    onWall.decodeChannels = {static_cast<std::uint8_t>(gateChannel + 1)};
    ASSERT_TRUE(NET_DVR_MatrixSetDisplayCfg_V41(login, OnWall, onWall));
    offWall.windowCount = 1;
    offWall.decodeChannels = {gateChannel};
    ASSERT_TRUE(NET_DVR_MatrixSetDisplayCfg_V41(login, OffWall, offWall));
    ready();
    const auto before = decoded(Decoder);
    ASSERT_EQ(before.at({gateChannel}), cameraChannel("Gate"));

    site().refuse("NET_DVR_MatrixGetDisplayCfg_V41");
    action.act(*this);
    site().behave();

    EXPECT_EQ(decoded(Decoder), before) << "the partner output's window went on showing Gate";
    EXPECT_THAT(site().state(Decoder).playbacks, IsEmpty());
    EXPECT_TRUE(lastMessage().contains(action.told)) << lastMessage().toStdString();
    const QString refused =
        Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::DeviceError(Ortelink::Errors::Refused));
    EXPECT_EQ(lastMessage().endsWith(refused), action.bWithReason) << lastMessage().toStdString();
    EXPECT_THAT(logTypes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachAction, ChannelsMovedElsewhere, testing::ValuesIn(ChannelsMovedElsewhere::actions()),
                         [](const auto& info) { return std::string(info.param.name); });
