#pragma once

#include "Ortelink/Rect.h"
#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a device draws besides video: base maps, logos and virtual LED text.
namespace Ortelink {

enum class Visibility : std::uint32_t { Show = 1, Hide = 2 };
enum class PictureUse : std::uint32_t { Background = 2 };
enum class UploadState : std::uint32_t { Unknown = 0, Finished = 1, Running = 2, Failed = 3 };

struct PicUploadParam {
    std::uint32_t size = sizeof(PicUploadParam);
    std::uint8_t enabled = 1;
    std::uint8_t pictureNo = 0;
    Reserved<3> reserved1{};
    std::uint8_t described = 0;  ///< 1 when the fields below are filled
    Reserved<2> reserved2{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::array<char, 32> name{};
    std::uint32_t wallID = 0;
    Reserved<28> tail{};
};
static_assert(sizeof(PicUploadParam) == 80 && offsetof(PicUploadParam, described) == 9);
static_assert(offsetof(PicUploadParam, width) == 12 && offsetof(PicUploadParam, wallID) == 48);

/// One picture slot of the device.
struct PictureInfo {
    std::uint32_t size = sizeof(PictureInfo);
    std::array<char, 32> name{};
    std::uint8_t used = 0;
    Reserved<31> tail{};
};
static_assert(sizeof(PictureInfo) == 68 && offsetof(PictureInfo, used) == 36);

struct BaseMapCfg {
    std::uint32_t size = sizeof(BaseMapCfg);
    std::uint8_t shown = 0;
    std::uint8_t mode = 0;
    Reserved<2> reserved{};
    std::uint32_t pictureNo = 0;
    Reserved<64> tail{};
};
static_assert(sizeof(BaseMapCfg) == 76 && offsetof(BaseMapCfg, pictureNo) == 8);

struct BaseMapWndCfg {
    std::uint32_t size = sizeof(BaseMapWndCfg);
    std::uint8_t enabled = 0;
    Reserved<7> reserved{};
    tagNET_DVR_RECTCFG_EX rect{};
    Reserved<64> tail{};
};
static_assert(sizeof(BaseMapWndCfg) == 96 && offsetof(BaseMapWndCfg, rect) == 12);

/// One logo slot of the device.
struct LogoInfo {
    std::uint32_t size = sizeof(LogoInfo);
    std::uint8_t used = 0;
    Reserved<7> reserved{};
    std::array<char, 32> name{};
    Reserved<32> tail{};
};
static_assert(sizeof(LogoInfo) == 76 && offsetof(LogoInfo, name) == 12);

/// The logo that a wall window shows.
struct LogoDisplayCfg {
    std::uint32_t size = sizeof(LogoDisplayCfg);
    std::uint32_t logoNo = 0;
    std::uint8_t enabled = 0;
    Reserved<3> reserved{};
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint8_t flash = 0;
    std::uint8_t transparent = 0;
    Reserved<34> tail{};
};
static_assert(sizeof(LogoDisplayCfg) == 56 && offsetof(LogoDisplayCfg, x) == 12);
static_assert(offsetof(LogoDisplayCfg, transparent) == 21);

/// Goes with a logo for a decoding channel.
struct LogoUploadParam {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    Reserved<8> reserved1{};
    std::uint8_t flash = 0;
    Reserved<7> reserved2{};
    std::uint32_t dataLength = 0;
};
static_assert(sizeof(LogoUploadParam) == 28 && offsetof(LogoUploadParam, flash) == 16);
static_assert(offsetof(LogoUploadParam, dataLength) == 24);

/// Goes with a logo for a logo slot.
struct WallLogoUploadParam {
    std::uint32_t size = sizeof(WallLogoUploadParam);
    std::uint32_t dataLength = 0;
    Reserved<32> tail{};
};
static_assert(sizeof(WallLogoUploadParam) == 40 && offsetof(WallLogoUploadParam, dataLength) == 4);

enum class LEDDisplayMode : std::uint8_t { Transparent = 1, Translucent = 2, Cover = 3 };
enum class LEDMoveMode : std::uint8_t { Normal = 1, Smooth = 2, Static = 3 };
enum class LEDFontSize : std::uint8_t { OneTimes = 1, TwoTimes = 2, FourTimes = 3 };
enum class LEDMoveDirection : std::uint8_t { LeftToRight = 0, RightToLeft = 2, TopToBottom = 3, BottomToTop = 4 };
enum class LEDMoveSpeed : std::uint8_t { Speed1 = 1, Speed2 = 2 };

struct LEDColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    Reserved<1> tail{};
};
static_assert(sizeof(LEDColor) == 4 && offsetof(LEDColor, blue) == 2);

struct VirtualLEDCfg {
    std::uint32_t size = sizeof(VirtualLEDCfg);
    std::uint8_t enabled = 0;
    LEDDisplayMode displayMode{};
    Reserved<6> reserved{};
    LEDColor fontColor{};
    LEDColor backgroundColor{};
    tagNET_DVR_RECTCFG_EX rect{};
    std::uint32_t textLength = 0;  ///< in bytes
    std::array<char, 512> text{};
    LEDMoveMode moveMode{};
    LEDFontSize fontSize{};
    LEDMoveDirection moveDirection{};
    LEDMoveSpeed moveSpeed{};
    Reserved<124> tail{};
};
static_assert(sizeof(VirtualLEDCfg) == 684 && offsetof(VirtualLEDCfg, fontColor) == 12);
static_assert(offsetof(VirtualLEDCfg, moveSpeed) == 559);

}  // namespace Ortelink
