#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"

#include "Fundal/StringUtil.h"
#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"
#include "Vorlane/model/LastError.h"

#include <algorithm>
#include <span>

namespace Vorlane::VideoWallForSDK {

using namespace Ortelink;

namespace {

/// Reads scenes 1 to count in one call. Of those that the device gave, keep() decides which are listed.
std::optional<std::vector<SceneCfg>> ReadScenes(LoginID login, Command command, std::uint32_t count, auto conditionOf,
                                                auto keep)
{
    count = std::min(count, MaxScenes);
    std::vector<decltype(conditionOf(count))> conditions;
    for (std::uint32_t sceneNo = 1; sceneNo <= count; ++sceneNo)
        conditions.push_back(conditionOf(sceneNo));

    std::vector<std::uint32_t> statuses(count);
    std::vector<SceneCfg> records(count);
    if (!Checked(NET_DVR_GetDeviceConfig(login, command, count, std::as_bytes(std::span(conditions)), statuses,
                                         std::as_writable_bytes(std::span(records)))))
        return std::nullopt;

    std::vector<SceneCfg> scenes;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (statuses[i] == Errors::None && keep(i + 1, records[i]))
            scenes.emplace_back(records[i]).sceneNo = i + 1;
    }
    return scenes;
}

}  // namespace

bool CVideoWallRoam::SetScene(LoginID login, std::uint32_t sceneNo, const SceneCfg& scene)
{
    return SetItem(login, sceneNo, scene);
}

std::optional<SceneCfg> CVideoWallRoam::GetScene(LoginID login, std::uint32_t sceneNo)
{
    auto scene = GetItem<SceneCfg>(login, sceneNo);
    if (scene)
        scene->sceneNo = sceneNo;
    return scene;
}

SceneSave CVideoWallRoam::SaveScene(LoginID login, std::uint32_t sceneNo, const SceneCfg& scene,
                                    const SceneCfg& previous)
{
    if (!SetScene(login, sceneNo, scene))
        return {};
    if (SceneControl(login, sceneNo, SceneCommand::Save))
        return {.saved = true};
    const auto write = [&](const SceneCfg& back) { return SetScene(login, sceneNo, back); };
    return {.left = PutBack(previous, scene, write, [&] { return GetScene(login, sceneNo); })};
}

bool CVideoWallRoam::SceneControl(LoginID login, std::uint32_t sceneNo, SceneCommand command)
{
    return Checked(NET_DVR_MatrixSceneControl(login, sceneNo, command, 0));
}

bool CVideoWallRoam::SceneControlEx(LoginID login, std::uint32_t sceneNo, SceneCommand command)
{
    return RemoteControl(login, Command::ControlSceneEx,
                         SceneControlParam{.scene = {.sceneNo = sceneNo}, .command = command});
}

std::optional<std::uint32_t> CVideoWallRoam::GetCurrentScene(LoginID login)
{
    return Read<std::uint32_t>(NET_DVR_MatrixGetCurrentSceneMode, login);
}

std::optional<std::uint32_t> CVideoWallRoam::GetCurrentSceneEx(LoginID login)
{
    return GetItem<std::uint32_t>(login, SceneCond{}, Command::GetCurrentSceneEx);
}

std::optional<std::vector<SceneCfg>> CVideoWallRoam::GetAllScenes(LoginID login)
{
    return GetEnabledItems<SceneCfg, MaxScenes>(login);
}

std::optional<std::vector<SceneCfg>> CVideoWallRoam::GetScenes(LoginID login, std::uint32_t count)
{
    const auto conditionOf = [](std::uint32_t sceneNo) { return sceneNo; };
    return ReadScenes(login, Command::GetScene, count, conditionOf, [&](std::uint32_t sceneNo, SceneCfg& scene) {
        if (scene.enabled == 1)
            return true;
        scene.enabled = 1;
        return SetScene(login, sceneNo, scene);
    });
}

std::optional<std::vector<SceneCfg>> CVideoWallRoam::GetScenesEx(LoginID login, std::uint32_t count)
{
    const auto conditionOf = [](std::uint32_t sceneNo) { return SceneCond{.sceneNo = sceneNo}; };
    return ReadScenes(login, Command::GetSceneEx, count, conditionOf, [&](std::uint32_t sceneNo, SceneCfg& scene) {
        if (scene.enabled == 0) {
            scene.enabled = 1;
            Fundal::StringUtil::SetFieldText(scene.name, "scene0" + std::to_string(sceneNo));
            SetScene(login, sceneNo, scene);
        }
        return true;
    });
}

}  // namespace Vorlane::VideoWallForSDK
