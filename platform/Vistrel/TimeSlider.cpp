/*
 * Draws a zoomable time scale with one track per row and turns mouse positions back into times.
 * m_range is the whole period and m_shown the part on screen; m_shown changes only in ShowSpan(),
 * which keeps it inside the range. XOf() and TimeAt() convert between seconds and pixels for
 * painting, clicks, tips and zooming alike, so apart from rounding they have to stay inverse to
 * each other. Changes to what is drawn ask for a repaint, and painting itself only reads the
 * state.
 */
#include "Vistrel/TimeSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace Vistrel {
namespace {

constexpr std::time_t Minute = 60;
constexpr std::time_t Hour = 60 * Minute;
constexpr std::time_t Day = 24 * Hour;
constexpr std::time_t ShortestSpan = 5 * Minute;
// Must stay in ascending order for the binary search in PaintScale(), and each step must be
// divisible by four for the small ticks.
constexpr std::array TickSteps{Minute, 5 * Minute, 15 * Minute, Hour, 2 * Hour, 6 * Hour, Day, 2 * Day, 7 * Day};

constexpr int NameWidth = 76;
constexpr int ScaleHeight = 22;
constexpr int LabelWidth = 56;
constexpr int RowGap = 4;
constexpr QRgb PlayMarkColor = 0xf2b544;

QString Format(std::time_t time, const QString& format)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(format);
}

}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent)
    : QWidget(parent)
{
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
}

void CTimeSlider::SetTimeSliderCount(int rows)
{
    // At least one row remains, because Track() divides by the number of rows.
    m_rows.resize(qMax(1, rows));
    update();
}

void CTimeSlider::SetShowSimplifyMode()
{
    m_bSimplified = true;
    update();
}

void CTimeSlider::SetChartName(int row, const QString& name)
{
    if (Row* found = FindRow(row))
        found->name = name;
    update();
}

void CTimeSlider::SetTimeRange(const QDate& first, const QDate& last)
{
    if (!first.isValid() || last < first)
        return;
    // The length is measured between two local day starts, so a day with a clock change counts its
    // real hours. The end is the start of the day after the last, so first == last gives one full
    // day.
    m_range = {first.startOfDay().toSecsSinceEpoch(), first.startOfDay().secsTo(last.addDays(1).startOfDay())};
    ShowSpan(m_range);
}

void CTimeSlider::AddTime(int row, const Segments& segments)
{
    if (Row* found = FindRow(row))
        found->segments.insert(found->segments.end(), segments.begin(), segments.end());
    update();
}

void CTimeSlider::ClearTime(int row)
{
    // Replacing the whole row drops the segments and the play time together; only the name is
    // carried over.
    if (Row* found = FindRow(row))
        *found = {.name = found->name};
    update();
}

void CTimeSlider::SetCurrentTime(const QDateTime& time)
{
    for (Row& row : m_rows)
        row.playTime = time.toSecsSinceEpoch();
    Reveal(time.toSecsSinceEpoch());
}

void CTimeSlider::SetPlayTime(int row, std::time_t time)
{
    // While the rows are synchronous, the row number has no effect.
    if (m_bSynchronous) {
        SetCurrentTime(QDateTime::fromSecsSinceEpoch(time));
    } else if (Row* found = FindRow(row)) {
        found->playTime = time;
        Reveal(time);
    }
}

QPoint CTimeSlider::PositionOf(int row, std::time_t time) const
{
    return {XOf(time), Track(row).center().y()};
}

bool CTimeSlider::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Format(TimeAt(help->x()), "yyyy-MM-dd hh:mm:ss"), this);
    return true;
}

void CTimeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().alternateBase());
    // The scale goes first: it also sets the pen that PaintRow() uses for the captions.
    PaintScale(painter);
    for (int row = 0; row < std::ssize(m_rows); ++row)
        PaintRow(painter, row);
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is released outside the widget, or a click on the name column, reports nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()) || event->x() < NameWidth)
        return;
    int row = 0;
    // The gap below a track counts as part of it, and the scale above the first track as row 0.
    while (row + 1 < std::ssize(m_rows) && event->y() >= Track(row + 1).top())
        ++row;
    emit SignalMouseClick(row, TimeAt(event->x()));
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() == 0)
        return;
    // The time under the mouse stays there.
    const std::time_t pivot = TimeAt(qRound(event->position().x()));
    const std::time_t wanted = event->angleDelta().y() > 0 ? m_shown.length / 2 : m_shown.length * 2;
    // The range holds at least one day, far more than ShortestSpan, so the bounds are in order.
    const std::time_t length = std::clamp(wanted, ShortestSpan, m_range.length);
    // Keeps the pivot at the same fraction of the span. With 24 h shown from 0 h and the mouse at
    // 6 h, zooming in to 12 h begins at 6 - 6 * 12 / 24 = 3 h, so the mouse is still a quarter of
    // the way in.
    ShowSpan({pivot - (pivot - m_shown.begin) * length / m_shown.length, length});
}

CTimeSlider::Row* CTimeSlider::FindRow(int row)
{
    return row >= 0 && row < std::ssize(m_rows) ? &m_rows[row] : nullptr;
}

