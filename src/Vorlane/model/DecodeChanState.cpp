/*
 * Turns a decoding channel's state into a list of the cameras it takes its pictures from. Dynamic
 * decoding gives at most one camera and loop decoding one for each enabled entry with a known
 * stream mode; other states give an empty list.
 */
#include "Vorlane/model/DecodeChanState.h"

#include "Fundal/StringUtil.h"

#include <limits>

namespace Vorlane {

namespace {

using Fundal::StringUtil::FieldText;
using Ortelink::StreamMode;

/// The short channel number may be left 0, and then the wide one holds, up to `maxWideChannel`.
DecodeCameraInfo CameraOf(const Ortelink::SourceDevice& device, std::uint32_t maxWideChannel)
{
    // With a short number of 0 and a wide one of 300, the result is 300 under a limit of the
    // largest int, but 0 under a limit of 255. A short number of 5 wins over any wide one.
    const bool wide = device.shortChannel == 0 && device.channel <= maxWideChannel;
    return {.channelType = device.channelKind,
            .channelNo = wide ? static_cast<int>(device.channel) : device.shortChannel,
            .streamMode = StreamMode::ByAddress,
            .port = device.port,
            .address = FieldText(device.address),
            .streamID = FieldText(device.streamID)};
}

DecodeCameraInfo CameraOf(const Ortelink::SourceByName& source)
{
    return {.channelType = source.channelKind,
            .channelNo = static_cast<int>(source.channel),
            .streamMode = StreamMode::ByName,
            .port = source.serverPort,
            .address = FieldText(source.serverAddress),
            .devDomain = FieldText(source.deviceName),
            .streamID = FieldText(source.streamID)};
}

}  // namespace

std::vector<DecodeCameraInfo> DecodeChanState::GetDecodeCameraInfos() const
{
    std::vector<DecodeCameraInfo> cameras;
    const auto add = [&cameras](const auto& block, std::uint32_t maxWideChannel, bool decoding) {
        if (block.mode == StreamMode::ByAddress)
            cameras.push_back(CameraOf(block.stream.byAddress.device, maxWideChannel));
        else if (block.mode == StreamMode::ByName)
            cameras.push_back(CameraOf(block.stream.byName));
        else
            return;
        // Other modes have returned by now, so the last camera is the one just added.
        cameras.back().decoding = decoding;
    };

    if (chanInfo.decodeState == Ortelink::DecodeState::Dynamic) {
        // This limit keeps the conversion of the wide number to int from overflowing.
        add(chanInfo, std::numeric_limits<int>::max(), IsDecChanEnabled());
    } else if (chanInfo.decodeState == Ortelink::DecodeState::Loop) {
        for (const Ortelink::LoopEntry& entry : loopInfo.entries) {
            // The decoding flag tells whether the loop as a whole runs, so its cameras all get the
            // same value.
            if (entry.enabled == 1)
                add(entry, std::numeric_limits<std::uint8_t>::max(), IsLoopDecodeRunning());
        }
    }
    return cameras;
}

}  // namespace Vorlane
