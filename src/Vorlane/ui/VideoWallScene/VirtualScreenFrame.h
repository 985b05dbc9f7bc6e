#pragma once

#include <QFrame>
#include <QRect>

#include <optional>

class QRubberBand;

namespace Vorlane {

/// A grid on which the operator drags out a block of rows and columns.
class CVirtualScreenFrame : public QFrame {
    Q_OBJECT

public:
    /// Rows and columns count from 1. After a drag that met no cell all four are 0.
    struct Selection {
        int firstRow = 1;
        int firstColumn = 1;
        int rows = 0;
        int columns = 0;

        bool operator==(const Selection&) const = default;
    };

    CVirtualScreenFrame(QWidget* parent, int rows, int columns);

    // Both ignore counts below 1, and emit nothing.
    void SetRowColumn(int rows, int columns);
    /// Selects a block in the top left corner.
    void SetSelectedRowColumn(int rows, int columns);

    Selection GetSelection() const { return m_selection; }

signals:
    /// The size of the block, while it is dragged out.
    void SignalSelectedRowColumn(int rows, int columns);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CellRect(int row, int column) const;
    void SelectCellsUnder(const QRect& band);

    int m_rows;
    int m_columns;
    Selection m_selection;
    QRubberBand* m_pRubberBand;
    std::optional<QPoint> m_dragOrigin;
};

}  // namespace Vorlane
