#include "Fundal/StringUtil.h"
#include "simulator/device/Decoding.h"
#include "simulator/device/Playbacks.h"
#include "simulator/device/Sources.h"
#include "simulator/sdk/Exchange.h"

using namespace Simulator;

namespace Ortelink {
namespace {

bool controlPtz(const char* function, LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action,
                std::optional<std::uint32_t> speed)
{
    const std::array words{static_cast<std::uint32_t>(command), static_cast<std::uint32_t>(action), speed.value_or(0)};
    return serve({function, login, channel, BytesOf(words)}, [&](Exchange& exchange) {
        PtzState& ptz = Decoding::ptzOf(exchange.network.site, exchange.device(), channel);
        ptz.speed = speed.value_or(ptz.speed);
        if (action == PTZAction::Stop)
            ptz.running.erase(command);
        else
            ptz.running.insert(command);
    });
}

}  // namespace

bool NET_DVR_MatrixStartDynamic_V41(LoginID login, std::uint32_t channel, const DynamicDecodeSource& source)
{
    DynamicDecodeSource masked = source;
    Sources::maskPassword(masked.mode, masked.stream);
    return serveChange({__func__, login, channel, BytesOf(masked)},
                       [&](Exchange& exchange) { Decoding::start(exchange.device(), channel, checked(source)); });
}

bool NET_DVR_MatrixStopDynamic(LoginID login, std::uint32_t channel)
{
    return serveChange({__func__, login, channel},
                       [&](Exchange& exchange) { Decoding::stop(exchange.device(), channel); });
}

bool NET_DVR_MatrixGetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t& enabled)
{
    return serve({__func__, login, channel}, [&](Exchange& exchange) {
        enabled = exchange.sent<std::uint32_t>(Decoding::look(exchange.device(), channel).decoding);
    });
}

bool NET_DVR_MatrixSetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled)
{
    return serveChange({__func__, login, channel, BytesOf(enabled)}, [&](Exchange& exchange) {
        Decoding::channelOf(exchange.device(), channel).decoding = enabled != 0;
    });
}

bool NET_DVR_MatrixGetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t& enabled)
{
    return serve({__func__, login, channel}, [&](Exchange& exchange) {
        enabled = exchange.sent<std::uint32_t>(Decoding::look(exchange.device(), channel).cycling);
    });
}

bool NET_DVR_MatrixSetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled)
{
    return serveChange({__func__, login, channel, BytesOf(enabled)},
                       [&](Exchange& exchange) { Decoding::setCycling(exchange.device(), channel, enabled != 0); });
}

bool NET_DVR_MatrixGetLoopDecChanInfo_V41(LoginID login, std::uint32_t channel, LoopDecChanInfo& info)
{
    return serve({__func__, login, channel},
                 [&](Exchange& exchange) { info = exchange.sent(Decoding::cycle(exchange.device(), channel)); });
}

bool NET_DVR_MatrixSetLoopDecChanInfo_V41(LoginID login, std::uint32_t channel, const LoopDecChanInfo& info)
{
    LoopDecChanInfo masked = info;
    for (LoopEntry& entry : masked.entries)
        Sources::maskPassword(entry.mode, entry.stream);
    return serveChange({__func__, login, channel, BytesOf(masked)},
                       [&](Exchange& exchange) { Decoding::setCycle(exchange.device(), channel, checked(info)); });
}

bool NET_DVR_MatrixGetDecChanCfg(LoginID login, std::uint32_t channel, DecChanCfg& cfg)
{
    return serve({__func__, login, channel},
                 [&](Exchange& exchange) { cfg = exchange.sent(Decoding::look(exchange.device(), channel).cfg); });
}

bool NET_DVR_MatrixSetDecChanCfg(LoginID login, std::uint32_t channel, const DecChanCfg& cfg)
{
    return serveChange({__func__, login, channel, BytesOf(cfg)},
                       [&](Exchange& exchange) { Decoding::channelOf(exchange.device(), channel).cfg = checked(cfg); });
}

