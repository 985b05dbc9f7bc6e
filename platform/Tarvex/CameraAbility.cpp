#include "Tarvex/CameraAbility.h"

#include "Fundal/Singleton.h"
#include "Ortelink/CameraStream.h"

#include <map>
#include <mutex>

namespace Tarvex {
namespace {

struct TrackCache : Fundal::CSingleton<TrackCache> {
    std::mutex mutex;
    std::map<ChannelKey, Track> tracks;
};

}  // namespace

std::optional<ChannelInfoAbility> ChannelInfoAbility::GetChannelInfoAbility(std::int32_t loginID, std::int32_t channel)
{
    const auto features = Ortelink::GetChannelFeatures(loginID, channel);
    return features ? std::optional(ChannelInfoAbility{features->panoramic}) : std::nullopt;
}

std::optional<EventAbility> EventAbility::GetEventAbility(std::int32_t loginID, std::int32_t channel)
{
    const auto features = Ortelink::GetChannelFeatures(loginID, channel);
    return features ? std::optional(EventAbility{{features->tracking}}) : std::nullopt;
}

std::optional<Track> EventAbility::GetTrackAbility(const ChannelKey& key)
{
    TrackCache& cache = *TrackCache::Instance();
    const std::scoped_lock lock(cache.mutex);
    const auto found = cache.tracks.find(key);
    return found != cache.tracks.end() ? std::optional(found->second) : std::nullopt;
}

void EventAbility::SaveTrackAbility(const Track& track, const ChannelKey& key)
{
    TrackCache& cache = *TrackCache::Instance();
    const std::scoped_lock lock(cache.mutex);
    cache.tracks[key] = track;
}

std::optional<NetworkCap> ConfigCapXML::GetCheckInfoCfg(std::int32_t loginID)
{
    const auto supported = Ortelink::SupportsStreamCheck(loginID);
    return supported ? std::optional(NetworkCap{*supported}) : std::nullopt;
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& config, std::int32_t loginID)
{
    return Ortelink::SetStreamCheck(loginID, config.guid, config.digest);
}

}  // namespace Tarvex
