#include "Vorlane/ui/MainFrame/DevicePlacement.h"

#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"

#include <QPoint>

namespace Vorlane {

namespace {

/// What a device's cell measures when the device does not say, as the canvas assumes too.
constexpr std::int64_t DefaultUnitDevSide = 128;

/// Sorts the walls by their origins: y weighs more than x.
constexpr std::int64_t OriginRowWeight = 65536;

std::int64_t OriginKey(const CTVWall& wall)
{
    const QPoint origin = wall.GetWallStartDev();
    return std::int64_t{origin.y()} * OriginRowWeight + origin.x();
}

struct UnitSize {
    std::int64_t width = DefaultUnitDevSide;
    std::int64_t height = DefaultUnitDevSide;
};

UnitSize UnitSizeOf(const DevCategoryAndID& device)
{
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    const auto size = resource ? resource->GetUnitScreenSize() : std::nullopt;
    if (!size || size->width == 0 || size->height == 0)
        return {};
    return {size->width, size->height};
}

}  // namespace

bool CDevicePlacement::CompareWallStart(const CTVWall& a, const CTVWall& b)
{
    return OriginKey(a) > OriginKey(b);
}

int CDevicePlacement::GetWallIDByDevPos(const DevCategoryAndID& device, DevPos pos)
{
    const auto cell = GetCellOfDevPos(device, pos);
    return cell ? cell->wallID : -1;
}

std::optional<WallCell> CDevicePlacement::GetCellOfDevPos(const DevCategoryAndID& device, DevPos pos)
{
    std::vector<Fundal::CRefPtr<CTVWall>> walls = CTVWallMgr::Instance()->GetAllWalls();
    std::ranges::stable_sort(walls, [](const auto& a, const auto& b) { return CompareWallStart(*a, *b); });
    // A wall of large monitors reaches past the next origin of the grid, so the point goes by the walls' own cells.
    const UnitSize unit = UnitSizeOf(device);
    for (const auto& wall : walls) {
        if (wall->GetDeviceID() != DecoderWallDeviceID && !IsScreenControllerDevCategory(device.category))
            continue;
        const QPoint origin = wall->GetWallStartDev();
        const std::int64_t dx = pos.x - origin.x();
        const std::int64_t dy = pos.y - origin.y();
        if (dx < 0 || dy < 0)
            continue;
        const std::int64_t row = dy / unit.height;
        const std::int64_t column = dx / unit.width;
        if (row < wall->GetRow() && column < wall->GetColumn())
            return WallCell{.wallID = wall->GetID(), .row = static_cast<int>(row), .column = static_cast<int>(column)};
    }
    return std::nullopt;
}

bool CDevicePlacement::IsDevPosInWall(const DevCategoryAndID& device, DevPos pos)
{
    return GetCellOfDevPos(device, pos).has_value();
}

bool CDevicePlacement::IsKnown(const DevCategoryAndID& device)
{
    return bool(CResourceMgr::Instance()->GetResource(device));
}

}  // namespace Vorlane
