/*
 * Adds to a tree view optional lines under its rows and up to three clickable pictures at a row's
 * right end. The model supplies the pictures and their tips through item roles, and the delegate
 * works out their places in Zones() whenever it needs them. Painting, tips and clicks share that
 * one calculation, so a change to it moves the pictures and the areas that react together.
 */
#include "Vistrel/TreeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace Vistrel {

CTreeView::CTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setEditTriggers(NoEditTriggers);
    // Qt then takes one row's height for all of them, so heights must not differ between rows.
    setUniformRowHeights(true);
}

void CTreeView::ShowGridLine(bool show)
{
    m_bGridLine = show;
    viewport()->update();
}

void CTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row is painted first, or it could cover the line. The line starts at 0 and so also runs
    // under the indentation.
    QTreeView::drawRow(painter, option, index);
    if (m_bGridLine)
        painter->fillRect(0, option.rect.bottom(), viewport()->width(), 1, palette().mid());
}

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(CTreeView* view, PixmapGaps gaps)
    : QStyledItemDelegate(view)
    , m_pView(view)
    , m_gaps(gaps)
{
}

QRect CTreeViewWithRightPixmapDelegate::PixmapRect(const QModelIndex& index, CItemDataRole role) const
{
    for (const Zone& zone : Zones(index, m_pView->visualRect(index))) {
        if (zone.role == role)
            return zone.rect;
    }
    // A picture that the row lacks has an empty rectangle.
    return {};
}

std::optional<CItemDataRole> CTreeViewWithRightPixmapDelegate::PixmapAt(const QModelIndex& index,
                                                                        const QPoint& position) const
{
    for (const Zone& zone : Zones(index, m_pView->visualRect(index))) {
        if (zone.rect.contains(position))
            return zone.role;
    }
    return std::nullopt;
}

void CTreeViewWithRightPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const std::vector<Zone> zones = Zones(index, option.rect);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = m_pView->style();
    if (!zones.empty()) {
        const int textLeft = style->subElementRect(QStyle::SE_ItemViewItemText, &item, m_pView).left();
        // The last zone is the leftmost picture. If it starts at 157, the gap is 6 and the text
        // starts at 40, then 157 - 6 - 40 = 111 pixels remain for the text.
        const int room = zones.back().rect.left() - m_gaps.between - textLeft;
        item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight, room);
    }
    // The style draws the prepared option directly, since the base class's paint() would fill in a
    // fresh one and lose the shortened text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, m_pView);
    for (const Zone& zone : zones)
        painter->drawPixmap(zone.rect, index.data(zone.role).value<QPixmap>());
}

QSize CTreeViewWithRightPixmapDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr int roomForPictures = 24;
    // The 0 leaves the base width as it is; only the height is raised, to at least 24.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, roomForPictures});
}

bool CTreeViewWithRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto role = PixmapAt(index, event->pos());
    if (!role || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Tip roles run parallel to the picture roles, so the offset from the first picture role finds
    // the matching tip.
    const int tipRole = FirstPixmapTipRole + (*role - FirstPixmapRole);
    // The rectangle makes the tip go away when the mouse leaves the picture.
    QToolTip::showText(event->globalPos(), index.data(tipRole).toString(), view->viewport(), PixmapRect(index, *role));
    return true;
}

bool CTreeViewWithRightPixmapDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (const auto role = PixmapAt(index, release->pos()); role && release->button() == Qt::LeftButton) {
            emit m_pView->SignalClicked(index, *role);
            return false;  // The row is clicked as well.
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Lists the pictures from right to left, an order that paint() relies on. With the row's right at
// 199, an edge gap of 4, a gap of 6 between and pictures 16 wide, the third starts at 195 - 16 =
// 179 and the second at 173 - 16 = 157.
auto CTreeViewWithRightPixmapDelegate::Zones(const QModelIndex& index, const QRect& row) const -> std::vector<Zone>
{
    std::vector<Zone> zones;
    int right = row.right() - m_gaps.edge;
    for (const CItemDataRole role : {ThirdPixmapRole, SecondPixmapRole, FirstPixmapRole}) {
        const QSize size = index.data(role).value<QPixmap>().size();
        // A missing picture takes no room, so the others close up.
        if (size.isEmpty())
            continue;
        const QPoint corner(right - size.width(), row.top() + (row.height() - size.height()) / 2);
        zones.push_back({role, {corner, size}});
        right = corner.x() - m_gaps.between;
    }
    return zones;
}

}  // namespace Vistrel

#include "moc_TreeView.cpp"
