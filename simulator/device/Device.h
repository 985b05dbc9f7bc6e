#pragma once

#include "Ortelink/Errors.h"
#include "Ortelink/Sdk.h"
#include "simulator/DeviceState.h"
#include "simulator/SiteDescription.h"

namespace Simulator {

using namespace Ortelink;

/// Ends a call, or one item of it, with an SDK error. It never leaves the simulator.
struct Refusal {
    std::uint32_t error = Errors::Refused;
};

inline void require(bool condition, std::uint32_t error)
{
    if (!condition)
        throw Refusal{error};
}

/// The plain number in an id, of a thing that the device has `count` of.
inline std::uint32_t slotOf(std::uint32_t id, std::uint32_t count)
{
    const std::uint32_t number = id & 0xFFFF;
    require(count > 0, Errors::NotSupported);
    require(number >= 1 && number <= count, Errors::UnknownChannel);
    return number;
}

/// What was never written reads as a fresh value.
template <class Map>
typename Map::mapped_type valueOf(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

inline Moment now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

/// Takes their channels away from playbacks. These refuse further data, and can still be stopped.
void interruptPlaybacks(DeviceState& state, const std::predicate<ChannelKey> auto& isAffected)
{
    for (auto& [handle, playback] : state.playbacks) {
        if (isAffected(playback.channel))
            playback.channel = {};
    }
}

enum class Generation { Older, Newer };

/// The functions of this folder are a device's firmware. They check before they change, and refuse by throwing.
struct Device {
    DeviceDescription description;
    DeviceState state;
    LoginID login = NoLogin;

    const Abilities& abilities() const { return description.abilities; }
    bool is(Category category) const { return description.category == category; }
    bool hasWall() const { return abilities().windows > 0; }

    Generation wallGeneration() const
    {
        const bool newer =
            is(Category::Decoder) ? (description.featureWord & NewerWallCommands) != 0 : !is(Category::Matrix);
        return newer ? Generation::Newer : Generation::Older;
    }

    Generation sceneGeneration() const { return is(Category::ScreenController) ? Generation::Older : wallGeneration(); }

    void requireWall(Generation generation) const
    {
        require(hasWall() && wallGeneration() == generation, Errors::NotSupported);
    }
};

/// A device has no thread. What time would have done to it is done just before somebody looks.
void catchUp(Device& device);

}  // namespace Simulator
