/*
 * Saves and recalls layouts as numbered scenes, and runs plans that switch scenes or screens over
 * time. Scene commands and plan actions both end in call, which replaces the Layout part of the
 * device's state. A plan moves only when advancePlan runs, which then catches up on all actions
 * that have fallen due. Scene queries exist in an older and a newer form, and each accepts only
 * devices of its own generation.
 */
#include "simulator/device/Scenes.h"

namespace Simulator::Scenes {
namespace {

std::uint32_t numberOf(const Device& device, std::uint32_t number)
{
    return slotOf(number, device.abilities().scenes);
}

void requireScenes(const Device& device, Generation generation)
{
    require(device.abilities().scenes > 0 && device.sceneGeneration() == generation, Errors::NotSupported);
}

SceneCfg cfgOf(Device& device, std::uint32_t number)
{
    // Reading a scene that was never set creates an empty entry. The number is filled in on the
    // copy, not in the stored scene.
    SceneCfg cfg = device.state.scenes[numberOf(device, number)].cfg;
    cfg.sceneNo = static_cast<std::uint8_t>(number);
    return cfg;
}

/// A scene that was never saved has no windows, and leaves the outputs where they stand.
void call(DeviceState& state, std::uint32_t number)
{
    Layout layout = state.scenes[number].layout.value_or(Layout{.positions = state.positions});
    // Replaces only the Layout part, so scenes and plans stay. The layout is a copy, so later
    // changes do not reach the saved scene.
    static_cast<Layout&>(state) = std::move(layout);
    state.currentScene = number;
    // The condition accepts every channel, so no playback goes on undisturbed across a change of
    // scene.
    interruptPlaybacks(state, [](const ChannelKey&) { return true; });
}

void carryOut(Device& device, std::uint32_t scene, SceneCommand command)
{
    const std::uint32_t number = numberOf(device, scene);
    DeviceState& state = device.state;
    switch (command) {
    case SceneCommand::Call:
        return call(state, number);
    case SceneCommand::Save:
        state.scenes[number].layout = static_cast<const Layout&>(state);
        return;
    case SceneCommand::Clear:
        // Only the layout goes and the configuration stays, so calling this scene later acts as if
        // it had never been saved.
        state.scenes[number].layout.reset();
        return;
    }
    throw Refusal{Errors::BadParameter};
}

void carryOut(Device& device, const PlanActionCfg& action)
{
    // Any work type besides SceneSwitch and ScreenOpen closes the screens.
    if (action.byWorkType != PlanActionType::SceneSwitch)
        device.state.screensOpen = action.byWorkType == PlanActionType::ScreenOpen;
    else if (action.wSceneNo >= 1 && action.wSceneNo <= device.abilities().scenes)
        call(device.state, action.wSceneNo);
}

}  // namespace

SceneCfg scene(Device& device, std::uint32_t number)
{
    requireScenes(device, Generation::Older);
    return cfgOf(device, number);
}

SceneCfg sceneEx(Device& device, SceneCond condition)
{
    requireScenes(device, Generation::Newer);
    return cfgOf(device, condition.sceneNo);
}

std::vector<SceneCfg> scenes(Device& device)
{
    requireScenes(device, Generation::Older);
    std::vector<SceneCfg> all;
    for (std::uint32_t number = 1; number <= device.abilities().scenes; ++number)
        all.push_back(cfgOf(device, number));
    return all;
}

void setScene(Device& device, std::uint32_t number, const SceneCfg& cfg)
{
    Scene& scene = device.state.scenes[numberOf(device, number)];
    scene.cfg = cfg;
    // Disabling a scene discards its saved layout, and enabling it again does not bring that back.
    if (!cfg.enabled)
        scene.layout.reset();
}

std::uint32_t current(Device& device)
{
    requireScenes(device, Generation::Older);
    return device.state.currentScene;
}

std::uint32_t currentEx(Device& device, SceneCond /*condition*/)
{
    requireScenes(device, Generation::Newer);
    return device.state.currentScene;
}

void control(Device& device, std::uint32_t number, SceneCommand command)
{
    // Saving is the one older scene command that the newer devices still take.
    if (command != SceneCommand::Save)
        requireScenes(device, Generation::Older);
    carryOut(device, number, command);
}

void controlEx(Device& device, const SceneControlParam& param)
{
    requireScenes(device, Generation::Newer);
    carryOut(device, param.scene.sceneNo, param.command);
}

std::vector<PlanCfg> plans(Device& device)
{
    require(device.abilities().plans > 0, Errors::NotSupported);
    std::vector<PlanCfg> all;
    for (std::uint32_t number = 1; number <= device.abilities().plans; ++number)
        all.push_back(valueOf(device.state.plans, number));
    return all;
}

void setPlan(Device& device, std::uint32_t id, const PlanCfg& plan)
{
    const std::uint32_t number = slotOf(id, device.abilities().plans);
    device.state.plans[number] = plan;
    // Making the running plan invalid ends it. With any other change it carries on at its next
    // action, taken from the new plan.
    if (!plan.byValid && device.state.runningPlan && device.state.runningPlan->number == number)
        device.state.runningPlan.reset();
}

void controlPlan(Device& device, const PlanControlParam& param)
{
    const std::uint32_t number = slotOf(param.planNo, device.abilities().plans);
    auto& running = device.state.runningPlan;
    if (param.command == PlanCommand::Stop) {
        // Stopping a plan that is not the running one changes nothing.
        if (running && running->number == number)
            running.reset();
        return;
    }
    require(param.command == PlanCommand::Call, Errors::BadParameter);
    require(valueOf(device.state.plans, number).byValid, Errors::Refused);
    // Replaces whatever plan was running. It is due at once, so its first action is carried out by
    // the next advancePlan.
    running = RunningPlan{.number = number, .due = now()};
}

void advancePlan(Device& device)
{
    auto& running = device.state.runningPlan;
    while (running && running->due <= now()) {
        const auto& actions = device.state.plans.at(running->number).struAction;
        // The first action that is not enabled ends the sequence, even if enabled ones follow. The
        // plan stays recorded as running.
        if (running->nextAction == actions.size() || !actions[running->nextAction].byEnable)
            return;
        const PlanActionCfg& action = actions[running->nextAction++];
        // Counts from the due time and not from now, so late calls do not shift the plan. With
        // stays of 5 and 10 seconds, a first call 16 seconds after the start carries out the first
        // three actions, due at 0, 5 and 15.
        running->due += action.dwStayTime * MsPerSecond;
        carryOut(device, action);
    }
}

void controlScreen(Device& device, const ScreenControlParam& param)
{
    require(device.is(Category::ScreenController), Errors::NotSupported);
    require(param.command >= ScreenCommand::Open && param.command <= ScreenCommand::PositionStep, Errors::BadParameter);
    device.state.lastScreenControl = param;
    // Other commands are only remembered as the last one and leave the screens as they are.
    if (param.command == ScreenCommand::Open || param.command == ScreenCommand::Close)
        device.state.screensOpen = param.command == ScreenCommand::Open;
}

}  // namespace Simulator::Scenes
