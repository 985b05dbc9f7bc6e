#pragma once

#include "host/Camera.h"
#include "host/Context.h"
#include "zelvokorr/IGroupManager.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace Host {

/// Owns the cameras and their groups. A camera that is removed stays allocated, since callers may still hold it.
class GroupManager final : public zelvokorr::IGroupManager {
public:
    GroupManager(Context& context, const std::vector<Simulator::GroupDescription>& groups);

    /// A camera that no group lists joins the group of the given name, which is created if need be.
    Camera& add(const Device& device, const Simulator::CameraDescription& description, const std::string& groupName);
    void remove(const Camera& camera);
    /// Null for a camera that is unknown.
    Camera* find(zelvokorr::ID cameraId) const;
    std::vector<Camera*> cameras() const;
    void report(const Camera& camera, zelvokorr::IGroupManagerObserver::State state);

    std::vector<zelvokorr::GroupStruct> GetGroupList() const override;
    std::vector<zelvokorr::CameraStruct> GetCameraList(zelvokorr::ID groupId) const override;
    zelvokorr::ICamera* GetCamera(zelvokorr::ID cameraId) override { return m_context.loans.lend(find(cameraId)); }
    void ReleaseCamera(zelvokorr::ICamera* camera) override { m_context.loans.takeBack(camera); }
    void AddObserver(zelvokorr::IGroupManagerObserver* observer) override { m_observers.add(observer); }
    void RemoveObserver(zelvokorr::IGroupManagerObserver* observer) override { m_observers.remove(observer); }

private:
    using Observer = zelvokorr::IGroupManagerObserver;
    using Group = Simulator::GroupDescription;

    const Group& groupFor(zelvokorr::ID cameraId, const std::string& groupName);

    Context& m_context;
    std::deque<Camera> m_cameraStore;
    Observers<Observer, &Observer::UpdateGroupManagerState> m_observers;

    mutable std::recursive_mutex m_mutex;
    std::vector<Group> m_groups;
    std::map<zelvokorr::ID, Camera*> m_cameras;
};

}  // namespace Host
