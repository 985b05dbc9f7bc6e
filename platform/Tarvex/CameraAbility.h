#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What cameras and their devices can do. A query that fails leaves its reason in Fundal's last error.
namespace Tarvex {

/// The device error of a query that the device does not know.
inline constexpr std::uint32_t AbilityNotSupported = 23;

struct ChannelInfoAbility {
    static std::optional<ChannelInfoAbility> GetChannelInfoAbility(std::int32_t loginID, std::int32_t channel);

    bool panoramic = false;
};

struct Track {
    bool supported = false;
};

/// Names a channel in a way that outlasts a login.
struct ChannelKey {
    std::string deviceSerial;
    std::string deviceAddress;
    std::int32_t channel = 0;

    auto operator<=>(const ChannelKey&) const = default;
};

struct EventAbility {
    static std::optional<EventAbility> GetEventAbility(std::int32_t loginID, std::int32_t channel);

    /// The cache of track abilities, which lasts as long as the program runs.
    static std::optional<Track> GetTrackAbility(const ChannelKey& key);
    static void SaveTrackAbility(const Track& track, const ChannelKey& key);

    Track track;
};

struct NetworkCap {
    bool checkInfoSupported = false;
};

struct CheckInfoCfg {
    std::string guid;
    std::string digest;
};

struct ConfigCapXML {
    static std::optional<NetworkCap> GetCheckInfoCfg(std::int32_t loginID);
    static bool SetCheckInfoCfg(const CheckInfoCfg& config, std::int32_t loginID);
};

}  // namespace Tarvex
