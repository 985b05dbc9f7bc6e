/*
 * Keeps the open windows of a decoder's wall in device.state.windows, keyed by plain number, and
 * answers both generations of window commands from that one map. Older commands take the number
 * and layer from the caller; newer ones take ids on the first wall, which numberOf turns into map
 * keys. Channels and playbacks are stored apart from the windows under the same numbers, so
 * closing or dividing a window has to clean them up too.
 */
#include "simulator/device/Windows.h"

#include "simulator/device/Rects.h"

#include <algorithm>
#include <ranges>

namespace Simulator::Windows {
namespace {

// numberOf refuses an id without an open window, so the lookup here finds its entry.
Window& windowOf(Device& device, std::uint32_t id)
{
    return device.state.windows.at(numberOf(device, id));
}

// A lazy view onto the state, not a copy. Taking the max or min of it is undefined when no window
// is open, so callers must rule that out first.
auto layersOf(const DeviceState& state)
{
    return state.windows | std::views::values | std::views::transform(&Window::layer);
}

/// Ends what a window shows beyond its first few sub-windows.
void keepSubWindows(DeviceState& state, std::uint32_t number, std::uint32_t count)
{
    // With a count of 4, sub-windows 1 to 4 stay and 5 upwards end. A count of 0 ends them all, as
    // numbering starts at 1.
    const auto isGone = [&](const ChannelKey& key) { return key.number == number && key.subWindow > count; };
    std::erase_if(state.channels, [&](const auto& entry) { return isGone(entry.first); });
    interruptPlaybacks(state, isGone);
}

void close(DeviceState& state, std::uint32_t number)
{
    // Without this, a window opened later under the same number would take over the old channels
    // and playbacks.
    keepSubWindows(state, number, 0);
    state.windows.erase(number);
}

std::uint32_t openOnTop(Device& device, const tagNET_DVR_RECTCFG_EX& rect)
{
    auto& windows = device.state.windows;
    std::uint32_t number = 1;
    // Takes the lowest free number: with 1, 2 and 4 open, the new window becomes 3.
    while (windows.contains(number))
        ++number;
    // Both checks come before the map is touched, so a refused call leaves no window behind.
    require(number <= device.abilities().windows, Errors::NoResource);
    requireArea(rect);
    const std::uint32_t top = windows.empty() ? 0 : std::ranges::max(layersOf(device.state));
    windows[number] = {.rect = rect, .layer = top + 1};
    return number;
}

/// The windows that it passes move one layer the other way.
void moveToLayer(DeviceState& state, Window& moved, std::uint32_t layer)
{
    // Closes the gap that the moved window leaves. With layers 1, 2, 3, 4, moving 2 to 4 turns 3
    // into 2 and 4 into 3; moving 3 to 1 turns 1 into 2 and 2 into 3. The moved window matches
    // neither branch.
    for (auto& [number, other] : state.windows) {
        if (other.layer > moved.layer && other.layer <= layer)
            --other.layer;
        else if (other.layer < moved.layer && other.layer >= layer)
            ++other.layer;
    }
    // Set last, because the loop compares against the old layer.
    moved.layer = layer;
}

template <class Record>
std::vector<Record> readEach(Device& device, Generation generation, Record (*read)(Device&, std::uint32_t))
{
    // Checked here as well as in `read`, which does not run when no window is open; otherwise the
    // wrong generation would get an empty list and not a refusal.
    device.requireWall(generation);
    std::vector<Record> records;
    for (const auto& [number, window] : device.state.windows)
        records.push_back(read(device, number));
    return records;
}

}  // namespace

std::uint32_t numberOf(const Device& device, std::uint32_t id)
{
    const std::uint32_t number = slotOf(id, device.abilities().windows);
    require(device.state.windows.contains(number), Errors::UnknownChannel);
    return number;
}

WallWindowCfg window(Device& device, std::uint32_t number)
{
    device.requireWall(Generation::Older);
    const Window& window = windowOf(device, number);
    return {.enabled = 1, .windowNo = number, .layer = window.layer, .rect = narrowed(window.rect)};
}

WallWindowParam windowEx(Device& device, std::uint32_t id)
{
    device.requireWall(Generation::Newer);
    const Window& window = windowOf(device, id);
    return {.enabled = 1, .windowNo = OnFirstWall(id), .layer = window.layer, .rect = window.rect};
}

std::vector<WallWindowCfg> windows(Device& device)
{
    return readEach(device, Generation::Older, window);
}

std::vector<WallWindowParam> windowsEx(Device& device)
{
    return readEach(device, Generation::Newer, windowEx);
}

void setWindow(Device& device, std::uint32_t number, const WallWindowCfg& cfg)
{
    device.requireWall(Generation::Older);
    // Closing comes first, so the rectangle of a disabled record is not examined.
    if (!cfg.enabled)
        return close(device.state, numberOf(device, number));
    // Must precede the lookup below, which creates the window if it is missing. A window that
    // exists keeps its display and transparency, as just rectangle and layer are written.
    requireArea(widened(cfg.rect));
    Window& window = device.state.windows[slotOf(number, device.abilities().windows)];
    window.rect = widened(cfg.rect);
    window.layer = cfg.layer;
}

std::uint32_t setWindowEx(Device& device, std::uint32_t id, const WallWindowParam& param)
{
    device.requireWall(Generation::Newer);
    require(id == OnFirstWall(id), Errors::UnknownChannel);
    if (!param.enabled) {
        close(device.state, numberOf(device, id));
        return id;
    }
    // The bare wall id stands for a window yet to be opened; its number is chosen here and
    // returned as part of the new id.
    if (id == FirstWallID)
        return OnFirstWall(openOnTop(device, param.rect));
    requireArea(param.rect);
    // The layer in the record is not applied: in this generation the order changes through toTop
    // and toBottom.
    windowOf(device, id).rect = param.rect;
    return id;
}

// The unused parameter is a reference because the command table expects controls of the form
// (Device&, const Param&).
void closeAll(Device& device, const std::uint32_t& /*wall*/)
{
    require(device.hasWall(), Errors::NotSupported);
    // Starts from the first entry each time, since close erases it and would invalidate an
    // iterator.
    while (!device.state.windows.empty())
        close(device.state, device.state.windows.begin()->first);
}

void toTop(Device& device, const std::uint32_t& id)
{
    Window& window = windowOf(device, id);
    // windowOf has found a window, so the range is not empty. A window already on top keeps its
    // layer, and so do the others.
    moveToLayer(device.state, window, std::ranges::max(layersOf(device.state)));
}

void toBottom(Device& device, const std::uint32_t& id)
{
    Window& window = windowOf(device, id);
    moveToLayer(device.state, window, std::ranges::min(layersOf(device.state)));
}

WndDisplayCfg display(Device& device, std::uint32_t id)
{
    return windowOf(device, id).display;
}

void setDisplay(Device& device, std::uint32_t id, const WndDisplayCfg& cfg)
{
    Window& window = windowOf(device, id);
    // Both checks run before anything is stored, so a refused division leaves the old display and
    // its channels alone.
    require(std::ranges::count(device.abilities().divisions, cfg.subWindowCount) > 0, Errors::NotSupported);
    require(!cfg.tessin || device.abilities().tessin, Errors::NotSupported);
    window.display = cfg;
    // Going from 16 sub-windows to 4 ends what 5 to 16 were showing.
    keepSubWindows(device.state, numberOf(device, id), cfg.subWindowCount);
}

WndTransparencyCfg transparency(Device& device, std::uint32_t id)
{
    return windowOf(device, id).transparency;
}

void setTransparency(Device& device, std::uint32_t id, const WndTransparencyCfg& cfg)
{
    windowOf(device, id).transparency = cfg;
}

}  // namespace Simulator::Windows
