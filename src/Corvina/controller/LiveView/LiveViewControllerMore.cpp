// The controller's operations beyond preview, snapshots, recording and cycling. Most are a thin layer over the
// preview, the host or the device, with the checks and messages of a live window.

#include "Corvina/controller/LiveView/LiveManualThermometryData.h"
#include "Corvina/controller/LiveView/LiveViewController.h"
#include "Corvina/controller/LiveView/ThermometricData.h"
#include "Corvina/controller/LiveView/ZeroChannelZoomCfg.h"
#include "Fundal/GuidUtil.h"
#include "Livora/SHAEncrypt.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Tarvex/CameraAbility.h"
#include "Vistrel/Utility.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/ICamera.h"

#include <algorithm>

namespace {

using Quintar::CPublicClientController;

// The number of characters that ConfigureStreamCheckInfo takes from the front of a new GUID. A
// shorter text would be used whole, since substr stops at the end.
constexpr std::size_t SaltLength = 32;
constexpr int NotRecordingCode = -1;

CPublicClientController& Host()
{
    return *CPublicClientController::Instance();
}

// Shows an error under the camera's name. Callers pass the error text they fetch straight after
// the failed call, before another call can replace it.
void ShowFailure(const QString& error, const zelvokorr::ICamera& camera, const QString& operation, QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowLastErrorInfo(error, Vistrel::ConvertToUnicode(camera.GetName()),
                                                            operation, parent);
}

}  // namespace

zelvokorr::ICamera* CLiveViewController::GetPreviewCamera() const
{
    return PreviewedCamera();
}

// Sound and voice talk

bool CLiveViewController::OpenSound()
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    if (!camera)
        return false;
    // Sound that is already on counts as success, and the short circuit keeps it from being opened
    // a second time.
    if (m_pPreview->IsOpenSound() || m_pPreview->OpenSound())
        return true;
    ShowFailure(CPublicClientController::GetErrorInfo(), *camera, QObject::tr("Open sound failed."), m_pParentWidget);
    return false;
}

bool CLiveViewController::IsOpenSound() const
{
    return m_pPreview && m_pPreview->IsOpenSound();
}

// Works as a switch for the kind asked for. With deviceTalk true, a running device talk is stopped
// and the call is done; a running IP talk is stopped too, but the call then goes on to start a
// device talk. With deviceTalk false the two kinds swap roles.
bool CLiveViewController::ToggleVoiceTalk(bool deviceTalk)
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    if (!camera)
        return false;
    using Quintar::VoiceTalkKind;
    const VoiceTalkKind asked = deviceTalk ? VoiceTalkKind::Device : VoiceTalkKind::IP;
    const VoiceTalkKind other = deviceTalk ? VoiceTalkKind::IP : VoiceTalkKind::Device;
    if (Host().IsCameraVoiceTalk(camera, asked)) {
        Host().StopVoiceTalk(camera, GetPreviewSession(), m_pParentWidget);
        return true;
    }
    if (Host().IsCameraVoiceTalk(camera, other))
        Host().StopVoiceTalk(camera, GetPreviewSession(), m_pParentWidget);
    // The right is needed only to start a talk. Stopping one returns above, so an operator without
    // the right can still end a talk that runs.
    if (!Host().CheckCameraOperRight(Quintar::CameraRight::VoiceTalk, camera->GetID(), camera->GetName(),
                                     m_pParentWidget, Quintar::ShowNoPrivilegeWay::Message))
        return false;
    return Host().StartVoiceTalk(camera, m_pParentWidget, GetPreviewSession(), asked);
}

bool CLiveViewController::IsVoiceTalk() const
{
    // Asks the host without naming a camera, so the answer is not tied to the previewed one.
    return Host().IsVoiceTalk();
}

void CLiveViewController::SetVoiceChannel(unsigned channel)
{
    Host().SetVoiceChannel(channel);
}

// Tracking

