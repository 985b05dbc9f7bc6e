#include "Ortelink/Command.h"
#include "Vistrel/Action.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

using namespace Vorlane;
using Action = CVideoMonitorMenuMgr::MenuActionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MenuActions : public WallTest {
protected:
    /// The cell at (row, column), bound to an output of the device.
    CVideoMonitorBase* boundCell(int row, int column, const std::string& device, int output = 0)
    {
        const DevCategoryAndID key = keyOf(device);
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        CVideoMonitorBase* target = cell(row, column);
        EXPECT_TRUE(target && static_cast<std::size_t>(output) < outputs.size());
        if (!target)
            return nullptr;
        drop(target, "DecoderOutput", outputsPayload(key, {outputs.at(static_cast<std::size_t>(output)).guid}));
        EXPECT_NE(stateOf(target).areaType, VMAreaDevType::None) << messages().join("\n").toStdString();
        return target;
    }

    /// A roam window over a cell of a wall decoder, decoding a camera.
    CVideoMonitorBase* roamWindow(const std::string& device)
    {
        CVideoMonitorBase* target = boundCell(0, 0, device);
        if (!target)
            return nullptr;
        canvas().OpenWindowAndDecode(client().camera("Gate").id, target->GetVideoMonitorID(), 0, {});
        settle();
        const auto windows = monitors(VideoMonitorType::Roam);
        EXPECT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
        return windows.empty() ? nullptr : windows.front();
    }

    static MonitorStateStruct stateOf(const CVideoMonitorBase* monitor)
    {
        return CVideoMonitorDataMgr::Instance()
            ->GetMonitorState(monitor->GetVideoMonitorID())
            .value_or(MonitorStateStruct{});
    }

    /// Clicks the window, then chooses the action from the monitor's menu.
    void choose(CVideoMonitorBase* monitor, int window, Action type)
    {
        ASSERT_NE(monitor, nullptr);
        QWidget* area = monitor->GetSubArea(window);
        ASSERT_NE(area, nullptr);
        press(area, area->rect().center());
        release(area, area->rect().center());
        Vistrel::CAction* action = monitor->GetMenuMgr()->GetAction(type);
        ASSERT_NE(action, nullptr);
        action->trigger();
        settle();
    }

    std::uint32_t outputNoOf(const CVideoMonitorBase* monitor)
    {
        const MonitorStateStruct state = stateOf(monitor);
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        EXPECT_TRUE(output);
        return output ? static_cast<std::uint32_t>(output->GetOutputNo()) : 0;
    }
};

TEST_F(MenuActions, SoundOpensAndClosesWithALogRecordEach)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    const std::uint32_t output = outputNoOf(monitor);
    clearLog();

    choose(monitor, 0, Action::OpenSound);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.audioOn, 1);
    choose(monitor, 0, Action::OpenSound);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.audioOn, 0);

    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::OpenSound, zelvokorr::LogType::CloseSound));
    EXPECT_EQ(logRecords().front().text, stateOf(monitor).name);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MenuActions, ARefusedSoundSwitchIsReportedAndNotLogged)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    clearLog();
    site().refuse("NET_DVR_MatrixSetDisplayCfg_V41");

    choose(monitor, 0, Action::OpenSound);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operate failed!"));
    EXPECT_GT(lastMessage().size(), QString("Operate failed!").size());
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(MenuActions, FullWindowEnlargesTheChosenWindowAndRestoresIt)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(monitor->GetVideoMonitorID(), DivideModeType::Four));
    settle();
    const std::uint32_t output = outputNoOf(monitor);

    choose(monitor, 1, Action::FullWindow);
    auto display = site().state("Plain").outputs.at(output).display;
    EXPECT_EQ(display.enlarged, 1);
    EXPECT_EQ(display.enlargedWindow, 2);  // the device counts from 1

    // Another window takes the enlargement over; the enlarged one gives it back.
    choose(monitor, 2, Action::FullWindow);
    display = site().state("Plain").outputs.at(output).display;
    EXPECT_EQ(display.enlarged, 1);
    EXPECT_EQ(display.enlargedWindow, 3);
    choose(monitor, 2, Action::FullWindow);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.enlarged, 0);
}

