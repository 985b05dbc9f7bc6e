#pragma once

#include "zelvokorr/Alarm.h"
#include "zelvokorr/Held.h"
#include "zelvokorr/IAbstractChannel.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/IBaseObserver.h"
#include "zelvokorr/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvokorr {

class IAbstractRuzoDeviceManagerObserver : public IBaseObserver {
public:
    using State = Device::ManagerState;
    struct Param {
        std::string deviceGUID;
        State state = State::DeviceAdded;
    };

    /// A removed device is already gone from the manager. A new one logs in only after the GUI thread has handled
    /// what this call queued for it, so that an observer added there hears of the login.
    virtual void UpdateAbstractRuzoDeviceManagerState(const Param& param) = 0;
};

/// The host's devices and their channels. Any thread may ask.
class IAbstractRuzoDeviceManager {
public:
    virtual ~IAbstractRuzoDeviceManager() = default;

    virtual std::vector<DeviceInfoStruct> GetDeviceList() const = 0;
    virtual std::optional<DeviceInfoStruct> GetDeviceInfo(const std::string& deviceGUID) const = 0;
    virtual std::optional<DeviceInfoStruct> GetDeviceInfoByLoginID(std::int32_t loginID) const = 0;

    virtual std::vector<DecodeOutputStruct> GetDecodeOutputList(const std::string& deviceGUID) const = 0;
    virtual std::vector<SignalInputStruct> GetSignalInputList(const std::string& deviceGUID) const = 0;
    virtual std::vector<BaseMapStruct> GetBaseMapList(const std::string& deviceGUID) const = 0;
    virtual std::vector<VirtualLEDStruct> GetVirtualLEDList(const std::string& deviceGUID) const = 0;

    virtual std::optional<DecodeOutputStruct> GetDecodeOutput(const std::string& guid) const = 0;
    virtual std::optional<SignalInputStruct> GetSignalInput(const std::string& guid) const = 0;
    virtual std::optional<BaseMapStruct> GetBaseMap(const std::string& guid) const = 0;
    virtual std::optional<VirtualLEDStruct> GetVirtualLED(const std::string& guid) const = 0;

    virtual void AddObserver(IAbstractRuzoDeviceManagerObserver* observer) = 0;
    virtual void RemoveObserver(IAbstractRuzoDeviceManagerObserver* observer) = 0;

    // Objects on loan, null when unknown. Prefer the Hold operations below, which cannot forget the release.
    virtual IAbstractRuzoDevice* GetDevice(const std::string& deviceGUID) = 0;
    virtual void ReleaseDevice(IAbstractRuzoDevice* device) = 0;
    /// The channel of a camera, a signal input or a base map.
    virtual IAbstractChannel* GetChannel(const std::string& guid) = 0;
    virtual IAlarmSource* GetAccessControlObject(Alarm::ObjectType type, const std::string& objectID) = 0;
    virtual void ReleaseAccessControlObject(IAlarmSource* object) = 0;

    Held<IAbstractRuzoDevice> HoldDevice(const std::string& deviceGUID);
    std::vector<Held<IAbstractRuzoDevice>> HoldAllDevices();
    Held<IAbstractChannel> HoldChannel(const std::string& guid);
    Held<IAlarmSource> HoldAccessControlObject(Alarm::ObjectType type, const std::string& objectID);
};

}  // namespace zelvokorr
