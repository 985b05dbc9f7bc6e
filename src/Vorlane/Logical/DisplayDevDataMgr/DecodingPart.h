#pragma once

#include "Vorlane/Logical/DisplayDevDataMgr/DecodeChannel.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorlane {

/// The decoding operations of outputs, joined screens and roam windows, which differ only in how a window is named:
/// `Address...` are the leading arguments of every operation, and Resolve() turns them into a decoding channel.
template <class... Address>
class CDecodingPart : public CDevicePart {
public:
    bool StartDynamicDecode(Address... at, zelvokorr::ID camera)
    {
        return Apply(at..., &CDecodeChannel::StartDynamicDecode, camera);
    }
    virtual bool StartDynamicDecodeBySource(Address... at, const zelvokorr::SignalInputStruct& input)
    {
        return Apply(at..., &CDecodeChannel::StartDynamicDecodeBySource, input);
    }
    bool StopDecode(Address... at) { return Apply(at..., &CDecodeChannel::StopDecode); }
    bool SetDecChanEnable(Address... at, bool enable)
    {
        return Apply(at..., &CDecodeChannel::SetDecChanEnable, enable);
    }

    // Cycles.
    bool SetLoopDecChanEnable(Address... at, bool enable)
    {
        return Apply(at..., &CDecodeChannel::SetLoopDecChanEnable, enable);
    }
    bool SetLoopDecCameras(Address... at, const std::vector<zelvokorr::ID>& cameras, std::uint32_t dwellSeconds)
    {
        return Apply(at..., &CDecodeChannel::SetLoopDecCameras, cameras, dwellSeconds);
    }
    bool SetLoopDecChanInfo(Address... at, const Ortelink::LoopDecChanInfo& loop)
    {
        return Apply(at..., &CDecodeChannel::SetLoopDecChanInfo, loop);
    }
    bool SetLoopInterval(Address... at, std::uint32_t dwellSeconds)
    {
        return Apply(at..., &CDecodeChannel::SetLoopInterval, dwellSeconds);
    }

    // The camera that the window shows. A speed of -1 is the camera's own.
    bool PTZControl(Address... at, Ortelink::PTZCommand command, Ortelink::PTZAction action, int speed)
    {
        return Apply(at..., &CDecodeChannel::PTZControl, command, action, speed);
    }
    bool PTZPreset(Address... at, Ortelink::PTZCommand command, std::uint32_t preset)
    {
        return Apply(at..., &CDecodeChannel::PTZPreset, command, preset);
    }
    bool IsLightOn(Address... at) { return IsFlagSet(at..., &DecodeChanState::lightOn); }
    bool IsWiperOn(Address... at) { return IsFlagSet(at..., &DecodeChanState::wiperOn); }
    bool IsAutoPanOn(Address... at) { return IsFlagSet(at..., &DecodeChanState::autoPanOn); }

    // Logos.
    bool SwitchLogo(Address... at, bool show) { return Apply(at..., &CDecodeChannel::SwitchLogo, show); }
    bool UploadLogo(Address... at, const Ortelink::LogoUploadParam& param, Ortelink::InBytes data)
    {
        return Apply(at..., &CDecodeChannel::UploadLogo, param, data);
    }

    /// The cached state, read from the device if there is none.
    std::optional<DecodeChanState> GetDecChanInfo(Address... at)
    {
        auto channel = Find(at...);
        return channel ? std::optional(channel->GetState()) : std::nullopt;
    }
    /// Always reads the device.
    std::optional<DecodeChanState> RefreshDecChanInfo(Address... at)
    {
        auto channel = Find(at...);
        return channel ? std::optional(channel->Fetch()) : std::nullopt;
    }
    bool RemoveDecodeState(Address... at)
    {
        auto channel = Find(at...);
        if (channel)
            channel->ForgetState();
        return channel.has_value();
    }

protected:
    ~CDecodingPart() = default;

    /// Leaves the reason in the last error when the window has no channel.
    virtual std::optional<CDecodeChannel> Resolve(Ortelink::LoginID login, Address... at) = 0;
    /// The channel that an action goes to. A part whose Resolve() may answer from what the device said before asks
    /// the device here alone: another client may have given that channel to another window since.
    virtual std::optional<CDecodeChannel> ResolveForAction(Ortelink::LoginID login, Address... at)
    {
        return Resolve(login, at...);
    }

    std::optional<CDecodeChannel> Find(Address... at)
    {
        return WithLogin([&](Ortelink::LoginID login) { return Resolve(login, at...); });
    }
    DecodeStateCache& States() { return m_states; }

private:
    template <class Operation, class... Args>
    bool Apply(Address... at, Operation operation, const Args&... args)
    {
        auto channel = WithLogin([&](Ortelink::LoginID login) { return ResolveForAction(login, at...); });
        return channel && ((*channel).*operation)(args...);
    }
    bool IsFlagSet(Address... at, bool DecodeChanState::*flag)
    {
        const auto channel = Find(at...);
        const DecodeChanState* state = channel ? channel->FindState() : nullptr;
        return state && state->*flag;
    }

    DecodeStateCache m_states;
};

/// For the parts whose windows are shown by the device's plainly numbered decoding channels.
template <class... Address>
class CNumberedChannelPart : public CDecodingPart<Address...> {
public:
    std::optional<DecodeChanState> FetchDecChanInfo(std::uint32_t channel)
    {
        return this->WithLogin([&](Ortelink::LoginID login) { return std::optional(Channel(login, channel).Fetch()); });
    }
    std::optional<DecodeChanState> GetDecChanInfoByChan(std::uint32_t channel)
    {
        const auto state = this->Cached(this->States(), channel);
        return state ? state : FetchDecChanInfo(channel);
    }

protected:
    ~CNumberedChannelPart() = default;

    CDecodeChannel Channel(Ortelink::LoginID login, std::uint32_t number)
    {
        return {login, number, this->States(), number};
    }
};

}  // namespace Vorlane
