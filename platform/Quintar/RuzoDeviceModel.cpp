#include "Quintar/RuzoDeviceModel.h"

#include "Vistrel/ItemDataRole.h"

#include <QMetaObject>

namespace Quintar {

using zelvokorr::DeviceInfoStruct;
using zelvokorr::Device::DeviceCategory;

// The host calls from its own threads; the rows change on the model's.
class CRuzoDeviceRowsModel::Observer : public zelvokorr::IAbstractRuzoDeviceManagerObserver,
                                       public zelvokorr::IAbstractRuzoDeviceObserver {
public:
    explicit Observer(CRuzoDeviceRowsModel* model)
        : m_pModel(model)
    {
    }

    void UpdateAbstractRuzoDeviceManagerState(const IAbstractRuzoDeviceManagerObserver::Param& param) override
    {
        QMetaObject::invokeMethod(
            m_pModel, [model = m_pModel, param] { model->OnManagerState(param.deviceGUID, param.state); },
            Qt::QueuedConnection);
    }

    void UpdateAbstractRuzoDeviceState(const IAbstractRuzoDeviceObserver::Param& param) override
    {
        QMetaObject::invokeMethod(
            m_pModel, [model = m_pModel, guid = param.deviceGUID] { model->RefreshDevice(guid); },
            Qt::QueuedConnection);
    }

private:
    CRuzoDeviceRowsModel* m_pModel;
};

CRuzoDeviceRowsModel::CRuzoDeviceRowsModel(const RuzoDeviceNodeParam& param,
                                           zelvokorr::IAbstractRuzoDeviceManager* manager, QObject* parent)
    : QStandardItemModel(parent)
    , m_param(param)
    , m_pManager(manager)
    , m_pObserver(std::make_unique<Observer>(this))
{
    setColumnCount(1);
}

CRuzoDeviceRowsModel::~CRuzoDeviceRowsModel()
{
    if (!m_pManager)
        return;
    m_pManager->RemoveObserver(m_pObserver.get());
    for (auto& [guid, device] : m_devices)
        if (device)
            device->RemoveObserver(m_pObserver.get());
}

void CRuzoDeviceRowsModel::Load()
{
    if (!m_pManager)
        return;
    m_pManager->AddObserver(m_pObserver.get());
    for (const auto& device : m_pManager->GetDeviceList())
        AddDevice(device);
}

void CRuzoDeviceRowsModel::AddDevice(const DeviceInfoStruct& device)
{
    if (!Lists(device) || m_devices.count(device.guid))
        return;
    auto held = m_pManager->HoldDevice(device.guid);
    if (held)
        held->AddObserver(m_pObserver.get());
    m_devices.emplace(device.guid, std::move(held));

    auto* row = new QStandardItem(QString::fromStdString(device.name));
    row->setEditable(false);
    row->setData(DeviceNodeType(device.category), Vistrel::NodeTypeRole);
    row->setData(device.id, Vistrel::NumberRole);
    row->setData(static_cast<int>(device.category), Vistrel::DeviceCategoryRole);
    row->setData(QString::fromStdString(device.guid), Vistrel::DeviceGUIDRole);
    m_shown.erase(device.guid);
    SetChannels(row, ChannelsOf(device));
    appendRow(row);
}

void CRuzoDeviceRowsModel::RemoveDevice(const std::string& deviceGUID)
{
    const QModelIndex row = GetDeviceIndex(deviceGUID);
    if (row.isValid())
        removeRow(row.row());
    const auto found = m_devices.find(deviceGUID);
    if (found == m_devices.end())
        return;
    if (found->second)
        found->second->RemoveObserver(m_pObserver.get());
    m_devices.erase(found);
    m_shown.erase(deviceGUID);
}

void CRuzoDeviceRowsModel::RefreshDevice(const std::string& deviceGUID)
{
    const QModelIndex row = GetDeviceIndex(deviceGUID);
    const auto device = m_pManager->GetDeviceInfo(deviceGUID);
    if (!row.isValid() || !device)
        return;
    QStandardItem* item = itemFromIndex(row);
    if (item->text() != QString::fromStdString(device->name))
        item->setText(QString::fromStdString(device->name));
    SetChannels(item, ChannelsOf(*device));
}

int CRuzoDeviceRowsModel::DeviceNodeType(DeviceCategory category) const
{
    switch (category) {
    case DeviceCategory::Decoder:
        return m_param.Shows(RuzoDeviceNodeParam::DecodeOutputs) ? DecoderOfOutputsNode : DecodingDeviceNode;
    case DeviceCategory::Matrix:
        return MatrixNode;
    case DeviceCategory::ScreenController:
        return ScreenControllerNode;
    default:
        return EncodingDeviceNode;
    }
}

std::vector<CRuzoDeviceRowsModel::Channel> CRuzoDeviceRowsModel::ChannelsOf(const DeviceInfoStruct& device) const
{
    std::vector<Channel> channels;
    if (m_param.Shows(RuzoDeviceNodeParam::DecodeOutputs)) {
        const int type =
            device.category == DeviceCategory::ScreenController ? ScreenControllerOutputNode : DecodeOutputNode;
        for (const auto& output : m_pManager->GetDecodeOutputList(device.guid))
            channels.push_back({output.guid, output.name, type, Vistrel::OutputGUIDRole, 0, output.outputNo});
    }
    if (m_param.Shows(RuzoDeviceNodeParam::SignalInputs))
        for (const auto& input : m_pManager->GetSignalInputList(device.guid))
            channels.push_back(
                {input.guid, input.name, SignalInputNode, Vistrel::SignalInputGUIDRole, 0, input.inputNo});
    if (m_param.Shows(RuzoDeviceNodeParam::BaseMaps))
        for (const auto& map : m_pManager->GetBaseMapList(device.guid))
            channels.push_back(
                {map.guid, map.name, BaseMapNode, Vistrel::BaseMapGUIDRole, Vistrel::BaseMapPicNoRole, map.pictureNo});
    if (m_param.Shows(RuzoDeviceNodeParam::VirtualLEDs))
        for (const auto& led : m_pManager->GetVirtualLEDList(device.guid))
            channels.push_back({led.guid, led.name, VirtualLEDNode, Vistrel::VirtualLEDGUIDRole,
                                Vistrel::VirtualLEDNoRole, led.ledNo});
    return channels;
}

void CRuzoDeviceRowsModel::SetChannels(QStandardItem* device, const std::vector<Channel>& channels)
{
    const std::string guid = device->data(Vistrel::DeviceGUIDRole).toString().toStdString();
    // Only a real change replaces the rows, so that a selection survives the host's many reports.
    auto& shown = m_shown[guid];
    if (shown == channels && device->rowCount() == static_cast<int>(channels.size()))
        return;
    shown = channels;
    if (device->rowCount() > 0)
        device->removeRows(0, device->rowCount());
    for (const Channel& channel : channels) {
        auto* row = new QStandardItem(QString::fromStdString(channel.name));
        row->setEditable(false);
        row->setData(channel.nodeType, Vistrel::NodeTypeRole);
        row->setData(QString::fromStdString(channel.guid), channel.guidRole);
        if (channel.numberRole)
            row->setData(channel.number, channel.numberRole);
        device->appendRow(row);
    }
}

QModelIndex CRuzoDeviceRowsModel::GetDeviceIndex(const std::string& deviceGUID) const
{
    const QString guid = QString::fromStdString(deviceGUID);
    for (int row = 0; row < rowCount(); ++row)
        if (index(row, 0).data(Vistrel::DeviceGUIDRole).toString() == guid)
            return index(row, 0);
    return {};
}

QModelIndex CRuzoDeviceRowsModel::FindChild(int role, const std::string& guid) const
{
    if (guid.empty())
        return {};
    const QString text = QString::fromStdString(guid);
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        for (int child = 0; child < rowCount(device); ++child)
            if (index(child, 0, device).data(role).toString() == text)
                return index(child, 0, device);
    }
    return {};
}

