/*
 * Declares the calls that read and change outputs in a device's state, where a failed check ends
 * the call before it changes anything.
 */
#pragma once

#include "simulator/device/Device.h"

/// Outputs: their pictures, their windows, their places on the wall, and joined screens.
namespace Simulator::Outputs {

Output factoryOutput();

DisplayCfgV41 display(Device& device, std::uint32_t output);
// Also overwrites the resolution and video standard in the output's settings.
void setDisplay(Device& device, std::uint32_t output, const DisplayCfgV41& cfg);
/// Window 0 restores the output.
void enlarge(Device& device, std::uint32_t output, std::uint32_t window);

DecOutputCfg settings(Device& device, std::uint32_t output);
// Given AllOutputsOfFirstWall, applies the configuration to every output in the state.
void setSettings(Device& device, std::uint32_t output, const DecOutputCfg& cfg);

DisplayPositionCfg position(Device& device, std::uint32_t output);
DisplayPositionCfgEx positionEx(Device& device, std::uint32_t output);
std::vector<DisplayPositionCfg> positions(Device& device);
std::vector<DisplayPositionCfgEx> positionsEx(Device& device);
// A configuration that is not enabled removes the stored place. An enabled one needs a width and
// height above zero.
void setPosition(Device& device, std::uint32_t output, const DisplayPositionCfg& cfg);
void setPositionEx(Device& device, std::uint32_t output, const DisplayPositionCfgEx& cfg);

BigScreenCfg joinedScreen(Device& device, std::uint32_t number);
void setJoinedScreen(Device& device, std::uint32_t number, const BigScreenCfg& cfg);

void setWallMode(Device& device, std::uint32_t wall, const WallModeCfg& cfg);
void showNumbers(Device& device, const OutputNoControlParam& param);

}  // namespace Simulator::Outputs
