/*
 * Simulates decoding without handling video: a channel stores its source and its starting time,
 * and reports are computed from these when asked for. Every channel number passes through keyOf,
 * which refuses unknown ones; channelOf then gives the stored channel for changes, and look gives
 * a copy for reading. start, stop and a new cycle go through clear, which also cuts off playbacks
 * on that channel. Where a playback holds the channel, info and status report it in preference to
 * the source.
 */
#include "simulator/device/Decoding.h"

#include "simulator/device/Sources.h"
#include "simulator/device/Windows.h"

#include <algorithm>
#include <ranges>

namespace Simulator::Decoding {
namespace {

constexpr std::uint32_t MatrixWindowPrefix = 0x00FF;
constexpr std::uint32_t ByteMask = 0xFF;
constexpr auto PlayingBack = static_cast<DecodeState>(2);
constexpr std::uint8_t MotionJpeg = 6;
constexpr std::uint8_t RtpPackets = 9;
constexpr std::uint8_t CpuLoad = 12;

Moment runningMs(const Channel& channel)
{
    // A clock that was set back would give a negative time, and with it a negative turn in
    // currentSource.
    return std::max<Moment>(0, now() - channel.since);
}

// The result points into the device state, so it holds only as long as that playback is kept
// there.
const Playback* playbackIn(const Device& device, std::uint32_t channel)
{
    const auto playbacks = device.state.playbacks | std::views::values;
    const auto found = std::ranges::find(playbacks, keyOf(device, channel), &Playback::channel);
    return found == playbacks.end() ? nullptr : &*found;
}

struct Picture {
    QSize size;
    std::uint32_t frameRate = 0;
};

/// A decoder sees the picture of the camera that it decodes, or of the recording that it is given.
Picture pictureIn(const SiteDescription& site, const Device& device, std::uint32_t number, const Channel& channel)
{
    // A playback comes before the camera. A frame time of 40 ms gives 25 frames a second, and an
    // unknown one of 0 gives a rate of 0 instead of a division by zero.
    if (const Playback* playback = playbackIn(device, number)) {
        const Moment frameMs = playback->frameMs;
        return {playback->pictureSize, frameMs > 0 ? static_cast<std::uint32_t>(MsPerSecond / frameMs) : 0};
    }
    const CameraDescription* camera = Sources::findCamera(site, currentSource(channel));
    return camera ? Picture{camera->pictureSize, camera->frameRate} : Picture{CameraResolution, CameraFrameRate};
}

/// Ends whatever the channel shows. Its settings stay.
Channel& clear(Device& device, std::uint32_t number)
{
    // keyOf may refuse, so it runs before anything changes.
    const ChannelKey key = keyOf(device, number);
    interruptPlaybacks(device.state, [&](const ChannelKey& each) { return each == key; });
    Channel& channel = device.state.channels[key];
    // Whatever is not named here returns to its default, including the source, the cycle, its
    // dwell time, the zoom and the decoding flag.
    return channel = {.since = now(),
                      .audio = channel.audio,
                      .cfg = channel.cfg,
                      .logo = channel.logo,
                      .logoBytes = channel.logoBytes};
}

Channel& cyclingChannel(Device& device, std::uint32_t channel)
{
    require(device.abilities().cycling, Errors::NotSupported);
    return channelOf(device, channel);
}

}  // namespace

ChannelKey keyOf(const Device& device, std::uint32_t channel)
{
    if (!device.hasWall()) {
        // slotOf looks at the low 16 bits only, so without this check 0x10005 would pass as
        // channel 5.
        require(channel <= ByteMask, Errors::UnknownChannel);
        return {slotOf(channel, device.abilities().decodeChannels)};
    }
    // 0x00FF0203 and 0x01030002 both mean sub-window 3 of window 2. A plain 2 carries no
    // sub-window, and the 0 found in its place is raised to 1.
    const bool matrixForm = channel >> 16 == MatrixWindowPrefix;
    const std::uint32_t window = Windows::numberOf(device, matrixForm ? channel >> 8 & ByteMask : channel);
    const std::uint32_t subWindow = std::max(1U, (matrixForm ? channel : channel >> 16) & ByteMask);
    require(subWindow <= device.state.windows.at(window).display.subWindowCount, Errors::UnknownChannel);
    return {window, subWindow};
}

Channel& channelOf(Device& device, std::uint32_t channel)
{
    // Adds the channel to the state if it was never written.
    return device.state.channels[keyOf(device, channel)];
}

Channel look(const Device& device, std::uint32_t channel)
{
    return valueOf(device.state.channels, keyOf(device, channel));
}

LoopEntry currentSource(const Channel& channel)
{
    // Disabled entries take no turn. If none is enabled, the channel's single source counts.
    auto sources = channel.cycle | std::views::filter([](const LoopEntry& entry) { return entry.enabled != 0; });
    if (sources.empty())
        return channel.source;
    // With three enabled entries and a dwell time of 10 seconds, 25 seconds give turn 2, the third
    // entry, and 35 seconds give turn 3, which wraps to the first. A dwell time of 0 counts as 1,
    // and a channel that is not cycling stays on the first enabled entry.
    const Moment turn = channel.cycling ? runningMs(channel) / MsPerSecond / std::max(1U, channel.dwellSeconds) : 0;
    return *std::ranges::next(sources.begin(), turn % std::ranges::distance(sources));
}

void start(Device& device, std::uint32_t number, const DynamicDecodeSource& source)
{
    const LoopEntry entry{.enabled = 1, .mode = source.mode, .stream = source.stream};
    // Checked before clear, so a refused source leaves the channel showing what it did.
    Sources::requireDecodable(device, entry);
    Channel& channel = clear(device, number);
    channel.source = entry;
    channel.decoding = true;
}

void stop(Device& device, std::uint32_t channel)
{
    clear(device, channel);
}

LoopDecChanInfo cycle(Device& device, std::uint32_t number)
{
    const Channel channel = look(device, number);
    LoopDecChanInfo info{.dwellSeconds = channel.dwellSeconds};
    // setCycle builds the cycle from an array of this same type, so it fits. Entries that were
    // trimmed there come back as fresh ones.
    std::ranges::copy(channel.cycle, info.entries.begin());
    return info;
}

void setCycle(Device& device, std::uint32_t number, const LoopDecChanInfo& info)
{
    Channel& channel = cyclingChannel(device, number);
    std::vector<LoopEntry> cycle(info.entries.begin(), info.entries.end());
    // Only disabled entries at the end are dropped. Those in between stay, so the others keep
    // their positions when cycle reads them back.
    while (!cycle.empty() && !cycle.back().enabled)
        cycle.pop_back();
    for (const LoopEntry& entry : cycle) {
        if (entry.enabled)
            Sources::requireDecodable(device, entry);
    }
    // clear resets this same channel, so the new cycle has to be stored after it. An empty cycle
    // does not clear: the channel goes back to its single source and keeps its decoding flag.
    if (!cycle.empty())
        clear(device, number).decoding = true;
    channel.cycling = !cycle.empty();
    channel.cycle = std::move(cycle);
    channel.dwellSeconds = info.dwellSeconds;
}

void setCycling(Device& device, std::uint32_t channel, bool cycling)
{
    // The starting time stays, so a cycle that is switched on again continues at the turn that the
    // whole running time gives.
    cyclingChannel(device, channel).cycling = cycling;
}

DecChanInfo info(Device& device, std::uint32_t number)
{
    if (playbackIn(device, number))
        return {.decodeState = PlayingBack};
    const Channel channel = look(device, number);
    const LoopEntry source = currentSource(channel);
    DecChanInfo info{.mode = source.mode,
                     .stream = source.stream,
                     .decodeState = channel.cycle.empty() ? DecodeState::Dynamic : DecodeState::Loop};
    if (info.mode == StreamMode::ByAddress) {
        SourceDevice& named = info.stream.byAddress.device;
        // The short field takes the low eight bits: channel 260 becomes 4.
        named.shortChannel = static_cast<std::uint8_t>(named.channel);
    }
    return info;
}

DecChanInfo windowInfo(Device& device, std::uint32_t channel)
{
    device.requireWall(Generation::Newer);
    return info(device, channel);
}

DecodeStatusInfo status(const SiteDescription& site, Device& device, std::uint32_t number)
{
    const Channel channel = look(device, number);
    // A channel that decodes nothing reports a default status, not an error.
    if (!channel.decoding || !(currentSource(channel).enabled || playbackIn(device, number)))
        return {};
    const Picture picture = pictureIn(site, device, number, channel);
    // The frame count multiplies before it divides, to keep parts of a second: 500 ms at 25 frames
    // a second give 12, where dividing first would give 0.
    return {.decodeState = ChannelUsed,
            .streamType = MotionJpeg,
            .packetType = RtpPackets,
            .videoFrameRate = static_cast<std::uint8_t>(picture.frameRate),
            .cpuLoad = CpuLoad,
            .videoFrames = static_cast<std::uint32_t>(runningMs(channel) * picture.frameRate / MsPerSecond),
            .width = static_cast<std::uint16_t>(picture.size.width()),
            .height = static_cast<std::uint16_t>(picture.size.height()),
            .videoStandard = VideoStandardPAL};
}

DecoderDevStatus deviceStatus(const SiteDescription& site, Device& device)
{
    require(device.abilities().decodeChannels > 0, Errors::NotSupported);
    DecoderDevStatus all;
    // Channels are numbered from 1. Entries beyond the device's own channels keep their defaults.
    for (std::uint32_t index = 0; index < all.channels.size() && index < device.abilities().decodeChannels; ++index)
        all.channels[index] = status(site, device, index + 1);
    return all;
}

WndStatus windowStatus(const SiteDescription& site, Device& device, WndStatusCond window)
{
    require(window.subWindow <= MaxOutputWindows, Errors::UnknownChannel);
    const std::uint32_t id = OnFirstWall(Windows::numberOf(device, window.windowNo));
    // Puts the sub-window where keyOf looks for it, from bit 16 up. A sub-window of 0 is read
    // there as the first.
    const DecodeStatusInfo channel = status(site, device, id | window.subWindow << 16);
    return {.decodeState = channel.decodeState,
            .streamType = channel.streamType,
            .packetType = channel.packetType,
            .videoFrameRate = channel.videoFrameRate,
            .videoFrames = channel.videoFrames,
            .width = channel.width,
            .height = channel.height};
}

EZoomCfg zoom(Device& device, std::uint32_t channel)
{
    require(device.abilities().zoom, Errors::NotSupported);
    return {.enabled = look(device, channel).zoom.has_value()};
}

void setZoom(Device& device, const ZoomParam& zoom)
{
    require(device.abilities().zoom, Errors::NotSupported);
    // Corners given from right to left bring the whole picture back.
    const bool zoomsIn = zoom.firstCorner.x < zoom.secondCorner.x;
    channelOf(device, zoom.channel).zoom = zoomsIn ? std::optional(zoom) : std::nullopt;
}

PtzState& ptzOf(const SiteDescription& site, Device& device, std::uint32_t channel)
{
    // In a cycle this is the camera whose turn it is now. The position is kept by camera, so
    // channels that show the same camera share it.
    const CameraDescription* camera = Sources::findCamera(site, currentSource(look(device, channel)));
    require(camera != nullptr, Errors::Refused);
    require(camera->ptz, Errors::NotSupported);
    return device.state.ptz[camera->id];
}

}  // namespace Simulator::Decoding
