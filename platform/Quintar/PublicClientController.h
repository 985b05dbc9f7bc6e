#pragma once

#include "Fundal/Error.h"
#include "Quintar/ClientAlarmEventPool.h"
#include "Quintar/DeviceLoginParamForAdd.h"
#include "Quintar/IClientServices.h"
#include "Quintar/OperationLog.h"
#include "Quintar/OuterDevice.h"
#include "Quintar/Rights.h"
#include "Quintar/ToolbarStruct.h"
#include "Vistrel/Singleton.h"
#include "zelvokorr/ILocalFileService.h"

#include <QObject>

#include <ctime>
#include <optional>
#include <set>
#include <string>

class QWidget;

namespace Quintar {

enum class VoiceTalkKind { Device, IP };
enum class TrackState { Unknown = 0, Off = 1, On = 2 };

/// The host client as its modules see it. Lookups, error texts and logs work on any thread; the rest belongs to the GUI
/// thread. Until a client is attached it knows nothing and grants every right.
class CPublicClientController : public QObject, public Vistrel::CObjectSingleton<CPublicClientController> {
    Q_OBJECT

public:
    using DeviceCategory = zelvokorr::Device::DeviceCategory;

    // Rights
    bool CheckOtherOperRight(Right right, QWidget* parent = nullptr,
                             ShowNoPrivilegeWay way = ShowNoPrivilegeWay::Silent) const;
    bool CheckCameraOperRight(CameraRight right, zelvokorr::ID cameraID, const std::string& cameraName = {},
                              QWidget* parent = nullptr, ShowNoPrivilegeWay way = ShowNoPrivilegeWay::Silent) const;

    // Lookups. They give null for what is unknown, and nothing needs to be handed back.
    zelvokorr::IAbstractRuzoDeviceManager* GetRuzoDeviceManager() const;
    zelvokorr::IGroupManager* GetGroupManager() const;
    const CISMSManagerModel* GetStreamMediaServerMgrModel() const { return m_pClient; }
    zelvokorr::ICamera* GetICameraByID(zelvokorr::ID cameraID) const;
    zelvokorr::IAbstractRuzoDevice* GetIDeviceByGUID(const std::string& deviceGUID) const;
    zelvokorr::IAbstractRuzoDevice* GetIDeviceByID(zelvokorr::ID deviceID, DeviceCategory category) const;
    zelvokorr::IAlarmSource* GetIAlarmInputByID(zelvokorr::ID alarmInputID) const;
    zelvokorr::IAlarmSource* GetIRegionByDeviceAndRegionNo(const std::string& deviceGUID, DeviceCategory category,
                                                           zelvokorr::ID regionNo) const;
    /// The capture time is -1 when there is no such picture.
    static zelvokorr::PictureFileStruct FindPictureFileByPath(const std::string& path);
    static zelvokorr::Event::EventType AlarmTypeToEventType(zelvokorr::Alarm::AlarmType type);
    /// The number by which decoders know a company's protocol.
    static std::uint8_t ChangeToTransportCompanyType(zelvokorr::Device::CompanyType company);

    // Errors
    static Fundal::Error::ErrorCode GetErrorCode() { return Fundal::Error::GetLastError(); }
    static QString GetErrorInfo() { return GetErrorInfoByCode(GetErrorCode()); }
    static QString GetErrorInfoByCode(Fundal::Error::ErrorCode error);

    // The operation log
    void WriteTVWallOprateLog(zelvokorr::LogType type, const std::string& name = {},
                              DeviceCategory category = DeviceCategory::None, const std::string& text = {},
                              zelvokorr::LogElement element = zelvokorr::LogElement::None);
    void WriteTVWallManageLog(zelvokorr::LogType type, const std::string& wallName);
    void WriteDecodOprateLog(zelvokorr::LogType type, const zelvokorr::CameraStruct& camera);
    void WriteLiveViewLog(zelvokorr::LogType type, const zelvokorr::CameraStruct& camera);
    void WriteSnapshotLog(zelvokorr::LogType type, const zelvokorr::CameraStruct& camera, const std::string& path);
    void WriteVideoLog(zelvokorr::LogType type, std::time_t time, const zelvokorr::CameraStruct& camera,
                       const std::string& videoPath, const std::string& picturePath, std::time_t begin,
                       std::time_t end);
    void WriteGroupCycleLog(zelvokorr::LogType type, const std::string& groupName, zelvokorr::ID groupID);
    COperationLog& GetOperationLog() { return m_operationLog; }

