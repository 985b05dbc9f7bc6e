#pragma once

#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

#include <cstdint>

namespace Vorlane {

class CDisplayDevData;

/// Takes a decoder output off its device's wall.
class COutputPosition {
public:
    /// A matrix addresses the output by its index, other devices by its number; a device without a resource is left
    /// alone. False when the device refused, and the reason is in the last error.
    static bool Clear(CDisplayDevData& device, std::uint32_t outputNo, const VideoWallForSDK::OutputIndex& matrixIndex);
};

}  // namespace Vorlane
