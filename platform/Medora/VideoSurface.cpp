#include "Medora/VideoSurface.h"

#include "Fundal/Error.h"
#include "Fundal/Singleton.h"

#include <QEvent>
#include <QPainter>

#include <atomic>

namespace Medora {
namespace {

constexpr QRectF WholePicture(0, 0, 1, 1);

struct Ports {
    std::atomic<int> next = 0;
};

QTransform FromFractions(const QSize& size)
{
    return QTransform::fromScale(size.width(), size.height());
}

}  // namespace

CVideoSurface::CVideoSurface()
    : m_port(Fundal::CSingleton<Ports>::Instance()->next++)
    , m_region(WholePicture)
{
}

CVideoSurface::~CVideoSurface()
{
    Detach();
}

void CVideoSurface::Attach(WId window)
{
    Detach();
    m_pWindow = QWidget::find(window);
    if (m_pWindow)
        m_pWindow->installEventFilter(this);
}

void CVideoSurface::Detach()
{
    if (m_pWindow)
        m_pWindow->removeEventFilter(this);
    Refresh();
    m_pWindow = nullptr;
    m_region = WholePicture;

    const std::scoped_lock lock(m_pictureLock);
    m_picture = {};
}

void CVideoSurface::Refresh()
{
    if (m_pWindow)
        m_pWindow->update();
}

void CVideoSurface::Show(const QImage& picture)
{
    const std::scoped_lock lock(m_pictureLock);
    m_picture = picture;
    QMetaObject::invokeMethod(this, &CVideoSurface::Refresh, Qt::QueuedConnection);
}

QImage CVideoSurface::GetPicture() const
{
    const std::scoped_lock lock(m_pictureLock);
    return m_picture;
}

bool CVideoSurface::SetDisplayRegion(float left, float top, float right, float bottom)
{
    const bool whole = left < 0 && top < 0 && right < 0 && bottom < 0;
    const QRectF region = whole ? WholePicture : QRectF(QPointF(left, top), QPointF(right, bottom));
    if (!region.isValid() || !WholePicture.contains(region))
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);

    m_region = region;
    Refresh();
    return true;
}

void CVideoSurface::SetShapes(std::vector<Sharp> shapes)
{
    m_shapes = std::move(shapes);
    Refresh();
}

void CVideoSurface::RegisterDrawFun(DrawFun draw, void* user)
{
    m_draw = draw;
    m_pDrawUser = user;
    Refresh();
}

bool CVideoSurface::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const QImage picture = GetPicture();
    if (picture.isNull())
        return false;
    Paint(picture);
    return true;
}

void CVideoSurface::Paint(const QImage& picture)
{
    QPainter painter(m_pWindow);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_pWindow->rect(), picture, FromFractions(picture.size()).mapRect(m_region));

    for (const Sharp& shape : m_shapes) {
        painter.setPen(shape.color);
        painter.drawPolygon(FromFractions(m_pWindow->size()).map(shape.points));
    }
    if (m_draw)
        m_draw(m_port, &painter, m_pDrawUser);
}

}  // namespace Medora
