/*
 * Turns mouse presses and moves on a tree into selections and drags. A press records its point and
 * row; a later move is measured against that point, and once it has gone far enough the selected
 * rows are dragged through StartRowsDrag, which a derived view fills in. Presses with Shift or
 * Ctrl change the selection here instead of in the base view, unless a Ctrl press finds no current
 * row. The rest are helpers for derived views: set-up, a row's menu and the drag itself.
 */
#include "Vorlane/ui/Trees/DragSourceTreeView.h"

#include "Vistrel/ItemDataRole.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace Vorlane {

namespace {

// Tells top-level rows from nested ones and no more: a child and a grandchild count as the same
// level.
bool OnSameLevel(const QModelIndex& first, const QModelIndex& second)
{
    return first.parent().isValid() == second.parent().isValid();
}

}  // namespace

CDragSourceTreeView::CDragSourceTreeView(QWidget* parent, RightPress rightPress)
    : CExpandTreeView(parent)
    , m_rightPress(rightPress)
{
}

void CDragSourceTreeView::RecordPress(const QPoint& point)
{
    m_pressPoint = point;
    m_pressed = indexAt(point);
}

void CDragSourceTreeView::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier) {
        if (event->button() == Qt::RightButton && m_rightPress == RightPress::Ignore)
            return;
        CExpandTreeView::mousePressEvent(event);
        RecordPress(event->pos());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (modifiers & Qt::ShiftModifier) {
        // The base view is not called, so the current row stays put and a further Shift press
        // ranges from the same anchor.
        const QModelIndex anchor = currentIndex();
        RecordPress(event->pos());
        SelectRangeOfOneParent(anchor, m_pressed);
        return;
    }
    if (!currentIndex().isValid()) {
        RecordPress(event->pos());
        CExpandTreeView::mousePressEvent(event);
        return;
    }
    // m_pressed is left alone here, so a series of Ctrl presses is measured against the same
    // earlier press.
    if (selectionMode() == QAbstractItemView::ExtendedSelection && (modifiers & Qt::ControlModifier))
        ToggleOnPressedLevel(indexAt(event->pos()));
}

void CDragSourceTreeView::SelectRangeOfOneParent(const QModelIndex& from, const QModelIndex& to)
{
    // Top-level rows have no valid parent and are therefore not ranged.
    if (!from.isValid() || !to.isValid() || !from.parent().isValid() || from.parent() != to.parent())
        return;
    const QModelIndex parent = from.parent();
    const int first = std::min(from.row(), to.row());
    const int last = std::max(from.row(), to.row());
    // Select adds to what is selected already. From row 5 to row 2 the loop takes rows 2 to 5.
    for (int row = first; row <= last; ++row)
        selectionModel()->select(model()->index(row, 0, parent),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CDragSourceTreeView::ToggleOnPressedLevel(const QModelIndex& index)
{
    if (!index.isValid() || !m_pressed.isValid() || !OnSameLevel(index, m_pressed))
        return;
    // NoUpdate moves the current row without touching the selection, so the test below still sees
    // the row's old state.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    const auto toggle =
        selectionModel()->isSelected(index) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
    selectionModel()->select(index, toggle | QItemSelectionModel::Rows);
}

void CDragSourceTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
}

void CDragSourceTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier)
        return;
    if (!IsDragGesture(event)) {
        Quintar::CExpandTreeView::mouseMoveEvent(event);
        return;
    }
    // The drag takes the release, so the move is not passed on: the view would go on waiting for the release, and
    // the next press would drag the old selection.
    if (!SelectedRows().isEmpty())
        StartRowsDrag();
}

bool CDragSourceTreeView::IsDragGesture(const QMouseEvent* event) const
{
    // With mouse tracking on, moves arrive without a button held, hence the button test. A press
    // at (10, 10) and a move to (16, 15) give 6 + 5 = 11, enough for a start distance of 10.
    return event->modifiers() == Qt::NoModifier && dragEnabled() && (event->buttons() & Qt::LeftButton) &&
           (event->pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance();
}

QModelIndexList CDragSourceTreeView::SelectedRows() const
{
    // A view without a model has no selection model.
    return selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList{};
}

void CDragSourceTreeView::SetUpChannelList()
{
    header()->hide();
    ShowGridLine(false);
    setAcceptDrops(true);
    setMouseTracking(true);
    setDragEnabled(true);
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QModelIndex CDragSourceTreeView::OneSelectedIndex() const
{
    // Every selected cell counts, so one row selected across two columns does not pass as a single
    // index.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    if (selected.size() != 1 || !selected.front().data(Vistrel::NodeTypeRole).isValid())
        return {};
    return selected.front();
}

CDragSourceTreeView::MenuChoice CDragSourceTreeView::ChooseForRow(QMenu& menu, const QModelIndex& row)
{
    // The menu runs its own event loop, in which the model may change; the persistent index
    // follows the row or turns invalid.
    const QPersistentModelIndex kept(row);
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!kept.isValid())
        return {};
    return {chosen, kept};
}

void CDragSourceTreeView::RunDrag(const char* property, const QString& payload, const QPixmap& pixmap)
{
    RunPropertyDrag(this, property, payload, pixmap);
}

void RunPropertyDrag(QWidget* view, const char* property, const QString& payload, const QPixmap& pixmap)
{
    auto* data = new QMimeData;
    // A dynamic property stays on this object and is not offered to other programs as a format.
    data->setProperty(property, payload);
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap);
    drag->exec(Qt::MoveAction);
}

}  // namespace Vorlane

#include "moc_DragSourceTreeView.cpp"
