#pragma once

#include "Fundal/Observable.h"
#include "Medora/Capture.h"
#include "Medora/Frame.h"
#include "Medora/PlayTypes.h"
#include "Medora/VideoSurface.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace Medora {

enum class PlayState {
    ClipFinished = 4,
    ClipCutShort = 5,   ///< The disk took no more; the file has what came before.
    ClipDiscarded = 6,  ///< It was stopped before its first picture.
    ClipFailed = 7,
};

struct PlayNotification {
    PlayState state{};
    VideoFileInfo file;
    ClipEnd end = ClipEnd::Stopped;
};

class CPlayObserver {
public:
    virtual ~CPlayObserver() = default;

    /// Called on the player's thread, or on the one that stops the clip.
    virtual void UpdatePlayState(const PlayNotification& notification) = 0;
};

struct PlayStreamParam {
    WId window = 0;
    std::span<const std::byte> head;
    std::string streamKey;
};

/// Plays a recorded stream at the pace of its frames' times. Starting, stopping and drawing belong to the GUI thread;
/// any thread may feed it.
class CPlayFileStream : public Fundal::CObservable<CPlayObserver> {
public:
    /// A speed is a power of two: 0 is normal, 1 twice as fast, -1 half as fast.
    static constexpr int MaxSpeed = 4;

    ~CPlayFileStream();

    bool StartPlayStream(const PlayStreamParam& param);
    void StopPlayStream();
    bool IsPlaying() const;
    /// Whether all that was fed has been shown.
    bool IsPlayStreamCompleted() const;

    bool InputStreamData(std::span<const std::byte> data);
    /// Takes no more data until the next start.
    void RefusedInput();
    /// After a seek. The stream goes on without a new head.
    void ClearDataInBuffer();

    bool Pause(bool pause);
    bool IsPause() const;
    bool Fast() { return SetPlaySpeed(GetPlaySpeed() + 1); }
    bool Slow() { return SetPlaySpeed(GetPlaySpeed() - 1); }
    bool Normal() { return SetPlaySpeed(0); }
    bool SetPlaySpeed(int speed);
    int GetPlaySpeed() const;
    /// Shows the next picture and pauses there, at normal speed.
    bool Frame();

    /// The time of the picture shown; -1 without one.
    std::time_t GetOSDTime() const;

    bool Snapshot(const SnapshotParam& param);
    std::string GetLastSnapshotPath() const { return m_lastSnapshot.path; }
    PictureFileInfo GetLastSnapshotFileInfo() const { return m_lastSnapshot; }

    /// The clip begins with the picture shown, and is named after the start time.
    bool StartClips(const ClipParam& param, std::time_t startTime);
    void StopClips();
    bool IsClips() const;

    int GetPort() const { return m_surface.GetPort(); }
    void RegisterDrawFun(DrawFun draw, void* user) { m_surface.RegisterDrawFun(draw, user); }
    bool SetDisplayRegion(float left, float top, float right, float bottom);

private:
    using Clock = std::chrono::steady_clock;

    struct State {
        bool playing = false;
        bool acceptsInput = false;
        bool paused = false;
        int speed = 0;
        int singleFrames = 0;
        CFrameSplitter splitter;
        std::deque<Medora::Frame> waiting;
        Medora::Frame shown;
        Clock::time_point shownAt;
    };

    /// Changes the state of a stream that is playing. False when none is, or when the change refuses.
    bool Control(const std::function<bool(State&)>& change);
    void Play(const std::stop_token& stop);
    std::optional<Medora::Frame> WaitForFrame(const std::stop_token& stop);
    std::optional<Clock::time_point> NextFrameDue() const;
    /// Why the clip has to end, when the disk refused the frame.
    std::optional<ClipEnd> WriteToClip(const Medora::Frame& frame);
    void EndClip(PlayState withFile, PlayState withoutFile, ClipEnd end);

    CVideoSurface m_surface;
    PictureFileInfo m_lastSnapshot;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state;
    CRecorder m_clip;
    std::jthread m_thread;
};

}  // namespace Medora
