#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"

#include "Vistrel/ItemDataRole.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

namespace {

constexpr char BackGroundDataProperty[] = "BackGroundData";
constexpr char BaseMapPixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMap.png";

}  // namespace

CBaseMapTreeView::CBaseMapTreeView(QWidget* parent)
    : CDragSourceTreeView(parent)
{
    SetUpChannelList();
    connect(this, &QWidget::customContextMenuRequested, this, &CBaseMapTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionConfig = m_pMenu->addAction(tr("BaseMap Config"));
    m_pActionShow = m_pMenu->addAction(tr("Show"));
    m_pActionHide = m_pMenu->addAction(tr("Hide"));
}

void CBaseMapTreeView::OnShowMenu(QPoint)
{
    const QModelIndex index = OneSelectedIndex();
    if (!index.isValid())
        return;
    if (!index.parent().isValid()) {
        CExpandTreeView::OnShowMenu(QCursor::pos());
        return;
    }
    const auto category = static_cast<DeviceCategory>(index.parent().data(Vistrel::DeviceCategoryRole).toInt());
    const StrGUID guid = index.data(Vistrel::BaseMapGUIDRole).toString().toStdString();
    const QAction* chosen = m_pMenu->exec(QCursor::pos());
    if (chosen == m_pActionConfig)
        emit doubleClicked(index);
    else if (chosen == m_pActionShow || chosen == m_pActionHide)
        emit SignalShowHideBaseMap(category, guid, chosen == m_pActionShow);
}

// Only one picture at a time, and never a device.
void CBaseMapTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndexList rows = SelectedRows();
    if (!IsDragGesture(event) || rows.size() != 1 || !rows.front().parent().isValid())
        return;
    const QModelIndex row = rows.front();
    const QString payload = QStringList{row.parent().data(Vistrel::DeviceCategoryRole).toString(),
                                        row.parent().data(Vistrel::DeviceGUIDRole).toString(),
                                        row.data(Vistrel::BaseMapGUIDRole).toString(),
                                        QString::number(row.data(Vistrel::BaseMapPicNoRole).toInt())}
                                .join('#');
    RunDrag(BackGroundDataProperty, payload, QPixmap(BaseMapPixmap));
}

}  // namespace Vorlane

#include "moc_BaseMapTreeView.cpp"