bool NET_DVR_MatrixGetDecChanInfo_V41(LoginID login, std::uint32_t channel, DecChanInfo& info)
{
    return serve({__func__, login, channel},
                 [&](Exchange& exchange) { info = exchange.sent(Decoding::info(exchange.device(), channel)); });
}

bool NET_DVR_MatrixGetDecChanStatus(LoginID login, std::uint32_t channel, DecChanStatus& status)
{
    return serve({__func__, login, channel}, [&](Exchange& exchange) {
        status = exchange.sent(
            DecChanStatus{.decoding = Decoding::status(exchange.network.site, exchange.device(), channel).decodeState});
    });
}

bool NET_DVR_MatrixGetDeviceStatus_V41(LoginID login, DecoderDevStatus& status)
{
    return serve({__func__, login}, [&](Exchange& exchange) {
        status = exchange.sent(Decoding::deviceStatus(exchange.network.site, exchange.device()));
    });
}

bool NET_DVR_GetDVRIPByResolveSvr_EX(std::string_view serverAddress, std::uint16_t serverPort,
                                     std::string_view deviceName, std::string_view serial,
                                     std::array<char, 64>& address, std::uint16_t& port)
{
    // A resolve server knows its devices by serial number, the dynamic-DNS service by name.
    const auto isAsked = [&](const DeviceDescription& device) {
        const Access& access = device.access;
        return access.mode != AccessMode::Direct && access.address == serverAddress && access.port == serverPort &&
               access.registeredName == (access.mode == AccessMode::ResolveServer ? serial : deviceName);
    };
    return serveWithoutDevice({__func__}, [&](Exchange& exchange) {
        const auto& devices = exchange.network.site.devices;
        const auto device = std::ranges::find_if(devices, isAsked);
        require(device != devices.end(), Errors::ConnectFailed);
        Fundal::StringUtil::SetFieldText(address, device->address);
        if (exchange.is(Hostility::UnterminatedTexts))
            Distortions::fillUp(address);
        port = device->port;
    });
}

Handle NET_DVR_MatrixStartPassiveDecode(LoginID login, std::uint32_t channel, const PassiveDecodeMode& mode)
{
    return serveStart({__func__, login, channel, BytesOf(mode)}, [&](Exchange& exchange, Handle handle) {
        require(mode.streamType == RecordedStream, Errors::BadParameter);
        Playbacks::start(exchange.device(), channel, handle);
    });
}

bool NET_DVR_MatrixPassiveDecodeControl(LoginID login, std::uint32_t channel, const PassiveControlParam& control)
{
    return serve({__func__, login, channel, BytesOf(control)},
                 [&](Exchange& exchange) { Playbacks::control(exchange.device(), channel, checked(control).control); });
}

bool NET_DVR_MatrixSendData(Handle decoding, InBytes data)
{
    // A stream would wash everything else out of the journal.
    return serve({.function = __func__, .handle = decoding, .journaled = false},
                 [&](Exchange& exchange) { Playbacks::receive(exchange.device(), decoding, data); });
}

bool NET_DVR_MatrixStopPassiveDecode(Handle decoding)
{
    return serveStop({.function = __func__, .handle = decoding},
                     [&](Exchange& exchange) { Playbacks::stop(exchange.device(), decoding); });
}

bool NET_DVR_PTZControl_Other(LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action)
{
    return controlPtz(__func__, login, channel, command, action, std::nullopt);
}

bool NET_DVR_PTZControlWithSpeed_Other(LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action,
                                       std::uint32_t speed)
{
    return controlPtz(__func__, login, channel, command, action, speed);
}

bool NET_DVR_PTZPreset_Other(LoginID login, std::uint32_t channel, PTZCommand command, std::uint32_t preset)
{
    const std::array words{static_cast<std::uint32_t>(command), preset};
    return serve({__func__, login, channel, BytesOf(words)}, [&](Exchange& exchange) {
        Decoding::ptzOf(exchange.network.site, exchange.device(), channel).preset = preset;
    });
}

}  // namespace Ortelink
