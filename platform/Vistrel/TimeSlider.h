#pragma once

#include <QBrush>
#include <QDateTime>
#include <QWidget>

#include <ctime>
#include <optional>
#include <vector>

namespace Vistrel {

struct struTimeSliderData {
    struct TimeSegmentParam {
        QDateTime begin;
        QDateTime end;
        QBrush brush;
        int type = 0;
    };
};

/// A time scale over rows of recorded stretches. A click reports the time under it, and the wheel zooms.
class CTimeSlider : public QWidget {
    Q_OBJECT

public:
    using Segments = std::vector<struTimeSliderData::TimeSegmentParam>;

    /// One row, showing today.
    explicit CTimeSlider(QWidget* parent = nullptr);

    void SetTimeSliderCount(int rows);
    /// Leaves out the small ticks between the labelled ones.
    void SetShowSimplifyMode();
    void SetChartName(int row, const QString& name);

    /// From the start of the first day to the end of the last.
    void SetTimeRange(const QDate& first, const QDate& last);
    void AddTime(int row, const Segments& segments);
    /// Removes the row's segments and its play mark.
    void ClearTime(int row);
    const Segments& GetSegments(int row) const { return m_rows.at(row).segments; }

    /// Moves the play mark of every row.
    void SetCurrentTime(const QDateTime& time);
    /// Moves the row's play mark, and until CloseSynTime() those of the other rows with it.
    void SetPlayTime(int row, std::time_t time);
    std::optional<std::time_t> GetPlayTime(int row) const { return m_rows.at(row).playTime; }
    void CloseSynTime() { m_bSynchronous = false; }

    /// Where a click means this time in this row.
    QPoint PositionOf(int row, std::time_t time) const;

signals:
    void SignalMouseClick(int row, std::time_t time);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Row {
        QString name;
        Segments segments;
        std::optional<std::time_t> playTime;
    };
    struct Span {
        std::time_t begin = 0;
        std::time_t length = 1;
    };

    Row* FindRow(int row);
    QRect Track(int row) const;
    int XOf(std::time_t time) const;
    std::time_t TimeAt(int x) const;
    void ShowSpan(Span span);
    void Reveal(std::time_t time);
    void PaintScale(QPainter& painter) const;
    void PaintRow(QPainter& painter, int row) const;

    std::vector<Row> m_rows{1};
    Span m_range;
    Span m_shown;
    bool m_bSimplified = false;
    bool m_bSynchronous = true;
};

using CMultiTimeSlider = CTimeSlider;

}  // namespace Vistrel
