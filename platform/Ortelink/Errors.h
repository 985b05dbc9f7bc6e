#pragma once

#include <cstdint>

/// What NET_DVR_GetLastError() and the status word of an item say. Devices may use further numbers.
namespace Ortelink::Errors {

inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t WrongPassword = 1;
inline constexpr std::uint32_t NotLoggedIn = 2;
inline constexpr std::uint32_t UnknownChannel = 4;
inline constexpr std::uint32_t ConnectFailed = 7;
inline constexpr std::uint32_t NotPermitted = 13;
inline constexpr std::uint32_t BadParameter = 14;
inline constexpr std::uint32_t NotSupported = 15;
inline constexpr std::uint32_t Refused = 16;
inline constexpr std::uint32_t BufferTooSmall = 18;
inline constexpr std::uint32_t BadFile = 19;
inline constexpr std::uint32_t NoResource = 28;
inline constexpr std::uint32_t StreamCheckRefused = 1111;

}  // namespace Ortelink::Errors
