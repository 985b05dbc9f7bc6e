#include "Vorlane/Logical/DisplayDevDataMgr/DisplayChanData.h"

#include "Fundal/Log.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"

#include <algorithm>

namespace Vorlane {

using namespace Ortelink;
using Fundal::Error::InvalidParameter;
using VideoWallForSDK::CVideoWallDecoder;
using VideoWallForSDK::CVideoWallDisplay;

namespace {

/// The channel that a display configuration gives for a window that has none.
constexpr std::uint32_t NoChannel = 0;

bool CheckSubWnd(int subWnd)
{
    if (subWnd < 0 || subWnd >= static_cast<int>(MaxOutputWindows))
        return Fail(InvalidParameter);
    return true;
}

/// The cell shows the division of its output, and which of its windows have a channel. False when its row could not
/// be stored.
bool SaveDivision(CVideoMonitorData& monitor, DivideModeType::Type mode, int windowCount,
                  const std::array<std::uint8_t, MaxOutputWindows>& channels)
{
    MonitorStateStruct state = monitor.GetMonitorState();
    state.normal.division = mode;
    state.windowStates.fill(SubWndState::Unused);
    for (int window = 0; window < std::min(windowCount, static_cast<int>(MaxOutputWindows)); ++window)
        state.windowStates[window] = channels[window] != NoChannel ? SubWndState::Normal : SubWndState::NoChannel;
    // An output is undivided only to unbind it, and whoever unbinds it stores the cell's row. One stored here would
    // keep the binding without its windows if that fails.
    if (mode != DivideModeType::None)
        return monitor.SaveMonitorState(state);
    monitor.SetMonitorState(state);
    return true;
}

}  // namespace

CDisplayChanData::DivideResult CDisplayChanData::DisplayDivide(std::uint32_t output, DivideModeType::Type mode,
                                                               const VideoMonitorID& monitor, IfNotStored ifNotStored)
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(monitor);
    if (!data) {
        SetLastError(InvalidParameter);
        return DivideResult::NoMonitorOrChannel;
    }

    const int windowCount = CVideoWallDisplay::GetWndNumByDivideMode(mode);
    const auto resource = GetResource();
    const DecodeChanAssignment assignment =
        resource ? resource->GetDecodeChansForOutput(output, windowCount) : DecodeChanAssignment{};
    // A window kept a channel that it was to give up, so no division may use it; the device is as it was, but for the
    // windows that it would not have back.
    if (assignment.refused) {
        ShowHeld(*data, output, assignment.left);
        return DivideResult::DeviceFailed;
    }

    const auto& channels = assignment.channels;
    const int channelCount = static_cast<int>(std::ssize(channels) - std::ranges::count(channels, NoChannel));
    if (mode != DivideModeType::None && channelCount == 0) {
        SetLastError(InvalidParameter);
        LOG_DEBUG("CDisplayChanData::DisplayDivide. No available decoding channels.");
        return DivideResult::NoMonitorOrChannel;
    }

    if (!WithLogin(CVideoWallDisplay::SetDisplayDivide, output, windowCount, channels)) {
        // The windows that gave up their channels get them back, so that the device shows what the page still does.
        if (resource)
            ShowHeld(*data, output, resource->PutBackDisplayCfgs(assignment.cleared));
        return DivideResult::DeviceFailed;
    }
    const MonitorStateStruct before = data->GetMonitorState();
    const WindowChannels joinedBefore = m_lastChannels[output];
    WindowChannels& joined = m_lastChannels[output];
    joined = {};
    std::copy_n(channels.begin(), std::min(channels.size(), joined.size()), joined.begin());
    if (SaveDivision(*data, mode, windowCount, joined) || ifNotStored == IfNotStored::Keep)
        return DivideResult::Done;
    TakeBack(*data, output, {before, joinedBefore}, assignment.cleared);
    return DivideResult::NotStored;
}

void CDisplayChanData::TakeBack(CVideoMonitorData& monitor, std::uint32_t output, const Undivided& before,
                                const std::vector<OutputDisplay>& cleared)
{
    // The row still holds the division from before, which the next start would show; so the device and the cell go
    // back to it. The database gave no reason, and the device's own ones from here on are not the operator's.
    const std::vector<std::uint32_t> channels(before.channels.begin(), before.channels.end());
    WithLogin(CVideoWallDisplay::SetDisplayDivide, output,
              CVideoWallDisplay::GetWndNumByDivideMode(before.state.normal.division), channels);
    m_lastChannels[output] = before.channels;
    monitor.SetMonitorState(before.state);
    if (const auto resource = GetResource())
        ShowHeld(monitor, output, resource->PutBackDisplayCfgs(cleared));
}

void CDisplayChanData::ShowHeld(CVideoMonitorData& monitor, std::uint32_t output, const OutputDisplays& left)
{
    // Only the cell's own output is on the page; the others that gave up channels are off the wall.
    const auto held = left.find(output);
    if (held == left.end())
        return;
    const DisplayCfgV41& cfg = held->second;
    m_lastChannels[output] = cfg.decodeChannels;
    const int windowCount = static_cast<int>(cfg.windowCount);
    SaveDivision(monitor, CVideoWallDisplay::GetDivideModeByWndNum(windowCount), windowCount, cfg.decodeChannels);
}

std::optional<DisplayCfgV41> CDisplayChanData::GetDisplayCfg(std::uint32_t output) const
{
    return WithLogin(CVideoWallDisplay::GetDisplayCfg, output);
}

