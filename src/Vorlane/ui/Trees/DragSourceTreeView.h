#pragma once

#include "Quintar/ExpandTreeView.h"

#include <QPersistentModelIndex>
#include <QPoint>

class QAction;
class QMenu;
class QMouseEvent;
class QPixmap;

namespace Vorlane {

/// Runs a drag owned by the view whose mime data carries the payload as the named dynamic property, and no mime type.
/// Only a move is offered; the outcome is not needed.
void RunPropertyDrag(QWidget* view, const char* property, const QString& payload, const QPixmap& pixmap);

/// A tree of the panels from which rows are dragged onto the wall. Shift and Ctrl extend the selection only within
/// one level: Shift takes the rows of one parent between the current row and the pressed one, Ctrl toggles rows of
/// the level of the last plain press.
class CDragSourceTreeView : public Quintar::CExpandTreeView {
    Q_OBJECT

public:
    /// What a right-button press without a modifier does.
    enum class RightPress { Select, Ignore };

    explicit CDragSourceTreeView(QWidget* parent = nullptr, RightPress rightPress = RightPress::Select);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// A drag gesture without a modifier drags the selected rows; other moves without a modifier go to the view.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Runs the drag of the selected rows, of which there is at least one.
    virtual void StartRowsDrag() {}

    /// Left button held, no modifier, dragging enabled, and far enough from the last recorded press.
    bool IsDragGesture(const QMouseEvent* event) const;
    /// The selected rows, column 0, in the order they were selected.
    QModelIndexList SelectedRows() const;
    /// Runs a drag whose mime data carries the payload as the named dynamic property, and no mime type.
    void RunDrag(const char* property, const QString& payload, const QPixmap& pixmap);

    /// The set-up of a read-only list of devices and their channels that opens its own menus.
    void SetUpChannelList();
    /// The one selected index when it carries a node type; invalid otherwise.
    QModelIndex OneSelectedIndex() const;

    /// The entry chosen in a row's menu, and the row as it is once the menu has closed.
    struct MenuChoice {
        const QAction* action = nullptr;
        QModelIndex row;
    };
    /// Runs the row's menu at the cursor. The lists may be built again while it is open, and take the row with them:
    /// then nothing is chosen.
    static MenuChoice ChooseForRow(QMenu& menu, const QModelIndex& row);

    QPoint PressPoint() const { return m_pressPoint; }
    QModelIndex PressedIndex() const { return m_pressed; }

private:
    void RecordPress(const QPoint& point);
    void SelectRangeOfOneParent(const QModelIndex& from, const QModelIndex& to);
    void ToggleOnPressedLevel(const QModelIndex& index);

    RightPress m_rightPress;
    QPoint m_pressPoint;
    // Persistent, so that a Ctrl press after the anchor's rows went away finds no anchor.
    QPersistentModelIndex m_pressed;
};

}  // namespace Vorlane
