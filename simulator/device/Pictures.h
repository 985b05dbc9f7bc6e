#pragma once

#include "simulator/Faults.h"
#include "simulator/device/Device.h"

/// What a device draws besides video: pictures, base maps, logos and LED text.
namespace Simulator::Pictures {

inline constexpr std::uint32_t MaxLogoBytes = 100 * 1024;

PictureInfo picture(Device& device, std::uint32_t number);
void showBackground(Device& device, std::uint32_t picture, Visibility visibility);

Upload startUpload(const Device& device, std::string_view path, const PicUploadParam& param, UploadOutcome outcome);
/// Ends the uploads whose time is over. Only then does a picture reach its slot.
void advanceUploads(Device& device);
std::int32_t progressOf(const Upload& upload);

BaseMapCfg baseMap(Device& device, std::uint32_t window);
void setBaseMap(Device& device, std::uint32_t window, const BaseMapCfg& cfg);
BaseMapWndCfg baseMapWindow(Device& device, std::uint32_t window);
void setBaseMapWindow(Device& device, std::uint32_t window, const BaseMapWndCfg& cfg);

LogoInfo logo(Device& device, std::uint32_t number);
void setLogo(Device& device, std::uint32_t number, const LogoInfo& info);
void uploadLogo(Device& device, std::uint32_t number, const WallLogoUploadParam& param, InBytes data);
void deleteLogo(Device& device, const std::uint32_t& number);
LogoDisplayCfg logoDisplay(Device& device, std::uint32_t channel);
void setLogoDisplay(Device& device, std::uint32_t channel, const LogoDisplayCfg& cfg);
void uploadChannelLogo(Device& device, std::uint32_t channel, const LogoUploadParam& param, InBytes data);

VirtualLEDCfg led(Device& device, std::uint32_t id);
void setLed(Device& device, std::uint32_t id, const VirtualLEDCfg& cfg);

}  // namespace Simulator::Pictures