std::optional<std::uint32_t> CDisplayChanData::GetDecChanOfWnd(std::uint32_t output, int subWnd)
{
    return WithLogin([&](LoginID login) { return ReadChannel(login, output, subWnd); });
}

std::optional<DecChanWorkStatus> CDisplayChanData::GetDecChanStatus(std::uint32_t output, int subWnd)
{
    const auto channel = Find(output, subWnd);
    if (!channel)
        return std::nullopt;
    if (channel->GetNumber() == NoChannel)
        return Fail(InvalidParameter);
    return channel->GetStatus();
}

std::optional<DecChanWorkStatus> CDisplayChanData::GetDecChanWorkStatus(std::uint32_t output, int subWnd)
{
    const auto channel = GetDecChanOfWnd(output, subWnd);
    if (!channel)
        return std::nullopt;
    if (*channel == NoChannel || *channel > std::tuple_size_v<decltype(DecoderDevStatus::channels)>)
        return Fail(InvalidParameter);

    const auto device = WithLogin(CVideoWallDecoder::GetDecoderDevStatus);
    if (!device)
        return std::nullopt;
    return DecChanWorkStatus{*channel, device->channels[*channel - 1]};
}

std::optional<bool> CDisplayChanData::IsAudioOpen(std::uint32_t output, int subWnd) const
{
    return WithLogin([&](LoginID login) {
        return CheckSubWnd(subWnd) ? CVideoWallDisplay::IsWndAudioOn(login, output, subWnd) : std::nullopt;
    });
}

bool CDisplayChanData::OpenAudio(std::uint32_t output, int subWnd, bool open) const
{
    return WithLogin(CVideoWallDisplay::SetWndAudio, output, subWnd, open);
}

bool CDisplayChanData::DisplayControl(std::uint32_t output, int subWnd, bool enlarge) const
{
    return WithLogin([&](LoginID login) {
        return CheckSubWnd(subWnd) && CVideoWallDisplay::DisplayControl(login, output, subWnd, enlarge);
    });
}

std::optional<VideoWallForSDK::EnlargeState> CDisplayChanData::GetEnlargeState(std::uint32_t output) const
{
    return WithLogin(CVideoWallDisplay::GetEnlargeState, output);
}

std::optional<DisplayPositionCfg> CDisplayChanData::GetDisplayPosition(std::uint32_t output) const
{
    return WithLogin(CVideoWallDisplay::GetDisplayPosition, output);
}

std::optional<DisplayPositionCfgEx> CDisplayChanData::GetDisplayPositionEx(std::uint32_t output) const
{
    return WithLogin(CVideoWallDisplay::GetDisplayPositionEx, output);
}

std::optional<DisplayPositionCfg>
CDisplayChanData::GetDisplayPositionByIndex(const VideoWallForSDK::OutputIndex& index) const
{
    return WithLogin(CVideoWallDisplay::GetDisplayPositionByIndex, index);
}

bool CDisplayChanData::SetDisplayPosition(std::uint32_t output, const DisplayPositionCfg& position) const
{
    return WithLogin(CVideoWallDisplay::SetDisplayPosition, output, position);
}

bool CDisplayChanData::SetDisplayPositionEx(std::uint32_t output, const DisplayPositionCfgEx& position) const
{
    return WithLogin(CVideoWallDisplay::SetDisplayPositionEx, output, position);
}

bool CDisplayChanData::SetDisplayPositionByIndex(const VideoWallForSDK::OutputIndex& index,
                                                 const DisplayPositionCfg& position) const
{
    return WithLogin(CVideoWallDisplay::SetDisplayPositionByIndex, index, position);
}

std::optional<std::vector<DisplayPositionCfg>> CDisplayChanData::GetAllDisplayPositions() const
{
    return WithLogin(CVideoWallDisplay::GetAllDisplayPositions);
}

std::optional<std::vector<DisplayPositionCfgEx>> CDisplayChanData::GetAllDisplayPositionsEx() const
{
    return WithLogin(CVideoWallDisplay::GetAllDisplayPositionsEx);
}

std::optional<CDecodeChannel> CDisplayChanData::Resolve(LoginID login, std::uint32_t output, int subWnd)
{
    if (!CheckSubWnd(subWnd))
        return std::nullopt;
    auto number = ReadChannel(login, output, subWnd);
    // A refused read has not taken the channel from the window. Once the decoder has carried out an action, the
    // window's state must still be found, or the page would claim the opposite of what the decoder does.
    if (!number)
        number = RecallChannel(output, subWnd);
    return number ? std::optional(Channel(login, *number)) : std::nullopt;
}

std::optional<CDecodeChannel> CDisplayChanData::ResolveForAction(LoginID login, std::uint32_t output, int subWnd)
{
    const auto number = ReadChannel(login, output, subWnd);
    return number ? std::optional(Channel(login, *number)) : std::nullopt;
}

std::optional<std::uint32_t> CDisplayChanData::ReadChannel(LoginID login, std::uint32_t output, int subWnd)
{
    if (!CheckSubWnd(subWnd))
        return std::nullopt;
    const auto cfg = CVideoWallDisplay::GetDisplayCfg(login, output);
    if (!cfg)
        return std::nullopt;
    m_lastChannels[output] = cfg->decodeChannels;
    return cfg->decodeChannels[subWnd];
}

std::optional<std::uint32_t> CDisplayChanData::RecallChannel(std::uint32_t output, int subWnd) const
{
    const auto last = m_lastChannels.find(output);
    if (last == m_lastChannels.end())
        return std::nullopt;
    return last->second[static_cast<std::size_t>(subWnd)];
}

}  // namespace Vorlane
