#pragma once

#include "simulator/SiteDescription.h"

#include <array>
#include <map>

namespace Simulator {

using OutputCounts = std::map<OutputType, std::uint32_t>;

/// The order in which a device numbers its outputs.
inline constexpr std::array OutputTypes{OutputType::VGA, OutputType::BNC, OutputType::HDMI,
                                        OutputType::DVI, OutputType::SDI, OutputType::YPbPr};

std::string outputTypeName(OutputType type);

/// Outputs numbered from 1 and named "HDMI 1", "HDMI 2" and so on.
std::vector<OutputDescription> describeOutputs(const OutputCounts& counts);

}  // namespace Simulator
