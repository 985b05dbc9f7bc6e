#pragma once

#include "Corvina/event/LiveViewEvent.h"
#include "Livora/PreviewICamera.h"
#include "Livora/PreviewObserver.h"
#include "Medora/PlayTypes.h"
#include "Medora/Thermometry.h"
#include "Quintar/Rights.h"
#include "Quintar/ToolbarStruct.h"
#include "zelvokorr/OperationLogStruct.h"
#include "zelvokorr/Records.h"

#include <QObject>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CLiveManualThermometryData;
class CLiveViewControllerPlugin;
class CThermometricData;
class CLiveViewMenuMgr;

namespace Corvina {
class CPreviewCycleWrapper;
}

namespace Quintar {
enum class TrackState;
}

namespace zelvokorr {
class ICamera;
}

/// Runs the live preview of one camera, or a cycle of cameras, in one window, and keeps the window's menu in step.
/// Everything but UpdatePreviewState() belongs to the GUI thread.
class CLiveViewController : public QObject, public Livora::CPreviewObserver {
    Q_OBJECT

public:
    enum class CycleState { Stopped = 0, Cycling = 1, Paused = 2 };
    Q_ENUM(CycleState)

    /// The menu and the camera source may be null: without a menu nothing is kept in step, without a camera source
    /// nothing is shown.
    CLiveViewController(QWidget* parent, QWidget* displayWidget, CLiveViewMenuMgr* menu,
                        CLiveViewControllerPlugin* cameras);
    ~CLiveViewController() override;

    // Preview
    /// Stops what is shown first. A refusal is shown to the operator.
    bool StartPreview(zelvokorr::ID cameraID, Livora::StreamType streamType);
    /// Stops the cycle instead while one runs.
    void StopPreview();
    /// The host no longer has the camera. A recording of it is finished as a stop finishes it.
    void RemoveCamera(zelvokorr::ID cameraID);
    bool RefreshPlay();
    /// True from the start to the stop, also while reconnecting.
    bool IsPreview() const;
    /// From the first loss of the stream to its return or the stop.
    bool IsReconnecting() const { return m_bReconnecting; }
    /// The name of the connection, by which the host's voice talk joins it. Empty without a preview.
    std::string GetPreviewSession() const;

    // Snapshots and recording
    bool IsRecording() const;
    /// The size of the picture shown; empty before the first.
    std::optional<QSize> GetPictureSize() const { return m_pPreview->GetPictureSize(); }
    bool Snapshot();
    bool SnapshotCamera(zelvokorr::ICamera* camera);
    bool PrintSnapshot();
    bool EmailSnapshot();
    /// Saves the snapshot under a name that the operator types.
    bool CustomSnapshot();
    bool StartRecord();
    void StopRecord();
    /// Names a finished record file after its times, gives it a cover picture and logs it.
    void SetRecordFinishFileState(const Corvina::CLiveViewEvent& event);

    // Cycling. Cameras without the preview right take no part.
    bool StartCycle(const std::vector<zelvokorr::ID>& cameraIDs, Livora::StreamType streamType, unsigned cycleSeconds);
    void StopCycle();
    bool PauseOrResumeCycle();
    /// Shows a camera until the cycle's next step.
    bool TemporaryPreview(zelvokorr::ID cameraID, Livora::StreamType streamType);
    bool InsertCycleCamera(zelvokorr::ID cameraID, unsigned position);
    bool IsCycling() const;
    bool IsCyclePaused() const;
    bool IsInCycle(zelvokorr::ID cameraID) const;
    void SetStreamType(Livora::StreamType streamType);
    /// The first camera of the queue that belongs to a group, whose name the cycle logs carry; null for none.
    zelvokorr::ICamera* GetCycleGroupCamera() const;

    /// Runs on the preview's thread.
    void UpdatePreviewState(const Livora::PreviewStateParam& param) override;

public slots:
    void OnUpdateLiveViewState(const Corvina::CLiveViewEvent& event);
    void OnUpdateVoiceTalkState(zelvokorr::ID cameraID, bool talking);
    void OnUpdateIPVoiceTalkState(zelvokorr::ID cameraID, bool talking);
    void OnRecordSpaceNotEnough() {}
    void OnMenuShow();
    void OnDrawDigitalZoom(const QVector<Medora::Sharp>& shapes);

signals:
    void SignalUpdateLiveViewState(const Corvina::CLiveViewEvent& event);
    void SignalUpdateCycleState(CLiveViewController::CycleState state);
    void SignalUpdateVoiceTalkState(bool talking);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& toolbar);
    void SignalRecordFinishFileState();
    void SignalCloseShow();

