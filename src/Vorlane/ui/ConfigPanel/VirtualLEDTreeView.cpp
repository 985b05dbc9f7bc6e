#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

namespace {

constexpr char VirtualLEDProperty[] = "VirtualLED";
constexpr char VirtualLEDPixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/VirtualLED.png";

/// The category that the node type of a device row stands for.
DeviceCategory CategoryOfDeviceNode(const QModelIndex& device)
{
    switch (device.data(Vistrel::NodeTypeRole).toInt()) {
    case Quintar::DecodingDeviceNode:
        return DeviceCategory::Decoder;
    case Quintar::MatrixNode:
        return DeviceCategory::Matrix;
    case Quintar::ScreenControllerNode:
        return DeviceCategory::ScreenController;
    default:
        return DeviceCategory::None;
    }
}

}  // namespace

CVirtualLEDTreeView::CVirtualLEDTreeView(QWidget* parent)
    : CDragSourceTreeView(parent)
{
    SetUpChannelList();
    connect(this, &QWidget::customContextMenuRequested, this, &CVirtualLEDTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionConfig = m_pMenu->addAction(tr("VirtualLED Config"));
    m_pActionShow = m_pMenu->addAction(tr("Show"));
    m_pActionHide = m_pMenu->addAction(tr("Hide"));
}

void CVirtualLEDTreeView::OnShowMenu(QPoint)
{
    const QModelIndex index = OneSelectedIndex();
    if (!index.isValid())
        return;
    if (!index.parent().isValid()) {
        CExpandTreeView::OnShowMenu(QCursor::pos());
        return;
    }
    const DeviceCategory category = CategoryOfDeviceNode(index.parent());
    const StrGUID guid = index.data(Vistrel::VirtualLEDGUIDRole).toString().toStdString();
    const QAction* chosen = m_pMenu->exec(QCursor::pos());
    if (chosen == m_pActionConfig)
        emit doubleClicked(index);
    else if (chosen == m_pActionShow || chosen == m_pActionHide)
        emit SignalShowHideVirtualLED(category, guid, chosen == m_pActionShow);
}

void CVirtualLEDTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndexList rows = SelectedRows();
    if (!IsDragGesture(event) || rows.size() != 1 || !rows.front().parent().isValid())
        return;
    const QModelIndex row = rows.front();
    const QString payload = QString::number(row.parent().data(Vistrel::DeviceCategoryRole).toInt()) + '#' +
                            QString::number(row.data(Vistrel::VirtualLEDNoRole).toInt());
    RunDrag(VirtualLEDProperty, payload, QPixmap(VirtualLEDPixmap));
}

}  // namespace Vorlane

#include "moc_VirtualLEDTreeView.cpp"
