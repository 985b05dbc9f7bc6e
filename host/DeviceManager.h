#pragma once

#include "host/AlarmSources.h"
#include "host/Channel.h"
#include "host/Device.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Host {

/// Owns the devices and channel objects. Those that are removed stay allocated, since callers may still hold them.
class DeviceManager final : public zelvokorr::IAbstractRuzoDeviceManager {
public:
    explicit DeviceManager(Context& context);

    Device& add(const Simulator::DeviceDescription& description);
    void addChannel(std::unique_ptr<Channel> channel);
    void remove(const Device& device);
    /// Null for a device that is unknown.
    Device* find(const std::string& guid) const;
    std::vector<Device*> devices() const;
    void report(const Device& device, zelvokorr::Device::ManagerState state);
    auto& accessControlObjects() { return m_accessControlObjects; }

    std::vector<zelvokorr::DeviceInfoStruct> GetDeviceList() const override;
    std::optional<zelvokorr::DeviceInfoStruct> GetDeviceInfo(const std::string& deviceGuid) const override;
    std::optional<zelvokorr::DeviceInfoStruct> GetDeviceInfoByLoginID(std::int32_t loginId) const override;
    std::vector<zelvokorr::DecodeOutputStruct> GetDecodeOutputList(const std::string& deviceGuid) const override;
    std::vector<zelvokorr::SignalInputStruct> GetSignalInputList(const std::string& deviceGuid) const override;
    std::vector<zelvokorr::BaseMapStruct> GetBaseMapList(const std::string& deviceGuid) const override;
    std::vector<zelvokorr::VirtualLEDStruct> GetVirtualLEDList(const std::string& deviceGuid) const override;
    std::optional<zelvokorr::DecodeOutputStruct> GetDecodeOutput(const std::string& guid) const override;
    std::optional<zelvokorr::SignalInputStruct> GetSignalInput(const std::string& guid) const override;
    std::optional<zelvokorr::BaseMapStruct> GetBaseMap(const std::string& guid) const override;
    std::optional<zelvokorr::VirtualLEDStruct> GetVirtualLED(const std::string& guid) const override;
    void AddObserver(zelvokorr::IAbstractRuzoDeviceManagerObserver* observer) override { m_observers.add(observer); }
    void RemoveObserver(zelvokorr::IAbstractRuzoDeviceManagerObserver* observer) override;
    zelvokorr::IAbstractRuzoDevice* GetDevice(const std::string& deviceGuid) override;
    void ReleaseDevice(zelvokorr::IAbstractRuzoDevice* device) override { m_context.loans.takeBack(device); }
    zelvokorr::IAbstractChannel* GetChannel(const std::string& guid) override;
    zelvokorr::IAlarmSource* GetAccessControlObject(zelvokorr::Alarm::ObjectType type, const std::string& id) override;
    void ReleaseAccessControlObject(zelvokorr::IAlarmSource* object) override { m_context.loans.takeBack(object); }

private:
    using Observer = zelvokorr::IAbstractRuzoDeviceManagerObserver;

    template <class Record>
    std::vector<Record> channelsOf(const std::string& deviceGuid) const;
    template <class Record>
    std::optional<Record> findChannel(const std::string& guid) const;

    Context& m_context;
    std::deque<Device> m_deviceStore;
    std::vector<std::unique_ptr<Channel>> m_channelStore;
    AlarmSources<std::pair<zelvokorr::Alarm::ObjectType, std::string>> m_accessControlObjects;
    Observers<Observer, &Observer::UpdateAbstractRuzoDeviceManagerState> m_observers;

    mutable std::mutex m_mutex;
    std::vector<Device*> m_devices;
    std::map<std::string, Channel*> m_channels;
};

}  // namespace Host
