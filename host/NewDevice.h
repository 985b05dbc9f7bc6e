#pragma once

#include "Quintar/DeviceLoginParamForAdd.h"
#include "simulator/SiteDescription.h"
#include "zelvokorr/Device.h"

#include <optional>

namespace Host {

/// What the simulated site turns out to have at the place that the operator typed.
struct NewDevice {
    Simulator::DeviceDescription description;
    std::uint32_t cameras = 0;
};

/// Fails, with the reason in the last error, for a category that cannot be added or a device that the site has.
std::optional<NewDevice> discoverDevice(zelvokorr::Device::DeviceCategory category,
                                        const Quintar::DeviceLoginParamForAdd& param,
                                        const Simulator::SiteDescription& site);

}  // namespace Host
