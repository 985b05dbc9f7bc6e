#pragma once

#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Settings of the cameras themselves: zero-channel zoom and manual thermometry.
namespace Ortelink {

struct ZeroChannelZoom {
    std::uint32_t size = sizeof(ZeroChannelZoom);
    float x = 0;
    float y = 0;
    std::uint8_t enabled = 0;
    std::uint8_t divided = 0;  ///< 0 while one picture fills the channel
    Reserved<62> tail{};
};
static_assert(sizeof(ZeroChannelZoom) == 76 && offsetof(ZeroChannelZoom, divided) == 13);

/// In fractions of the picture's width and height.
struct PicturePoint {
    float x = 0;
    float y = 0;
};
static_assert(sizeof(PicturePoint) == 8 && offsetof(PicturePoint, y) == 4);

struct PictureRegion {
    std::uint32_t pointCount = 0;
    std::array<PicturePoint, 10> points{};
};
static_assert(sizeof(PictureRegion) == 84 && offsetof(PictureRegion, points) == 4);

enum class ThermometryRuleType : std::uint8_t { Point = 0, Region = 1, Line = 2 };

struct ThermometryRule {
    std::uint8_t ruleID = 0;  ///< 0 when the camera has no rule
    std::uint8_t added = 0;   ///< 0 when a known rule is sent again
    Reserved<34> reserved1{};
    ThermometryRuleType type{};
    Reserved<3> reserved2{};
    float pointTemperature = 0;
    PicturePoint point{};
    Reserved<20> reserved3{};
    std::array<float, 4> regionTemperatures{};
    PictureRegion region{};
    Reserved<1044> tail{};
};
static_assert(sizeof(ThermometryRule) == 1216 && offsetof(ThermometryRule, type) == 36);
static_assert(offsetof(ThermometryRule, pointTemperature) == 40 && offsetof(ThermometryRule, regionTemperatures) == 72);
static_assert(offsetof(ThermometryRule, region) == 88);

/// The position of the record that ends a download.
inline constexpr std::uint8_t LastThermometryRecord = 2;

struct NET_SDK_MANUAL_THERMOMETRY {
    std::uint32_t size = sizeof(NET_SDK_MANUAL_THERMOMETRY);
    std::uint32_t channel = 0;
    Reserved<8> reserved1{};
    std::uint8_t ruleNo = 0;
    std::uint8_t position = 0;
    Reserved<6> reserved2{};
    ThermometryRule rule{};
};
static_assert(sizeof(NET_SDK_MANUAL_THERMOMETRY) == 1240 && offsetof(NET_SDK_MANUAL_THERMOMETRY, ruleNo) == 16);
static_assert(offsetof(NET_SDK_MANUAL_THERMOMETRY, rule) == 24);

/// Names a channel whose rules are downloaded, or one rule to delete.
struct ThermometryCond {
    std::uint32_t size = sizeof(ThermometryCond);
    std::uint32_t channel = 0;
    std::uint8_t ruleID = 0;
    Reserved<63> tail{};
};
static_assert(sizeof(ThermometryCond) == 72 && offsetof(ThermometryCond, ruleID) == 8);

}  // namespace Ortelink
