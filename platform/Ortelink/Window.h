#pragma once

#include "Ortelink/Rect.h"
#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The roam windows of a device wall.
namespace Ortelink {

/// A window of the older commands, addressed by its number.
struct WallWindowCfg {
    std::uint32_t size = sizeof(WallWindowCfg);
    std::uint8_t enabled = 0;
    Reserved<7> reserved{};
    std::uint32_t windowNo = 0;
    std::uint32_t layer = 0;  ///< higher is nearer the top
    tagNET_DVR_RECTCFG rect{};
    Reserved<20> tail{};
};
static_assert(sizeof(WallWindowCfg) == 48 && offsetof(WallWindowCfg, windowNo) == 12);
static_assert(offsetof(WallWindowCfg, rect) == 20);

/// A window of the newer commands, addressed by an id that includes the wall.
struct WallWindowParam {
    std::uint32_t size = sizeof(WallWindowParam);
    std::uint8_t enabled = 0;
    Reserved<7> reserved{};
    std::uint32_t windowNo = 0;  ///< the id, see OnFirstWall()
    std::uint32_t layer = 0;     ///< higher is nearer the top
    tagNET_DVR_RECTCFG_EX rect{};
    Reserved<64> tail{};
};
static_assert(sizeof(WallWindowParam) == 104 && offsetof(WallWindowParam, windowNo) == 12);
static_assert(offsetof(WallWindowParam, rect) == 20);

struct WndDisplayCfg {
    std::uint32_t size = sizeof(WndDisplayCfg);
    std::uint8_t transparent = 0;
    std::uint8_t subWindowCount = 0;
    std::uint8_t tessin = 0;
    Reserved<33> tail{};
};
static_assert(sizeof(WndDisplayCfg) == 40 && offsetof(WndDisplayCfg, tessin) == 6);

struct WndTransparencyCfg {
    std::uint32_t size = sizeof(WndTransparencyCfg);
    std::uint8_t level = 0;
    Reserved<63> tail{};
};
static_assert(sizeof(WndTransparencyCfg) == 68 && offsetof(WndTransparencyCfg, level) == 4);

struct EZoomCfg {
    std::uint32_t size = sizeof(EZoomCfg);
    std::uint8_t enabled = 0;
    Reserved<55> tail{};
};
static_assert(sizeof(EZoomCfg) == 60 && offsetof(EZoomCfg, enabled) == 4);

struct ZoomParam {
    std::uint32_t size = sizeof(ZoomParam);
    std::uint32_t channel = 0;
    WallPoint firstCorner{};
    WallPoint secondCorner{};
    Reserved<4> reserved{};
    std::uint8_t layer = 0;
    Reserved<11> tail{};
};
static_assert(sizeof(ZoomParam) == 40 && offsetof(ZoomParam, layer) == 28);

struct WndStatusCond {
    std::uint32_t size = sizeof(WndStatusCond);
    std::uint32_t windowNo = 0;
    std::uint32_t subWindow = 0;
    std::uint32_t wallNo = 0;
    Reserved<12> tail{};
};
static_assert(sizeof(WndStatusCond) == 28 && offsetof(WndStatusCond, wallNo) == 12);

struct WndStatus {
    std::uint32_t size = sizeof(WndStatus);
    std::uint8_t decodeState = 0;  ///< 0 unused, 1 used
    std::uint8_t streamType = 0;
    std::uint8_t packetType = 0;
    std::uint8_t videoFrameRate = 0;
    std::uint8_t audioFrameRate = 0;
    Reserved<7> reserved{};
    std::uint32_t videoFrames = 0;
    std::uint32_t audioFrames = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    Reserved<32> tail{};
};
static_assert(sizeof(WndStatus) == 60 && offsetof(WndStatus, videoFrames) == 16 && offsetof(WndStatus, height) == 26);

inline constexpr std::uint32_t WindowPicturePreview = 3;

struct PicPreviewParam {
    std::uint32_t size = sizeof(PicPreviewParam);
    std::uint32_t windowNo = 0;
    Reserved<28> reserved{};
    std::uint32_t kind = WindowPicturePreview;
    Reserved<16> tail{};
};
static_assert(sizeof(PicPreviewParam) == 56 && offsetof(PicPreviewParam, kind) == 36);

}  // namespace Ortelink
