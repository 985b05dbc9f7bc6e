#pragma once

#include "Fundal/Singleton.h"

namespace pnt {

/// What is known about a device from its type code alone.
class CDeviceAbilityMgr : public Fundal::CSingleton<CDeviceAbilityMgr> {
public:
    /// Whether an encoding device of this type has outputs that can be part of a video wall.
    bool IsEncodeDeviceSupportVideoWall(int devType) const;
};

}  // namespace pnt
