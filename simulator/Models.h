#pragma once

#include "simulator/SiteDescription.h"

#include <array>
#include <map>

namespace Simulator {

using OutputCounts = std::map<OutputType, std::uint32_t>;

/// The order in which a device numbers its outputs.
inline constexpr std::array OutputTypes{OutputType::Vga, OutputType::Bnc, OutputType::Hdmi,
                                        OutputType::Dvi, OutputType::Sdi, OutputType::YPbPr};

std::string outputTypeName(OutputType type);

/// Outputs numbered from 1 and named "HDMI 1", "HDMI 2" and so on.
std::vector<OutputDescription> describeOutputs(const OutputCounts& counts);

}  // namespace Simulator
