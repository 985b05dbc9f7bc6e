#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"

#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"

#include <QMouseEvent>

namespace Vorlane {

CFloatingMonitor::CFloatingMonitor(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    setMouseTracking(true);
}

void CFloatingMonitor::RestoreGeometry()
{
    setGeometry(m_savedGeometry);
}

void CFloatingMonitor::MoveBy(const QPoint& offset)
{
    if (!offset.isNull())
        move(geometry().topLeft() + offset);
}

QPoint CFloatingMonitor::AdjustMoveOffset(QPoint offset)
{
    return offset;
}

void CFloatingMonitor::ResizeBy(QPoint offset, int zone)
{
    (void)offset;
    (void)zone;
}

QPoint CFloatingMonitor::AdjustResizeOffset(QPoint offset, int zone)
{
    (void)zone;
    return offset;
}

int CFloatingMonitor::GetHitZone(const QPoint& globalPos)
{
    return ZoneAt(mapFromGlobal(globalPos), size(), GetZoneSet());
}

void CFloatingMonitor::SaveGeometry()
{
    m_savedGeometry = geometry();
}

QRect CFloatingMonitor::GetSavedGeometry() const
{
    return m_savedGeometry;
}

bool CFloatingMonitor::eventFilter(QObject* watched, QEvent* event)
{
    return CVideoMonitorBase::eventFilter(watched, event);
}

void CFloatingMonitor::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    UpdateCursor(event->globalPos());
}

void CFloatingMonitor::UpdateCursor(const QPoint& globalPos)
{
    setCursor(CursorOfZone(GetHitZone(globalPos)));
}

int CFloatingMonitor::ZoneAt(const QPoint& point, const QSize& size, ZoneSet set)
{
    (void)point;
    (void)size;
    (void)set;
    return MonitorHitZone::Inside;
}

Qt::CursorShape CFloatingMonitor::CursorOfZone(int zone)
{
    (void)zone;
    return Qt::ArrowCursor;
}

Fundal::CRefPtr<CTVWall> CFloatingMonitor::GetWall() const
{
    const auto state = GetMonitorState();
    return state ? CTVWallMgr::Instance()->GetWall(state->wallID) : nullptr;
}

void CFloatingMonitor::SetupConverter() {}

}  // namespace Vorlane

#include "moc_FloatingMonitor.cpp"
