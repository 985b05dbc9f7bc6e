#pragma once

#include "Vistrel/ItemDataRole.h"

#include <QStyledItemDelegate>
#include <QTreeView>

#include <optional>
#include <vector>

namespace Vistrel {

/// A read-only tree.
class CTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

    /// Whether a line is drawn under each row, as it is at first.
    void ShowGridLine(bool show);

signals:
    /// One of the pictures at the right end of the row was clicked.
    void SignalClicked(const QModelIndex& index, Vistrel::CItemDataRole role);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_bGridLine = true;
};

struct PixmapGaps {
    int edge = 4;  ///< From the end of the row to the rightmost picture.
    int between = 4;
};

/// Draws a row's three pictures at its right end, the third rightmost, and gives them tool tips and clicks.
class CTreeViewWithRightPixmapDelegate : public QStyledItemDelegate {
public:
    explicit CTreeViewWithRightPixmapDelegate(CTreeView* view, PixmapGaps gaps = {});

    /// Where the picture is, in viewport coordinates. Null when the row has none in this role.
    QRect PixmapRect(const QModelIndex& index, CItemDataRole role) const;
    std::optional<CItemDataRole> PixmapAt(const QModelIndex& index, const QPoint& position) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct Zone {
        CItemDataRole role;
        QRect rect;
    };

    /// From right to left.
    std::vector<Zone> Zones(const QModelIndex& index, const QRect& row) const;

    CTreeView* m_pView;
    PixmapGaps m_gaps;
};

}  // namespace Vistrel