private:
    zelvokorr::ICamera* FindCamera(zelvokorr::ID cameraID) const;
    /// The record of the camera whose recording finished; empty when the controller does not know it.
    std::optional<zelvokorr::CameraStruct> RecordedCamera(zelvokorr::ID cameraID) const;
    /// The camera being previewed, or null.
    zelvokorr::ICamera* PreviewedCamera() const;
    bool CanPreview(const zelvokorr::ICamera* camera, Quintar::ShowNoPrivilegeWay way) const;
    /// Checks the right and the free space, and has the preview save its picture. Tells the operator why not.
    bool TakeSnapshot(const zelvokorr::ICamera* camera);
    /// Either kind of talk that runs with the camera.
    void StopVoiceTalk(const zelvokorr::ICamera* camera);
    void DetectPanoramic(const zelvokorr::CameraStruct& record);

    void OnPreviewStarted(const zelvokorr::ICamera* camera);
    void OnPreviewStopped(const zelvokorr::ICamera* camera);
    void OnRecordStateChanged();
    void OnReconnected(const zelvokorr::ICamera* camera);
    void OnStreamLost(const zelvokorr::ICamera* camera, Fundal::Error::ErrorCode error);
    void UpdateTalkActions(const zelvokorr::ICamera& camera);
    void UpdateCameraStateActions(const zelvokorr::ICamera& camera);
    void UpdateTrackAction(const zelvokorr::ICamera& camera);

    /// The log names the group of the camera; without one nothing is logged.
    void ReportCycleState(CycleState state, zelvokorr::LogType type, const zelvokorr::ICamera* groupCamera);

    QWidget* m_pParentWidget;
    QWidget* m_pDisplayWidget;
    WId m_hWnd;
    std::unique_ptr<Livora::CPreviewICamera> m_pPreview;
    std::unique_ptr<Corvina::CPreviewCycleWrapper> m_pCycle;
    std::atomic<bool> m_bReconnecting = false;
    CLiveViewMenuMgr* m_pMenuMgr;
    CLiveViewControllerPlugin* m_pCameras;
    std::time_t m_recordStartTime;
    /// The camera of the recording, whose file is finished after the host may have let go of the camera.
    std::optional<zelvokorr::CameraStruct> m_recordedCamera;
    bool m_bEagle = false;
    bool m_bManualThermometry = false;

    // Further operations: sound, voice talk, tracking, zero-channel zoom, panoramic views, drawing, thermometry and
    // the stream check. They are defined in LiveViewControllerMore.cpp and declared below this line.
public:
    // Sound and voice talk
    bool OpenSound();
    bool IsOpenSound() const;
    /// Stops a talk that runs with the previewed camera, or starts one of that kind.
    bool ToggleVoiceTalk(bool deviceTalk);
    bool IsVoiceTalk() const;
    void SetVoiceChannel(unsigned channel);

    // Tracking
    Quintar::TrackState EnableTrack();
    Quintar::TrackState GetTrackEnable() const;

    // The zoom of a previewed zero channel
    bool SetZeroChannelZoom(float x, float y, bool enable);
    bool GetZeroChannelZoomState() const;
    /// Whether the channel shows one picture rather than all.
    bool GetZeroChannelZoomSecondFlag() const;

    // Panoramic views and drawing
    bool EagleEyeRotate(const Medora::TransformParam& view);
    bool EagleEyeSetParam(Livora::EagleEyeParam param, float value);
    bool RegisterDrawFun(Medora::DrawFun draw, void* user);
    bool SetRegion(const std::vector<Medora::Sharp>& shapes);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool CloseShowRegion();
    void ClearAllBuffer();

    // Thermometry
    bool SetFirePointInfo(int markSize, bool show);
    std::optional<Medora::TemperatureData> GetTemperatureData(int width, int height, float x, float y) const;
    /// The data of the stream go to the object, on the player's thread, until unregistered.
    bool RegisterThermometricData(CThermometricData* data);
    bool UnregisterThermometricData();
    /// Starts reading the previewed camera's manual rules into the object.
    bool StartManualThermometry(CLiveManualThermometryData* data);
    bool StopManualThermometry(CLiveManualThermometryData* data);

    /// The previewed camera; null without a preview.
    zelvokorr::ICamera* GetPreviewCamera() const;
    QWidget* GetDisplayWidget() const { return m_pDisplayWidget; }
    QWidget* GetParentWidget() const { return m_pParentWidget; }
    ToolbarStruct GetToolbarConfig() const;
    /// RecordingStateCode while the preview records, otherwise -1.
    int GetRecordStateCode() const;
    static constexpr int RecordingStateCode = 6;
    /// The flag that the previewed camera's device keeps for its channel.
    bool GetChannelFlag() const;
    /// Has the camera's device sign its stream with a fresh salt, when it can.
    bool ConfigureStreamCheckInfo(const zelvokorr::ICamera* camera);

private:
    static void OnThermometricData(int port, const Medora::AdditionData* addition, void* user);
    /// The previewed camera when it is a zero channel with a valid identifier.
    zelvokorr::ICamera* PreviewedZeroChannel() const;
};
