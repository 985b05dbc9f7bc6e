#pragma once

#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <QDrag>
#include <QMimeData>
#include <QTreeView>

#include <optional>

/// The program with its page, and a tree of the panels in a window of its own, for pressing and dragging its rows.
class PanelTreeTest : public DecodingCanvasTest {
protected:
    /// Shows the tree as the panels do.
    static void showTree(QTreeView& tree)
    {
        tree.resize(300, 600);
        tree.expandAll();
        tree.show();
    }

    static QPoint pointOf(const QTreeView& tree, const QModelIndex& row) { return tree.visualRect(row).center(); }

    /// Presses on the row, as a plain press or with a modifier.
    void pressRow(QTreeView& tree, const QModelIndex& row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton)
    {
        press(tree.viewport(), pointOf(tree, row), modifiers, button);
        release(tree.viewport(), pointOf(tree, row), modifiers, button);
    }

    /// Presses on the row and moves away from it with the left button held: the payload of the drag that this
    /// started, empty when none started.
    std::optional<QString> dragFrom(QTreeView& tree, const QModelIndex& row, const char* property,
                                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, int distance = 40)
    {
        const QPoint start = pointOf(tree, row);
        press(tree.viewport(), start, Qt::NoModifier);
        moveTo(tree.viewport(), start + QPoint(distance, 0), modifiers);
        const auto payload = payloadOf(tree, property);
        release(tree.viewport(), start + QPoint(distance, 0), modifiers);
        return payload;
    }

    /// The payload of the drag that the tree started last and that Qt has not yet let go of.
    static std::optional<QString> payloadOf(const QTreeView& tree, const char* property)
    {
        const auto drags = tree.findChildren<QDrag*>();
        if (drags.isEmpty() || !drags.back()->mimeData())
            return std::nullopt;
        const QMimeData* data = drags.back()->mimeData();
        EXPECT_TRUE(data->formats().isEmpty()) << "the payload travels as a property only";
        return data->property(property).toString();
    }

    /// Lets Qt delete the drags that have ended.
    static void forgetDrags() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
