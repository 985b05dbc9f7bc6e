#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"

#include "Vistrel/ItemDataRole.h"

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

CVirtualLEDTreeView::CVirtualLEDTreeView(QWidget* parent)
    : CChannelListTreeView(parent, {tr("VirtualLED Config"), tr("Show"), tr("Hide")})
{
}

DeviceCategory CVirtualLEDTreeView::CategoryOf(const QModelIndex& row) const
{
    return CategoryOfDeviceNode(row.parent().data(Vistrel::NodeTypeRole).toInt());
}

StrGUID CVirtualLEDTreeView::GUIDOf(const QModelIndex& row) const
{
    return row.data(Vistrel::VirtualLEDGUIDRole).toString().toStdString();
}

void CVirtualLEDTreeView::EmitShowHide(DeviceCategory category, const StrGUID& guid, bool show)
{
    emit SignalShowHideVirtualLED(category, guid, show);
}

// The device's category and the LED's number.
auto CVirtualLEDTreeView::DragOf(const QModelIndex& row) const -> Drag
{
    const QString payload = QString::number(row.parent().data(Vistrel::DeviceCategoryRole).toInt()) + '#' +
                            QString::number(row.data(Vistrel::VirtualLEDNoRole).toInt());
    return {"VirtualLED", payload, ":/ZelvoKorr/Tree/Images/Public/Control/Tree/VirtualLED.png"};
}

}  // namespace Vorlane

#include "moc_VirtualLEDTreeView.cpp"
