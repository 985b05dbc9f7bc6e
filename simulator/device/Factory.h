#pragma once

#include "simulator/device/Device.h"

namespace Simulator {

/// What a device holds before anybody has told it anything: the outputs, windows and cameras of the site file.
DeviceState factoryState(const SiteDescription& site, const DeviceDescription& device);

/// Gives a state the entries that the device's outputs and cameras need, and keeps those it has.
void equip(DeviceState& state, const SiteDescription& site, const DeviceDescription& device);

}  // namespace Simulator
