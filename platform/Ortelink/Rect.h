#pragma once

#include <cstddef>
#include <cstdint>

// Rectangles in the coordinates of a device wall.
namespace Ortelink {

struct tagNET_DVR_RECTCFG {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;

    bool operator==(const tagNET_DVR_RECTCFG&) const = default;
};
static_assert(sizeof(tagNET_DVR_RECTCFG) == 8 && offsetof(tagNET_DVR_RECTCFG, height) == 6);

struct tagNET_DVR_RECTCFG_EX {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reserved = 0;

    bool operator==(const tagNET_DVR_RECTCFG_EX&) const = default;
};
static_assert(sizeof(tagNET_DVR_RECTCFG_EX) == 20 && offsetof(tagNET_DVR_RECTCFG_EX, reserved) == 16);

struct WallPoint {
    std::uint32_t x = 0;
    std::uint32_t y = 0;

    bool operator==(const WallPoint&) const = default;
};
static_assert(sizeof(WallPoint) == 8 && offsetof(WallPoint, y) == 4);

}  // namespace Ortelink
