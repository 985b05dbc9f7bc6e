#pragma once

#include "Ortelink/Rect.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/WallCoordConverter.h"

#include <QSize>

#include <optional>
#include <vector>

namespace Vorlane {

/// Cuts of device rectangles, and the sizes and conversions of a wall's cells.
class CWallDeviceGeometry {
public:
    /// Row by row. The last column and row take what the division leaves over. Fails with {0, 3} for no rows or
    /// columns.
    template <class Rect>
    static std::optional<std::vector<Rect>> Split(const Rect& rect, int rows, int cols);

    /// A quarter of the wall's cell on the canvas.
    static std::optional<QSize> GetMinWindowSize(int wallID);
    /// With the device's size of a cell, 128 by 128 when it reports none. A screen controller's wall starts at 0.
    static std::optional<CWallCoordConverter> SetupConverter(const DevCategoryAndID& device, int wallID);
    static std::optional<CWallCoordConverter> SetupConverterWithCellSize(int cellW, int cellH, int wallID);
};

extern template std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG>>
CWallDeviceGeometry::Split(const Ortelink::tagNET_DVR_RECTCFG&, int, int);
extern template std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG_EX>>
CWallDeviceGeometry::Split(const Ortelink::tagNET_DVR_RECTCFG_EX&, int, int);

}  // namespace Vorlane
