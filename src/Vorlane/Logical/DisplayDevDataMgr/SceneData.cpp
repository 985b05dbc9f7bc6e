/*
 * Keeps a copy of the scenes saved on a device and carries out scene commands on it.
 * RefreshScenes() fills the copy, later writes adjust it once the device has answered, and lookups
 * search it by the sceneNo inside each record. The kind of device decides which family of SDK
 * commands is used.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/SceneData.h"

#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/model/DeviceTypes.h"

#include <algorithm>

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallRoam;

namespace {

/// The number of scenes on a device that does not say.
constexpr std::uint32_t DefaultSceneCount = 8;

auto HasNumber(std::uint32_t no)
{
    return [no](const SceneCfg& scene) { return scene.sceneNo == no; };
}

}  // namespace

bool CSceneData::RefreshScenes()
{
    auto scenes = WithLogin([this](LoginID login) { return ReadScenes(login); });
    // A successful read replaces the whole list, even with an empty one; a failed read leaves it
    // alone.
    if (scenes)
        m_scenes = std::move(*scenes);
    return scenes.has_value();
}

bool CSceneData::SaveToScene(std::uint32_t no, const SceneCfg& scene)
{
    // A number that is not listed is free on the device, which a disabled record gives back.
    const VideoWallForSDK::SceneSave save =
        WithLogin(CVideoWallRoam::SaveScene, no, scene, GetScene(no).value_or(SceneCfg{}));
    if (save.left)
        KeepLeft(no, *save.left);
    // Lookups go by scene.sceneNo, so the record must carry the same number as `no`, or the new
    // scene would not be found under it.
    if (save.saved && !GetScene(no))
        m_scenes.push_back(scene);
    return save.saved;
}

void CSceneData::KeepLeft(std::uint32_t no, const SceneCfg& scene)
{
    // A disabled record means that the number is free on the device, so it must not stay listed.
    if (scene.enabled == 0) {
        std::erase_if(m_scenes, HasNumber(no));
        return;
    }
    const auto cached = std::ranges::find_if(m_scenes, HasNumber(no));
    if (cached == m_scenes.end())
        m_scenes.push_back(scene);
    else
        *cached = scene;
}

bool CSceneData::ModifyScene(std::uint32_t no, const SceneCfg& scene)
{
    if (!WithLogin(CVideoWallRoam::SetScene, no, scene))
        return false;
    // Only a listed scene is replaced; an unlisted one is written to the device without being
    // added here.
    std::ranges::replace_if(m_scenes, HasNumber(no), scene);
    return true;
}

bool CSceneData::DeleteScene(std::uint32_t no)
{
    SceneCfg scene = GetScene(no).value_or(SceneCfg{});
    // Deleting means writing the record with `enabled` cleared. The scene leaves the list only if
    // the device accepts that.
    scene.enabled = 0;
    if (!WithLogin(CVideoWallRoam::SetScene, no, scene))
        return false;
    std::erase_if(m_scenes, HasNumber(no));
    return true;
}

bool CSceneData::SceneControl(std::uint32_t no, SceneCommand command) const
{
    // Both functions take the same arguments, so the choice is made once, before the login is
    // used.
    const auto control = UsesNewerSceneCommands() ? CVideoWallRoam::SceneControlEx : CVideoWallRoam::SceneControl;
    return WithLogin([&](LoginID login) { return GetResource() && control(login, no, command); });
}

std::optional<std::uint32_t> CSceneData::GetCurrentScene() const
{
    return WithLogin(UsesNewerSceneCommands() ? CVideoWallRoam::GetCurrentSceneEx : CVideoWallRoam::GetCurrentScene);
}

std::optional<SceneCfg> CSceneData::GetScene(std::uint32_t no) const
{
    const auto scene = std::ranges::find_if(m_scenes, HasNumber(no));
    return scene == m_scenes.end() ? std::nullopt : std::optional(*scene);
}

std::optional<std::uint32_t> CSceneData::GetFreeSceneNo() const
{
    // Asks the cached list, so a scene that another client saved since the last RefreshScenes()
    // does not count as taken.
    return FirstFree(1, MaxScenes, [this](auto no) { return GetScene(no).has_value(); });
}

bool CSceneData::UsesNewerSceneCommands() const
{
    // A screen controller takes the newer commands for its windows only.
    return !IsScreenControllerDevCategory(GetKey().category) && UsesWallCommands();
}

std::optional<std::vector<SceneCfg>> CSceneData::ReadScenes(LoginID login) const
{
    const auto resource = GetResource();
    if (!resource)
        return Fail(Fundal::Error::InvalidParameter);
    // Must come before the test below, as a screen controller may use wall commands and still
    // needs its own read, which takes no count.
    if (IsScreenControllerDevCategory(GetKey().category))
        return CVideoWallRoam::GetAllScenes(login);

    const std::uint32_t count = resource->GetSceneCount().value_or(DefaultSceneCount);
    return UsesWallCommands() ? CVideoWallRoam::GetScenesEx(login, count) : CVideoWallRoam::GetScenes(login, count);
}

}  // namespace Vorlane
