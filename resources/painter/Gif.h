#pragma once

#include <QImage>

#include <vector>

/// An endless animation of frames drawn in one colour. GIF has no partial transparency, so what is partly transparent
/// is blended with the background that the animation will be shown on.
QByteArray encodeGif(const std::vector<QImage>& frames, const QColor& colour, const QColor& background);
