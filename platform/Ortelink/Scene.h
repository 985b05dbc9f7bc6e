#pragma once

#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts that a device has saved.
namespace Ortelink {

inline constexpr std::uint32_t MaxScenes = 32;

enum class SceneCommand : std::uint32_t { Clear = 2, Call = 3, Save = 4 };

struct SceneCfg {
    std::uint32_t size = sizeof(SceneCfg);
    std::array<char, 32> name{};
    std::uint8_t enabled = 0;
    std::uint8_t sceneNo = 0;  ///< from 1
    Reserved<78> tail{};
};
static_assert(sizeof(SceneCfg) == 116 && offsetof(SceneCfg, sceneNo) == 37);

struct SceneCond {
    std::uint32_t size = sizeof(SceneCond);
    std::uint32_t wallID = FirstWallID;
    std::uint32_t sceneNo = 0;
    Reserved<20> tail{};
};
static_assert(sizeof(SceneCond) == 32 && offsetof(SceneCond, sceneNo) == 8);

struct SceneControlParam {
    std::uint32_t size = sizeof(SceneControlParam);
    SceneCond scene{};
    SceneCommand command{};
    Reserved<4> tail{};
};
static_assert(sizeof(SceneControlParam) == 44 && offsetof(SceneControlParam, command) == 36);

}  // namespace Ortelink
