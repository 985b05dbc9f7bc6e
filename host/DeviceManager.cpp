#include "host/DeviceManager.h"

using namespace zelvokorr;

namespace Host {

DeviceManager::DeviceManager(Context& context)
    : m_context(context)
    , m_observers(context.notifier)
{
}

Device& DeviceManager::add(const Simulator::DeviceDescription& description)
{
    Device& device = m_deviceStore.emplace_back(m_context, static_cast<ID>(m_deviceStore.size() + 1), description);
    for (const SignalInputStruct& input : device.channels<SignalInputStruct>())
        addChannel(std::make_unique<Channel>(m_context, device, input.guid));
    for (const BaseMapStruct& baseMap : device.channels<BaseMapStruct>())
        addChannel(std::make_unique<Channel>(m_context, device, baseMap.guid));

    const std::scoped_lock lock(m_mutex);
    m_devices.push_back(&device);
    return device;
}

void DeviceManager::addChannel(std::unique_ptr<Channel> channel)
{
    const std::scoped_lock lock(m_mutex);
    m_channels[channel->GetGUID()] = channel.get();
    m_channelStore.push_back(std::move(channel));
}

void DeviceManager::remove(const Device& device)
{
    const std::scoped_lock lock(m_mutex);
    std::erase(m_devices, &device);
    std::erase_if(m_channels, [&](const auto& entry) { return &entry.second->device() == &device; });
}

Device* DeviceManager::find(const std::string& guid) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_devices, guid, &Device::guid);
    return found != m_devices.end() ? *found : nullptr;
}

std::vector<Device*> DeviceManager::devices() const
{
    const std::scoped_lock lock(m_mutex);
    return m_devices;
}

void DeviceManager::report(const Device& device, zelvokorr::Device::ManagerState state)
{
    m_observers.notify({device.guid(), state});
}

template <class Record>
std::vector<Record> DeviceManager::channelsOf(const std::string& deviceGuid) const
{
    const Device* device = find(deviceGuid);
    return device ? device->channels<Record>() : std::vector<Record>();
}

template <class Record>
std::optional<Record> DeviceManager::findChannel(const std::string& guid) const
{
    // A channel's GUID begins with that of its device.
    for (const Device* device : devices()) {
        if (guid.starts_with(device->guid()))
            return device->findChannel(&Record::guid, guid);
    }
    return std::nullopt;
}

std::vector<DeviceInfoStruct> DeviceManager::GetDeviceList() const
{
    std::vector<DeviceInfoStruct> records;
    for (const Device* device : devices())
        records.push_back(device->GetDeviceInfo());
    return records;
}

std::optional<DeviceInfoStruct> DeviceManager::GetDeviceInfo(const std::string& deviceGuid) const
{
    const Device* device = find(deviceGuid);
    return device ? std::optional(device->GetDeviceInfo()) : std::nullopt;
}

std::optional<DeviceInfoStruct> DeviceManager::GetDeviceInfoByLoginID(std::int32_t loginId) const
{
    for (const DeviceInfoStruct& record : GetDeviceList()) {
        if (loginId != NoLoginID && record.loginID == loginId)
            return record;
    }
    return std::nullopt;
}

std::vector<DecodeOutputStruct> DeviceManager::GetDecodeOutputList(const std::string& deviceGuid) const
{
    return channelsOf<DecodeOutputStruct>(deviceGuid);
}

std::optional<DecodeOutputStruct> DeviceManager::GetDecodeOutput(const std::string& guid) const
{
    return findChannel<DecodeOutputStruct>(guid);
}

std::vector<SignalInputStruct> DeviceManager::GetSignalInputList(const std::string& deviceGuid) const
{
    return channelsOf<SignalInputStruct>(deviceGuid);
}

std::optional<SignalInputStruct> DeviceManager::GetSignalInput(const std::string& guid) const
{
    return findChannel<SignalInputStruct>(guid);
}

std::vector<BaseMapStruct> DeviceManager::GetBaseMapList(const std::string& deviceGuid) const
{
    return channelsOf<BaseMapStruct>(deviceGuid);
}

std::optional<BaseMapStruct> DeviceManager::GetBaseMap(const std::string& guid) const
{
    return findChannel<BaseMapStruct>(guid);
}

std::vector<VirtualLEDStruct> DeviceManager::GetVirtualLEDList(const std::string& deviceGuid) const
{
    return channelsOf<VirtualLEDStruct>(deviceGuid);
}

std::optional<VirtualLEDStruct> DeviceManager::GetVirtualLED(const std::string& guid) const
{
    return findChannel<VirtualLEDStruct>(guid);
}

void DeviceManager::RemoveObserver(IAbstractRuzoDeviceManagerObserver* observer)
{
    m_observers.remove(observer);
}

IAbstractRuzoDevice* DeviceManager::GetDevice(const std::string& deviceGuid)
{
    return m_context.loans.lend(find(deviceGuid));
}

IAbstractChannel* DeviceManager::GetChannel(const std::string& guid)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_channels.find(guid);
    return found != m_channels.end() ? m_context.loans.lend(found->second) : nullptr;
}

IAlarmSource* DeviceManager::GetAccessControlObject(Alarm::ObjectType type, const std::string& id)
{
    return m_context.loans.lend(m_accessControlObjects.find({type, id}));
}

}  // namespace Host