Quintar::TrackState CLiveViewController::EnableTrack()
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    // Unknown stands for "no preview" here, so the host is never asked about a null camera.
    return camera ? Host().TrackEnable(camera, true, m_pParentWidget) : Quintar::TrackState::Unknown;
}

Quintar::TrackState CLiveViewController::GetTrackEnable() const
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    return camera ? Host().GetTrackEnable(camera) : Quintar::TrackState::Unknown;
}

// Zero-channel zoom

zelvokorr::ICamera* CLiveViewController::PreviewedZeroChannel() const
{
    // The zoom methods all go through this check, so a null result covers three cases alike: no
    // preview, a camera without a valid identifier, and an ordinary channel.
    zelvokorr::ICamera* camera = GetPreviewCamera();
    return camera && camera->GetID() != zelvokorr::NoID && camera->IsZeroChannel() ? camera : nullptr;
}

bool CLiveViewController::SetZeroChannelZoom(float x, float y, bool enable)
{
    const zelvokorr::ICamera* camera = PreviewedZeroChannel();
    if (!camera)
        return false;
    // The zoom accessor is built for this one call from the camera's current login and channel.
    // Nothing is kept between calls, so a later call uses the login that is valid then.
    if (CZeroChannelZoomCfg(camera->GetLoginID(), camera->GetChannelNo()).SetZoom(x, y, enable))
        return true;
    ShowFailure(CPublicClientController::GetErrorInfo(), *camera, tr("Zoom control failure."), m_pParentWidget);
    return false;
}

bool CLiveViewController::GetZeroChannelZoomState() const
{
    const zelvokorr::ICamera* camera = PreviewedZeroChannel();
    if (!camera)
        return false;
    const auto zoom = CZeroChannelZoomCfg(camera->GetLoginID(), camera->GetChannelNo()).GetZoom();
    // An empty result, when the zoom could not be read, counts as not zoomed; the caller cannot
    // tell the two apart.
    return zoom && zoom->zoomed;
}

bool CLiveViewController::GetZeroChannelZoomSecondFlag() const
{
    const zelvokorr::ICamera* camera = PreviewedZeroChannel();
    if (!camera)
        return false;
    const auto zoom = CZeroChannelZoomCfg(camera->GetLoginID(), camera->GetChannelNo()).GetZoom();
    return zoom && zoom->single;
}

// Panoramic views and drawing

bool CLiveViewController::EagleEyeRotate(const Medora::TransformParam& view)
{
    return m_pPreview && m_pPreview->IsPreview() && m_pPreview->EagleEyeRotate(view);
}

bool CLiveViewController::EagleEyeSetParam(Livora::EagleEyeParam param, float value)
{
    // Needs a view that was marked panoramic in m_bEagle as well as a preview; for an ordinary
    // picture the call returns false without reaching the preview.
    return m_pCameras && m_bEagle && GetPreviewCamera() && m_pPreview->EagleEyeSetParam(param, value);
}

bool CLiveViewController::RegisterDrawFun(Medora::DrawFun draw, void* user)
{
    return GetPreviewCamera() && m_pPreview->RegisterDrawFun(draw, user);
}

bool CLiveViewController::SetRegion(const std::vector<Medora::Sharp>& shapes)
{
    return m_pPreview && m_pPreview->SetRegion(shapes);
}

bool CLiveViewController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return m_pPreview && m_pPreview->SetDisplayRegion(left, top, right, bottom);
}

bool CLiveViewController::CloseShowRegion()
{
    return m_pPreview && m_pPreview->CloseShowRegion();
}

void CLiveViewController::ClearAllBuffer()
{
    if (m_pPreview)
        m_pPreview->ClearAllBuffer();
}

// Thermometry

bool CLiveViewController::SetFirePointInfo(int markSize, bool show)
{
    return m_pPreview && m_pPreview->SetFirePointInfo(markSize, show);
}

std::optional<Medora::TemperatureData> CLiveViewController::GetTemperatureData(int width, int height, float x,
                                                                               float y) const
{
    return m_pPreview ? m_pPreview->GetTemperatureData(width, height, x, y) : std::nullopt;
}

