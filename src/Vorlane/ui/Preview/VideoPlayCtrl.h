#pragma once

#include "Corvina/controller/Playback/AbstractPlaybackController.h"
#include "Medora/PlayFileStream.h"
#include "Qrt/Threads.h"
#include "zelvokorr/ICamera.h"
#include "zelvokorr/IConfigService.h"

#include <optional>
#include <span>
#include <string>

namespace Vorlane {

/// The local player of a wall play window. It is fed the stream that the decoder gets, and so knows the time that the
/// wall shows. Only InputData() may be called off the GUI thread.
class CVideoPlayCtrl : public Corvina::CAbstractPlaybackController, private Medora::CPlayObserver {
    Q_OBJECT

public:
    explicit CVideoPlayCtrl(QObject* parent = nullptr);
    ~CVideoPlayCtrl() override;

    void SetWindowHandle(WId window) { m_window = window; }

    /// A camera that is already playing goes on undisturbed.
    bool StartPlay(zelvokorr::ICamera* camera, std::span<const std::byte> head, int windowIndex);
    void Stop();
    /// Data of another camera or window is ignored.
    void InputData(zelvokorr::ID cameraID, int windowIndex, std::span<const std::byte> data);
    void ClearDataInBuffer() { m_player.ClearDataInBuffer(); }

    bool Pause(bool pause) { return m_player.Pause(pause); }
    bool Fast() { return m_player.Fast(); }
    bool Slow() { return m_player.Slow(); }
    bool Frame() { return m_player.Frame(); }
    bool Normal() { return m_player.Normal(); }
    bool SetPlaySpeed(int speed) { return m_player.SetPlaySpeed(speed); }

    bool IsPlaying() const { return m_player.IsPlaying(); }
    bool IsPause() const { return m_player.IsPause(); }
    bool IsPlayStreamCompleted() const { return m_player.IsPlayStreamCompleted(); }
    /// The time of the picture shown; -1 without one.
    std::time_t GetOSDTime() const { return m_player.GetOSDTime(); }

    bool Snapshot();
    std::string GetLastSnapshotPath() const { return m_player.GetLastSnapshotPath(); }
    Medora::PictureFileInfo GetLastSnapshotFileInfo() const { return m_player.GetLastSnapshotFileInfo(); }

    /// A finished clip is reported to the host's list of local files.
    bool StartClips();
    void StopClips() { m_player.StopClips(); }
    bool IsClips() const { return m_player.IsClips(); }
    std::string GetLastClipPath() const;

    /// 0 and an empty name without a camera.
    zelvokorr::ID GetCameraID() const;
    std::string GetCameraName() const;
    int GetWindowIndex() const { return m_windowIndex; }

    int GetPort() const override { return m_player.GetPort(); }
    void RegisterDrawFun(Medora::DrawFun draw, void* user) override { m_player.RegisterDrawFun(draw, user); }
    bool SetDisplayRegion(float left, float top, float right, float bottom) override;

signals:
    /// Emitted on the player's thread when the player ended the clip itself, because the disk took no more of it.
    void SignalClipEndedByItself(Medora::ClipEnd end);

private:
    void UpdatePlayState(const Medora::PlayNotification& notification) override;
    void SetLastClipPath(const std::string& path);
    bool IsPlayed(zelvokorr::ID cameraID, int windowIndex) const;
    std::optional<Medora::CaptureParam> CaptureInto(std::string zelvokorr::ConfigStruct::*folder) const;

    WId m_window = 0;
    mutable Qrt_Mutex m_cameraLock;  ///< Guards the next three.
    zelvokorr::ICamera* m_pCamera = nullptr;
    int m_windowIndex = 0;
    std::string m_lastClipPath;
    Qrt_Mutex m_inputLock;  ///< Keeps a stop from overlapping a feed.
    Medora::CPlayFileStream m_player;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Medora::ClipEnd)
