#pragma once

#include "Medora/PlayTypes.h"

#include <QObject>

namespace Corvina {

/// How a display surface reaches its player.
class CAbstractPlaybackController : public QObject {
    Q_OBJECT

public:
    explicit CAbstractPlaybackController(QObject* parent = nullptr);

    virtual int GetPort() const = 0;
    /// A null function unregisters.
    virtual void RegisterDrawFun(Medora::DrawFun draw, void* user) = 0;
    /// The part of the picture to show, as fractions. Four times -1 shows all of it again.
    virtual bool SetDisplayRegion(float left, float top, float right, float bottom) = 0;
};

}  // namespace Corvina
