#include "Corvina/controller/LiveView/LiveViewController.h"

#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"
#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/SystemStatusMonitor.h"
#include "Tarvex/CameraAbility.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/ICamera.h"

#include <ctime>
#include <initializer_list>

using Livora::PreviewState;
using Livora::StreamType;
using Quintar::CInformationMgr;
using Quintar::CPublicClientController;
using Quintar::ShowNoPrivilegeWay;
using Quintar::VoiceTalkKind;
using zelvokorr::ICamera;
using zelvokorr::LogType;
using Menu = CLiveViewMenuMgr;

namespace {

/// Devices of this type give a panoramic picture whatever their channels report.
constexpr std::int32_t EagleDeviceType = 47;

CPublicClientController* Host()
{
    return CPublicClientController::Instance();
}

QString NameOf(const ICamera* camera)
{
    return camera ? QString::fromStdString(camera->GetName()) : QString();
}

void SetEnabled(Menu* menu, std::initializer_list<Menu::LiveViewActionType> types, bool enabled)
{
    for (const Menu::LiveViewActionType type : types)
        menu->SetActionEnabled(type, enabled);
}

void SetVisible(Menu* menu, std::initializer_list<Menu::LiveViewActionType> types, bool visible)
{
    for (const Menu::LiveViewActionType type : types)
        menu->SetActionVisible(type, visible);
}

/// Cloud devices number their streams in their own way.
StreamType CloudStreamType(StreamType type)
{
    switch (type) {
    case StreamType::Main:
        return StreamType::CloudMain;
    case StreamType::Sub:
        return StreamType::CloudSub;
    default:
        return type;
    }
}

/// The device's answer is kept for the run; a device that does not know the question cannot track either.
std::optional<Tarvex::Track> TrackAbility(const zelvokorr::CameraStruct& record)
{
    const Tarvex::ChannelKey key{record.deviceSerial, record.address, record.channelNo};
    if (auto track = Tarvex::EventAbility::GetTrackAbility(key))
        return track;

    std::optional<Tarvex::Track> track;
    if (const auto ability = Tarvex::EventAbility::GetEventAbility(record.loginID, record.channelNo))
        track = ability->track;
    else if (Fundal::Error::GetLastError() == Fundal::Error::DeviceError(Tarvex::AbilityNotSupported))
        track = Tarvex::Track{};
    if (track)
        Tarvex::EventAbility::SaveTrackAbility(*track, key);
    return track;
}

}  // namespace

