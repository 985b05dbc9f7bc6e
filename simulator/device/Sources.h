#pragma once

#include "simulator/device/Device.h"

/// Where decoders fetch their streams from.
namespace Simulator::Sources {

/// How a decoder would be told to fetch a camera of the site.
LoopEntry of(const SiteDescription& site, const CameraDescription& camera);
/// Null when the source names no camera of the site.
const CameraDescription* findCamera(const SiteDescription& site, const LoopEntry& source);
/// The name of the camera or of the decoder's own signal input; empty for any other source.
std::string nameOf(const SiteDescription& site, const DeviceDescription& decoder, const LoopEntry& source);

void requireDecodable(const Device& device, const LoopEntry& source);
void maskPassword(StreamMode mode, StreamSource& stream);

}  // namespace Simulator::Sources
