#pragma once

#include <cstdint>
#include <optional>

namespace Tarvex {

/// The kinds of source that a device can decode besides a plain channel of a camera.
struct DecoderAbility {
    /// Asks the device. On failure the reason is left with the device SDK.
    static std::optional<DecoderAbility> GetDecoderAbility(std::int32_t loginID);

    bool streamID = false;
    bool resolveServer = false;  ///< a device that is named by its registration on a resolve server
    bool zeroChannel = false;
    bool signalInputs = false;
};

}  // namespace Tarvex
