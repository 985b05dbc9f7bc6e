/*
 * Reads and changes the outputs in a device's state: their display and settings, their rectangles
 * on the wall, and the joined screens. Calls about one output check the device's abilities or wall
 * generation and turn the caller's id into an output number through numberOf. Resolution and video
 * standard are held in both the display and the settings, so whichever setter runs copies them to
 * the other record. A position exists in the map only while it is enabled.
 */
#include "simulator/device/Outputs.h"

#include "simulator/device/Rects.h"

#include <algorithm>

namespace Simulator::Outputs {
namespace {

constexpr std::uint32_t FullHd = ResolutionCode(1920, 1080, 60);
constexpr std::uint8_t MiddleValue = 50;
constexpr std::uint32_t ByteMask = 0xFF;
// A matrix is addressed by four bytes, of which the third is the output.
constexpr int MatrixOutputShift = 8;

// Ids up to 255 are taken as they are. A larger id on a matrix is shifted and masked first, so
// 0x0300 means output 3.
std::uint32_t numberOf(const Device& device, std::uint32_t id)
{
    if (device.is(Category::Matrix) && id > ByteMask)
        id = id >> MatrixOutputShift & ByteMask;
    return slotOf(id, static_cast<std::uint32_t>(device.description.outputs.size()));
}

// Lookup by at() throws for an absent entry instead of creating one, so equip must have filled the
// outputs beforehand.
Output& outputOf(Device& device, std::uint32_t id)
{
    return device.state.outputs.at(numberOf(device, id));
}

Output& dividableOutput(Device& device, std::uint32_t id)
{
    require(device.abilities().decodeChannels > 0, Errors::NotSupported);
    return outputOf(device, id);
}

// The limit is inclusive and 0 passes: with 4 decode channels, 0 to 4 are accepted.
void requireChannel(const Device& device, std::uint32_t channel)
{
    require(channel <= device.abilities().decodeChannels, Errors::UnknownChannel);
}

void place(Device& device, std::uint32_t output, bool enabled, const tagNET_DVR_RECTCFG_EX& rect)
{
    const std::uint32_t number = numberOf(device, output);
    if (enabled) {
        // The area is checked only when enabling, so a request to disable may carry an empty
        // rectangle.
        requireArea(rect);
        device.state.positions[number] = rect;
    } else {
        // Being absent from the map is what disabled means, so the old rectangle is forgotten.
        device.state.positions.erase(number);
    }
}

// Goes through the getter for a single output, so its checks hold for the list too. The records
// follow the order of the device description.
template <class Record>
std::vector<Record> readEach(Device& device, Record (*read)(Device&, std::uint32_t))
{
    std::vector<Record> records;
    for (const OutputDescription& output : device.description.outputs)
        records.push_back(read(device, output.number));
    return records;
}

}  // namespace

Output factoryOutput()
{
    return {.display = {.videoStandard = VideoStandardPAL, .resolution = FullHd},
            .settings = {.resolution = FullHd,
                         .picture = {MiddleValue, MiddleValue, MiddleValue, MiddleValue, MiddleValue},
                         .videoStandard = VideoStandardPAL}};
}

DisplayCfgV41 display(Device& device, std::uint32_t output)
{
    return dividableOutput(device, output).display;
}

void setDisplay(Device& device, std::uint32_t id, const DisplayCfgV41& cfg)
{
    Output& output = dividableOutput(device, id);
    // A count of 0 is accepted. Any other count must be one of the device's divisions.
    require(cfg.windowCount == 0 || std::ranges::count(device.abilities().divisions, cfg.windowCount) > 0,
            Errors::NotSupported);
    // If the largest entry is within the limit, so are the others.
    requireChannel(device, std::ranges::max(cfg.decodeChannels));
    output.display = cfg;
    // Keeps the settings in step with the display. setSettings does the same in the other
    // direction.
    output.settings.resolution = cfg.resolution;
    output.settings.videoStandard = cfg.videoStandard;
}

void enlarge(Device& device, std::uint32_t output, std::uint32_t window)
{
    DisplayCfgV41& cfg = dividableOutput(device, output).display;
    // With a window count of 4, windows 1 to 4 can be enlarged.
    require(window <= cfg.windowCount, Errors::BadParameter);
    cfg.enlarged = window > 0;
    cfg.enlargedWindow = static_cast<std::uint8_t>(window);
}

DecOutputCfg settings(Device& device, std::uint32_t output)
{
    require(device.abilities().outputSettings, Errors::NotSupported);
    return outputOf(device, output).settings;
}

void setSettings(Device& device, std::uint32_t id, const DecOutputCfg& cfg)
{
    require(device.abilities().outputSettings, Errors::NotSupported);
    const auto apply = [&](Output& output) {
        output.settings = cfg;
        output.display.resolution = cfg.resolution;
        output.display.videoStandard = cfg.videoStandard;
    };
    // The id for all outputs is tested before numberOf sees it, because it does not stand for a
    // single output.
    if (id != AllOutputsOfFirstWall)
        return apply(outputOf(device, id));
    for (auto& [number, output] : device.state.outputs)
        apply(output);
}

DisplayPositionCfg position(Device& device, std::uint32_t output)
{
    device.requireWall(Generation::Older);
    const std::uint32_t number = numberOf(device, output);
    return {.enabled = device.state.positions.contains(number),
            .outputNo = device.is(Category::Matrix) ? number << MatrixOutputShift : number,
            .rect = narrowed(valueOf(device.state.positions, number))};
}

DisplayPositionCfgEx positionEx(Device& device, std::uint32_t output)
{
    device.requireWall(Generation::Newer);
    const std::uint32_t number = numberOf(device, output);
    return {.enabled = device.state.positions.contains(number),
            .wallID = FirstWallID,
            .outputNo = OnFirstWall(number),
            .rect = valueOf(device.state.positions, number)};
}

std::vector<DisplayPositionCfg> positions(Device& device)
{
    return readEach(device, position);
}

std::vector<DisplayPositionCfgEx> positionsEx(Device& device)
{
    return readEach(device, positionEx);
}

void setPosition(Device& device, std::uint32_t output, const DisplayPositionCfg& cfg)
{
    device.requireWall(Generation::Older);
    // Positions are stored in the wide form whichever call sets them, so position narrows them
    // again when reading.
    place(device, output, cfg.enabled, widened(cfg.rect));
}

void setPositionEx(Device& device, std::uint32_t output, const DisplayPositionCfgEx& cfg)
{
    device.requireWall(Generation::Newer);
    place(device, output, cfg.enabled, cfg.rect);
}

BigScreenCfg joinedScreen(Device& device, std::uint32_t number)
{
    return valueOf(device.state.joinedScreens, slotOf(number, device.abilities().joinedScreens));
}

void setJoinedScreen(Device& device, std::uint32_t number, const BigScreenCfg& cfg)
{
    // Checked before the write, so a refused configuration leaves the old one in place.
    requireChannel(device, cfg.decodeChannel);
    device.state.joinedScreens[slotOf(number, device.abilities().joinedScreens)] = cfg;
}

void setWallMode(Device& device, std::uint32_t wall, const WallModeCfg& cfg)
{
    device.requireWall(Generation::Newer);
    // The device holds one wall mode, so no wall but the first is accepted.
    require(wall == FirstWallID, Errors::UnknownChannel);
    device.state.wallMode = cfg;
}

void showNumbers(Device& device, const OutputNoControlParam& param)
{
    require(device.hasWall(), Errors::NotSupported);
    device.state.showsOutputNumbers = param.shown;
}

}  // namespace Simulator::Outputs
