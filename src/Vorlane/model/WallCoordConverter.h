#pragma once

#include "Ortelink/Rect.h"

#include <QRect>

namespace Vorlane {

struct WallCoordParam {
    int originX = 0;  ///< the wall's top left corner, in device units
    int originY = 0;
    int unitPixelW = 0;  ///< one cell on the canvas
    int unitPixelH = 0;
    int unitDevW = 0;  ///< one cell on the device
    int unitDevH = 0;

    bool operator==(const WallCoordParam&) const = default;
};

/// Converts between the pixels of a wall's canvas and the wall coordinates of its device.
/// While a cell has no size on either side, every conversion gives an empty rectangle.
class CWallCoordConverter {
public:
    /// A window that ends on a cell's border but does not start on one can be cut to the steps in which a device
    /// sizes windows. Its far edge then stays on the border.
    enum class Alignment { Exact, Stepped };

    void SetParam(const WallCoordParam& param);
    WallCoordParam GetParam() const { return m_param; }
    /// Whether parameters have been set.
    bool IsValid() const { return m_bValid; }

    QRect DevRectToWidgetRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect) const;
    QRect DevRectToWidgetRect16(const Ortelink::tagNET_DVR_RECTCFG& rect) const;

    /// Always in steps, of 16 by 16.
    Ortelink::tagNET_DVR_RECTCFG_EX WidgetRectToDevRect(const QRect& rect) const;
    /// For these two the steps are 16 by 4.
    Ortelink::tagNET_DVR_RECTCFG_EX WidgetRectToDevRectAligned(const QRect& rect, Alignment alignment) const;
    Ortelink::tagNET_DVR_RECTCFG WidgetRectToDevRect16(const QRect& rect, Alignment alignment) const;

    Ortelink::tagNET_DVR_RECTCFG_EX GetCellDevRect(int row, int column) const;
    Ortelink::tagNET_DVR_RECTCFG GetCellDevRect16(int row, int column) const;

private:
    bool HasCellSizes() const;
    Ortelink::tagNET_DVR_RECTCFG_EX ToDevice(const QRect& rect, QSize steps) const;

    WallCoordParam m_param;
    bool m_bValid = false;
};

}  // namespace Vorlane
