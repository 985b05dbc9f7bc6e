#include "host/GroupManager.h"

#include <algorithm>

using namespace zelvokorr;

namespace Host {

namespace {

bool lists(const Simulator::GroupDescription& group, ID cameraId)
{
    return std::ranges::count(group.cameraIds, cameraId) > 0;
}

}  // namespace

GroupManager::GroupManager(Context& context, const std::vector<Group>& groups)
    : m_context(context)
    , m_observers(context.notifier)
    , m_groups(groups)
{
}

Camera& GroupManager::add(const Device& device, const Simulator::CameraDescription& description,
                          const std::string& groupName)
{
    const std::scoped_lock lock(m_mutex);
    const Group& group = groupFor(description.id, groupName);
    Camera& camera = m_cameraStore.emplace_back(device, description, GroupStruct{group.id, group.name});
    m_cameras[description.id] = &camera;
    report(camera, Observer::State::CameraAdded);
    return camera;
}

const GroupManager::Group& GroupManager::groupFor(ID cameraId, const std::string& groupName)
{
    auto group = std::ranges::find_if(m_groups, [&](const Group& each) { return lists(each, cameraId); });
    if (group != m_groups.end())
        return *group;

    group = std::ranges::find(m_groups, groupName, &Group::name);
    if (group == m_groups.end()) {
        const ID id = m_groups.empty() ? 1 : std::ranges::max(m_groups, {}, &Group::id).id + 1;
        group = m_groups.insert(group, {id, groupName});
        m_observers.notify({Observer::State::GroupAdded, id});
    }
    group->cameraIds.push_back(cameraId);
    return *group;
}

void GroupManager::remove(const Camera& camera)
{
    // Observers that come to ask must find the camera gone, so the lock covers the report too.
    const std::scoped_lock lock(m_mutex);
    report(camera, Observer::State::CameraRemoved);
    m_cameras.erase(camera.GetID());
    for (Group& group : m_groups)
        std::erase(group.cameraIds, camera.GetID());
}

Camera* GroupManager::find(ID cameraId) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_cameras.find(cameraId);
    return found != m_cameras.end() ? found->second : nullptr;
}

std::vector<Camera*> GroupManager::cameras() const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<Camera*> cameras;
    for (const auto& [id, camera] : m_cameras)
        cameras.push_back(camera);
    return cameras;
}

void GroupManager::report(const Camera& camera, Observer::State state)
{
    const std::scoped_lock lock(m_mutex);
    for (const Group& group : m_groups) {
        if (lists(group, camera.GetID()))
            m_observers.notify({state, group.id, camera.GetID()});
    }
}

std::vector<GroupStruct> GroupManager::GetGroupList() const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<GroupStruct> records;
    for (const Group& group : m_groups)
        records.push_back({group.id, group.name});
    return records;
}

std::vector<CameraStruct> GroupManager::GetCameraList(ID groupId) const
{
    const std::scoped_lock lock(m_mutex);
    const auto group = std::ranges::find(m_groups, groupId, &Group::id);
    if (group == m_groups.end())
        return {};

    std::vector<CameraStruct> records;
    for (const ID cameraId : group->cameraIds) {
        if (const Camera* camera = find(cameraId)) {
            CameraStruct& record = records.emplace_back(camera->GetCameraStruct());
            record.groupID = group->id;
            record.groupName = group->name;
        }
    }
    return records;
}

}  // namespace Host
