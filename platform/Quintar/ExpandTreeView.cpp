#include "Quintar/ExpandTreeView.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace Quintar {

void CExpandTreeView::OnShowMenu(const QPoint& globalPosition)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Expand All"), this, &QTreeView::expandAll);
    menu->addAction(tr("Collapse All"), this, &QTreeView::collapseAll);
    menu->popup(globalPosition);
}

void CExpandTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_bDefaultMenu)
        OnShowMenu(event->globalPos());
}

}  // namespace Quintar

#include "moc_ExpandTreeView.cpp"
