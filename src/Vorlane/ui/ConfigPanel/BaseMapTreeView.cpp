/*
 * Tells the shared channel list how background pictures differ: the device's data is read from a
 * row's parent and the picture's from the row itself, and both go into the signal and the drag
 * text.
 */
#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"

#include "Vistrel/ItemDataRole.h"

#include <QStringList>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

CBaseMapTreeView::CBaseMapTreeView(QWidget* parent)
    : CChannelListTreeView(parent, {tr("BaseMap Config"), tr("Show"), tr("Hide")})
{
}

DeviceCategory CBaseMapTreeView::CategoryOf(const QModelIndex& row) const
{
    // A row without a parent yields an empty value here, which becomes category 0.
    return static_cast<DeviceCategory>(row.parent().data(Vistrel::DeviceCategoryRole).toInt());
}

StrGUID CBaseMapTreeView::GUIDOf(const QModelIndex& row) const
{
    return row.data(Vistrel::BaseMapGUIDRole).toString().toStdString();
}

void CBaseMapTreeView::EmitShowHide(DeviceCategory category, const StrGUID& guid, bool show)
{
    emit SignalShowHideBaseMap(category, guid, show);
}

// The device's category and GUID, the picture's GUID and its number.
auto CBaseMapTreeView::DragOf(const QModelIndex& row) const -> Drag
{
    const QStringList fields{QString::number(row.parent().data(Vistrel::DeviceCategoryRole).toInt()),
                             row.parent().data(Vistrel::DeviceGUIDRole).toString(),
                             row.data(Vistrel::BaseMapGUIDRole).toString(),
                             QString::number(row.data(Vistrel::BaseMapPicNoRole).toInt())};
    // A drag reads like "2#D1#P7#3"; whatever takes the drop relies on this order and separator.
    return {"BackGroundData", fields.join('#'), ":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMap.png"};
}

}  // namespace Vorlane

#include "moc_BaseMapTreeView.cpp"
