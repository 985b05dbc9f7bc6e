/*
 * Sets up a headerless tree with pictures at the right of its rows. A press on empty space is
 * dropped before the base class sees it.
 */
#include "Vorlane/ui/LayoutTreeView.h"

#include "Vorlane/ui/Trees/RowPictures.h"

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

    // Runs before the base class handles the press, while the index is still fresh.
    ReportRowPicturePress(*this, *m_pDelegate, index, event->pos());
    CExpandTreeView::mousePressEvent(event);
}

}  // namespace Vorlane

#include "moc_LayoutTreeView.cpp"
