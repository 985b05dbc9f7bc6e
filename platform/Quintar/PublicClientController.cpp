#include "Quintar/PublicClientController.h"

#include "Quintar/ClientConfigManager.h"
#include "Quintar/ErrorText.h"
#include "Quintar/InformationMgr.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

using namespace zelvokorr;

namespace Quintar {

namespace {

using ConfigKey = CClientConfigManager::ConfigKey;

/// A range becomes one record for each address, named after that address.
std::vector<DeviceLoginParamForAdd> SingleDevices(const DeviceLoginParamForAdd& param)
{
    if (param.addMode != AddDeviceMode::IPRegion)
        return {param};

    static constexpr int HighestHost = 255;
    const auto host = [](const QString& address) {
        return std::clamp(address.section('.', 3).toInt(), 0, HighestHost);
    };
    std::vector<DeviceLoginParamForAdd> devices;
    for (int number = host(param.address); number <= host(param.endAddress); ++number) {
        DeviceLoginParamForAdd& device = devices.emplace_back(param);
        device.addMode = AddDeviceMode::IPOrDomain;
        device.address = device.nickName = param.address.section('.', 0, 2) + '.' + QString::number(number);
    }
    return devices;
}

}  // namespace

bool CPublicClientController::CheckOtherOperRight(Right right, QWidget* parent, ShowNoPrivilegeWay way) const
{
    if (!m_pClient || m_pClient->HasRight(right))
        return true;
    if (way == ShowNoPrivilegeWay::Message)
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("You have no permission for this."), parent);
    return false;
}

bool CPublicClientController::CheckCameraOperRight(CameraRight right, ID cameraID, const std::string& cameraName,
                                                   QWidget* parent, ShowNoPrivilegeWay way) const
{
    if (!m_pClient || m_pClient->HasRight(right, cameraID))
        return true;
    if (way == ShowNoPrivilegeWay::Message) {
        CInformationMgr::Instance()->ShowLastErrorInfo(tr("You have no permission for this."),
                                                       QString::fromStdString(cameraName), {}, parent);
    }
    return false;
}

IAbstractRuzoDeviceManager* CPublicClientController::GetRuzoDeviceManager() const
{
    return m_pClient ? m_pClient->GetRuzoDeviceManager() : nullptr;
}

IGroupManager* CPublicClientController::GetGroupManager() const
{
    return m_pClient ? m_pClient->GetGroupManager() : nullptr;
}

// Cameras and devices stay valid while the host runs, so these two loans can end at once.
ICamera* CPublicClientController::GetICameraByID(ID cameraID) const
{
    if (!m_pClient)
        return nullptr;
    const Held<ICamera> loan = GetGroupManager()->HoldCamera(cameraID);
    ICamera* camera = loan.get();
    return camera;
}

IAbstractRuzoDevice* CPublicClientController::GetIDeviceByGUID(const std::string& deviceGUID) const
{
    if (!m_pClient)
        return nullptr;
    const Held<IAbstractRuzoDevice> loan = GetRuzoDeviceManager()->HoldDevice(deviceGUID);
    IAbstractRuzoDevice* device = loan.get();
    return device;
}

IAbstractRuzoDevice* CPublicClientController::GetIDeviceByID(ID deviceID, DeviceCategory category) const
{
    if (!m_pClient)
        return nullptr;
    for (const DeviceInfoStruct& device : GetRuzoDeviceManager()->GetDeviceList()) {
        if (device.id == deviceID && device.category == category)
            return GetIDeviceByGUID(device.guid);
    }
    return nullptr;
}

IAlarmSource* CPublicClientController::GetIAlarmInputByID(ID alarmInputID) const
{
    return m_pClient ? m_pClient->FindAlarmInput(alarmInputID) : nullptr;
}

IAlarmSource* CPublicClientController::GetIRegionByDeviceAndRegionNo(const std::string& deviceGUID,
                                                                     DeviceCategory category, ID regionNo) const
{
    const IAbstractRuzoDevice* device = GetIDeviceByGUID(deviceGUID);
    return device && device->GetDeviceCategory() == category ? m_pClient->FindRegion(deviceGUID, regionNo) : nullptr;
}