TEST_F(MenuActions, AnAlarmWindowNeedsADecodingChannel)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(monitor->GetVideoMonitorID());
    MonitorStateStruct state = data->GetMonitorState();
    state.windowStates[0] = SubWndState::NoChannel;
    data->SetMonitorState(state);
    settle();

    choose(monitor, 0, Action::SetAlarmWindow);

    EXPECT_EQ(lastMessage(), "Operate failed!No available decoding channels.");
    EXPECT_FALSE(CAlarmWndMgr::Instance()->IsAlarmWnd(monitor->GetVideoMonitorID(), 0));

    state.windowStates[0] = SubWndState::Normal;
    data->SetMonitorState(state);
    settle();
    clearMessages();
    monitor->GetMenuMgr()->GetAction(Action::SetAlarmWindow)->setChecked(false);
    choose(monitor, 0, Action::SetAlarmWindow);
    EXPECT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(monitor->GetVideoMonitorID(), 0));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MenuActions, HidingALogoWritesBackTheWindowsOwnBlockOrNothing)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);

    for (const bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        window->SetSubAreaLogoShown(0, true);
        site().clearJournal();
        if (!readable)
            site().refuse(Ortelink::Command::GetLogoDisplay);

        choose(window, 0, Action::ShowLogo);

        const auto writes = site().calls(Ortelink::Command::SetLogoDisplay);
        ASSERT_EQ(writes.size(), readable ? 1u : 0u);
        EXPECT_EQ(window->IsSubAreaLogoShown(0), !readable);
        if (readable) {
            const auto read = site().calls(Ortelink::Command::GetLogoDisplay);
            ASSERT_FALSE(read.empty());
            EXPECT_EQ(writes[0].at<std::uint8_t>(8), 0);                                  // hidden
            EXPECT_EQ(writes[0].at<std::uint32_t>(4), read.back().at<std::uint32_t>(4));  // the same logo
        }
        site().behave();
    }
}

TEST_F(MenuActions, ClosingTheZoomShowsTheWholePictureAgain)
{
    CVideoMonitorBase* window = roamWindow("OldWall");
    ASSERT_NE(window, nullptr);
    site().clearJournal();

    choose(window, 0, Action::OpenZoom);
    EXPECT_TRUE(window->IsSubAreaZoomed(0));
    EXPECT_THAT(site().calls("NET_DVR_ScreenZoomIn"), IsEmpty());

    choose(window, 0, Action::OpenZoom);
    EXPECT_FALSE(window->IsSubAreaZoomed(0));
    const auto zooms = site().calls("NET_DVR_ScreenZoomIn");
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(8), 1000u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(12), 1000u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(16), 0u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(20), 0u);
}

TEST_F(MenuActions, TessinIsOnlyForRoamWindowsOfAMatrix)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    const std::uint32_t number = stateOf(window).roam.windowNo & 0xFFFF;
    choose(window, 0, Action::EnableTessin);
    EXPECT_FALSE(site().state("NewWall").windows.at(number).display.tessin);
    EXPECT_TRUE(window->IsMovable());
}

TEST_F(MenuActions, StoppingAndResumingDecodingReachesTheDevice)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(monitor->GetVideoMonitorID(), 0, client().camera("Gate").id, -1, {}));
    settle();
    const auto decoding = [&] {
        const auto channels = site().state("Plain").channels;
        return std::any_of(channels.begin(), channels.end(), [](const auto& entry) { return entry.second.decoding; });
    };
    ASSERT_TRUE(decoding());

    choose(monitor, 0, Action::StartDecode);
    EXPECT_FALSE(decoding());
    choose(monitor, 0, Action::StartDecode);
    EXPECT_TRUE(decoding());
    EXPECT_THAT(messages(), IsEmpty());
}
