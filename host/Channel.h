/*
 * Declares the channel objects that are lent to plug-ins. The base class serves inputs and base
 * maps, refusing captures, and the camera's class overrides the resource, the path and the
 * capture. Observers are kept per channel and told through the context's notifier.
 */
#pragma once

#include "host/Context.h"
#include "zelvokorr/IAbstractChannel.h"

#include <string>

namespace Host {

class Camera;
class Device;

/// The channel object of a signal input or a base map.
class Channel : public zelvokorr::IAbstractChannel {
public:
    Channel(Context& context, Device& device, std::string guid);

    const Device& device() const { return m_device; }

    std::string GetGUID() const override { return m_guid; }
    zelvokorr::ChannelState GetState() const override;
    bool IsEnabled() const override { return true; }
    zelvokorr::ResourceStruct GetResourceStruct() const override;
    std::string GetCapturePath() const override { return {}; }
    bool StartCapture() override { return false; }
    bool Rename(const std::string& name) override;
    void AddObserver(zelvokorr::IAbstractChannelObserver* observer) override { m_observers.add(observer); }
    void RemoveObserver(zelvokorr::IAbstractChannelObserver* observer) override { m_observers.remove(observer); }
    // Only lowers the count of open loans; the object lives on and can be lent again.
    void Release() override { m_context.loans.takeBack(this); }

protected:
    // Sends the state to the observers without storing it, so GetState() still answers just online
    // or offline. The category comes from the virtual GetResourceStruct(), hence from the camera's
    // record for a camera.
    void report(zelvokorr::ChannelState state);

    // Shared by the whole client, and must outlive the channel.
    Context& m_context;

private:
    using Observer = zelvokorr::IAbstractChannelObserver;

    Device& m_device;
    const std::string m_guid;
    Observers<Observer, &Observer::UpdateChannelState> m_observers;
};

/// The channel object of a camera, which also takes still pictures.
class CameraChannel final : public Channel {
public:
    CameraChannel(Context& context, Device& device, const Camera& camera);

    zelvokorr::ResourceStruct GetResourceStruct() const override;
    std::string GetCapturePath() const override;
    bool StartCapture() override;

private:
    bool capture() const;

    const Camera& m_camera;
};

}  // namespace Host
