#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

/// The reason for the last failure, kept for each thread. The host turns it into text.
namespace Fundal::Error {

/// Who numbered the code.
enum class Kind : std::int32_t { Client = 0, Device = 1, Player = 3, Runtime = 6 };

struct ErrorCode {
    Kind kind = Kind::Client;
    std::int32_t code = 0;

    bool operator==(const ErrorCode&) const = default;
};

inline constexpr ErrorCode None{};
/// The object is not in the model, or a value is out of range.
inline constexpr ErrorCode InvalidParameter{Kind::Client, 3};
inline constexpr ErrorCode OutOfMemory{Kind::Client, 6};
/// The device has no login handle.
inline constexpr ErrorCode NotLoggedIn{Kind::Client, 113};

/// An error of the device SDK, or the status word of an item that the device refused.
constexpr ErrorCode DeviceError(std::uint32_t code)
{
    return {Kind::Device, static_cast<std::int32_t>(code)};
}

void SetLastError(ErrorCode error);
ErrorCode GetLastError();

/// Converts to the failing result of an operation: false, or an empty optional.
struct [[nodiscard]] Failure {
    template <std::same_as<bool> Bool>
    constexpr operator Bool() &&
    {
        return false;
    }
    template <class T>
    constexpr operator std::optional<T>() &&
    {
        return std::nullopt;
    }
};

/// Stores the reason and fails, as in `return Fail(NotLoggedIn);`.
inline Failure Fail(ErrorCode error)
{
    SetLastError(error);
    return {};
}

}  // namespace Fundal::Error
