#pragma once

#include "Ortelink/Display.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Rect.h"
#include "Ortelink/Window.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Vorlane {

class CTVWall;

/// A point of a device's wall coordinates.
struct DevPos {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// The cell of a wall on which a device point lies.
struct WallCell {
    int wallID = 0;
    int row = 0;
    int column = 0;

    bool operator==(const WallCell&) const = default;
};

/// Where the windows, outputs and LEDs that a device reports lie among the walls. Each wall has its origin on a grid
/// of 19200 device units, and reaches from it as far as its cells do; a device's unit screen is a cell.
class CDevicePlacement {
public:
    /// The walls, the one with the furthest origin first.
    static bool CompareWallStart(const CTVWall& a, const CTVWall& b);
    /// The wall whose cells on the device hold the point; where walls overlap, the one with the furthest origin. -1
    /// for none. A wall of a screen controller counts only for a screen controller.
    static int GetWallIDByDevPos(const DevCategoryAndID& device, DevPos pos);
    /// The point's cell on the wall that holds it.
    static std::optional<WallCell> GetCellOfDevPos(const DevCategoryAndID& device, DevPos pos);
    static bool IsDevPosInWall(const DevCategoryAndID& device, DevPos pos);

    /// Takes from the list the items that lie in no wall, and gives their numbers. A device of which nothing is known
    /// keeps all of its items: without its screen size nobody can tell where they lie.
    template <class Items>
    static std::vector<std::uint32_t> TakeOutsideWalls(const DevCategoryAndID& device, Items& items);

    // Where each kind of item lies, and the number by which the device closes or unbinds it.
    static DevPos PosOf(const Ortelink::WallWindowParam& window) { return {window.rect.x, window.rect.y}; }
    static DevPos PosOf(const Ortelink::WallWindowCfg& window) { return {window.rect.x, window.rect.y}; }
    static DevPos PosOf(const Ortelink::DisplayPositionCfgEx& output) { return {output.rect.x, output.rect.y}; }
    static DevPos PosOf(const Ortelink::DisplayPositionCfg& output) { return {output.rect.x, output.rect.y}; }
    static DevPos PosOf(const std::pair<const std::uint32_t, Ortelink::BaseMapWndCfg>& window)
    {
        return {window.second.rect.x, window.second.rect.y};
    }
    static DevPos PosOf(const std::pair<const std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX>& led)
    {
        return {led.second.x, led.second.y};
    }
    static std::uint32_t NumberOf(const Ortelink::WallWindowParam& window) { return window.windowNo; }
    static std::uint32_t NumberOf(const Ortelink::WallWindowCfg& window) { return window.windowNo; }
    static std::uint32_t NumberOf(const Ortelink::DisplayPositionCfgEx& output) { return output.outputNo; }
    static std::uint32_t NumberOf(const Ortelink::DisplayPositionCfg& output) { return output.outputNo; }
    template <class Cfg>
    static std::uint32_t NumberOf(const std::pair<const std::uint32_t, Cfg>& item)
    {
        return item.first;
    }

private:
    static bool IsKnown(const DevCategoryAndID& device);
};

template <class Items>
std::vector<std::uint32_t> CDevicePlacement::TakeOutsideWalls(const DevCategoryAndID& device, Items& items)
{
    std::vector<std::uint32_t> taken;
    if (!IsKnown(device))
        return taken;
    std::erase_if(items, [&](const auto& item) {
        if (IsDevPosInWall(device, PosOf(item)))
            return false;
        taken.push_back(NumberOf(item));
        return true;
    });
    return taken;
}

}  // namespace Vorlane
