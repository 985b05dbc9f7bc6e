#pragma once

#include "Vorlane/model/TableRows.h"

#include <QMargins>
#include <QSize>

namespace Vorlane {

/// The size of a wall of rows x columns that fits into the page at the wall's aspect. A cell is never smaller than
/// a pixel, however small the page, since the canvas divides by the cell size.
QSize FitWall(QSize page, int rows, int columns, AspectMode mode);
/// Margins that centre a wall of that size in the page; an odd pixel goes to the right and the bottom.
QMargins CentringMargins(QSize page, QSize wall);

}  // namespace Vorlane
