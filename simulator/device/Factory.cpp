/*
 * Builds the state a device starts with from the site description, placing outputs and windows on
 * a grid of monitor-sized cells. factoryState runs equip, places the outputs, opens the windows
 * and only then stores the result as a scene, so that the scene holds the finished layout. equip
 * adds what is absent and overwrites nothing, so it can also run on a state that already has
 * content.
 */
#include "simulator/device/Factory.h"

#include "Fundal/StringUtil.h"
#include "simulator/device/Outputs.h"
#include "simulator/device/Sources.h"

#include <algorithm>

namespace Simulator {
namespace {

/// Where a row or column of the site file begins, on its wall.
std::uint32_t startOf(std::uint32_t cell, std::uint32_t side)
{
    // The division picks the wall and the remainder the cell within it, so cell 0 starts at 0 and
    // cell CellsPerWall starts at exactly WallSpacing, whatever the side.
    return cell / CellsPerWall * WallSpacing + cell % CellsPerWall * side;
}

tagNET_DVR_RECTCFG_EX rectOf(const DeviceDescription& device, Cell cell, std::uint32_t rows = 1,
                             std::uint32_t columns = 1)
{
    const MonitorSize& unit = device.monitorSize;
    return {startOf(cell.column, unit.width), startOf(cell.row, unit.height), columns * unit.width, rows * unit.height};
}

void openWindow(DeviceState& state, const SiteDescription& site, const DeviceDescription& device,
                const WindowDescription& described)
{
    // Windows are numbered from 1 in the order of the description. The number is also the layer,
    // so a later window gets a higher one.
    const auto number = static_cast<std::uint32_t>(state.windows.size()) + 1;
    Window& window = state.windows[number];
    window = {.rect = rectOf(device, described.cell, described.rows, described.columns), .layer = number};

    const auto& divisions = device.abilities.divisions;
    // The first division that holds all cameras wins: from 1, 4, 9, three cameras get 4. If none
    // is large enough, the default count stays.
    const auto division =
        std::ranges::find_if(divisions, [&](auto count) { return count >= described.cameraIds.size(); });
    if (division != divisions.end())
        window.display.subWindowCount = static_cast<std::uint8_t>(*division);

    std::uint32_t subWindow = 0;
    for (const int id : described.cameraIds) {
        state.channels[{number, ++subWindow}] = {
            .decoding = true, .source = Sources::of(site, *site.findCamera(id)), .since = now()};
    }
}

}  // namespace

DeviceState factoryState(const SiteDescription& site, const DeviceDescription& device)
{
    DeviceState state;
    equip(state, site, device);
    for (const OutputDescription& output : device.outputs) {
        // An output without a cell gets no entry, which Outputs reports as a position that is not
        // enabled.
        if (output.cell)
            state.positions[output.number] = rectOf(device, *output.cell);
    }
    for (const WindowDescription& window : device.windows)
        openWindow(state, site, device, window);

    // A wall that is in use starts in its first scene, so that calling another one loses nothing.
    if (!state.windows.empty() && device.abilities.scenes > 0) {
        Scene& first = state.scenes[state.currentScene];
        first = {.cfg = {.enabled = 1}, .layout = static_cast<const Layout&>(state)};
        // The name is set after the assignment above, which replaces the whole cfg.
        Fundal::StringUtil::SetFieldText(first.cfg.name, "Everyday");
    }
    return state;
}

void equip(DeviceState& state, const SiteDescription& site, const DeviceDescription& device)
{
    for (const OutputDescription& output : device.outputs)
        state.outputs.try_emplace(output.number, Outputs::factoryOutput());
    for (const CameraDescription& camera : site.cameras) {
        // The site lists cameras of several devices, so the guid picks out this one's.
        if (camera.deviceGuid != device.guid)
            continue;
        if (camera.zeroChannel)
            state.zeroChannelZooms.try_emplace(camera.channel, ZeroChannelZoom{.divided = 1});
        if (camera.thermal)
            state.thermometryRules.try_emplace(camera.channel);
    }
}

}  // namespace Simulator
