#pragma once

#include "simulator/SiteDescription.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace Simulator {

/// The band at the top of a camera's picture with its name and clock, in a picture of CameraResolution. It grows with
/// the picture.
inline constexpr int CaptionHeight = 34;

/// What a camera sees at a time: a street with traffic, under its name and a clock. The name decides what the street
/// looks like. Any thread may call this.
QImage renderCamera(const QString& name, const QDateTime& time, QSize size = CameraResolution);

/// One frame of Motion JPEG, which carries its time as the text "Time".
QByteArray encodeFrame(const QImage& picture, const QDateTime& time);

}  // namespace Simulator
