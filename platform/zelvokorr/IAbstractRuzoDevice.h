#pragma once

#include "zelvokorr/Alarm.h"
#include "zelvokorr/IBaseObserver.h"
#include "zelvokorr/Records.h"

#include <optional>
#include <string>

namespace zelvokorr {

class IAbstractRuzoDeviceObserver : public IBaseObserver {
public:
    using State = Device::DeviceState;
    struct Param {
        std::string deviceGUID;
        State state = State::LoggedIn;
    };

    virtual void UpdateAbstractRuzoDeviceState(const Param& param) = 0;
};

/// A device. Any thread may ask it, and the object stays valid while the host runs, even after its removal.
class IAbstractRuzoDevice : public IAlarmSource {
public:
    /// A fresh copy of the device's record.
    virtual DeviceInfoStruct GetDeviceInfo() const = 0;
    virtual std::uint32_t GetFeatureWord() const = 0;
    /// The flag that the device's extended information keeps for a channel; false when it has none.
    virtual bool GetChannelFlag(std::int32_t channelNo) const = 0;

    virtual std::optional<DecodeOutputStruct> GetDecodeOutputByNo(std::int32_t outputNo) const = 0;
    virtual std::optional<BaseMapStruct> GetBaseMapChannel(std::int32_t pictureNo) const = 0;
    virtual std::optional<VirtualLEDStruct> GetVirtualLEDChannel(std::int32_t ledNo) const = 0;

    /// Adding an observer twice, or removing one that is not there, changes nothing.
    virtual void AddObserver(IAbstractRuzoDeviceObserver* observer) = 0;
    virtual void RemoveObserver(IAbstractRuzoDeviceObserver* observer) = 0;

    std::string GetGUID() const { return GetDeviceInfo().guid; }
    std::string GetName() const { return GetDeviceInfo().name; }
    Device::DeviceCategory GetDeviceCategory() const { return GetDeviceInfo().category; }
    std::int32_t GetDeviceType() const { return GetDeviceInfo().deviceType; }
    std::int32_t GetLoginID() const { return GetDeviceInfo().loginID; }
    bool IsOnline() const { return GetLoginID() != NoLoginID; }
};

}  // namespace zelvokorr
