#include "Vorlane/ui/LayoutTreeView.h"

#include <QMouseEvent>

namespace Vorlane {

CLayoutTreeView::CLayoutTreeView(QWidget* parent)
    : CExpandTreeView(parent)
    , m_pDelegate(new Vistrel::CTreeViewWithRightPixmapDelegate(this, {.edge = 20, .between = 10}))
{
    setHeaderHidden(true);
    ShowGridLine(false);
    setItemDelegate(m_pDelegate);
    CloseDefaultContextMenu(true);
}

void CLayoutTreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;

    const auto picture = m_pDelegate->PixmapAt(index, event->pos());
    if (picture == Vistrel::ThirdPixmapRole)
        emit SignalItemRightOneClicked(index);
    else if (picture == Vistrel::SecondPixmapRole)
        emit SignalItemRightTwoClicked(index);
    else if (picture == Vistrel::FirstPixmapRole)
        emit SignalItemRightThreeClicked(index);
    CExpandTreeView::mousePressEvent(event);
}

}  // namespace Vorlane

#include "moc_LayoutTreeView.cpp"
