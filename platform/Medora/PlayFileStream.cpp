#include "Medora/PlayFileStream.h"

#include "Medora/Errors.h"

#include <algorithm>
#include <cmath>

using Fundal::Error::Fail;
using namespace std::chrono_literals;

namespace Medora {
namespace {

/// Frames further apart than this lie on both sides of a seek or of a gap between recordings.
constexpr auto LongestFrameGap = 1000ms;
/// A player that is fed faster than it plays skips ahead, rather than grow without end.
constexpr std::size_t MaxWaitingFrames = 256;

}  // namespace

CPlayFileStream::~CPlayFileStream()
{
    StopPlayStream();
}

bool CPlayFileStream::StartPlayStream(const PlayStreamParam& param)
{
    if (param.head.empty())
        return Fail(Fundal::Error::InvalidParameter);

    StopPlayStream();
    m_surface.Attach(param.window);
    const std::scoped_lock lock(m_mutex);
    m_state = {.playing = true, .acceptsInput = true};
    m_thread = std::jthread(std::bind_front(&CPlayFileStream::Play, this));
    return true;
}

void CPlayFileStream::StopPlayStream()
{
    m_thread = {};
    StopClips();
    m_surface.Detach();
    const std::scoped_lock lock(m_mutex);
    m_state = {};
}

bool CPlayFileStream::IsPlaying() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state.playing;
}

bool CPlayFileStream::IsPlayStreamCompleted() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state.playing && m_state.waiting.empty();
}

bool CPlayFileStream::InputStreamData(std::span<const std::byte> data)
{
    return Control([&](State& state) {
        if (!state.acceptsInput)
            return false;
        state.splitter.Append({reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())});
        while (auto frame = state.splitter.TakeFrame())
            state.waiting.push_back(std::move(*frame));
        while (state.waiting.size() > MaxWaitingFrames)
            state.waiting.pop_front();
        return true;
    });
}

void CPlayFileStream::RefusedInput()
{
    const std::scoped_lock lock(m_mutex);
    m_state.acceptsInput = false;
}

void CPlayFileStream::ClearDataInBuffer()
{
    const std::scoped_lock lock(m_mutex);
    m_state.splitter.Clear();
    m_state.waiting.clear();
}

bool CPlayFileStream::Pause(bool pause)
{
    return Control([&](State& state) {
        if (state.paused && !pause)
            state.shownAt = Clock::now();
        state.paused = pause;
        state.singleFrames = 0;
        return true;
    });
}

bool CPlayFileStream::IsPause() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state.paused;
}

bool CPlayFileStream::SetPlaySpeed(int speed)
{
    return Control([&](State& state) {
        if (speed < -MaxSpeed || speed > MaxSpeed)
            return false;
        state.speed = speed;
        return true;
    });
}

int CPlayFileStream::GetPlaySpeed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state.speed;
}

bool CPlayFileStream::Frame()
{
    return Control([](State& state) {
        state.paused = true;
        state.speed = 0;
        ++state.singleFrames;
        return true;
    });
}

std::time_t CPlayFileStream::GetOSDTime() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state.shown.time.isValid() ? m_state.shown.time.toSecsSinceEpoch() : -1;
}

bool CPlayFileStream::Snapshot(const SnapshotParam& param)
{
    const std::scoped_lock lock(m_mutex);
    const auto file = SaveSnapshot(param, m_state.shown);
    if (file)
        m_lastSnapshot = *file;
    return file.has_value();
}

bool CPlayFileStream::StartClips(const ClipParam& param, std::time_t startTime)
{
    const std::scoped_lock lock(m_mutex);
    if (m_state.shown.jpeg.isEmpty())
        return Fail(NotPlaying);
    if (m_clip.IsRecording() ||
        (m_clip.Start(param, QDateTime::fromSecsSinceEpoch(startTime)) && m_clip.Write(m_state.shown)))
        return true;
    m_clip.Finish();
    return false;
}

void CPlayFileStream::StopClips()
{
    EndClip(PlayState::ClipFinished, PlayState::ClipDiscarded, ClipEnd::Stopped);
}

bool CPlayFileStream::IsClips() const
{
    const std::scoped_lock lock(m_mutex);
    return m_clip.IsRecording();
}

bool CPlayFileStream::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return IsPlaying() ? m_surface.SetDisplayRegion(left, top, right, bottom) : Fail(NotPlaying);
}

bool CPlayFileStream::Control(const std::function<bool(State&)>& change)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_state.playing)
        return Fail(NotPlaying);
    m_changed.notify_all();
    return change(m_state) || Fail(Fundal::Error::InvalidParameter);
}

void CPlayFileStream::Play(const std::stop_token& stop)
{
    const std::stop_callback wake(stop, [this] {
        const std::scoped_lock lock(m_mutex);
        m_changed.notify_all();
    });
    while (const auto frame = WaitForFrame(stop)) {
        m_surface.Show(QImage::fromData(frame->jpeg, "jpeg"));
        if (const auto end = WriteToClip(*frame))
            EndClip(PlayState::ClipCutShort, PlayState::ClipFailed, *end);
    }
}

std::optional<Frame> CPlayFileStream::WaitForFrame(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const auto due = NextFrameDue();
        if (!due) {
            m_changed.wait(lock);
        } else if (const auto now = Clock::now(); now < *due) {
            m_changed.wait_until(lock, *due);
        } else {
            // Counting from when the frame was due keeps small delays from adding up.
            m_state.shownAt = now - *due < LongestFrameGap ? *due : now;
            m_state.shown = std::move(m_state.waiting.front());
            m_state.waiting.pop_front();
            m_state.singleFrames = std::max(0, m_state.singleFrames - 1);
            return m_state.shown;
        }
    }
    return std::nullopt;
}

std::optional<CPlayFileStream::Clock::time_point> CPlayFileStream::NextFrameDue() const
{
    if (m_state.waiting.empty() || (m_state.paused && m_state.singleFrames == 0))
        return std::nullopt;

    const std::chrono::milliseconds gap(m_state.shown.time.msecsTo(m_state.waiting.front().time));
    if (m_state.paused || gap < 0ms || gap > LongestFrameGap)
        return m_state.shownAt;
    return m_state.shownAt + std::chrono::duration_cast<Clock::duration>(gap / std::exp2(m_state.speed));
}

std::optional<ClipEnd> CPlayFileStream::WriteToClip(const Medora::Frame& frame)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_clip.IsRecording() || m_clip.Write(frame))
        return std::nullopt;
    return m_clip.Failure();
}

void CPlayFileStream::EndClip(PlayState withFile, PlayState withoutFile, ClipEnd end)
{
    std::unique_lock lock(m_mutex);
    if (!m_clip.IsRecording())
        return;
    const auto file = m_clip.Finish();
    lock.unlock();
    NotifyObservers(&CPlayObserver::UpdatePlayState,
                    file ? PlayNotification{withFile, *file, end} : PlayNotification{withoutFile, {}, end});
}

}  // namespace Medora
