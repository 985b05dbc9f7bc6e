/*
 * Declares the reports, which read a const device and refuse with NotSupported where it lacks the
 * feature that they describe.
 */
#pragma once

#include "simulator/Faults.h"
#include "simulator/device/Device.h"

/// What a device says about itself.
namespace Simulator::AbilityReports {

DecoderDevAbility decoder(const Device& device);
CardServerAbility cardServer(const Device& device);
ProtocolList protocols(const Device& device);

QByteArray wallXml(const Device& device, const std::set<Hostility>& hostilities);
QByteArray decoderXml(const Device& device);

}  // namespace Simulator::AbilityReports
