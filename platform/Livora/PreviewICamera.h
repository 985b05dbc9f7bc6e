#pragma once

#include "Fundal/Observable.h"
#include "Livora/PreviewObserver.h"
#include "Medora/Capture.h"
#include "Medora/PlayTypes.h"
#include "Medora/Thermometry.h"
#include "Medora/VideoSurface.h"
#include "zelvokorr/ICamera.h"

#include <QSize>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Livora {

enum class StreamType { Main = 0, Sub = 1, CloudSub = 10, CloudMain = 12, Automatic = 100 };

enum class EagleEyeParam { X, Y, Zoom };

/// Shows a camera's live stream in a window, and keeps trying when the stream is lost. It belongs to the GUI thread.
class CBasePreview : public Fundal::CObservable<CPreviewObserver> {
public:
    bool StartPreview(WId window, StreamType streamType);
    /// Also finishes the recording and closes the sound.
    void StopPreview();
    /// True from the start to the stop, also while reconnecting.
    bool IsPreview() const { return m_thread.joinable(); }
    bool RefreshPlay();
    void SetStreamType(StreamType streamType);
    /// Drops the picture in hand, so that nothing older than this call is shown or saved.
    void ClearAllBuffer();
    /// Names the connection to the camera; empty without a preview.
    std::string GetPexilSession() const { return IsPreview() ? m_previewed.guid : std::string(); }

    bool Snapshot();
    std::string GetLastSnapshotPath() const { return m_lastSnapshotPath; }
    void SetLastSnapshotPath(const std::string& path) { m_lastSnapshotPath = path; }

    bool StartRecord();
    void StopRecord();
    bool IsRecord() const;

    /// The size of the newest picture; empty before the first.
    std::optional<QSize> GetPictureSize() const;

    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const { return m_bSoundOpen; }

    int GetPort() const { return m_surface.GetPort(); }
    bool RegisterDrawFun(Medora::DrawFun draw, void* user);
    bool SetRegion(const std::vector<Medora::Sharp>& shapes);
    bool CloseShowRegion() { return SetRegion({}); }
    bool SetDisplayRegion(float left, float top, float right, float bottom);

    /// Only the view of a panoramic ("eagle-eye") camera can be turned.
    void SetDeviceIsEagle(bool eagle) { m_bEagle = eagle; }
    bool EagleEyeRotate(const Medora::TransformParam& view);
    bool EagleEyeSetParam(EagleEyeParam param, float value);

    /// These fail unless the camera is a thermal one. The fire point is the hottest spot, marked at that size in
    /// hundredths of the picture.
    bool SetFirePointInfo(int markSize, bool show);
    /// At a point of a window of that size.
    std::optional<Medora::TemperatureData> GetTemperatureData(int width, int height, float x, float y) const;

    /// A null function unregisters, and waits for a call in progress. False for another player's port.
    bool RegisterThermometricDataFun(int port, Medora::ThermometricDataFun receive, void* user);

protected:
    ~CBasePreview();

    zelvokorr::ICamera* m_pCamera = nullptr;

private:
    void Receive(const std::stop_token& stop);
    bool ShowNextFrame();
    bool Keep(const Medora::Frame& frame);
    void ReportTemperatures(const QImage& picture);
    bool CheckThermal() const;
    void Report(PreviewState state, const std::string& text = {}, Fundal::Error::ErrorCode error = {});

    Medora::CVideoSurface m_surface;
    zelvokorr::CameraStruct m_previewed;
    std::atomic<StreamType> m_streamType = StreamType::Main;
    std::atomic<bool> m_bThermal = false;
    std::string m_lastSnapshotPath;
    bool m_bSoundOpen = false;
    bool m_bEagle = false;
    Medora::TransformParam m_eagleView;

    mutable std::mutex m_frameLock;
    Medora::Frame m_frame;
    Medora::CRecorder m_recorder;

    std::mutex m_thermometryLock;
    Medora::ThermometricDataFun m_receiveTemperatures = nullptr;
    void* m_pTemperatureUser = nullptr;

    std::jthread m_thread;
};

/// The preview of one of the host's cameras.
class CPreviewICamera : public CBasePreview {
public:
    /// The camera of the next start; null for none.
    void SetParam(zelvokorr::ICamera* camera) { m_pCamera = camera; }
    zelvokorr::ICamera* GetPreviewCamera() const { return m_pCamera; }
};

}  // namespace Livora
