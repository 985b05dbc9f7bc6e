/*
 * Paints a grid of cells and turns a mouse drag into a selected block. A press sets m_dragOrigin,
 * moves stretch the rubber band from there and hand it to SelectCellsUnder, and the release clears
 * the origin. Painting and picking both take their cells from CellRect, so the cells that are hit
 * are those on the screen.
 */
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace Vorlane {

namespace {

// Leaves a rim for what is drawn outside the cells: the selection is shifted up and left by one
// pixel, and drawRect reaches one pixel past a rectangle's right and bottom.
constexpr QMargins GridMargins{2, 2, 4, 4};
constexpr QColor SelectionColor{230, 70, 5};

}  // namespace

CVirtualScreenFrame::CVirtualScreenFrame(QWidget* parent, int rows, int columns)
    : QFrame(parent)
    , m_rows(rows)
    , m_columns(columns)
    , m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
{
    m_pRubberBand->setGeometry(QRect(QPoint(), QSize()));
    m_pRubberBand->show();
}

void CVirtualScreenFrame::SetRowColumn(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return;
    // The selection stays as it is; cells of it beyond the new grid are just not painted.
    m_rows = rows;
    m_columns = columns;
    update();
}

void CVirtualScreenFrame::SetSelectedRowColumn(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return;
    m_selection = {.rows = rows, .columns = columns};
    update();
}

void CVirtualScreenFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    setMouseTracking(false);
    m_dragOrigin = event->pos();
    m_pRubberBand->setGeometry(QRect(event->pos(), QSize()));
    m_pRubberBand->show();
}

void CVirtualScreenFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOrigin) {
        // A drag up or to the left gives a rectangle with negative sides, which has to be turned
        // round first.
        m_pRubberBand->setGeometry(QRect(*m_dragOrigin, event->pos()).normalized());
        if (!m_pRubberBand->geometry().isEmpty())
            SelectCellsUnder(m_pRubberBand->geometry());
    }
    QFrame::mouseMoveEvent(event);
}

void CVirtualScreenFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (!m_dragOrigin)
        return;
    m_dragOrigin.reset();
    m_pRubberBand->hide();
    setMouseTracking(true);
}

void CVirtualScreenFrame::paintEvent(QPaintEvent* event)
{
    // Counts in cells, with x for the column and y for the row: first column 2 and 3 columns
    // contain 2 to 4.
    const QRect block(m_selection.firstColumn, m_selection.firstRow, m_selection.columns, m_selection.rows);
    QPainter painter(this);
    for (int row = 1; row <= m_rows; ++row) {
        for (int column = 1; column <= m_columns; ++column) {
            painter.setPen(Qt::gray);
            painter.drawRect(CellRect(row, column));
            if (block.contains(column, row)) {
                painter.setPen(SelectionColor);
                // The shift keeps the coloured outline clear of the grey lines that the next cells
                // draw later.
                painter.drawRect(CellRect(row, column).translated(-1, -1));
            }
        }
    }
    // The base class may paint on this widget too, so this painter has to end first.
    painter.end();
    QFrame::paintEvent(event);
}

QRect CVirtualScreenFrame::CellRect(int row, int column) const
{
    const QRect grid = frameRect() - GridMargins;
    // Whole pixels only: a grid 100 wide with 3 columns has cells of 33 and leaves one pixel at
    // the right.
    const QSize cell(grid.width() / m_columns, grid.height() / m_rows);
    return {grid.topLeft() + QPoint((column - 1) * cell.width(), (row - 1) * cell.height()), cell};
}

void CVirtualScreenFrame::SelectCellsUnder(const QRect& band)
{
    QRect block;
    for (int row = 1; row <= m_rows; ++row) {
        for (int column = 1; column <= m_columns; ++column) {
            if (CellRect(row, column).intersects(band))
                block |= QRect(column, row, 1, 1);
        }
    }
    // The union runs from the first to the last cell met: row 1 with columns 2 and 3 gives {1, 2,
    // 1, 2}.
    m_selection = {block.top(), block.left(), block.height(), block.width()};
    emit SignalSelectedRowColumn(m_selection.rows, m_selection.columns);
    update();
}

}  // namespace Vorlane

#include "moc_VirtualScreenFrame.cpp"