// With a height of 102 and two rows, the pitch is (102 - 22) / 2 = 40, so the tracks start at 22
// and 62 and are 36 high. Half a label is left free on the right for the last label, and the width
// stays at least 1 because other methods divide by it.
QRect CTimeSlider::Track(int row) const
{
    const int pitch = (height() - ScaleHeight) / static_cast<int>(m_rows.size());
    return {NameWidth, ScaleHeight + row * pitch, qMax(1, width() - NameWidth - LabelWidth / 2), pitch - RowGap};
}

// Times outside the span land on its nearest edge. With 24 h from midnight on a 480 pixel track,
// 06:00 is at 76 + 21600 * 480 / 86400 = 196.
int CTimeSlider::XOf(std::time_t time) const
{
    const std::time_t offset = std::clamp(time, m_shown.begin, m_shown.begin + m_shown.length) - m_shown.begin;
    return NameWidth + static_cast<int>(offset * Track(0).width() / m_shown.length);
}

std::time_t CTimeSlider::TimeAt(int x) const
{
    const int trackWidth = Track(0).width();
    // Clamping to trackWidth - 1 keeps the result before the end of the span, so a click at the
    // far right of the range still falls on its last day.
    return m_shown.begin + std::clamp(x - NameWidth, 0, trackWidth - 1) * m_shown.length / trackWidth;
}

void CTimeSlider::ShowSpan(Span span)
{
    // The span must not be longer than the range, or the upper bound would fall below the lower
    // one.
    m_shown = {std::clamp(span.begin, m_range.begin, m_range.begin + m_range.length - span.length), span.length};
    update();
}

// Centres the span on the time only when it has left the view; a time still in view moves just its
// mark.
void CTimeSlider::Reveal(std::time_t time)
{
    // Not from under the mouse of someone who is about to click.
    if (!underMouse() && (time < m_shown.begin || time > m_shown.begin + m_shown.length))
        ShowSpan({time - m_shown.length / 2, m_shown.length});
    update();
}

void CTimeSlider::PaintScale(QPainter& painter) const
{
    const std::time_t secondsPerLabel = m_shown.length * LabelWidth / Track(0).width();
    // Picks the first step that leaves room for a label. 24 h on 480 pixels need 86400 * 56 / 480
    // = 10080 s per label, so 2 h is too short and 6 h is taken, with small ticks every 90
    // minutes. Searching up to the last entry leaves 7 days as the fallback.
    const std::time_t step = *std::lower_bound(TickSteps.begin(), TickSteps.end() - 1, secondsPerLabel);
    const std::time_t tickStep = m_bSimplified ? step : step / 4;
    // Ticks count from the start of the range. If the span begins 100 s after it and the tick step
    // is 900, the first tick is 800 s on; the outer modulo gives 0 when the span already begins on
    // a tick.
    const std::time_t firstTick = m_shown.begin + (tickStep - (m_shown.begin - m_range.begin) % tickStep) % tickStep;

    painter.setPen(palette().color(QPalette::WindowText));
    for (std::time_t time = firstTick; time <= m_shown.begin + m_shown.length; time += tickStep) {
        const int x = XOf(time);
        painter.drawLine(x, ScaleHeight - 4, x, ScaleHeight - 1);
        if ((time - m_range.begin) % step != 0)
            continue;
        const QString clock = Format(time, "hh:mm");
        // Midnight carries the date, so a change of day can be seen on an hourly scale.
        painter.drawText(QRect(x - LabelWidth / 2, 0, LabelWidth, ScaleHeight - 2), Qt::AlignCenter,
                         step >= Day || clock == "00:00" ? Format(time, "MM-dd") : clock);
    }
}

void CTimeSlider::PaintRow(QPainter& painter, int row) const
{
    const auto& [name, segments, playTime] = m_rows[row];
    const QRect track = Track(row);
    const auto isShown = [this](std::time_t begin, std::time_t end) {
        return end >= m_shown.begin && begin <= m_shown.begin + m_shown.length;
    };

    const QString caption = playTime ? name + '\n' + Format(*playTime, "hh:mm:ss") : name;
    painter.drawText(QRect(0, track.top() - RowGap, NameWidth, track.height() + 2 * RowGap), Qt::AlignCenter, caption);
    painter.fillRect(track, palette().mid());
    for (const auto& segment : segments) {
        const std::time_t begin = segment.begin.toSecsSinceEpoch();
        const std::time_t end = segment.end.toSecsSinceEpoch();
        // Needed because XOf() clamps: a segment out of view would otherwise be painted as a
        // sliver at the edge.
        if (isShown(begin, end)) {
            painter.fillRect(XOf(begin), track.top(), qMax(1, XOf(end) - XOf(begin)), track.height(),
                             segment.brush.style() == Qt::NoBrush ? palette().highlight() : segment.brush);
        }
    }
    // Drawn last so that the mark lies over the segments.
    if (playTime && isShown(*playTime, *playTime))
        painter.fillRect(XOf(*playTime) - 1, track.top() - RowGap, 2, track.height() + 2 * RowGap,
                         QColor(PlayMarkColor));
}

}  // namespace Vistrel

#include "moc_TimeSlider.cpp"
