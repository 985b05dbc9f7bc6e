/*
 * Feeds a wall window's stream into a local player and takes snapshots and clips from it.
 * StartPlay() records the camera and window index, InputData() passes on data that matches both,
 * and Stop() shuts the player down before clearing them. The player reports how a clip ended
 * through UpdatePlayState(), which keeps or clears the last path and lists a kept clip with the
 * host.
 */
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"

#include "Fundal/Error.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/ILocalFileService.h"

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;

namespace Vorlane {
namespace {

constexpr std::int64_t BytesPerKB = 1024;

void RegisterClip(const Medora::VideoFileInfo& file)
{
    const CPluginContext* context = CPluginContext::ExistingInstance();
    zelvokorr::ILocalFileService* service = context ? context->GetLocalFileService() : nullptr;
    zelvokorr::ILocalFileRegistry* registry = service ? service->GetLocalFileRegistry() : nullptr;
    // Without a context, service or registry the clip just goes unlisted; its path has already
    // been stored by UpdatePlayState().
    if (!registry)
        return;

    registry->AddRecordFile({
        .cameraID = file.cameraID,
        .cameraName = file.cameraName,
        .path = file.path,
        .beginTime = file.beginTime,
        .endTime = file.endTime,
        .sizeKB = file.bytes / BytesPerKB,
    });
}

}  // namespace

CVideoPlayCtrl::CVideoPlayCtrl(QObject* parent)
    : CAbstractPlaybackController(parent)
{
    // The end of a clip comes from the player's thread.
    qRegisterMetaType<Medora::ClipEnd>();
    m_player.RegisterObserver(this);
}

CVideoPlayCtrl::~CVideoPlayCtrl()
{
    // Stops while still registered, so that whatever the player reports during the stop still
    // reaches UpdatePlayState().
    Stop();
    m_player.SyncUnregisterObserver(this);
}

bool CVideoPlayCtrl::StartPlay(zelvokorr::ICamera* camera, std::span<const std::byte> head, int windowIndex)
{
    if (!camera)
        return Fail(InvalidParameter);

    Qrt_Guard guard(m_cameraLock);
    m_windowIndex = windowIndex;
    if (camera == m_pCamera && IsPlaying())
        return true;
    // The camera is set before the player starts, so that InputData() can match it, and it stays
    // set if the start fails. The lock is released before the call into the player.
    m_pCamera = camera;
    guard.unlock();

    return m_player.StartPlayStream({m_window, head, camera->GetCameraStruct().streamKey});
}

void CVideoPlayCtrl::Stop()
{
    // Held until the player has stopped, so a feed either finishes first or finds IsPlaying()
    // false afterwards.
    Qrt_Guard input(m_inputLock);
    m_player.RefusedInput();
    m_player.StopPlayStream();
    input.unlock();

    const Qrt_Guard guard(m_cameraLock);
    m_pCamera = nullptr;
    m_windowIndex = 0;
}

void CVideoPlayCtrl::InputData(zelvokorr::ID cameraID, int windowIndex, std::span<const std::byte> data)
{
    if (!IsPlayed(cameraID, windowIndex))
        return;
    const Qrt_Guard input(m_inputLock);
    // A stop may have come between the match above and taking the lock, so the player is asked
    // again.
    if (IsPlaying())
        m_player.InputStreamData(data);
}

bool CVideoPlayCtrl::Snapshot()
{
    const auto param = CaptureInto(&zelvokorr::ConfigStruct::snapshotFolder);
    return param && m_player.Snapshot(*param);
}

bool CVideoPlayCtrl::StartClips()
{
    const auto param = CaptureInto(&zelvokorr::ConfigStruct::clipFolder);
    // GetOSDTime() is -1 if no picture has been shown yet, and is passed on as such.
    return param && m_player.StartClips(*param, GetOSDTime());
}

std::string CVideoPlayCtrl::GetLastClipPath() const
{
    const Qrt_Guard guard(m_cameraLock);
    return m_lastClipPath;
}

zelvokorr::ID CVideoPlayCtrl::GetCameraID() const
{
    const Qrt_Guard guard(m_cameraLock);
    return m_pCamera ? m_pCamera->GetCameraStruct().id : 0;
}

std::string CVideoPlayCtrl::GetCameraName() const
{
    const Qrt_Guard guard(m_cameraLock);
    return m_pCamera ? m_pCamera->GetName() : std::string();
}

bool CVideoPlayCtrl::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return m_player.SetDisplayRegion(left, top, right, bottom);
}

void CVideoPlayCtrl::UpdatePlayState(const Medora::PlayNotification& notification)
{
    switch (notification.state) {
    case Medora::PlayState::ClipFinished:
    case Medora::PlayState::ClipCutShort:
        SetLastClipPath(notification.file.path);
        RegisterClip(notification.file);
        break;
    case Medora::PlayState::ClipDiscarded:
    case Medora::PlayState::ClipFailed:
        // An empty path keeps GetLastClipPath() from returning the clip before the failed one.
        SetLastClipPath({});
        break;
    }
    if (notification.state == Medora::PlayState::ClipCutShort || notification.state == Medora::PlayState::ClipFailed)
        emit SignalClipEndedByItself(notification.end);
}

void CVideoPlayCtrl::SetLastClipPath(const std::string& path)
{
    const Qrt_Guard guard(m_cameraLock);
    m_lastClipPath = path;
}

bool CVideoPlayCtrl::IsPlayed(zelvokorr::ID cameraID, int windowIndex) const
{
    const Qrt_Guard guard(m_cameraLock);
    // GetCameraID() takes m_cameraLock again while it is held here, so this relies on a mutex that
    // the same thread may lock twice.
    return m_pCamera && GetCameraID() == cameraID && m_windowIndex == windowIndex;
}

std::optional<Medora::CaptureParam> CVideoPlayCtrl::CaptureInto(std::string zelvokorr::ConfigStruct::*folder) const
{
    const zelvokorr::IConfigService* service = CPluginContext::Instance()->GetConfigService();
    if (!m_pCamera || !service)
        return Fail(InvalidParameter);
    // The member pointer picks the folder: snapshotFolder for Snapshot(), clipFolder for
    // StartClips().
    return Medora::CaptureParam{GetCameraID(), GetCameraName(), service->GetConfig().*folder};
}

}  // namespace Vorlane

#include "moc_VideoPlayCtrl.cpp"
