#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

/// The device network SDK. Its blocks travel as they lie in memory, so their layouts are fixed. A fresh block is zero
/// but for its size word; reserved bytes go back to the device as they were read.
namespace Ortelink {

using LoginID = std::int32_t;
inline constexpr LoginID NoLogin = -1;

/// Names a running upload, preview, download or passive decoding. Negative when that could not be started.
using Handle = std::int32_t;
inline constexpr Handle NoHandle = -1;

template <std::size_t Width>
using Reserved = std::array<std::uint8_t, Width>;

using InBytes = std::span<const std::byte>;
using OutBytes = std::span<std::byte>;

template <class T>
concept Block = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <Block T>
InBytes BytesOf(const T& block)
{
    return std::as_bytes(std::span(&block, 1));
}

template <Block T>
OutBytes WritableBytesOf(T& block)
{
    return std::as_writable_bytes(std::span(&block, 1));
}

/// The newer commands carry the wall's number in the top byte.
constexpr std::uint32_t WallID(std::uint32_t wallNo)
{
    return wallNo << 24;
}

inline constexpr std::uint32_t FirstWallID = WallID(1);

/// The id of a window, output, base-map window or LED of the first wall. An id stays as it is.
constexpr std::uint32_t OnFirstWall(std::uint32_t number)
{
    return FirstWallID | (number & 0xFFFF);
}

}  // namespace Ortelink
