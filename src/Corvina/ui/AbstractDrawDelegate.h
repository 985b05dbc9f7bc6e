#pragma once

#include "Medora/PlayTypes.h"

#include <QObject>
#include <QVector>

class QPainter;

namespace Corvina {

class CBasePlayDisplayWnd;

/// Draws over a play window's picture through its player's draw callback. A display surface holds its delegates and
/// registers them with its player.
class CAbstractDrawDelegate : public QObject {
    Q_OBJECT

public:
    enum DelegateType { DigitalZoom = 1 };

    explicit CAbstractDrawDelegate(QObject* parent = nullptr);

    virtual int GetType() const = 0;
    /// Whether drawing began on that surface.
    virtual bool StartDraw(CBasePlayDisplayWnd* displayWnd) = 0;
    virtual void StopDraw() = 0;
    virtual bool IsDrawing() const = 0;
    virtual void Show() = 0;
    virtual void Reset() = 0;
    /// Called by the player, on whatever thread it draws.
    virtual void Draw(int port, QPainter* painter) = 0;

    /// The player's draw callback: the user value is the delegate, and a null one draws nothing.
    static void DrawCallback(int port, QPainter* painter, void* user);

signals:
    void SignalDrawDigitalZoom(QVector<Medora::Sharp> sharps);
    // Emitted by a digital-zoom delegate.
    /// The part of the picture chosen, as fractions; four times -1 shows all of it.
    void SignalDigitalZoomRegion(float left, float top, float right, float bottom);
    void SignalDigitalZoomChanged(bool bOpened);
};

}  // namespace Corvina

Q_DECLARE_METATYPE(QVector<Medora::Sharp>)
