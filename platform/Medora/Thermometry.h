#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Medora {

/// In degrees Celsius.
struct TemperatureData {
    float temperature = 0;
};

enum class ThermometricRuleType : std::int32_t { Region = 1, Line = 2, Point = 3 };

struct ThermometricRule {
    /// In thousandths of the picture's width and height.
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    ThermometricRuleType type{};
    std::array<std::uint8_t, 36> reserved{};
    float minimum = 0;
    float maximum = 0;
    float average = 0;  ///< Also the one temperature of a point.
    float difference = 0;
    std::array<std::uint8_t, 16> reserved2{};
    std::int32_t pointCount = 0;
    std::array<Point, 10> points{};
    std::array<std::uint8_t, 52> tail{};
};
static_assert(sizeof(ThermometricRule) == 208 && offsetof(ThermometricRule, minimum) == 40 &&
              offsetof(ThermometricRule, pointCount) == 72 && offsetof(ThermometricRule, points) == 76);

/// What a thermal camera sends along with each picture.
struct ThermometricBlock {
    std::array<std::uint8_t, 40> head{};
    std::int32_t unit = 0;
    std::array<std::uint8_t, 27> reserved{};
    std::uint8_t ruleCount = 0;
    std::array<std::uint8_t, 44> reserved2{};
    std::array<ThermometricRule, 21> rules{};
    std::array<std::uint8_t, 4056> tail{};
};
static_assert(sizeof(ThermometricBlock) == 8540 && offsetof(ThermometricBlock, unit) == 40 &&
              offsetof(ThermometricBlock, ruleCount) == 71 && offsetof(ThermometricBlock, rules) == 116);

/// Data that travels in a stream beside the pictures.
struct AdditionData {
    const std::byte* data = nullptr;
    std::size_t length = 0;
};

/// Called on the player's thread.
using ThermometricDataFun = void (*)(int port, const AdditionData* addition, void* user);

}  // namespace Medora
