/*
 * Gives a window that lies over the wall its mouse behaviour: being moved, being resized, and
 * showing the cursor that fits the spot under the mouse. The mouse position is turned into a zone,
 * which picks the cursor and says which edges a resize moves. MoveBy and ResizeBy apply an offset
 * unchecked, so it has to pass through AdjustMoveOffset or AdjustResizeOffset first to be held to
 * the wall and the minimum size. The wall comes from the monitor's state, and without one those
 * limits do not apply.
 */
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"

#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QMouseEvent>
#include <QPainter>

namespace Vorlane {

CFloatingMonitor::CFloatingMonitor(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and the cursor would not
    // follow a hovering mouse.
    setMouseTracking(true);
}

void CFloatingMonitor::paintEvent(QPaintEvent* event)
{
    // The lines between its windows are its own background, not the cells below it with their names.
    QPainter(this).fillRect(rect(), palette().window());
    // The temporary painter above is already gone, so the base class can open its own; Qt allows
    // one active painter per widget.
    CVideoMonitorBase::paintEvent(event);
}

void CFloatingMonitor::SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect(rect));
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

// A window at left 700 and 200 wide has its far edge at 900; on a wall 1000 wide, an offset of 150
// is cut to 100. QRect::right() would give 899 and let the window pass the edge by one.
QPoint CFloatingMonitor::AdjustMoveOffset(QPoint offset)
{
    const auto wall = GetWall();
    if (!wall)
        return offset;
    const QRect rect = geometry();
    // The far edges are exclusive here, so that a window may reach the wall's edge but not pass it.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    QPoint result = offset;
    if (rect.left() + offset.x() < 0)
        result.setX(-rect.left());
    if (rect.top() + offset.y() < 0)
        result.setY(-rect.top());
    if (right + offset.x() > wall->GetWallWidth())
        result.setX(wall->GetWallWidth() - right);
    if (bottom + offset.y() > wall->GetWallHeight())
        result.setY(wall->GetWallHeight() - bottom);
    return result;
}

// A nonzero x moves either the left or the right edge, whatever the zone, and y does the same for
// top and bottom. For a zone such as Top, x must therefore already be 0, as AdjustResizeOffset
// makes it.
void CFloatingMonitor::ResizeBy(QPoint offset, int zone)
{
    QRect rect = geometry();
    if (offset.x() != 0) {
        if (MonitorHitZone::MovesLeftEdge(zone))
            rect.setLeft(rect.left() + offset.x());
        else
            rect.setRight(rect.right() + offset.x());
    }
    if (offset.y() != 0) {
        if (MonitorHitZone::MovesTopEdge(zone))
            rect.setTop(rect.top() + offset.y());
        else
            rect.setBottom(rect.bottom() + offset.y());
    }
    setGeometry(rect);
}

namespace {

/// One direction of a resize: the requested offset, the window's near edge and size, the wall's size and the minimum.
int LimitResize(int requested, int result, bool movesNearEdge, int nearEdge, int size, int wallSize, int minimum)
{
    const int farEdge = nearEdge + size;
    // Zero or towards the near side: the far edge shrinks the window, the near edge grows it. With
    // size 200 and minimum 120, -100 on the far edge becomes -80; with the near edge at 30, -50 on
    // it becomes -30.
    if (requested < 1) {
        if (!movesNearEdge && size + requested < minimum)
            return minimum - size;
        if (movesNearEdge && result + nearEdge < 0)
            return -nearEdge;
        return result;
    }
    // Away from the near side the roles swap: the far edge stops at the wall's end, and the near
    // edge stops at the minimum, so 100 becomes 80 for size 200 and minimum 120.
    if (!movesNearEdge && result + farEdge > wallSize)
        return wallSize - farEdge;
    if (movesNearEdge && size - requested < minimum)
        return size - minimum;
    return result;
}

}  // namespace

