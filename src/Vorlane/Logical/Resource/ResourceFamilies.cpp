#include "Vorlane/Logical/Resource/ResourceFamilies.h"

namespace Vorlane {

DecodeChanAssignment CResAlvon::GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted)
{
    if (!SyncDisplayCfg())
        return {};
    return AssignDecodeChanRange(GetAllPositions(), output, wanted);
}

DecodeChanAssignment CResBirel::GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted)
{
    const auto place = GetOutputAbility().Classify(output);
    if (!SyncDisplayCfg() || !place)
        return {};
    return AssignDecodeChanRange(GetReachablePositions(*place), output, wanted);
}

Tarvex::Range CResBirel::GetReachablePositions(OutputPlace place) const
{
    if (place.type == OutputType::VGA && place.index == 0)
        return GetAllPositions();

    // Two BNC outputs share a group.
    const std::uint32_t group = place.type == OutputType::BNC ? place.index / 2 : place.index;
    return {group * ChansPerGroup + 1, (group + 1) * ChansPerGroup};
}

}  // namespace Vorlane
