/*
 * Lets tests speak of cameras, groups and devices by name, and translates the names into the ids,
 * keys and channels that the wall and the simulated site use. Its helpers follow a test's course:
 * bind() ties outputs to cells, ready() discards what that left in the log and messages, and
 * decoded() and its relatives read the result back from the device. Failures inside helpers are
 * recorded as test failures, but a helper cannot end the test that called it.
 */
#pragma once

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Dialogs/SelectCutNum.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "simulator/DeviceState.h"
#include "tests/support/WallFixture.h"
#include "zelvokorr/IGroupManager.h"

#include <QPushButton>

#include <map>
#include <string>
#include <vector>

/// A wall whose cells are bound to outputs of the site's devices, for decoding on it.
class DecodingCanvasTest : public WallTest {
protected:
    // The id that a payload carries. The site's description must have a camera of this name, as
    // the result is dereferenced at once.
    int camera(const std::string& name) { return site().description().findCamera(name)->id; }

    static int groupID(const std::string& name)
    {
        for (const auto& group : Quintar::CPublicClientController::Instance()->GetGroupManager()->GetGroupList()) {
            if (group.name == name)
                return group.id;
        }
        // An unknown name gives NoID and no test failure.
        return zelvokorr::NoID;
    }

    /// Binds the device's output to the cell as the operator does, by dropping it there.
    Vorlane::CVideoMonitorBase* bind(int row, int column, const std::string& device, int output)
    {
        const auto key = keyOf(device);
        const auto channel = Vorlane::CDisplayDevDataMgr::Instance()->GetDecOutputChannel(key, output);
        auto* target = cell(row, column);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. The null return below takes its place.
        EXPECT_TRUE(channel.has_value()) << device << " has no output " << output;
        EXPECT_NE(target, nullptr) << "no cell at " << row << ", " << column;
        if (!channel || !target)
            return nullptr;
        drop(target, "DecoderOutput", outputsPayload(key, {channel->GetOutputGUID()}));
        // The binding is complete once the cell's area type is no longer None. If that does not
        // happen in time, the failure shows the last message, and the cell is returned all the
        // same.
        EXPECT_TRUE(waitUntil([&] { return target->GetAreaDevType() != Vorlane::VMAreaDevType::None; }))
            << device << " output " << output << ": " << lastMessage().toStdString();
        return target;
    }

    static Vorlane::MonitorStateStruct stateOf(const Vorlane::CVideoMonitorBase* monitor)
    {
        // A monitor without a state yields a default one, so its name comes out empty.
        return Vorlane::CVideoMonitorDataMgr::Instance()
            ->GetMonitorState(monitor->GetVideoMonitorID())
            .value_or(Vorlane::MonitorStateStruct{});
    }

    /// The camera channel that each decoding channel of the device shows, by the channel.
    std::map<Simulator::ChannelKey, std::uint32_t> decoded(const std::string& device)
    {
        std::map<Simulator::ChannelKey, std::uint32_t> shown;
        for (const auto& [key, channel] : site().state(device).channels) {
            // Cycling channels are left out, so a device that only cycles looks here as if it
            // decoded nothing.
            if (channel.decoding && !channel.cycling)
                shown[key] = channel.source.stream.byAddress.device.channel;
        }
        return shown;
    }

    /// The camera channels that the device shows, in the order of its channels.
    std::vector<std::uint32_t> decodedCameraChannels(const std::string& device)
    {
        // The map is sorted by decoding channel. A camera shown on two channels appears twice.
        std::vector<std::uint32_t> channels;
        for (const auto& [key, channel] : decoded(device))
            channels.push_back(channel);
        return channels;
    }

    // The channel on the camera's device, unlike camera(), which gives its id: payloads name the
    // id, while the device's state shows the channel.
    std::uint32_t cameraChannel(const std::string& name) { return site().description().findCamera(name)->channel; }

    static testing::AssertionResult lastMessageStartsWith(const QString& prefix)
    {
        const QString last = lastMessage();
        if (last.startsWith(prefix))
            return testing::AssertionSuccess();
        // Puts the actual message into the failure, which a bare EXPECT_TRUE would not show.
        return testing::AssertionFailure() << "the last message is \"" << last.toStdString() << "\"";
    }

    /// Clicks the cell and the division in the tool bar's picker.
    void chooseDivision(Vorlane::DivideModeType::Type mode, int row = 0, int column = 0)
    {
        // Window 0 exists in a cell however it is divided, so the click selects the cell in every
        // case.
        QWidget* area = cell(row, column)->GetSubArea(0);
        click(area, area->rect().center());
        auto* more = mainFrame().findChild<QPushButton*>("m_pBtnCutMore");
        ASSERT_TRUE(more && more->isEnabled());
        // Pressed only while the picker is hidden, so a picker left open from an earlier choice is
        // used as it stands.
        if (!mainFrame().findChild<Vorlane::CSelectCutNum*>("m_pSelectCutNum")->isVisible())
            more->click();
        // The picker's buttons are named by their number of windows, so a mode of four windows
        // looks for "m_pBtnCut4".
        const int count = Vorlane::VideoWallForSDK::CVideoWallDisplay::GetWndNumByDivideMode(mode);
        auto* button = mainFrame().findChild<QPushButton*>(QString("m_pBtnCut%1").arg(count));
        ASSERT_NE(button, nullptr) << count << " windows are not offered";
        button->click();
        settle();
    }

    /// Starts afresh on the log and the messages, after the wall was set up.
    void ready()
    {
        // Settling comes first: work still pending from the set-up would otherwise write to the
        // journal, log or messages after they were cleared.
        settle();
        site().clearJournal();
        clearLog();
        clearMessages();
    }
};
