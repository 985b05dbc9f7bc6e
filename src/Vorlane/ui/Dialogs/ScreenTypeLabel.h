#pragma once

#include "Ortelink/Plan.h"

#include <string_view>

namespace Vorlane {

/// The model name of a kind of screen, as it stands on the screen itself; empty for a kind this client does not know.
constexpr std::string_view ScreenTypeLabel(std::uint8_t type)
{
    using Ortelink::ScreenType;
    switch (type) {
    case ScreenType::PNX_K4:
        return "PNX-K4";
    case ScreenType::PNX_K7:
        return "PNX-K7";
    case ScreenType::PNX_T2:
        return "PNX-T2";
    case ScreenType::ZRM:
        return "ZRM";
    case ScreenType::PNX_W5:
        return "PNX-W5";
    default:
        return {};
    }
}

}  // namespace Vorlane