bool CLiveViewController::RegisterThermometricData(CThermometricData* data)
{
    // The object travels as the callback's user pointer and comes back in OnThermometricData. The
    // controller does not own it, so it has to stay alive until UnregisterThermometricData.
    return m_pPreview && m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPort(), &OnThermometricData, data);
}

bool CLiveViewController::UnregisterThermometricData()
{
    // Registering a null function for the same port takes the callback away. The port is read from
    // the preview at this moment, so unregister before the preview gives it up.
    return m_pPreview && m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPort(), nullptr, nullptr);
}

// Static, because the player takes a plain function pointer; the object is recovered from the user
// pointer, which must be the CThermometricData that RegisterThermometricData passed.
void CLiveViewController::OnThermometricData(int /*port*/, const Medora::AdditionData* addition, void* user)
{
    // Only what the stream delivered is handed on; the object keeps at most one block of it.
    if (addition && user && addition->data)
        static_cast<CThermometricData*>(user)->SetData(addition->data, addition->length);
}

bool CLiveViewController::StartManualThermometry(CLiveManualThermometryData* data)
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    if (!data || !camera)
        return false;
    // The flag holds the result of the latest start, so a failed start leaves it false.
    m_bManualThermometry = data->StartGetRules(camera);
    return m_bManualThermometry;
}

bool CLiveViewController::StopManualThermometry(CLiveManualThermometryData* data)
{
    if (!data)
        return false;
    // Rules still waiting are cleared after the stop, whether or not it succeeded; the return
    // value speaks for the stop alone.
    const bool stopped = data->StopGetRules();
    data->ClearPendingRules();
    return stopped;
}

// Other queries

ToolbarStruct CLiveViewController::GetToolbarConfig() const
{
    return Host().GetToolbarConfig();
}

int CLiveViewController::GetRecordStateCode() const
{
    // Gives 6 while recording and -1 otherwise, also when there is no preview object.
    return m_pPreview && m_pPreview->IsRecord() ? RecordingStateCode : NotRecordingCode;
}

bool CLiveViewController::GetChannelFlag() const
{
    const zelvokorr::ICamera* camera = GetPreviewCamera();
    if (!camera)
        return false;
    // The flag belongs to the device, so the device is looked up by the GUID in the camera's
    // record and then asked for this channel. An unknown device counts as a flag that is not set.
    const zelvokorr::IAbstractRuzoDevice* device = Host().GetIDeviceByGUID(camera->GetCameraStruct().deviceGUID);
    return device && device->GetChannelFlag(camera->GetChannelNo());
}

// Asks the device for its ability first, then hashes a new salt together with the camera's stream
// key and sends the GUID and the digest. The key itself is not part of what is sent here. False
// means that the ability is missing, the hash failed or the device refused.
bool CLiveViewController::ConfigureStreamCheckInfo(const zelvokorr::ICamera* camera)
{
    if (!camera)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const std::int32_t login = camera->GetLoginID();
    const std::optional<Tarvex::NetworkCap> capability = Tarvex::ConfigCapXML::GetCheckInfoCfg(login);
    if (!capability || !capability->checkInfoSupported)
        return false;

    const std::string guid = Fundal::GuidUtil::CreateGuid();
    // Only the first 32 characters go into the hash, while the device is sent the whole GUID, of
    // which the salt is the beginning. Changing the length or the order of salt and key changes
    // the digest.
    const std::string salt = guid.substr(0, SaltLength);
    // The camera's stream key is what the device checks the stream against.
    const Livora::TargeInfo hash =
        Livora::SHAEncrypt({.text = salt + camera->GetCameraStruct().streamKey}, Livora::SHAMode::Sha256);
    // An empty digest means that there is no hash to check against, so the device keeps its
    // present setting.
    if (hash.digest.empty())
        return false;
    return Tarvex::ConfigCapXML::SetCheckInfoCfg({.guid = guid, .digest = hash.digest}, login);
}
