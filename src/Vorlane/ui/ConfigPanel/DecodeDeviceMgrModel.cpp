/*
 * Wraps the host's device model in a combination model and translates its answers, so that callers
 * who know only a GUID get an index they can use with this model. A lookup goes first to the host
 * model and then through Mapped.
 */
#include "Vorlane/ui/ConfigPanel/DecodeDeviceMgrModel.h"

#include "Vistrel/ItemDataRole.h"
#include "Vorlane/PluginContext.h"

namespace Vorlane {

CDecodeDeviceMgrModel::CDecodeDeviceMgrModel(const Quintar::RuzoDeviceNodeParam& param, QObject* parent)
    : CCombinationModel(parent)
{
    setColumnCount(1);
    auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    // Without a manager no source model is added and m_pHostModel stays null, which is what the
    // lookups test before using it.
    if (!manager)
        return;
    m_pHostModel = new Quintar::CIRuzoDeviceManagerModel(param, manager, this, nullptr);
    AddModel(m_pHostModel);
}

QModelIndex CDecodeDeviceMgrModel::Mapped(const QModelIndex& source) const
{
    // The host model answers with its own indexes, which mean nothing to a view on the
    // combination; a failed lookup stays an invalid index.
    return source.isValid() ? MapFromSource(source) : QModelIndex();
}

QModelIndex CDecodeDeviceMgrModel::GetOutputIndex(int, const std::string& guid) const
{
    return m_pHostModel && !guid.empty() ? Mapped(m_pHostModel->GetDecodeOutputIndex(guid)) : QModelIndex();
}

QModelIndex CDecodeDeviceMgrModel::GetBaseMapIndex(int, const std::string& guid) const
{
    return m_pHostModel && !guid.empty() ? Mapped(m_pHostModel->GetBaseMapIndex(guid)) : QModelIndex();
}

QModelIndex CDecodeDeviceMgrModel::GetVirtualLEDIndex(int, const std::string& guid) const
{
    return m_pHostModel && !guid.empty() ? Mapped(m_pHostModel->GetVirtualLEDIndex(guid)) : QModelIndex();
}

DevCategoryAndID CDecodeDeviceMgrModel::GetOutputDevCategoryAndID(const QModelIndex& index)
{
    // A row without a parent is a device and not an output, so it yields the default key too.
    if (!index.isValid() || !index.parent().isValid())
        return {};
    return {static_cast<DeviceCategory>(index.parent().data(Vistrel::DeviceCategoryRole).toInt()),
            index.data(Vistrel::OutputGUIDRole).toString().toStdString()};
}

}  // namespace Vorlane

#include "moc_DecodeDeviceMgrModel.cpp"
