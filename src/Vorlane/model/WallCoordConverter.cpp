/*
 * Scales rectangles between canvas pixels and device wall units, one direction at a time. An Axis
 * turns a start and a length into a Span, and MakeRect joins the spans across and down into the
 * rectangle type wanted. Conversions towards the device all meet in ToDevice and differ in the
 * steps they hand it; the 16-bit forms wrap the 32-bit ones. Conversions that divide by a cell
 * size check HasCellSizes first.
 */
#include "Vorlane/model/WallCoordConverter.h"

#include <cstdint>

namespace Vorlane {

using Ortelink::tagNET_DVR_RECTCFG;
using Ortelink::tagNET_DVR_RECTCFG_EX;

namespace {

constexpr QSize NoSteps{1, 1};
constexpr QSize FineSteps{16, 4};
constexpr QSize CoarseSteps{16, 16};

struct Span {
    std::int64_t start;
    std::int64_t length;
};

/// The conversion in one direction of the wall, across or down.
struct Axis {
    std::int64_t origin;
    std::int64_t cellPixels;
    std::int64_t cellUnits;

    Span ToPixels(std::int32_t start, std::int32_t length) const
    {
        // The differences and products are 64 bits wide, so 32-bit device values cannot overflow
        // before the division.
        return {(start - origin) * cellPixels / cellUnits, length * cellPixels / cellUnits};
    }

    Span ToUnits(std::int64_t start, std::int64_t length, int step) const
    {
        // Both edges are converted and the length is their difference, so without a cut two
        // windows that meet at a pixel also meet in device units, whatever the rounding.
        const std::int64_t end = start + length;
        const std::int64_t endUnits = end * cellUnits / cellPixels;
        std::int64_t units = endUnits - start * cellUnits / cellPixels;
        // With cells of 300 pixels and 1920 units, start 101 and length 199 end on the border at
        // 1920. The start gives 646 and the length 1274; in steps of 16 that is cut to 1264, and
        // the start moves to 656.
        if (start % cellPixels != 0 && end % cellPixels == 0)
            units -= units % step;
        return {origin + endUnits - units, units};
    }

    Span Cell(int index) const { return {origin + index * cellUnits, cellUnits}; }
};

Axis Across(const WallCoordParam& param)
{
    return {param.originX, param.unitPixelW, param.unitDevW};
}

Axis Down(const WallCoordParam& param)
{
    return {param.originY, param.unitPixelH, param.unitDevH};
}

/// Whatever numbers a device sends, the edges of a QRect must not overflow.
Span Bounded(Span pixels)
{
    // Start and length each stay within 16777216 either way, so their sum fits an int.
    constexpr std::int64_t Limit = 1 << 24;
    return {qBound(-Limit, pixels.start, Limit), qBound(-Limit, pixels.length, Limit)};
}

template <class Rect, class Field>
Rect MakeRect(Span across, Span down)
{
    return {static_cast<Field>(across.start), static_cast<Field>(down.start), static_cast<Field>(across.length),
            static_cast<Field>(down.length)};
}

/// The fields of a device rectangle are unsigned: one that starts left of or above the wall was written as the two's
/// complement of its edge, which this reads back.
std::int32_t Signed(std::uint32_t field)
{
    return static_cast<std::int32_t>(field);
}

tagNET_DVR_RECTCFG LowWords(const tagNET_DVR_RECTCFG_EX& rect)
{
    return MakeRect<tagNET_DVR_RECTCFG, std::uint16_t>({rect.x, rect.width}, {rect.y, rect.height});
}

}  // namespace

void CWallCoordConverter::SetParam(const WallCoordParam& param)
{
    m_param = param;
    m_bValid = true;
}

QRect CWallCoordConverter::DevRectToWidgetRect(const tagNET_DVR_RECTCFG_EX& rect) const
{
    if (!HasCellSizes())
        return {};
    return MakeRect<QRect, int>(Bounded(Across(m_param).ToPixels(Signed(rect.x), Signed(rect.width))),
                                Bounded(Down(m_param).ToPixels(Signed(rect.y), Signed(rect.height))));
}

QRect CWallCoordConverter::DevRectToWidgetRect16(const tagNET_DVR_RECTCFG& rect) const
{
    return DevRectToWidgetRect({rect.x, rect.y, rect.width, rect.height});
}

tagNET_DVR_RECTCFG_EX CWallCoordConverter::WidgetRectToDevRect(const QRect& rect) const
{
    return ToDevice(rect, CoarseSteps);
}

tagNET_DVR_RECTCFG_EX CWallCoordConverter::WidgetRectToDevRectAligned(const QRect& rect, Alignment alignment) const
{
    return ToDevice(rect, alignment == Alignment::Stepped ? FineSteps : NoSteps);
}

tagNET_DVR_RECTCFG CWallCoordConverter::WidgetRectToDevRect16(const QRect& rect, Alignment alignment) const
{
    return LowWords(WidgetRectToDevRectAligned(rect, alignment));
}

tagNET_DVR_RECTCFG_EX CWallCoordConverter::GetCellDevRect(int row, int column) const
{
    // Rows count down and columns across, from 0. With the origin at 0 and cells of 1920 by 1080
    // units, row 1, column 2 starts at 3840, 1080.
    return MakeRect<tagNET_DVR_RECTCFG_EX, std::uint32_t>(Across(m_param).Cell(column), Down(m_param).Cell(row));
}

tagNET_DVR_RECTCFG CWallCoordConverter::GetCellDevRect16(int row, int column) const
{
    return LowWords(GetCellDevRect(row, column));
}

bool CWallCoordConverter::HasCellSizes() const
{
    return m_param.unitPixelW > 0 && m_param.unitPixelH > 0 && m_param.unitDevW > 0 && m_param.unitDevH > 0;
}

tagNET_DVR_RECTCFG_EX CWallCoordConverter::ToDevice(const QRect& rect, QSize steps) const
{
    if (!HasCellSizes())
        return {};
    return MakeRect<tagNET_DVR_RECTCFG_EX, std::uint32_t>(
        Across(m_param).ToUnits(rect.left(), rect.width(), steps.width()),
        Down(m_param).ToUnits(rect.top(), rect.height(), steps.height()));
}

}  // namespace Vorlane
