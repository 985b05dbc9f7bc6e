#pragma once

#include "Fundal/Error.h"
#include "Fundal/RefPtr.h"
#include "Ortelink/Types.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vorlane {

class CBaseResource;

/// Base of the objects that each keep one side of a display device: its outputs, windows, scenes and so on.
/// Their caches have no lock, so only one thread at a time may work on a device.
class CDevicePart {
public:
    void SetKey(DevCategoryAndID key) { m_key = std::move(key); }
    /// Asks the host each time. NoLogin when the device is unknown or not logged in.
    Ortelink::LoginID GetLoginID() const;

protected:
    /// The number of a window or LED that was never opened.
    static constexpr std::uint32_t NoNumber = 0xFFFFFFFF;

    ~CDevicePart() = default;

    const DevCategoryAndID& GetKey() const { return m_key; }
    /// Null until the device has logged in once.
    Fundal::CRefPtr<CBaseResource> GetResource() const;
    /// Whether the device takes the newer generation of wall commands.
    bool UsesWallCommands() const;

    /// Calls the operation with the login handle and the arguments, or fails with NotLoggedIn.
    template <class Operation, class... Args>
    auto WithLogin(Operation operation, const Args&... args) const
        -> std::invoke_result_t<Operation, Ortelink::LoginID, const Args&...>
    {
        const Ortelink::LoginID login = GetLoginID();
        if (login != Ortelink::NoLogin)
            return operation(login, args...);
        SetLastError(Fundal::Error::NotLoggedIn);
        return {};
    }

    template <class Block>
    static std::optional<Block> Cached(const std::map<std::uint32_t, Block>& cache, std::uint32_t number)
    {
        const auto entry = cache.find(number);
        return entry == cache.end() ? std::nullopt : std::optional(entry->second);
    }

    /// The lowest of `count` numbers from `first` that is not taken.
    template <class Test>
    static std::optional<std::uint32_t> FirstFree(std::uint32_t first, std::uint32_t count, Test isTaken)
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!isTaken(first + i))
                return first + i;
        }
        return std::nullopt;
    }

private:
    DevCategoryAndID m_key;
};

}  // namespace Vorlane
