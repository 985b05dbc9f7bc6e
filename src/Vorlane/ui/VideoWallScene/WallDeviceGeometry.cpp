/*
 * Cuts device rectangles into cells and sets up converters between a wall's canvas pixels and
 * device units. Nothing is kept between calls: walls and devices are looked up each time, and one
 * that is not found gives an empty result with InvalidParameter as the error. The two converter
 * functions differ in where the cell size and the origin come from and share MakeConverter for the
 * rest.
 */
#include "Vorlane/ui/VideoWallScene/WallDeviceGeometry.h"

#include "Fundal/Error.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/TVWallMgr.h"

#include <QPoint>

namespace Vorlane {

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;

namespace {

/// What a device uses when it does not say how large a cell of its wall is.
constexpr int DefaultUnitDevSide = 128;

/// The minimum window is this part of a cell in each direction.
constexpr int MinWindowDivisor = 4;

// Reads the cell's pixel size from the wall at the time of the call. The converter gets plain
// numbers, so it does not follow a later change of the wall; make a new one then.
std::optional<CWallCoordConverter> MakeConverter(const CTVWall& wall, QPoint origin, int cellW, int cellH)
{
    CWallCoordConverter converter;
    converter.SetParam({.originX = origin.x(),
                        .originY = origin.y(),
                        .unitPixelW = wall.GetUnitWidth(),
                        .unitPixelH = wall.GetUnitHeight(),
                        .unitDevW = cellW,
                        .unitDevH = cellH});
    return converter;
}

}  // namespace

template <class Rect>
std::optional<std::vector<Rect>> CWallDeviceGeometry::Split(const Rect& rect, int rows, int cols)
{
    if (rows < 1 || cols < 1)
        return Fail(InvalidParameter);

    using Length = decltype(rect.width);
    // Rounds down. A width below the number of columns gives cells of width 0 and leaves all of it
    // to the last one: 3 over 4 columns becomes 0, 0, 0 and 3.
    const auto cellW = static_cast<Length>(rect.width / static_cast<unsigned>(cols));
    const auto cellH = static_cast<Length>(rect.height / static_cast<unsigned>(rows));
    // Taken by subtraction, so that the cells add up to the whole rectangle without a gap: 1000
    // over 3 columns is 333, 333 and 334.
    const auto lastW = static_cast<Length>(rect.width - cellW * (cols - 1));
    const auto lastH = static_cast<Length>(rect.height - cellH * (rows - 1));

    std::vector<Rect> cells;
    // Each count is widened before the product, which could overflow an int.
    cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < cols; ++column) {
            // Starts from a copy, so that fields other than position and size carry over into each
            // cell.
            Rect cell = rect;
            cell.x = static_cast<Length>(rect.x + column * cellW);
            cell.y = static_cast<Length>(rect.y + row * cellH);
            cell.width = column == cols - 1 ? lastW : cellW;
            cell.height = row == rows - 1 ? lastH : cellH;
            cells.push_back(cell);
        }
    }
    return cells;
}

// The template's body is in this file, so another rectangle type needs an instantiation here and
// its extern line in the header.
template std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG>>
CWallDeviceGeometry::Split(const Ortelink::tagNET_DVR_RECTCFG&, int, int);
template std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG_EX>>
CWallDeviceGeometry::Split(const Ortelink::tagNET_DVR_RECTCFG_EX&, int, int);

std::optional<QSize> CWallDeviceGeometry::GetMinWindowSize(int wallID)
{
    const auto wall = CTVWallMgr::Instance()->GetWall(wallID);
    if (!wall)
        return Fail(InvalidParameter);
    // In canvas pixels, rounded down: a cell of 224 by 126 gives 56 by 31.
    return QSize(wall->GetUnitWidth() / MinWindowDivisor, wall->GetUnitHeight() / MinWindowDivisor);
}

std::optional<CWallCoordConverter> CWallDeviceGeometry::SetupConverter(const DevCategoryAndID& device, int wallID)
{
    const auto wall = CTVWallMgr::Instance()->GetWall(wallID);
    if (!wall)
        return Fail(InvalidParameter);
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    if (!resource)
        return Fail(InvalidParameter);

    // A device without a size is no failure, unlike a device that is not found.
    const auto size = resource->GetUnitScreenSize();
    const int cellW = size ? static_cast<int>(size->width) : DefaultUnitDevSide;
    const int cellH = size ? static_cast<int>(size->height) : DefaultUnitDevSide;
    // A screen controller has a wall of its own, which starts at its origin.
    const QPoint origin = device.category == DeviceCategory::ScreenController ? QPoint() : wall->GetWallStartDev();
    return MakeConverter(*wall, origin, cellW, cellH);
}

// Uses the wall's own device origin whatever the device is. For a screen controller, whose origin
// is 0, SetupConverter is the one to call.
std::optional<CWallCoordConverter> CWallDeviceGeometry::SetupConverterWithCellSize(int cellW, int cellH, int wallID)
{
    const auto wall = CTVWallMgr::Instance()->GetWall(wallID);
    if (!wall)
        return Fail(InvalidParameter);
    return MakeConverter(*wall, wall->GetWallStartDev(), cellW, cellH);
}

}  // namespace Vorlane
