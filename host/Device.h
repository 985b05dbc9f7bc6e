#pragma once

#include "host/Context.h"
#include "simulator/SiteDescription.h"
#include "zelvokorr/IAbstractRuzoDevice.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <vector>

namespace Host {

/// The client's view of one simulated device, with the records of its outputs, inputs, base maps and virtual LEDs.
class Device final : public zelvokorr::IAbstractRuzoDevice {
public:
    Device(Context& context, zelvokorr::ID id, const Simulator::DeviceDescription& description);

    const std::string& guid() const { return m_info.guid; }
    zelvokorr::ResourceStruct resource() const;

    template <class Record>
    std::vector<Record> channels() const
    {
        const std::scoped_lock lock(m_mutex);
        std::vector<Record> records = std::get<std::vector<Record>>(m_channels);
        for (Record& record : records)
            complete(record);
        return records;
    }

    template <class Record, class Key>
    std::optional<Record> findChannel(Key Record::*field, const Key& key) const
    {
        const std::scoped_lock lock(m_mutex);
        const auto& records = std::get<std::vector<Record>>(m_channels);
        const auto found = std::ranges::find(records, key, field);
        if (found == records.end())
            return std::nullopt;
        Record record = *found;
        complete(record);
        return record;
    }

    bool login();
    void logout();
    void rename(const std::string& name);
    bool renameBaseMap(const std::string& guid, const std::string& name);
    void report(zelvokorr::Device::DeviceState state) { m_observers.notify({guid(), state}); }

    zelvokorr::ID GetID() const override { return m_info.id; }
    bool IsLinkedToWall(zelvokorr::Event::EventType) const override { return true; }
    zelvokorr::DeviceInfoStruct GetDeviceInfo() const override;
    std::uint32_t GetFeatureWord() const override { return m_featureWord; }
    bool GetChannelFlag(std::int32_t channelNo) const override;
    std::optional<zelvokorr::DecodeOutputStruct> GetDecodeOutputByNo(std::int32_t outputNo) const override;
    std::optional<zelvokorr::BaseMapStruct> GetBaseMapChannel(std::int32_t pictureNo) const override;
    std::optional<zelvokorr::VirtualLEDStruct> GetVirtualLEDChannel(std::int32_t ledNo) const override;
    void AddObserver(zelvokorr::IAbstractRuzoDeviceObserver* observer) override { m_observers.add(observer); }
    void RemoveObserver(zelvokorr::IAbstractRuzoDeviceObserver* observer) override { m_observers.remove(observer); }

private:
    using Observer = zelvokorr::IAbstractRuzoDeviceObserver;

    /// Adds what the record says about the device as it is now.
    template <class Record>
    void complete(Record& record) const
    {
        static_cast<zelvokorr::ResourceStruct&>(record) = resource();
        if constexpr (requires { record.online; })
            record.online = record.online && record.loginID != zelvokorr::NoLoginID;
    }

    template <class Record>
    Record& addChannel(const std::string& kind, std::uint32_t number, const std::string& name);
    void addOutputs(const std::vector<Simulator::OutputDescription>& outputs);
    void addBaseMaps(std::uint32_t count);
    QString nameKey(const std::string& guid) const;
    void setLogin(std::int32_t loginId);

    Context& m_context;
    const std::string m_address;
    const std::uint16_t m_port;
    const std::uint32_t m_featureWord;

    mutable std::recursive_mutex m_mutex;
    zelvokorr::DeviceInfoStruct m_info;
    std::tuple<std::vector<zelvokorr::DecodeOutputStruct>, std::vector<zelvokorr::SignalInputStruct>,
               std::vector<zelvokorr::BaseMapStruct>, std::vector<zelvokorr::VirtualLEDStruct>>
        m_channels;
    Observers<Observer, &Observer::UpdateAbstractRuzoDeviceState> m_observers;
};

}  // namespace Host
