#pragma once

#include "simulator/device/Device.h"

/// Roam windows, in both generations of commands.
namespace Simulator::Windows {

/// The plain number of an open window.
std::uint32_t numberOf(const Device& device, std::uint32_t id);

WallWindowCfg window(Device& device, std::uint32_t number);
WallWindowParam windowEx(Device& device, std::uint32_t id);
std::vector<WallWindowCfg> windows(Device& device);
std::vector<WallWindowParam> windowsEx(Device& device);

/// Opens, changes or closes a window whose number and layer the caller chooses.
void setWindow(Device& device, std::uint32_t number, const WallWindowCfg& cfg);
/// Changes or closes a window, or, given the id of the wall alone, opens one on top. Gives the window's id.
std::uint32_t setWindowEx(Device& device, std::uint32_t id, const WallWindowParam& param);
void closeAll(Device& device, const std::uint32_t& wall);

void toTop(Device& device, const std::uint32_t& id);
void toBottom(Device& device, const std::uint32_t& id);

WndDisplayCfg display(Device& device, std::uint32_t id);
void setDisplay(Device& device, std::uint32_t id, const WndDisplayCfg& cfg);
WndTransparencyCfg transparency(Device& device, std::uint32_t id);
void setTransparency(Device& device, std::uint32_t id, const WndTransparencyCfg& cfg);

}  // namespace Simulator::Windows
