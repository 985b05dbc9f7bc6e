#pragma once

#include <cstdint>

namespace zelvokorr {
class ICamera;
}

/// Where a live-view controller finds the camera objects behind the identifiers it is given.
class CLiveViewControllerPlugin {
public:
    virtual ~CLiveViewControllerPlugin() = default;

    /// Null for an identifier that names no valid camera.
    virtual zelvokorr::ICamera* GetCamera(std::uint32_t cameraID) const = 0;
};
