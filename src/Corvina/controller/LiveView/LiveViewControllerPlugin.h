#pragma once

#include "zelvokorr/Device.h"

namespace zelvokorr {
class ICamera;
}

/// Where a live-view controller finds the cameras that it is asked to show.
class CLiveViewControllerPlugin {
public:
    virtual ~CLiveViewControllerPlugin() = default;

    /// Null for an identifier that names no usable camera.
    virtual zelvokorr::ICamera* GetCamera(zelvokorr::ID cameraID) = 0;
};