QModelIndex CRuzoDeviceRowsModel::GetDecodeOutputIndex(const std::string& guid) const
{
    return FindChild(Vistrel::OutputGUIDRole, guid);
}

QModelIndex CRuzoDeviceRowsModel::GetBaseMapIndex(const std::string& guid) const
{
    return FindChild(Vistrel::BaseMapGUIDRole, guid);
}

QModelIndex CRuzoDeviceRowsModel::GetVirtualLEDIndex(const std::string& guid) const
{
    return FindChild(Vistrel::VirtualLEDGUIDRole, guid);
}

void CRuzoDeviceRowsModel::OnManagerState(const std::string& deviceGUID, zelvokorr::Device::ManagerState state)
{
    if (state == zelvokorr::Device::ManagerState::DeviceRemoved) {
        RemoveDevice(deviceGUID);
        return;
    }
    if (const auto device = m_pManager->GetDeviceInfo(deviceGUID))
        AddDevice(*device);
}

CIRuzoDeviceManagerModel::CIRuzoDeviceManagerModel(const RuzoDeviceNodeParam& param,
                                                   zelvokorr::IAbstractRuzoDeviceManager* manager, QObject* parent,
                                                   QWidget*)
    : CRuzoDeviceRowsModel(param, manager, parent)
{
    Load();
}

bool CIRuzoDeviceManagerModel::Lists(const DeviceInfoStruct& device) const
{
    return device.category == DeviceCategory::Decoder || device.category == DeviceCategory::Matrix ||
           device.category == DeviceCategory::ScreenController;
}

CIRuzoDeviceModel::CIRuzoDeviceModel(const RuzoDeviceNodeParam& param, zelvokorr::IAbstractRuzoDeviceManager* manager,
                                     const std::string& deviceGUID, QObject* parent, bool, QWidget*)
    : CRuzoDeviceRowsModel(param, manager, parent)
    , m_deviceGUID(deviceGUID)
{
    Load();
}

bool CIRuzoDeviceModel::Lists(const DeviceInfoStruct& device) const
{
    return device.guid == m_deviceGUID;
}

}  // namespace Quintar

#include "moc_RuzoDeviceModel.cpp"