CLiveViewController::CLiveViewController(QWidget* parent, QWidget* displayWidget, CLiveViewMenuMgr* menu,
                                         CLiveViewControllerPlugin* cameras)
    : QObject(parent)
    , m_pParentWidget(parent)
    , m_pDisplayWidget(displayWidget)
    , m_hWnd(displayWidget ? displayWidget->winId() : 0)
    , m_pMenuMgr(menu)
    , m_pCameras(cameras)
    , m_recordStartTime(std::time(nullptr))
{
    qRegisterMetaType<Corvina::CLiveViewEvent>("CLiveViewEvent");
    qRegisterMetaType<CycleState>("CLiveViewController::CycleState");
    qRegisterMetaType<ToolbarStruct>("ToolbarStruct");

    m_pPreview = std::make_unique<Livora::CPreviewICamera>();
    m_pPreview->RegisterObserver(this);
    m_pCycle = std::make_unique<Corvina::CPreviewCycleWrapper>();
    if (m_pMenuMgr) {
        SetEnabled(m_pMenuMgr,
                   {Menu::Snapshot, Menu::PrintSnapshot, Menu::EmailSnapshot, Menu::StartRecording, Menu::WindowPTZ,
                    Menu::EnableTrack, Menu::StartTalking, Menu::StartIPTalking, Menu::OpenSound, Menu::CameraState,
                    Menu::Config, Menu::VCAConfig, Menu::SynchronizeTime, Menu::Playback, Menu::TemperatureDisplay,
                    Menu::ManualThermometry},
                   false);
    }

    connect(this, &CLiveViewController::SignalUpdateLiveViewState, this, &CLiveViewController::OnUpdateLiveViewState);
    connect(Host(), &CPublicClientController::SignalCameraVoiceTalkStateChanged, this,
            &CLiveViewController::OnUpdateVoiceTalkState);
    connect(Host(), &CPublicClientController::SignalIPCameraVoiceTalkStateChanged, this,
            &CLiveViewController::OnUpdateIPVoiceTalkState);
    connect(Quintar::CSystemStatusMonitor::Instance(), &Quintar::CSystemStatusMonitor::SignalRecordSpaceNotEnough, this,
            &CLiveViewController::OnRecordSpaceNotEnough);
    if (m_pMenuMgr)
        connect(m_pMenuMgr, &CLiveViewMenuMgr::SignalMenuShow, this, &CLiveViewController::OnMenuShow);
    connect(Host(), &CPublicClientController::SignalCustomPlayWindowToolBarChanged, this,
            &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
}

CLiveViewController::~CLiveViewController()
{
    m_pParentWidget = nullptr;
    m_pMenuMgr = nullptr;
    m_pCameras = nullptr;
    if (IsCycling())
        StopCycle();
    if (m_pPreview->IsPreview()) {
        StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    // Once this returns, the preview's thread reports nothing more to this object.
    m_pPreview->SyncUnregisterObserver(this);
    m_pCycle.reset();
    m_pPreview.reset();
}

bool CLiveViewController::StartPreview(zelvokorr::ID cameraID, StreamType streamType)
{
    ICamera* camera = FindCamera(cameraID);
    if (!camera)
        return false;
    if (m_pPreview->IsPreview())
        StopPreview();
    if (!CanPreview(camera, ShowNoPrivilegeWay::Message))
        return false;

    m_pPreview->SetParam(camera);
    const zelvokorr::CameraStruct record = camera->GetCameraStruct();
    if (camera->IsZeroChannel())
        streamType = StreamType::Main;
    DetectPanoramic(record);
    if (record.category == zelvokorr::Device::DeviceCategory::Cloud)
        streamType = CloudStreamType(streamType);

    if (!m_pPreview->StartPreview(m_hWnd, streamType)) {
        CInformationMgr::Instance()->ShowLastErrorInfo(CPublicClientController::GetErrorInfo(), NameOf(camera),
                                                       QObject::tr("starts preview failed."), m_pParentWidget);
        return false;
    }
    Host()->WriteLiveViewLog(LogType::StartLiveView, record);
    return true;
}

void CLiveViewController::StopPreview()
{
    const bool cycling = IsCycling();
    if (!cycling && !m_pPreview->IsPreview())
        return;

    const ICamera* camera = cycling ? nullptr : m_pPreview->GetPreviewCamera();
    if (m_pPreview->IsRecord())
        StopRecord();
    if (m_pPreview->IsOpenSound())
        m_pPreview->CloseSound();
    StopVoiceTalk(camera);
    if (cycling) {
        StopCycle();
        return;
    }

    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
    if (camera)
        Host()->WriteLiveViewLog(LogType::StopLiveView, camera->GetCameraStruct());
}

void CLiveViewController::RemoveCamera(zelvokorr::ID cameraID)
{
    // The host has let go of the camera by the time it says so: no camera source finds it, only its identifier is
    // left to go by.
    if (cameraID == zelvokorr::NoID)
        return;

    if (const ICamera* previewed = m_pPreview->GetPreviewCamera(); previewed && previewed->GetID() == cameraID) {
        StopVoiceTalk(previewed);
        // Finishes the recording too.
        m_pPreview->StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    if (IsCycling()) {
        for (const ICamera* queued : m_pCycle->GetICameraQue()) {
            if (queued->GetID() == cameraID)
                m_pCycle->RemoveCamera(queued);
        }
        if (m_pCycle->GetICameraQue().empty())
            StopCycle();
    }
}

bool CLiveViewController::RefreshPlay()
{
    return m_pPreview->RefreshPlay();
}

bool CLiveViewController::IsPreview() const
{
    return m_pPreview->IsPreview();
}

std::string CLiveViewController::GetPreviewSession() const
{
    return m_pPreview ? m_pPreview->GetPexilSession() : std::string();
}

void CLiveViewController::UpdatePreviewState(const Livora::PreviewStateParam& param)
{
    switch (param.state) {
    case PreviewState::StreamLost:
        // One message for the whole episode: the preview repeats this at each failed attempt.
        if (m_bReconnecting.exchange(true))
            return;
        break;
    case PreviewState::Stopped:
        m_bReconnecting = false;
        break;
    case PreviewState::StreamLostAgain:
        m_bReconnecting = true;
        break;
    default:
        break;
    }
    emit SignalUpdateLiveViewState(Corvina::CLiveViewEvent(param));
}

void CLiveViewController::OnUpdateLiveViewState(const Corvina::CLiveViewEvent& event)
{
    if (!m_pCameras)
        return;

    const ICamera* camera = FindCamera(event.GetCameraID());
    switch (event.GetState()) {
    case PreviewState::Started:
        OnPreviewStarted(camera);
        break;
    case PreviewState::Stopped:
        OnPreviewStopped(camera);
        break;
    case PreviewState::RecordStarted:
        m_recordStartTime = std::time(nullptr);
        OnRecordStateChanged();
        break;
    case PreviewState::RecordStopped:
        OnRecordStateChanged();
        break;
    case PreviewState::RecordFileFinished:
        SetRecordFinishFileState(event);
        break;
    case PreviewState::RecordSpaceExhausted:
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("The disk free space is not enough for recording."), m_pParentWidget);
        break;
    case PreviewState::Reconnected:
        OnReconnected(camera);
        break;
    case PreviewState::StreamLost:
    case PreviewState::StreamLostAgain:
        OnStreamLost(camera, event.GetError());
        break;
    case PreviewState::SoundOpened:
    case PreviewState::SoundClosed:
        if (m_pMenuMgr)
            m_pMenuMgr->SetSoundState(event.GetState() == PreviewState::SoundOpened);
        break;
    case PreviewState::ReconnectEnded:
        m_bReconnecting = false;
        break;
    case PreviewState::StreamTypeChanged:
        break;
    }
}

void CLiveViewController::OnUpdateVoiceTalkState(zelvokorr::ID cameraID, bool talking)
{
    const ICamera* camera = PreviewedCamera();
    if (cameraID == zelvokorr::NoID || !camera || camera->GetID() != cameraID)
        return;
    if (m_pMenuMgr) {
        m_pMenuMgr->SetIPTalkState(false);
        m_pMenuMgr->SetTalkState(talking);
    }
    emit SignalUpdateVoiceTalkState(talking);
}

void CLiveViewController::OnUpdateIPVoiceTalkState(zelvokorr::ID cameraID, bool talking)
{
    const ICamera* camera = PreviewedCamera();
    if (cameraID == zelvokorr::NoID || !camera || camera->GetID() != cameraID)
        return;
    if (m_pMenuMgr) {
        m_pMenuMgr->SetTalkState(false);
        m_pMenuMgr->SetIPTalkState(talking);
    }
    emit SignalUpdateVoiceTalkState(talking);
}

void CLiveViewController::OnMenuShow()
{
    const ICamera* camera = PreviewedCamera();
    if (!camera || !m_pMenuMgr)
        return;

    UpdateTrackAction(*camera);
    m_pMenuMgr->SetActionVisible(Menu::Panoramic, m_bEagle);
}

void CLiveViewController::OnDrawDigitalZoom(const QVector<Medora::Sharp>& shapes)
{
    if (m_pPreview)
        m_pPreview->SetRegion(std::vector(shapes.begin(), shapes.end()));
}

ICamera* CLiveViewController::FindCamera(zelvokorr::ID cameraID) const
{
    return m_pCameras ? m_pCameras->GetCamera(cameraID) : nullptr;
}

ICamera* CLiveViewController::PreviewedCamera() const
{
    return m_pPreview->IsPreview() ? m_pPreview->GetPreviewCamera() : nullptr;
}

bool CLiveViewController::CanPreview(const ICamera* camera, ShowNoPrivilegeWay way) const
{
    return Host()->CheckCameraOperRight(Quintar::CameraRight::Preview, camera->GetID(), camera->GetName(),
                                        m_pParentWidget, way);
}

void CLiveViewController::StopVoiceTalk(const ICamera* camera)
{
    if (Host()->IsCameraVoiceTalk(camera, VoiceTalkKind::Device) ||
        Host()->IsCameraVoiceTalk(camera, VoiceTalkKind::IP))
        Host()->StopVoiceTalk(camera, GetPreviewSession(), m_pParentWidget);
}

void CLiveViewController::DetectPanoramic(const zelvokorr::CameraStruct& record)
{
    if (record.deviceType == EagleDeviceType) {
        m_bEagle = true;
    } else {
        const auto ability = Tarvex::ChannelInfoAbility::GetChannelInfoAbility(record.loginID, record.channelNo);
        m_bEagle = ability && ability->panoramic;
    }
    m_pPreview->SetDeviceIsEagle(m_bEagle);
}

void CLiveViewController::OnPreviewStarted(const ICamera* camera)
{
    if (!m_pMenuMgr)
        return;

    if (camera) {
        UpdateTalkActions(*camera);
        SetVisible(m_pMenuMgr, {Menu::EnableTrack, Menu::Config}, true);
    }
    SetEnabled(m_pMenuMgr,
               {Menu::StartRecording, Menu::Snapshot, Menu::OtherSnapshot, Menu::CustomSnapshot, Menu::PrintSnapshot,
                Menu::EmailSnapshot, Menu::WindowPTZ, Menu::OpenZoom, Menu::EnableTrack, Menu::Playback,
                Menu::CameraState, Menu::Config},
               true);
    m_pMenuMgr->SetActionEnabled(Menu::VCAConfig, false);
    SetEnabled(m_pMenuMgr,
               {Menu::SynchronizeTime, Menu::Playback, Menu::OpenSound, Menu::StopPreview, Menu::TemperatureDisplay,
                Menu::ManualThermometry},
               true);

    m_pMenuMgr->SetTempDisplayState(false);
    m_pMenuMgr->SetManualTempDisplayState(true);
    if (m_pPreview->IsOpenSound())
        m_pMenuMgr->SetSoundState(true);
    if (camera) {
        UpdateCameraStateActions(*camera);
        if (m_pPreview->IsPreview())
            m_pMenuMgr->SetRecordState(m_pPreview->IsRecord());
    }
}

void CLiveViewController::UpdateTalkActions(const ICamera& camera)
{
    const zelvokorr::CameraStruct record = camera.GetCameraStruct();
    const zelvokorr::IAbstractRuzoDevice* byGuid = Host()->GetIDeviceByGUID(record.deviceGUID);
    const zelvokorr::IAbstractRuzoDevice* device =
        byGuid ? byGuid : Host()->GetIDeviceByID(record.deviceID, record.category);
    // The serial number stands for the device's extended information, which only a device found by its GUID gives.
    const std::string extended = byGuid ? byGuid->GetDeviceInfo().serial : std::string();

    if (record.category == zelvokorr::Device::DeviceCategory::Cloud) {
        m_pMenuMgr->SetActionVisible(Menu::StartTalking, record.cloudTalk);
        m_pMenuMgr->SetActionEnabled(Menu::StartTalking, record.cloudTalk);
        m_pMenuMgr->SetActionVisible(Menu::StartIPTalking, false);
        m_pMenuMgr->SetActionEnabled(Menu::StartIPTalking, false);
        m_pMenuMgr->SetTalkState(Host()->IsCameraVoiceTalk(&camera, VoiceTalkKind::Device));
        SetVisible(m_pMenuMgr, {Menu::SynchronizeTime, Menu::UnlockDoor, Menu::LockMenu, Menu::CameraState}, false);
        return;
    }

    SetVisible(m_pMenuMgr, {Menu::SynchronizeTime, Menu::UnlockDoor}, true);
    m_pMenuMgr->SetActionVisible(Menu::LockMenu, false);
    m_pMenuMgr->SetActionVisible(Menu::CameraState, true);
    if (!device || extended.empty() || device->GetDeviceInfo().talkChannelCount <= 0) {
        SetVisible(m_pMenuMgr, {Menu::StartTalking, Menu::StartIPTalking}, false);
        return;
    }
    SetVisible(m_pMenuMgr, {Menu::StartTalking, Menu::StartIPTalking}, true);
    SetEnabled(m_pMenuMgr, {Menu::StartTalking, Menu::StartIPTalking}, true);
    m_pMenuMgr->SetTalkState(Host()->IsCameraVoiceTalk(&camera, VoiceTalkKind::Device));
    if (record.ipTalkChannel != 0 && record.ipTalkEnabled != 0 && !camera.IsZeroChannel()) {
        m_pMenuMgr->SetActionVisible(Menu::StartIPTalking, true);
        m_pMenuMgr->SetActionEnabled(Menu::StartIPTalking, true);
        m_pMenuMgr->SetIPTalkState(Host()->IsCameraVoiceTalk(&camera, VoiceTalkKind::IP));
    } else {
        m_pMenuMgr->SetActionVisible(Menu::StartIPTalking, false);
    }
}

void CLiveViewController::UpdateCameraStateActions(const ICamera& camera)
{
    if (!m_pMenuMgr)
        return;

    const bool zero = camera.IsZeroChannel();
    const bool coded = camera.GetCameraStruct().transcoderID != zelvokorr::NoID;
    if (zero && coded)
        return;

    if (zero) {
        SetEnabled(m_pMenuMgr, {Menu::OpenZoom, Menu::SynchronizeTime, Menu::StartTalking}, true);
        SetEnabled(
            m_pMenuMgr,
            {Menu::WindowPTZ, Menu::EnableTrack, Menu::Playback, Menu::OpenSound, Menu::CameraState, Menu::VCAConfig},
            false);
        m_pMenuMgr->SetCameraStateText(tr("Camera State"));
    } else if (coded) {
        SetEnabled(m_pMenuMgr, {Menu::OpenSound, Menu::CameraState}, true);
        SetEnabled(m_pMenuMgr,
                   {Menu::WindowPTZ, Menu::OpenZoom, Menu::Playback, Menu::VCAConfig, Menu::SynchronizeTime,
                    Menu::StartTalking},
                   false);
        m_pMenuMgr->SetCameraStateText(tr("Transcoder State"));
    } else {
        SetEnabled(m_pMenuMgr,
                   {Menu::WindowPTZ, Menu::OpenZoom, Menu::EnableTrack, Menu::Playback, Menu::OpenSound,
                    Menu::CameraState, Menu::SynchronizeTime, Menu::StartTalking},
                   true);
        m_pMenuMgr->SetActionEnabled(Menu::VCAConfig, false);
        m_pMenuMgr->SetCameraStateText(tr("Camera State"));
    }
}

void CLiveViewController::UpdateTrackAction(const ICamera& camera)
{
    const std::optional<Tarvex::Track> track = TrackAbility(camera.GetCameraStruct());
    if (!track || !track->supported) {
        m_pMenuMgr->SetActionVisible(Menu::EnableTrack, false);
        return;
    }
    m_pMenuMgr->SetActionVisible(Menu::EnableTrack, true);
    switch (Host()->GetTrackEnable(&camera)) {
    case Quintar::TrackState::On:
        m_pMenuMgr->SetTrackState(false);
        break;
    case Quintar::TrackState::Off:
        m_pMenuMgr->SetTrackState(true);
        break;
    case Quintar::TrackState::Unknown:
        break;
    }
}

void CLiveViewController::OnPreviewStopped(const ICamera* camera)
{
    if (m_pMenuMgr) {
        SetEnabled(m_pMenuMgr,
                   {Menu::StartTalking,  Menu::StartIPTalking, Menu::StartRecording,     Menu::Snapshot,
                    Menu::OtherSnapshot, Menu::CustomSnapshot, Menu::PrintSnapshot,      Menu::EmailSnapshot,
                    Menu::WindowPTZ,     Menu::OpenZoom,       Menu::EnableTrack,        Menu::Playback,
                    Menu::CameraState,   Menu::Config,         Menu::VCAConfig,          Menu::SynchronizeTime,
                    Menu::OpenSound,     Menu::StopPreview,    Menu::TemperatureDisplay, Menu::ManualThermometry},
                   false);
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTempDisplayState(false);
        m_pMenuMgr->SetRecordState(false);
        m_pMenuMgr->SetTalkState(false);
        m_pMenuMgr->SetWindowPTZState(false);
        m_pMenuMgr->SetZoomState(false);
        m_pMenuMgr->SetSoundState(false);
        m_pMenuMgr->SetManualThermometryMode(0);
        m_pMenuMgr->SetManualTempDisplayState(true);
    }
    StopVoiceTalk(camera);
}

void CLiveViewController::OnRecordStateChanged()
{
    if (m_pPreview->IsPreview() && m_pMenuMgr)
        m_pMenuMgr->SetRecordState(m_pPreview->IsRecord());
}

void CLiveViewController::OnReconnected(const ICamera* camera)
{
    if (!m_bReconnecting)
        return;
    CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(NameOf(camera) + tr("Reconnect successful."),
                                                                  m_pParentWidget);
    m_bReconnecting = false;
}

void CLiveViewController::OnStreamLost(const ICamera* camera, Fundal::Error::ErrorCode error)
{
    if (m_pMenuMgr) {
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTempDisplayState(false);
        emit SignalCloseShow();
    }
    if (camera) {
        CInformationMgr::Instance()->ShowLastErrorInfo(CPublicClientController::GetErrorInfoByCode(error),
                                                       NameOf(camera), tr("Get stream failed, begin reconnect."),
                                                       m_pParentWidget);
    }
}

#include "moc_LiveViewController.cpp"
