#include "Pontis/DeviceAbilityMgr.h"

#include <algorithm>
#include <array>

namespace pnt {

bool CDeviceAbilityMgr::IsEncodeDeviceSupportVideoWall(int devType) const
{
    constexpr std::array WallEncoderTypes{2213, 2232, 2237};
    return std::ranges::find(WallEncoderTypes, devType) != WallEncoderTypes.end();
}

}  // namespace pnt
