#include "Vorlane/ui/OperationPanel/PlanTreeView.h"

#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/model/PlanModel.h"
#include "Vorlane/ui/Trees/RowPictures.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

namespace Vorlane {

CPlanTreeView::CPlanTreeView(QWidget* parent)
    : CExpandTreeView(parent)
{
    header()->hide();
    ShowGridLine(false);
    m_pPictures = new Vistrel::CTreeViewWithRightPixmapDelegate(this);
    setItemDelegate(m_pPictures);
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPlanTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionAddPlan = m_pMenu->addAction(tr("Add Plan"));
    m_pActionStopPlan = m_pMenu->addAction(tr("Stop Plan"));
}

// Any button counts, so a right press on a picture acts as a left one.
void CPlanTreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const QVariant kind = index.data(Vistrel::RowKindRole);
    if (kind.isValid() && kind.toInt() == CPlanModel::AddPlanRowKind) {
        emit SignalAddPlan();
    } else if (kind.isValid() && kind.toInt() == StopPlanRowKind) {
        emit SignalStopPlan();
    } else {
        ReportRowPicturePress(*this, *m_pPictures, index, event->pos());
    }
    CExpandTreeView::mousePressEvent(event);
}

void CPlanTreeView::OnShowMenu(QPoint)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1 || !selected.front().data(Vistrel::SceneOrPlanNoRole).isValid())
        return;
    const QAction* chosen = m_pMenu->exec(QCursor::pos());
    if (chosen == m_pActionAddPlan)
        emit SignalAddPlan();
    else if (chosen == m_pActionStopPlan)
        emit SignalStopPlan();
}

}  // namespace Vorlane

#include "moc_PlanTreeView.cpp"
