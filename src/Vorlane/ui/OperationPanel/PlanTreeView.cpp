#include "Vorlane/ui/OperationPanel/PlanTreeView.h"

#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/model/PlanModel.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

namespace Vorlane {

namespace {

constexpr int PictureGap = 4;
// The zones from the right end, each sized by the picture of its role.
constexpr Vistrel::CItemDataRole ZoneRoles[] = {Vistrel::FirstPixmapRole, Vistrel::SecondPixmapRole,
                                                Vistrel::ThirdPixmapRole};

}  // namespace

CPlanTreeView::CPlanTreeView(QWidget* parent)
    : CExpandTreeView(parent)
{
    header()->hide();
    ShowGridLine(false);
    setItemDelegate(new Vistrel::CTreeViewWithRightPixmapDelegate(this));
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPlanTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionAddPlan = m_pMenu->addAction(tr("Add Plan"));
    m_pActionStopPlan = m_pMenu->addAction(tr("Stop Plan"));
}

int CPlanTreeView::PictureZoneAt(const QModelIndex& index, const QPoint& point) const
{
    const QRect row = visualRect(index);
    int edge = row.right();
    for (int zone = 0; zone < static_cast<int>(std::size(ZoneRoles)); ++zone) {
        const QSize size = index.data(ZoneRoles[zone]).value<QPixmap>().size();
        if (size.isEmpty())
            continue;
        const QRect rect(edge - size.width() - PictureGap, row.top() + (row.height() - size.height()) / 2, size.width(),
                         size.height());
        edge = rect.left();
        if (rect.contains(point))
            return zone;
    }
    return -1;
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
        switch (PictureZoneAt(index, event->pos())) {
        case 0:
            emit SignalItemRightOneClicked(index);
            break;
        case 1:
            emit SignalItemRightTwoClicked(index);
            break;
        case 2:
            emit SignalItemRightThreeClicked(index);
            break;
        default:
            break;
        }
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