PictureFileStruct CPublicClientController::FindPictureFileByPath(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile())
        return {};
    return {.path = path, .captureTime = file.lastModified().toSecsSinceEpoch(), .sizeKB = file.size() / 1024};
}

Event::EventType CPublicClientController::AlarmTypeToEventType(Alarm::AlarmType type)
{
    using Alarm::AlarmType;
    using Event::EventType;
    static constexpr std::pair<AlarmType, EventType> Headings[] = {
        {AlarmType::Manual, EventType::AlwaysLinked},         {AlarmType::MotionDetection, EventType::MotionDetection},
        {AlarmType::VideoLoss, EventType::VideoLoss},         {AlarmType::VideoTampering, EventType::VideoTampering},
        {AlarmType::AlarmInput, EventType::AlarmInput},       {AlarmType::Zone, EventType::Zone},
        {AlarmType::AccessControl, EventType::AccessControl},
    };
    for (const auto& [alarm, event] : Headings) {
        if (alarm == type)
            return event;
    }
    return EventType::NeverLinked;
}

std::uint8_t CPublicClientController::ChangeToTransportCompanyType(Device::CompanyType company)
{
    // Decoders count the same companies from 0.
    return static_cast<std::uint8_t>(static_cast<int>(company) - static_cast<int>(Device::CompanyType::Native));
}

QString CPublicClientController::GetErrorInfoByCode(Fundal::Error::ErrorCode error)
{
    return ErrorText(error);
}

void CPublicClientController::WriteTVWallOprateLog(LogType type, const std::string& name, DeviceCategory category,
                                                   const std::string& text, LogElement element)
{
    m_operationLog.Write({.type = type, .name = name, .category = category, .text = text, .elementType = element});
}

void CPublicClientController::WriteTVWallManageLog(LogType type, const std::string& wallName)
{
    m_operationLog.Write({.type = type, .name = wallName});
}

void CPublicClientController::WriteDecodOprateLog(LogType type, const CameraStruct& camera)
{
    WriteCameraLog(type, camera);
}

void CPublicClientController::WriteLiveViewLog(LogType type, const CameraStruct& camera)
{
    WriteCameraLog(type, camera);
}

void CPublicClientController::WriteSnapshotLog(LogType type, const CameraStruct& camera, const std::string& path)
{
    WriteCameraLog(type, camera, path);
}

void CPublicClientController::WriteVideoLog(LogType type, std::time_t time, const CameraStruct& camera,
                                            const std::string& videoPath, const std::string& picturePath,
                                            std::time_t begin, std::time_t end)
{
    const std::string details = " (" + std::to_string(end - begin) + " s, cover " + picturePath + ")";
    WriteCameraLog(type, camera, videoPath + details, time);
}

void CPublicClientController::WriteGroupCycleLog(LogType type, const std::string& groupName, ID groupID)
{
    m_operationLog.Write({.type = type, .name = groupName, .objectID = groupID});
}

void CPublicClientController::WriteCameraLog(LogType type, const CameraStruct& camera, const std::string& text,
                                             std::time_t time)
{
    m_operationLog.Write({.type = type,
                          .name = camera.name,
                          .category = camera.category,
                          .text = text,
                          .objectID = camera.id,
                          .time = time});
}

bool CPublicClientController::DeviceAdd(DeviceCategory category, const DeviceLoginParamForAdd& param, QWidget* parent)
{
    if (!m_pClient || !CheckOtherOperRight(Right::AddDevice, parent, ShowNoPrivilegeWay::Message))
        return false;

    QStringList failures;
    for (const DeviceLoginParamForAdd& device : SingleDevices(param)) {
        if (!m_pClient->AddDevice(category, device))
            failures << device.nickName + ": " + GetErrorInfo();
    }
    if (failures.isEmpty())
        return true;
    failures.prepend(tr("Failed to add the device."));
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(failures.join('\n'), parent);
    return false;
}

