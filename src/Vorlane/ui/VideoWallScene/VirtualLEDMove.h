#pragma once

#include "Ortelink/Rect.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <cstdint>
#include <optional>

namespace Vorlane {

/// A virtual-LED window's move as its device is to get it. It is taken on the GUI thread, so that the pool task that
/// writes it touches no widget: the page may be resized meanwhile, which draws the wall anew.
struct VirtualLEDMove {
    DevCategoryAndID device;
    std::uint32_t ledNo = 0;
    /// In wall units, as the wall was drawn when the window was let go.
    Ortelink::tagNET_DVR_RECTCFG_EX rect{};

    /// Gives what the device took; none, with the reason in the last error, when the device is gone or refuses.
    /// Touches no widget and no cache that the GUI thread reads.
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> Write() const;
};

}  // namespace Vorlane
