#pragma once

#include "simulator/device/Device.h"

/// Settings of an encoder's own cameras.
namespace Simulator::Cameras {

ZeroChannelZoom zeroChannelZoom(Device& device, std::uint32_t channel);
void setZeroChannelZoom(Device& device, std::uint32_t channel, const ZeroChannelZoom& zoom);

/// One round of a download: every rule with its temperatures, or a record without a rule.
std::vector<NET_SDK_MANUAL_THERMOMETRY> measure(Device& device, std::uint32_t channel);
void setRule(Device& device, std::uint32_t channel, const NET_SDK_MANUAL_THERMOMETRY& record);
void deleteRule(Device& device, const ThermometryCond& rule);

}  // namespace Simulator::Cameras
