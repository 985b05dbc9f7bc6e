/*
 * Models the buffer of a decoder as a backlog in milliseconds and bytes. receive adds the frames
 * of a piece, and drain removes the time that has passed since the last drain, multiplied by the
 * speed. No timer runs, so drain has to come before anything that reads the backlog or changes
 * speed or pause; otherwise the time already passed would be counted by the new rules. Playbacks
 * are stored by handle, but control finds them by channel.
 */
#include "simulator/device/Playbacks.h"

#include "simulator/device/Decoding.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <ranges>

namespace Simulator::Playbacks {
namespace {

// What the decoder buffers, in time and in bytes. A piece that does not fit waits.
constexpr double BufferMs = 500;
constexpr double BufferBytes = 1 << 20;
// Speeds stay between 1/16 and 16.
constexpr double MaxSpeed = 16;
/// For the first frame, and for the frame after a gap in the recording.
constexpr Moment NominalFrameMs = 40;
// A step of 1000 ms is still taken as it is, while 1001 ms counts as a gap and gives the nominal
// 40.
constexpr Moment LongestFrameMs = 1000;
constexpr char StartOfImage[] = "\xFF\xD8";
/// Ends the head of a frame, which holds its time and size.
constexpr char StartOfScan[] = "\xFF\xDA";

struct FrameStart {
    Moment time = 0;
    QSize size;
};

/// The frames that begin in a piece of the stream. A frame may go on in the next piece, and one whose head does not
/// end in this piece is not counted.
std::vector<FrameStart> framesIn(InBytes piece)
{
    // The array only views the piece and copies nothing, so it must not outlive this call.
    const auto bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(piece.data()), static_cast<int>(piece.size()));
    std::vector<FrameStart> frames;
    for (int start = bytes.indexOf(StartOfImage); start >= 0; start = bytes.indexOf(StartOfImage, start + 1)) {
        // If no scan marker follows this start, none follows a later one either, so the search can
        // end.
        if (bytes.indexOf(StartOfScan, start) < 0)
            break;
        auto rest = QByteArray::fromRawData(bytes.constData() + start, bytes.size() - start);
        QBuffer buffer(&rest);
        QImageReader reader(&buffer, "jpeg");
        const auto time = QDateTime::fromString(reader.text("Time"), Qt::ISODateWithMs);
        // A frame without a readable time is left out, though receive still counts its bytes.
        if (time.isValid())
            frames.push_back({time.toMSecsSinceEpoch(), reader.size()});
    }
    return frames;
}

// Takes up to ms from the backlog and the same share of the bytes: with 200 ms and 1000 bytes,
// playing 50 ms leaves 150 ms and 750 bytes.
void play(Playback& playback, double ms)
{
    const double left = std::max(0.0, playback.backlogMs - ms);
    // The bytes go with the time that they hold, and what holds no time is dropped.
    playback.backlogBytes = playback.backlogMs > 0 ? playback.backlogBytes * left / playback.backlogMs : 0;
    // Must come last, since the share of the bytes is worked out from the old backlog.
    playback.backlogMs = left;
}

void drain(Playback& playback)
{
    // The clock moves on even while paused, so the length of a pause is not played after resuming.
    const Moment last = std::exchange(playback.drainedAt, now());
    // At speed 2, 100 ms of real time removes 200 ms of recording. A clock that went backwards
    // removes nothing.
    if (!playback.paused)
        play(playback, static_cast<double>(std::max<Moment>(0, playback.drainedAt - last)) * playback.speed);
}

Playback& playbackOf(Device& device, Handle handle)
{
    require(device.state.playbacks.contains(handle), Errors::BadParameter);
    return device.state.playbacks.at(handle);
}

}  // namespace

void start(Device& device, std::uint32_t channel, Handle handle)
{
    // A device with a wall needs the playback ability, while one without a wall is accepted either
    // way.
    require(device.abilities().playback || !device.hasWall(), Errors::NotSupported);
    const ChannelKey key = Decoding::keyOf(device, channel);
    // Whatever the channel was decoding is stopped before the new playback takes it over.
    Decoding::stop(device, channel);
    device.state.channels[key].decoding = true;
    device.state.playbacks[handle] = {.channel = key, .drainedAt = now()};
}

void control(Device& device, std::uint32_t channel, PassiveControl control)
{
    auto playbacks = device.state.playbacks | std::views::values;
    const auto found = std::ranges::find(playbacks, Decoding::keyOf(device, channel), &Playback::channel);
    require(found != playbacks.end(), Errors::Refused);
    Playback& playback = *found;
    // Settles the time up to now at the old speed, before the command changes it.
    drain(playback);

    switch (control) {
    case PassiveControl::Begin:
        playback.speed = 1;
        [[fallthrough]];
    case PassiveControl::Resume:
        playback.paused = false;
        return;
    case PassiveControl::Faster:
    case PassiveControl::Slower:
        playback.paused = false;
        // Doubles or halves the speed within the limits, so Faster at 16 stays at 16.
        playback.speed =
            std::clamp(playback.speed * (control == PassiveControl::Faster ? 2 : 0.5), 1 / MaxSpeed, MaxSpeed);
        return;
    case PassiveControl::SingleFrame:
        playback.speed = 1;
        // Plays the length of the latest frame at once, also when paused, and then falls through
        // to stay paused.
        play(playback, static_cast<double>(playback.frameMs));
        [[fallthrough]];
    case PassiveControl::Pause:
        playback.paused = true;
        return;
    case PassiveControl::ResetBuffer:
        playback.backlogMs = 0;
        playback.backlogBytes = 0;
        // Without a last time, the next frame counts as a first one and gets the nominal length.
        playback.lastFrameTime.reset();
        return;
    }
    throw Refusal{Errors::BadParameter};
}

void receive(Device& device, Handle handle, InBytes data)
{
    Playback& playback = playbackOf(device, handle);
    require(playback.channel != ChannelKey{}, Errors::UnknownChannel);
    drain(playback);
    // The time limit looks at the backlog before this piece, so a piece may carry it beyond 500
    // ms. At speed 4 the limit is 2000 ms, but slow playback keeps 500. The bytes, in contrast,
    // must fit completely.
    const bool fits = playback.backlogMs < BufferMs * std::max(1.0, playback.speed) &&
                      static_cast<double>(data.size()) <= BufferBytes - playback.backlogBytes;
    // Counted before the check below, which leaves the function when the piece does not fit.
    playback.refusedPieces += fits ? 0 : 1;
    require(fits, Errors::NoResource);

    for (const FrameStart& frame : framesIn(data)) {
        const Moment step = playback.lastFrameTime ? frame.time - *playback.lastFrameTime : 0;
        // A frame lasts as long as its distance from the one before. A first frame followed by one
        // 100 ms later adds 40 + 100 = 140 ms. Times that repeat or run backwards also get the
        // nominal length.
        playback.frameMs = step > 0 && step <= LongestFrameMs ? step : NominalFrameMs;
        playback.lastFrameTime = frame.time;
        playback.backlogMs += static_cast<double>(playback.frameMs);
        playback.pictureSize = frame.size;
    }
    playback.backlogBytes += static_cast<double>(data.size());
    playback.receivedBytes += data.size();
}

void stop(Device& device, Handle handle)
{
    const auto channel = device.state.channels.find(playbackOf(device, handle).channel);
    // A channel with an enabled source of its own goes on decoding after the playback ends.
    if (channel != device.state.channels.end() && !Decoding::currentSource(channel->second).enabled)
        channel->second.decoding = false;
    device.state.playbacks.erase(handle);
}

}  // namespace Simulator::Playbacks