bool CPublicClientController::StartVoiceTalk(const ICamera* camera, QWidget* parent, const std::string& /*session*/,
                                             VoiceTalkKind kind)
{
    if (!CheckOnline(camera, tr("Failed to start talking."), parent))
        return false;
    EndVoiceTalk();
    m_talk = {camera->GetID(), kind};
    AnnounceVoiceTalk(*m_talk, true);
    return true;
}

void CPublicClientController::StopVoiceTalk(const ICamera* camera, const std::string& /*session*/, QWidget* /*parent*/)
{
    if (camera && m_talk && m_talk->cameraID == camera->GetID())
        EndVoiceTalk();
}

bool CPublicClientController::IsCameraVoiceTalk(const ICamera* camera, VoiceTalkKind kind) const
{
    return camera && m_talk && m_talk->cameraID == camera->GetID() && m_talk->kind == kind;
}

void CPublicClientController::EndVoiceTalk()
{
    if (const std::optional<VoiceTalk> talk = std::exchange(m_talk, std::nullopt))
        AnnounceVoiceTalk(*talk, false);
}

void CPublicClientController::AnnounceVoiceTalk(VoiceTalk talk, bool talking)
{
    if (talk.kind == VoiceTalkKind::Device)
        emit SignalCameraVoiceTalkStateChanged(talk.cameraID, talking);
    else
        emit SignalIPCameraVoiceTalkStateChanged(talk.cameraID, talking);
}

TrackState CPublicClientController::TrackEnable(const ICamera* camera, bool enable, QWidget* parent)
{
    if (!CheckOnline(camera, tr("Failed to switch tracking."), parent))
        return TrackState::Unknown;
    if (enable)
        m_trackingCameras.insert(camera->GetID());
    else
        m_trackingCameras.erase(camera->GetID());
    return GetTrackEnable(camera);
}

TrackState CPublicClientController::GetTrackEnable(const ICamera* camera) const
{
    if (!camera)
        return TrackState::Unknown;
    return m_trackingCameras.contains(camera->GetID()) ? TrackState::On : TrackState::Off;
}

bool CPublicClientController::CheckOnline(const ICamera* camera, const QString& failure, QWidget* parent) const
{
    if (!camera)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    if (camera->IsOnline())
        return true;
    CInformationMgr::Instance()->ShowLastErrorInfo(ErrorText(Fundal::Error::NotLoggedIn),
                                                   QString::fromStdString(camera->GetName()), failure, parent);
    return Fundal::Error::Fail(Fundal::Error::NotLoggedIn);
}

bool CPublicClientController::CheckEmailConfigEmpty()
{
    return CClientConfigManager::Instance()->GetValue(ConfigKey::EmailRecipient).isEmpty();
}

void CPublicClientController::ShowEMailConfigWindow(QWidget* parent)
{
    CClientConfigManager* config = CClientConfigManager::Instance();
    const QString recipient = QInputDialog::getText(parent, tr("Email Settings"), tr("Send to:"), QLineEdit::Normal,
                                                    config->GetValue(ConfigKey::EmailRecipient));
    if (!recipient.isEmpty())
        config->SaveConfigXml(ConfigKey::EmailRecipient, recipient.trimmed());
}

bool CPublicClientController::IsShowPlayWindowToolbar() const
{
    return CClientConfigManager::Instance()->GetValue(ConfigKey::ShowPlayWindowToolbar) == "true";
}

void CPublicClientController::SetToolbarConfig(const ToolbarStruct& toolbar)
{
    m_toolbar = toolbar;
    emit SignalCustomPlayWindowToolBarChanged(toolbar);
}

void CPublicClientController::ShowOrHideTranscoderStreamInfo(QWidget* parent, ID cameraID) const
{
    const ICamera* camera = GetICameraByID(cameraID);
    if (!camera) {
        QToolTip::hideText();
        return;
    }
    const ID transcoder = camera->GetCameraStruct().transcoderID;
    QToolTip::showText(QCursor::pos(), tr("The stream comes through transcoder %1.").arg(transcoder), parent);
}

void CPublicClientController::RaiseAlarm(const ClientAlarm& alarm)
{
    CClientAlarmEventPool event(alarm);
    emit SignalClientAlarmEvent(&event);
}

}  // namespace Quintar

#include "moc_PublicClientController.cpp"
