#pragma once

#include "Vorlane/model/DevCategoryAndID.h"

#include <array>
#include <cstdint>

// Device commands address outputs and windows by four bytes packed into one number, the highest first.
namespace Vorlane {

/// In place of a sub-window's number: the output or window as a whole.
inline constexpr std::uint32_t WholeOutput = 255;

/// The arguments are not masked: one that exceeds a byte, such as -1, carries into those before it.
constexpr std::uint32_t ComposeOutputNo(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return (a << 24) + (b << 16) + (c << 8) + d;
}

constexpr std::array<std::uint8_t, 4> SplitOutputNo(std::uint32_t number)
{
    const auto byte = [number](int shift) { return static_cast<std::uint8_t>(number >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

/// A window as a whole is addressed by its plain number.
constexpr std::uint32_t ComposeWndNo(std::uint32_t a, std::uint32_t b, std::uint32_t windowNo, std::uint32_t subWndNo)
{
    return subWndNo == 0 || subWndNo == WholeOutput ? windowNo : ComposeOutputNo(a, b, windowNo, subWndNo);
}

/// The wall number's high word, added to the window number's top byte and low word.
constexpr std::uint32_t CombineWallAndWndNo(std::uint32_t wallNo, std::uint32_t windowNo)
{
    return (wallNo & 0xFFFF0000) + (windowNo & 0xFF00FFFF);
}

/// Only a matrix numbers the sub-windows, from 1.
constexpr std::uint32_t GetSubWndNoByCategory(DeviceCategory category, int windowIndex)
{
    return category == DeviceCategory::Matrix ? windowIndex + 1 : WholeOutput;
}

}  // namespace Vorlane
