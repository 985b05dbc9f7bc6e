#pragma once

#include "zelvokorr/Alarm.h"
#include "zelvokorr/Records.h"

#include <string>

namespace zelvokorr {

/// A camera. Any thread may ask it, and the object stays valid while the host runs, even after its removal.
class ICamera : public IAlarmSource {
public:
    /// A fresh copy of all that the host knows about the camera.
    virtual CameraStruct GetCameraStruct() const = 0;
    virtual bool IsDeviceOnline() const = 0;
    virtual bool IsChannelOnline() const = 0;

    bool IsOnline() const { return IsDeviceOnline() && IsChannelOnline(); }
    std::string GetGUID() const { return GetCameraStruct().guid; }
    std::string GetName() const { return GetCameraStruct().name; }
    std::int32_t GetLoginID() const { return GetCameraStruct().loginID; }
    std::int32_t GetChannelNo() const { return GetCameraStruct().channelNo; }
    Device::DeviceCategory GetDeviceCategory() const { return GetCameraStruct().category; }
    bool IsZeroChannel() const { return GetCameraStruct().channelKind == ChannelKind::Zero; }
};

}  // namespace zelvokorr
