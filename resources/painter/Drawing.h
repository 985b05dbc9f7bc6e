#pragma once

#include "PictureTable.h"

#include <QFont>
#include <QImage>

constexpr int SpinnerSteps = 9;

/// Throws std::runtime_error for a glyph or shape that does not exist.
QImage draw(const Picture& picture, const QFont& iconFont);
