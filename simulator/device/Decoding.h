#pragma once

#include "simulator/device/Device.h"

/// Decoding channels: what they show, and what they report about it.
namespace Simulator::Decoding {

/// Takes a plain number, a window id, 0x00FFwwss or 0x01sswwww, where ss is a sub-window of window ww.
ChannelKey keyOf(const Device& device, std::uint32_t channel);
Channel& channelOf(Device& device, std::uint32_t channel);
/// The same for reading, which leaves no trace in the state.
Channel look(const Device& device, std::uint32_t channel);
/// For a cycle, the source whose turn it is. Not enabled when the channel has none.
LoopEntry currentSource(const Channel& channel);

void start(Device& device, std::uint32_t channel, const DynamicDecodeSource& source);
void stop(Device& device, std::uint32_t channel);

LoopDecChanInfo cycle(Device& device, std::uint32_t channel);
void setCycle(Device& device, std::uint32_t channel, const LoopDecChanInfo& info);
void setCycling(Device& device, std::uint32_t channel, bool cycling);

DecChanInfo info(Device& device, std::uint32_t channel);
DecChanInfo windowInfo(Device& device, std::uint32_t channel);
/// Of the picture that the channel shows.
DecodeStatusInfo status(const SiteDescription& site, Device& device, std::uint32_t channel);
DecoderDevStatus deviceStatus(const SiteDescription& site, Device& device);
WndStatus windowStatus(const SiteDescription& site, Device& device, WndStatusCond window);

EZoomCfg zoom(Device& device, std::uint32_t channel);
void setZoom(Device& device, const ZoomParam& zoom);

/// The camera that the channel shows, which must be one that can move.
PtzState& ptzOf(const SiteDescription& site, Device& device, std::uint32_t channel);

}  // namespace Simulator::Decoding
