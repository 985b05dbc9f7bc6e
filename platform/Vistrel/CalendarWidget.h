#pragma once

#include <QCalendarWidget>
#include <QDateTime>
#include <QMap>

class QTableView;

namespace Vistrel {

/// A compact calendar whose days can carry a coloured mark.
class CCalendarWidget : public QCalendarWidget {
    Q_OBJECT

public:
    /// A range is selected by dragging, or by a click with Shift.
    enum class DaySelection { Single = 1, Range = 2 };

    explicit CCalendarWidget(QWidget* parent = nullptr);

    void SetSelectionMode(DaySelection selection) { m_selection = selection; }
    /// Does not emit SignalDateChanged.
    void SetSelectedDate(const QDate& first, const QDate& last);
    QDate GetSelectedDate() const { return m_first; }
    int GetYearShown() const { return yearShown(); }
    int GetMonthShown() const { return monthShown(); }

    void SetDayMarkColor(const QDate& day, const QColor& color);
    /// Invalid for a day without a mark.
    QColor GetDayMarkColor(const QDate& day) const { return m_marks.value(day); }
    void RemoveAllDayMarkByColor(const QColor& color);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

signals:
    void SignalDateChanged(const QDate& first, const QDate& last);
    void SignalYearMonthChanged(int year, int month);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintCell(QPainter* painter, const QRect& cell, const QDate& day) const override;

private:
    QDate DayAt(const QPoint& position) const;
    void OnDayChosen(const QDate& day);

    QTableView* m_pDays;
    DaySelection m_selection = DaySelection::Single;
    QDate m_first = QDate::currentDate();
    QDate m_last = m_first;
    QDate m_anchor;  ///< Where the range that the mouse is choosing began.
    QMap<QDate, QColor> m_marks;
};

/// A calendar, a time field and a button that reports the moment they show.
class CCalendarTimeWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr);

signals:
    void SignalDateChanged(const QDateTime& moment);
};

}  // namespace Vistrel
