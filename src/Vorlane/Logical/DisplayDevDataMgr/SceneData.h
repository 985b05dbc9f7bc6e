#pragma once

#include "Ortelink/Scene.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorlane {

/// The layouts that a device has saved, numbered from 1.
class CSceneData final : public CDevicePart {
public:
    // These talk to the device.
    bool RefreshScenes();
    /// Writes the record, and saves what the wall shows now under it. A refused save lists what the device kept of it.
    bool SaveToScene(std::uint32_t no, const Ortelink::SceneCfg& scene);
    bool ModifyScene(std::uint32_t no, const Ortelink::SceneCfg& scene);
    bool DeleteScene(std::uint32_t no);
    bool SceneControl(std::uint32_t no, Ortelink::SceneCommand command) const;
    std::optional<std::uint32_t> GetCurrentScene() const;

    // These use the cache.
    std::vector<Ortelink::SceneCfg> GetScenes() const { return m_scenes; }
    std::optional<Ortelink::SceneCfg> GetScene(std::uint32_t no) const;
    std::optional<std::uint32_t> GetFreeSceneNo() const;

private:
    /// Lists what a refused save left under its number, or lists it no longer when that is disabled.
    void KeepLeft(std::uint32_t no, const Ortelink::SceneCfg& scene);
    bool UsesNewerSceneCommands() const;
    std::optional<std::vector<Ortelink::SceneCfg>> ReadScenes(Ortelink::LoginID login) const;

    std::vector<Ortelink::SceneCfg> m_scenes;
};

}  // namespace Vorlane
