#pragma once

#include "Medora/PlayTypes.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <mutex>
#include <vector>

namespace Medora {

/// Paints a player's newest picture in place of the widget behind a window handle. It belongs to the GUI thread.
class CVideoSurface : public QObject {
public:
    CVideoSurface();
    ~CVideoSurface() override;

    /// A number that no other surface has.
    int GetPort() const { return m_port; }

    void Attach(WId window);
    /// The widget looks like itself again.
    void Detach();
    void Refresh();

    /// Any thread may call these two.
    void Show(const QImage& picture);
    QImage GetPicture() const;

    /// The part of the picture that fills the window, as fractions. Four negative values mean all of it.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    void SetShapes(std::vector<Sharp> shapes);
    void RegisterDrawFun(DrawFun draw, void* user);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(const QImage& picture);

    const int m_port;
    QPointer<QWidget> m_pWindow;
    QRectF m_region;
    std::vector<Sharp> m_shapes;
    DrawFun m_draw = nullptr;
    void* m_pDrawUser = nullptr;
    mutable std::mutex m_pictureLock;
    QImage m_picture;
};

}  // namespace Medora
