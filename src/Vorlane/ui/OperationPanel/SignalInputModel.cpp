#include "Vorlane/ui/OperationPanel/SignalInputModel.h"

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

namespace {

Quintar::RuzoDeviceNodeParam SignalInputNodeParam()
{
    Quintar::RuzoDeviceNodeParam param;
    param.showDevices = 1;
    param.showChannels = 1;
    param.flags[Quintar::RuzoDeviceNodeParam::SignalInputs] = 1;
    return param;
}

}  // namespace

CSignalInputModel::CSignalInputModel(QObject* parent)
    : CCombinationModel(parent)
{
    setColumnCount(1);
    LoadDevices(static_cast<int>(DeviceCategory::Decoder));
    LoadDevices(static_cast<int>(DeviceCategory::Encoder));
}

void CSignalInputModel::LoadDevices(int category)
{
    DeleteAllModels();
    auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!manager)
        return;
    for (const auto& device : manager->GetDeviceList()) {
        if (static_cast<int>(device.category) != category)
            continue;
        const auto resource = CResourceMgr::Instance()->GetResource({device.category, device.guid});
        if (!resource || !resource->IsSignalInputSupported())
            continue;
        AddModel(new Quintar::CIRuzoDeviceModel(SignalInputNodeParam(), manager, device.guid, this, false, nullptr));
    }
}

void CSignalInputModel::Reload(const std::string&, bool encoder)
{
    LoadDevices(static_cast<int>(encoder ? DeviceCategory::Encoder : DeviceCategory::Decoder));
}

QModelIndex CSignalInputModel::FindIndexByGUID(const std::string& guid) const
{
    if (guid.empty())
        return {};
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        for (int child = 0; child < rowCount(device); ++child) {
            const QModelIndex input = index(child, 0, device);
            if (input.data(Vistrel::SignalInputGUIDRole).toString().toStdString() == guid)
                return input;
        }
    }
    return {};
}

}  // namespace Vorlane

#include "moc_SignalInputModel.cpp"
