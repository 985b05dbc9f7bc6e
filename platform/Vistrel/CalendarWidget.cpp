/*
 * Extends Qt's calendar with a selected range and coloured day marks, both kept here and drawn in
 * paintCell(), and combines it with a time field. In range mode a mouse press on the day table,
 * seen through an event filter, stores an anchor day. The click that Qt reports afterwards joins
 * anchor and clicked day into a range, and a signal announces it. In single mode no anchor is set,
 * so the same path yields one day.
 */
#include "Vistrel/CalendarWidget.h"

#include "Vistrel/Widgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include <utility>

namespace Vistrel {

CCalendarWidget::CCalendarWidget(QWidget* parent)
    : QCalendarWidget(parent)
    , m_pDays(findChild<QTableView*>())
{
    setVerticalHeaderFormat(NoVerticalHeader);
    setHorizontalHeaderFormat(SingleLetterDayNames);
    setWeekdayTextFormat(Qt::Saturday, {});
    setWeekdayTextFormat(Qt::Sunday, {});
    // Lets rows and columns shrink as far as the small size hint demands.
    m_pDays->horizontalHeader()->setMinimumSectionSize(1);
    m_pDays->verticalHeader()->setMinimumSectionSize(1);
    m_pDays->viewport()->installEventFilter(this);
    connect(this, &QCalendarWidget::clicked, this, &CCalendarWidget::OnDayChosen);
    connect(this, &QCalendarWidget::activated, this, &CCalendarWidget::OnDayChosen);
    connect(this, &QCalendarWidget::currentPageChanged, this, &CCalendarWidget::SignalYearMonthChanged);
}

void CCalendarWidget::SetSelectedDate(const QDate& first, const QDate& last)
{
    m_first = first;
    m_last = last;
    // Moves Qt's own selection and the page. It emits neither clicked nor activated, so
    // OnDayChosen() does not run and the range set above stays.
    setSelectedDate(first);
    // Needed even if Qt's date is unchanged, since the end of the range may differ.
    updateCells();
}

void CCalendarWidget::SetDayMarkColor(const QDate& day, const QColor& color)
{
    m_marks.insert(day, color);
    updateCell(day);
}

void CCalendarWidget::RemoveAllDayMarkByColor(const QColor& color)
{
    // keys() returns a separate list, so removing from the map does not disturb the loop.
    for (const QDate& day : m_marks.keys(color))
        m_marks.remove(day);
    updateCells();
}

QSize CCalendarWidget::minimumSizeHint() const
{
    return {190, 165};
}

bool CCalendarWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDays->viewport() && event->type() == QEvent::MouseButtonPress &&
        m_selection == DaySelection::Range) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // With Shift the range grows from its present first day. A press on a day name gives an
        // invalid anchor, because DayAt() finds no number there.
        m_anchor = press->modifiers() & Qt::ShiftModifier ? m_first : DayAt(press->pos());
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void CCalendarWidget::paintCell(QPainter* painter, const QRect& cell, const QDate& day) const
{
    constexpr int markSize = 7;
    const bool selected = m_first <= day && day <= m_last;
    // Days of the neighbouring months appear greyed, unless they belong to the selection.
    const QPalette::ColorGroup group = selected || day.month() == monthShown() ? QPalette::Active : QPalette::Disabled;

    painter->save();
    painter->fillRect(cell, selected ? palette().highlight() : palette().base());
    painter->setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell, Qt::AlignCenter, QString::number(day.day()));
    if (m_marks.contains(day)) {
        const QPoint corner = cell.topRight();
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_marks[day]);
        // A triangle in the top right corner: with the corner at (26, 0), the other points are
        // (19, 0) and (26, 7).
        painter->drawPolygon(QPolygon({corner, corner - QPoint(markSize, 0), corner + QPoint(0, markSize)}));
    }
    painter->restore();
}

QDate CCalendarWidget::DayAt(const QPoint& position) const
{
    // A cell only knows its day of the month. Under the names, the first week starts in the month before.
    constexpr int firstWeek = 1;
    constexpr int fifthWeek = 5;
    constexpr int midMonth = 15;
    const QModelIndex cell = m_pDays->indexAt(position);
    const int day = cell.data().toInt();

    QDate month(yearShown(), monthShown(), 1);
    // On the page for January 2025, a 30 in row 1 means 30 December 2024, and a 2 in row 5 means 2
    // February. Counting months from the first day also carries the year over.
    if (cell.row() == firstWeek && day > midMonth)
        month = month.addMonths(-1);
    else if (cell.row() >= fifthWeek && day < midMonth)
        month = month.addMonths(1);
    return {month.year(), month.month(), day};
}

void CCalendarWidget::OnDayChosen(const QDate& day)
{
    // Taking the anchor clears it, so a later choice by keyboard selects a single day. Dragging
    // from the 20th back to the 12th gives 12 to 20, as the two are put in order.
    const QDate anchor = std::exchange(m_anchor, {});
    m_first = anchor.isValid() ? qMin(anchor, day) : day;
    m_last = anchor.isValid() ? qMax(anchor, day) : day;
    updateCells();
    emit SignalDateChanged(m_first, m_last);
}

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* calendar = new CCalendarWidget;
    auto* time = new CTimeEdit;
    auto* confirm = new CPushButton(tr("OK"));
    connect(confirm, &CPushButton::clicked, this, [this, calendar, time] {
        // Nothing is reported before this click; choosing a day or a time alone emits no signal
        // from this widget.
        emit SignalDateChanged({calendar->GetSelectedDate(), time->time()});
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(calendar, 0, 0, 1, 2);
    grid->addWidget(time, 1, 0);
    grid->addWidget(confirm, 1, 1);
}

}  // namespace Vistrel

#include "moc_CalendarWidget.cpp"
