#pragma once

#include "Ortelink/Display.h"

#include <cstdint>

/// An output mode of 3840 x 2160 at 30 frames a second.
inline constexpr std::uint32_t UltraHD30 = Ortelink::ResolutionCode(3840, 2160, 30);
