#include "Vorlane/ui/VideoWallScene/WallGeometry.h"

#include <algorithm>

namespace Vorlane {

namespace {

QSize Aspect(AspectMode mode)
{
    switch (mode) {
    case AspectMode::FourToThree:
        return {4, 3};
    case AspectMode::SixteenToNine:
        return {16, 9};
    case AspectMode::FullScreen:
        break;
    }
    // Modes the wall does not name get square cells.
    return {1, 1};
}

}  // namespace

QSize FitWall(QSize page, int rows, int columns, AspectMode mode)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (mode == AspectMode::FullScreen) {
        const int cellWidth = std::max(page.width() / columns, 1);
        const int cellHeight = std::max(page.height() / rows, 1);
        return {cellWidth * columns, cellHeight * rows};
    }
    const QSize aspect = Aspect(mode);
    const int unitWidth = page.width() / (aspect.width() * columns);
    const int unitHeight = page.height() / (aspect.height() * rows);
    const int unit = std::max(std::min(unitWidth, unitHeight), 1);
    return {unit * aspect.width() * columns, unit * aspect.height() * rows};
}

QMargins CentringMargins(QSize page, QSize wall)
{
    // A wall larger than the page, which only a page smaller than a pixel per cell gives, is not centred.
    const int spareWidth = std::max(page.width() - wall.width(), 0);
    const int spareHeight = std::max(page.height() - wall.height(), 0);
    return {spareWidth / 2, spareHeight / 2, spareWidth - spareWidth / 2, spareHeight - spareHeight / 2};
}

}  // namespace Vorlane
