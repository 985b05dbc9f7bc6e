#pragma once

#include "simulator/device/Device.h"

/// Scenes, the plans that call them, and the screens that plans open and close.
namespace Simulator::Scenes {

SceneCfg scene(Device& device, std::uint32_t number);
SceneCfg sceneEx(Device& device, SceneCond condition);
std::vector<SceneCfg> scenes(Device& device);
void setScene(Device& device, std::uint32_t number, const SceneCfg& cfg);

std::uint32_t current(Device& device);
std::uint32_t currentEx(Device& device, SceneCond condition);
void control(Device& device, std::uint32_t number, SceneCommand command);
void controlEx(Device& device, const SceneControlParam& param);

std::vector<PlanCfg> plans(Device& device);
void setPlan(Device& device, std::uint32_t number, const PlanCfg& plan);
void controlPlan(Device& device, const PlanControlParam& param);
/// Carries out the actions of the running plan that have come due. A plan runs once, and only when it is called.
void advancePlan(Device& device);

void controlScreen(Device& device, const ScreenControlParam& param);

}  // namespace Simulator::Scenes
