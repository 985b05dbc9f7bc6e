#pragma once

#include "zelvokorr/Held.h"
#include "zelvokorr/IBaseObserver.h"
#include "zelvokorr/Records.h"

#include <string>

namespace zelvokorr {

enum class ChannelState : std::int32_t {
    Online = 0,
    Removed = 1,
    Disabled = 2,
    Offline = 3,
    CaptureFinished = 4,
    CaptureFailed = 5,
    CaptureAborted = 1000,
};

class IAbstractChannelObserver : public IBaseObserver {
public:
    struct Param {
        Device::DeviceCategory category = Device::DeviceCategory::None;
        std::string channelGUID;
        ChannelState state = ChannelState::Online;
    };

    virtual void UpdateChannelState(const Param& param) = 0;
};

/// One channel of a device: that of a camera, a signal input or a base map.
class IAbstractChannel {
public:
    virtual ~IAbstractChannel() = default;

    virtual std::string GetGUID() const = 0;
    virtual ChannelState GetState() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual ResourceStruct GetResourceStruct() const = 0;
    bool IsOnline() const { return GetState() == ChannelState::Online; }

    /// The file of a camera's latest still picture. It need not exist.
    virtual std::string GetCapturePath() const = 0;
    /// Starts taking a still picture. The observers hear how it ended.
    virtual bool StartCapture() = 0;

    /// Names a base map after an upload; from then on it counts as used.
    virtual bool Rename(const std::string& name) = 0;

    virtual void AddObserver(IAbstractChannelObserver* observer) = 0;
    virtual void RemoveObserver(IAbstractChannelObserver* observer) = 0;

    /// Hands the channel back. Prefer the managers' HoldChannel(), which cannot forget it.
    virtual void Release() = 0;
};

/// The manager of the devices of category Auxiliary.
class IAuxDeviceManager {
public:
    virtual ~IAuxDeviceManager() = default;

    /// Null for an unknown camera.
    virtual IAbstractChannel* GetChannel(ID cameraID) = 0;

    Held<IAbstractChannel> HoldChannel(ID cameraID) { return {GetChannel(cameraID), &IAbstractChannel::Release}; }
};

}  // namespace zelvokorr
