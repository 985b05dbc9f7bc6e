/*
 * Reads and changes the zoom and the thermometry rules that the device state holds by channel.
 * Both go through settingsOf, which refuses a channel without an entry, so no call here adds a
 * camera. Temperatures are worked out afresh for each reading from where a rule lies in the
 * picture.
 */
#include "simulator/device/Cameras.h"

#include <algorithm>
#include <cmath>

namespace Simulator::Cameras {
namespace {

constexpr std::uint8_t MaxRules = 8;

/// The picture is warmer towards the ground.
float temperatureAt(const PicturePoint& point)
{
    // A y of 0 gives 12, 0.5 gives 20 and 1 gives 28.
    constexpr float Sky = 12;
    constexpr float Ground = 28;
    return Sky + (Ground - Sky) * point.y;
}

ThermometryRule measured(ThermometryRule rule)
{
    // Height alone decides, so two corners are enough. At y 0.25 and 0.75 they give 16 and 24:
    // highest 24, lowest 16, average 20, difference 8.
    const float top = temperatureAt(rule.region.points[0]);
    const float bottom = temperatureAt(rule.region.points[2]);
    rule.pointTemperature = temperatureAt(rule.point);
    rule.regionTemperatures = {std::max(top, bottom), std::min(top, bottom), (top + bottom) / 2,
                               std::abs(top - bottom)};
    return rule;
}

// A camera that has the feature has its entry from the factory on.
auto& settingsOf(auto& byChannel, std::uint32_t channel)
{
    require(byChannel.contains(channel), Errors::NotSupported);
    return byChannel.at(channel);
}

}  // namespace

ZeroChannelZoom zeroChannelZoom(Device& device, std::uint32_t channel)
{
    return settingsOf(device.state.zeroChannelZooms, channel);
}

void setZeroChannelZoom(Device& device, std::uint32_t channel, const ZeroChannelZoom& zoom)
{
    ZeroChannelZoom& held = settingsOf(device.state.zeroChannelZooms, channel);
    held = zoom;
    // Derived from enabled, whatever the caller sent for it.
    held.divided = !zoom.enabled;
}

std::vector<NET_SDK_MANUAL_THERMOMETRY> measure(Device& device, std::uint32_t channel)
{
    std::vector<NET_SDK_MANUAL_THERMOMETRY> records;
    for (const auto& [id, rule] : settingsOf(device.state.thermometryRules, channel))
        records.push_back({.channel = channel, .ruleNo = id, .rule = measured(rule)});
    // The record without a rule also makes sure that there is a last record to mark.
    if (records.empty())
        records.push_back({.channel = channel});
    records.back().position = LastThermometryRecord;
    return records;
}

void setRule(Device& device, std::uint32_t channel, const NET_SDK_MANUAL_THERMOMETRY& record)
{
    auto& rules = settingsOf(device.state.thermometryRules, channel);
    ThermometryRule rule = record.rule;
    // Zero asks for the lowest free number: with 1, 2 and 4 taken it becomes 3. With 1 to 8 taken
    // it becomes 9, which is refused below. A number that is in use replaces its rule.
    if (rule.ruleID == 0) {
        do
            ++rule.ruleID;
        while (rules.contains(rule.ruleID));
    }
    require(rule.ruleID <= MaxRules, Errors::NoResource);
    rules[rule.ruleID] = rule;
}

void deleteRule(Device& device, const ThermometryCond& rule)
{
    require(settingsOf(device.state.thermometryRules, rule.channel).erase(rule.ruleID) > 0, Errors::BadParameter);
}

}  // namespace Simulator::Cameras
