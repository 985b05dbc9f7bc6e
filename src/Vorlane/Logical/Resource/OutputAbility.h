#pragma once

#include "zelvokorr/Device.h"

#include <cstdint>
#include <vector>

namespace Vorlane {

using zelvokorr::Device::OutputType;

/// The joined screens that a device can form. They are numbered consecutively.
struct BigScreenAbility {
    std::uint32_t count = 0;
    std::uint32_t first = 0;
    std::uint32_t value3 = 0;
    std::uint32_t value4 = 0;
};

class COutputAbility {
public:
    BigScreenAbility GetBigScreens() const;
};

}  // namespace Vorlane
