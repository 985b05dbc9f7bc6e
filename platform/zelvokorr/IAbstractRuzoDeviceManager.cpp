/*
 * Wraps the manager's raw loans in handles that give each object back through its matching release
 * call.
 */
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

namespace zelvokorr {

Held<IAbstractRuzoDevice> IAbstractRuzoDeviceManager::HoldDevice(const std::string& deviceGUID)
{
    // The deleter keeps a bare this, so the manager must outlive the handle. It is not run for
    // null.
    return {GetDevice(deviceGUID), [this](IAbstractRuzoDevice* device) { ReleaseDevice(device); }};
}

std::vector<Held<IAbstractRuzoDevice>> IAbstractRuzoDeviceManager::HoldAllDevices()
{
    std::vector<Held<IAbstractRuzoDevice>> devices;
    for (const DeviceInfoStruct& info : GetDeviceList()) {
        // The list is a copy, so a device may be gone by now. It is then left out, and the result
        // is shorter than the list.
        if (Held<IAbstractRuzoDevice> device = HoldDevice(info.guid))
            devices.push_back(std::move(device));
    }
    return devices;
}

Held<IAbstractChannel> IAbstractRuzoDeviceManager::HoldChannel(const std::string& guid)
{
    // A channel releases itself, so this handle does not refer to the manager.
    return {GetChannel(guid), &IAbstractChannel::Release};
}

Held<IAlarmSource> IAbstractRuzoDeviceManager::HoldAccessControlObject(Alarm::ObjectType type,
                                                                       const std::string& objectID)
{
    return {GetAccessControlObject(type, objectID),
            [this](IAlarmSource* object) { ReleaseAccessControlObject(object); }};
}

}  // namespace zelvokorr
