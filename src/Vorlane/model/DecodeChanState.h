#pragma once

#include "Ortelink/DecodeSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorlane {

/// One camera that feeds a decoding channel.
struct DecodeCameraInfo {
    Ortelink::ChannelKind channelType{};
    int channelNo = 0;
    bool decoding = false;
    Ortelink::StreamMode streamMode{};
    std::uint16_t port = 0;
    std::string address;    ///< of the device, or of the server that resolves its name
    std::string devDomain;  ///< that name
    std::string streamID;

    bool operator==(const DecodeCameraInfo&) const = default;
};

/// What is known of one decoding channel. The default is all zero.
struct DecodeChanState {
    std::uint32_t decodeEnable = 0;  ///< as the device reports it: 1 is on
    std::uint32_t loopEnable = 0;    ///< likewise
    Ortelink::DecChanInfo chanInfo{.size = 0};
    Ortelink::LoopDecChanInfo loopInfo{.size = 0};
    bool lightOn = false;
    bool wiperOn = false;
    bool autoPanOn = false;

    bool IsDecChanEnabled() const { return decodeEnable == 1; }
    /// The channel decodes a cycle, which may be paused.
    bool IsLoopDecoding() const { return IsDecChanEnabled() && chanInfo.decodeState == Ortelink::DecodeState::Loop; }
    bool IsLoopDecodeRunning() const { return IsLoopDecoding() && loopEnable == 1; }

    /// The one camera of dynamic decoding, or those of the cycle. A playback has none.
    std::vector<DecodeCameraInfo> GetDecodeCameraInfos() const;
};

}  // namespace Vorlane
