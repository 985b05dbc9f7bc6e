#pragma once

#include <QColor>
#include <QPolygonF>

#include <cstdint>
#include <ctime>
#include <string>

class QPainter;

namespace Medora {

/// Draws over a player's picture, in the coordinates of its window. It is called on the GUI thread.
using DrawFun = void (*)(int port, QPainter* painter, void* user);

/// An outline shown over the picture. Its points are fractions of the window's width and height.
struct Sharp {
    QPolygonF points;
    QColor color = Qt::red;
};

/// A view into a panoramic picture: its centre, as fractions of the picture, and its magnification.
struct TransformParam {
    float x = 0.5F;
    float y = 0.5F;
    float zoom = 1;
};

/// Whose pictures are saved, and where.
struct CaptureParam {
    std::int32_t cameraID = 0;
    std::string cameraName;
    std::string folder;
};
using SnapshotParam = CaptureParam;
using ClipParam = CaptureParam;

struct PictureFileInfo {
    std::int32_t cameraID = 0;
    std::string cameraName;
    std::string path;
    std::time_t captureTime = -1;
    std::int64_t bytes = 0;
};

struct VideoFileInfo {
    std::int32_t cameraID = 0;
    std::string cameraName;
    std::string path;
    std::time_t beginTime = -1;
    std::time_t endTime = -1;
    std::int64_t bytes = 0;
};

}  // namespace Medora