    /// Adds the device, or each device of a range, and tells the operator of those that failed.
    bool DeviceAdd(DeviceCategory category, const DeviceLoginParamForAdd& param, QWidget* parent);

    // Voice talk, of which one runs at a time, and tracking
    bool StartVoiceTalk(const zelvokorr::ICamera* camera, QWidget* parent, const std::string& session,
                        VoiceTalkKind kind);
    void StopVoiceTalk(const zelvokorr::ICamera* camera, const std::string& session, QWidget* parent);
    bool IsVoiceTalk() const { return m_talk.has_value(); }
    bool IsCameraVoiceTalk(const zelvokorr::ICamera* camera, VoiceTalkKind kind) const;
    void SetVoiceChannel(unsigned channel) { m_voiceChannel = channel; }
    unsigned GetVoiceChannel() const { return m_voiceChannel; }
    TrackState TrackEnable(const zelvokorr::ICamera* camera, bool enable, QWidget* parent);
    TrackState GetTrackEnable(const zelvokorr::ICamera* camera) const;

    // Play windows
    static bool CheckEmailConfigEmpty();
    static void ShowEMailConfigWindow(QWidget* parent);
    bool IsShowPlayWindowToolbar() const;
    ToolbarStruct GetToolbarConfig() const { return m_toolbar; }
    void SetToolbarConfig(const ToolbarStruct& toolbar);
    /// A tool tip on the transcoder of a camera. NoID hides it.
    void ShowOrHideTranscoderStreamInfo(QWidget* parent, zelvokorr::ID cameraID) const;

    /// The window that keyboards and joysticks steer.
    void SetControlWindowIndex(OuterDeviceControlWndType type, int index) { m_controlledWindow = {type, index}; }
    ControlledWindow GetControlWindow() const { return m_controlledWindow; }

    // For the client program, which must outlive the facade.
    void Attach(IClientServices* client) { m_pClient = client; }
    void RaiseAlarm(const ClientAlarm& alarm);

signals:
    void SignalOpenVideoWallGuide(QWidget* parent);
    /// The event is a CClientAlarmEventPool, which lives for the length of the emission.
    void SignalClientAlarmEvent(QObject* event);
    void SignalShowAlarmVideoOnTvWall(zelvokorr::ID cameraID, zelvokorr::Alarm::AlarmType type);
    void SignalJoystickKeyboardCtrl(Quintar::OuterDeviceControlWndType windowType, int windowIndex,
                                    Quintar::OuterDeviceControlType control, bool stop, int index, int speed,
                                    bool fromJoystick);
    void SignalCameraVoiceTalkStateChanged(zelvokorr::ID cameraID, bool talking);
    void SignalIPCameraVoiceTalkStateChanged(zelvokorr::ID cameraID, bool talking);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& toolbar);

private:
    struct VoiceTalk {
        zelvokorr::ID cameraID;
        VoiceTalkKind kind;
    };

    void WriteCameraLog(zelvokorr::LogType type, const zelvokorr::CameraStruct& camera, const std::string& text = {},
                        std::time_t time = 0);
    bool CheckOnline(const zelvokorr::ICamera* camera, const QString& failure, QWidget* parent) const;
    void EndVoiceTalk();
    void AnnounceVoiceTalk(VoiceTalk talk, bool talking);

    IClientServices* m_pClient = nullptr;
    COperationLog m_operationLog;
    std::optional<VoiceTalk> m_talk;
    unsigned m_voiceChannel = 1;
    std::set<zelvokorr::ID> m_trackingCameras;
    ToolbarStruct m_toolbar;
    ControlledWindow m_controlledWindow;
};

}  // namespace Quintar
