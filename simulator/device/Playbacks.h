#pragma once

#include "simulator/device/Device.h"

/// Passive decoding. The buffer empties at the pace of the recording, so a sender that is too fast is refused.
namespace Simulator::Playbacks {

void start(Device& device, std::uint32_t channel, Handle handle);
void control(Device& device, std::uint32_t channel, PassiveControl control);
void receive(Device& device, Handle handle, InBytes data);
void stop(Device& device, Handle handle);

}  // namespace Simulator::Playbacks
