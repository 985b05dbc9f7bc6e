#pragma once

#include "Ortelink/Display.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DecodingPart.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vorlane {

class CVideoMonitorData;
struct OutputDisplay;

/// The outputs of a decoder. The decoding operations take an output's number and a window's index, from 0.
class CDisplayChanData final : public CNumberedChannelPart<std::uint32_t, int> {
public:
    enum class DivideResult { Done, NoMonitorOrChannel, DeviceFailed, NotStored };
    /// What becomes of a division whose row the database refuses.
    enum class IfNotStored { Keep, TakeBack };

    /// Gives the windows what decoding channels there are, and saves the monitor's new state.
    DivideResult DisplayDivide(std::uint32_t output, DivideModeType::Type mode, const VideoMonitorID& monitor,
                               IfNotStored ifNotStored = IfNotStored::Keep);
    std::optional<Ortelink::DisplayCfgV41> GetDisplayCfg(std::uint32_t output) const;
    /// Read from the device each time. 0 when no channel is joined to the window.
    std::optional<std::uint32_t> GetDecChanOfWnd(std::uint32_t output, int subWnd);

    std::optional<DecChanWorkStatus> GetDecChanStatus(std::uint32_t output, int subWnd);
    /// The same, taken from the status of the whole decoder.
    std::optional<DecChanWorkStatus> GetDecChanWorkStatus(std::uint32_t output, int subWnd);

    std::optional<bool> IsAudioOpen(std::uint32_t output, int subWnd) const;
    bool OpenAudio(std::uint32_t output, int subWnd, bool open) const;
    /// Lets one window fill the output, or restores the division.
    bool DisplayControl(std::uint32_t output, int subWnd, bool enlarge) const;
    std::optional<VideoWallForSDK::EnlargeState> GetEnlargeState(std::uint32_t output) const;

    // Where the outputs stand on the device's wall. An index is the four bytes of an output's number.
    std::optional<Ortelink::DisplayPositionCfg> GetDisplayPosition(std::uint32_t output) const;
    std::optional<Ortelink::DisplayPositionCfgEx> GetDisplayPositionEx(std::uint32_t output) const;
    std::optional<Ortelink::DisplayPositionCfg>
    GetDisplayPositionByIndex(const VideoWallForSDK::OutputIndex& index) const;
    bool SetDisplayPosition(std::uint32_t output, const Ortelink::DisplayPositionCfg& position) const;
    bool SetDisplayPositionEx(std::uint32_t output, const Ortelink::DisplayPositionCfgEx& position) const;
    bool SetDisplayPositionByIndex(const VideoWallForSDK::OutputIndex& index,
                                   const Ortelink::DisplayPositionCfg& position) const;
    std::optional<std::vector<Ortelink::DisplayPositionCfg>> GetAllDisplayPositions() const;
    std::optional<std::vector<Ortelink::DisplayPositionCfgEx>> GetAllDisplayPositionsEx() const;

private:
    using WindowChannels = decltype(Ortelink::DisplayCfgV41::decodeChannels);
    /// An output's division before the last one, as the cell and the device had it.
    struct Undivided {
        MonitorStateStruct state;
        WindowChannels channels;
    };

    /// When the device refuses to read the output's configuration, the channel it gave last.
    std::optional<CDecodeChannel> Resolve(Ortelink::LoginID login, std::uint32_t output, int subWnd) override;
    /// Only what the device says now.
    std::optional<CDecodeChannel> ResolveForAction(Ortelink::LoginID login, std::uint32_t output, int subWnd) override;
    std::optional<std::uint32_t> ReadChannel(Ortelink::LoginID login, std::uint32_t output, int subWnd);
    std::optional<std::uint32_t> RecallChannel(std::uint32_t output, int subWnd) const;
    /// Gives the output and the windows that the division cleared what they had before it.
    void TakeBack(CVideoMonitorData& monitor, std::uint32_t output, const Undivided& before,
                  const std::vector<OutputDisplay>& cleared);
    /// After a refused division, the monitor shows what its output holds where the device would not have it back.
    void ShowHeld(CVideoMonitorData& monitor, std::uint32_t output,
                  const std::map<std::uint32_t, Ortelink::DisplayCfgV41>& left);

    /// The channel of each window of an output, as the device last said or as the last division set it. It tells
    /// what a window shows, never where an action goes.
    std::map<std::uint32_t, WindowChannels> m_lastChannels;
};

}  // namespace Vorlane
