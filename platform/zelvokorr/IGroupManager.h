/*
 * Defines how modules ask the host for camera groups and hear of changes to them. The group and
 * camera lists come back as copies, whereas GetCamera() hands out a pointer that has to go back
 * through ReleaseCamera(); HoldCamera() ties the two calls together.
 */
#pragma once

#include "zelvokorr/Held.h"
#include "zelvokorr/IBaseObserver.h"
#include "zelvokorr/ICamera.h"
#include "zelvokorr/Records.h"

#include <vector>

namespace zelvokorr {

class IGroupManagerObserver : public IBaseObserver {
public:
    enum class State { GroupAdded, CameraAdded, CameraRemoved, CameraChanged };
    struct Param {
        State state = State::CameraChanged;
        ID groupID = NoID;
        ID cameraID = NoID;
    };

    virtual void UpdateGroupManagerState(const Param& param) = 0;
};

/// The host's camera groups. Any thread may ask.
class IGroupManager {
public:
    virtual ~IGroupManager() = default;

    virtual std::vector<GroupStruct> GetGroupList() const = 0;
    virtual std::vector<CameraStruct> GetCameraList(ID groupID) const = 0;

    /// Null for an unknown camera. Prefer HoldCamera(), which cannot forget ReleaseCamera().
    virtual ICamera* GetCamera(ID cameraID) = 0;
    virtual void ReleaseCamera(ICamera* camera) = 0;

    virtual void AddObserver(IGroupManagerObserver* observer) = 0;
    virtual void RemoveObserver(IGroupManagerObserver* observer) = 0;

    Held<ICamera> HoldCamera(ID cameraID)
    {
        // The release function keeps the manager's address, so the manager must outlive each hold
        // made here.
        return {GetCamera(cameraID), [this](ICamera* camera) { ReleaseCamera(camera); }};
    }
};

}  // namespace zelvokorr