QPoint CFloatingMonitor::AdjustResizeOffset(QPoint offset, int zone)
{
    // An axis that the zone does not resize is left alone, however the mouse drifts along it.
    const bool resizesWidth = zone != MonitorHitZone::Top && zone != MonitorHitZone::Bottom;
    const bool resizesHeight = zone != MonitorHitZone::Left && zone != MonitorHitZone::Right;
    QPoint result(resizesWidth ? offset.x() : 0, resizesHeight ? offset.y() : 0);

    const auto wall = GetWall();
    if (!wall)
        return result;
    const QSize minimum = GetMinimumSize();
    const QRect rect = geometry();
    if (resizesWidth)
        result.setX(LimitResize(offset.x(), result.x(), MonitorHitZone::MovesLeftEdge(zone), rect.left(), rect.width(),
                                wall->GetWallWidth(), minimum.width()));
    // LimitResize can answer a zero offset with a nonzero one: a window 100 high with a minimum of
    // 120 gets 20 when its bottom edge is the moving one. The second condition decides whether
    // that may happen.
    if (resizesHeight && (offset.y() != 0 || KeepsMinimumHeightWithoutVerticalMove()))
        result.setY(LimitResize(offset.y(), result.y(), MonitorHitZone::MovesTopEdge(zone), rect.top(), rect.height(),
                                wall->GetWallHeight(), minimum.height()));
    return result;
}

int CFloatingMonitor::GetHitZone(const QPoint& globalPos)
{
    if (const auto zone = GetOverridingZone())
        return *zone;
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
    // The children would hide the mouse from the monitor, and with it the cursor of the zone.
    if (event->type() == QEvent::MouseMove && watched != this)
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
    return CVideoMonitorBase::eventFilter(watched, event);
}

void CFloatingMonitor::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // The global position is used because an event handed on by eventFilter has local coordinates
    // of the child it was sent to.
    UpdateCursor(event->globalPos());
}

void CFloatingMonitor::UpdateCursor(const QPoint& globalPos)
{
    setCursor(CursorOfZone(GetHitZone(globalPos)));
}

// The first region that contains the point wins, so the close button comes before the edges it
// overlaps. At size 200 by 100, the point (190, 5) lies in the button and in the top right corner,
// and gives None.
int CFloatingMonitor::ZoneAt(const QPoint& point, const QSize& size, ZoneSet set)
{
    using namespace MonitorHitZone;
    constexpr int Border = 12;
    constexpr int ToolBarBandHeight = 26;
    const int w = size.width();
    const int h = size.height();
    const QRect closeButton(w - 18, 2, 16, 16);
    const QRect left(0, Border, Border, h - 2 * Border);
    const QRect right(w - Border, Border, Border, h - 2 * Border);

    struct Region {
        QRect rect;
        int zone;
    };
    const std::initializer_list<Region> sides{{closeButton, None}, {left, Left}, {right, Right}};
    const std::initializer_list<Region> full{
        {closeButton, None},
        {QRect(0, h - Border, Border, Border), BottomLeft},
        {QRect(w - Border, 0, Border, Border), TopRight},
        {QRect(0, 0, Border, Border), TopLeft},
        {QRect(w - Border, h - Border, Border, Border), BottomRight},
        {QRect(Border, 0, w - 2 * Border, Border), Top},
        {QRect(Border, h - Border, w - 2 * Border, Border), Bottom},
        {left, Left},
        {right, Right},
    };
    for (const Region& region : set == ZoneSet::SidesOnly ? sides : full)
        if (region.rect.contains(point))
            return region.zone;
    // Checked after the borders: at height 100 the band starts at 74, but from 88 on the Bottom
    // strip has already answered.
    if (set == ZoneSet::FullWithToolBar &&
        QRect(Border, h - ToolBarBandHeight, w - 2 * Border, ToolBarBandHeight).contains(point))
        return ToolBarBand;
    return Inside;
}

Qt::CursorShape CFloatingMonitor::CursorOfZone(int zone)
{
    switch (zone) {
    case MonitorHitZone::Top:
    case MonitorHitZone::Bottom:
        return Qt::SizeVerCursor;
    case MonitorHitZone::Left:
    case MonitorHitZone::Right:
        return Qt::SizeHorCursor;
    case MonitorHitZone::TopRight:
    case MonitorHitZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case MonitorHitZone::TopLeft:
    case MonitorHitZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case MonitorHitZone::Inside:
        return Qt::OpenHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

Fundal::CRefPtr<CTVWall> CFloatingMonitor::GetWall() const
{
    const auto state = GetMonitorState();
    return state ? CTVWallMgr::Instance()->GetWall(state->wallID) : nullptr;
}

// When there is no state or no converter can be made, m_converter keeps its former value.
void CFloatingMonitor::SetupConverter()
{
    const auto state = GetMonitorState();
    if (!state)
        return;
    if (auto converter = CVideoWallCenter::SetupWallConverter(state->device, state->wallID))
        m_converter = *converter;
}

}  // namespace Vorlane

#include "moc_FloatingMonitor.cpp"
