/*
 * Runs a timed rotation of cameras through the controller's one window by driving m_pCycle, which
 * is handed the same m_pPreview that a single preview uses. Starting resolves the identifiers,
 * withholds the cameras that the operator may not preview and then reports the new state; the
 * other operations on a cycle do nothing unless one runs. A reported state goes out as a signal
 * and, when a queued camera belongs to a group, also into the host's log. That group camera is
 * looked up in the running queue, so it has to be fetched while the cycle still runs.
 */
#include "Corvina/controller/LiveView/LiveViewController.h"

#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"
#include "Quintar/PublicClientController.h"
#include "zelvokorr/ICamera.h"

#include <algorithm>

using Quintar::CPublicClientController;
using Quintar::ShowNoPrivilegeWay;
using zelvokorr::ICamera;
using zelvokorr::LogType;

bool CLiveViewController::StartCycle(const std::vector<zelvokorr::ID>& cameraIDs, Livora::StreamType streamType,
                                     unsigned cycleSeconds)
{
    if (!m_pCameras)
        return false;
    if (m_pPreview->IsPreview())
        StopPreview();

    // A camera that may not be previewed must not be shown by the cycle either; the library leaves out null entries.
    std::vector<ICamera*> cameras;
    for (const zelvokorr::ID id : cameraIDs) {
        ICamera* camera = FindCamera(id);
        cameras.push_back(camera && CanPreview(camera, ShowNoPrivilegeWay::Silent) ? camera : nullptr);
    }
    // Window, stream type and preview are passed as lists of one, since this controller has a
    // single window. StartCycle is reached only when the parameters were accepted, and a refusal
    // by either ends the call before a state is reported.
    if (!m_pCycle->SetParams({m_hWnd}, {streamType}, {m_pPreview.get()}, cameras, cycleSeconds) ||
        !m_pCycle->StartCycle())
        return false;

    ReportCycleState(CycleState::Cycling, LogType::StartGroupCycle, GetCycleGroupCamera());
    return true;
}

void CLiveViewController::StopCycle()
{
    if (!IsCycling())
        return;
    // Taken before the stop, because GetCycleGroupCamera returns null once IsCycling is false and
    // the stop would then go unlogged.
    const ICamera* groupCamera = GetCycleGroupCamera();
    m_pCycle->StopCycle();
    m_pCycle->Clear();
    ReportCycleState(CycleState::Stopped, LogType::StopGroupCycle, groupCamera);
}

bool CLiveViewController::PauseOrResumeCycle()
{
    if (!IsCycling())
        return false;
    const ICamera* groupCamera = GetCycleGroupCamera();
    // Read before Pause changes it: a paused cycle gives resume = true and so Pause(false), a
    // running one gives Pause(true).
    const bool resume = m_pCycle->IsPaused();
    const bool done = m_pCycle->Pause(!resume);
    if (resume)
        ReportCycleState(CycleState::Cycling, LogType::ResumeGroupCycle, groupCamera);
    else
        ReportCycleState(CycleState::Paused, LogType::PauseGroupCycle, groupCamera);
    return done;
}

bool CLiveViewController::TemporaryPreview(zelvokorr::ID cameraID, Livora::StreamType streamType)
{
    if (!IsCycling() || !m_pCameras)
        return false;
    ICamera* camera = FindCamera(cameraID);
    // The operator asked for this one camera, so a missing right is shown as a message, unlike the
    // silent skip in StartCycle.
    if (!camera || camera->GetID() == zelvokorr::NoID || !CanPreview(camera, ShowNoPrivilegeWay::Message))
        return false;
    return m_pCycle->TemporaryPreview(camera, m_hWnd, streamType);
}

bool CLiveViewController::InsertCycleCamera(zelvokorr::ID cameraID, unsigned position)
{
    if (!IsCycling() || !m_pCameras)
        return false;
    ICamera* camera = FindCamera(cameraID);
    if (!camera || camera->GetID() == zelvokorr::NoID || !CanPreview(camera, ShowNoPrivilegeWay::Message))
        return false;
    return m_pCycle->InsertCamera(camera, position);
}

bool CLiveViewController::IsCycling() const
{
    return m_pCycle->IsCycle();
}

bool CLiveViewController::IsCyclePaused() const
{
    // The wrapper keeps its pause across a stop; a stopped cycle is not a paused one.
    return IsCycling() && m_pCycle->IsPaused();
}

bool CLiveViewController::IsInCycle(zelvokorr::ID cameraID) const
{
    return IsCycling() && m_pCameras && m_pCycle->IsInICameraQue(FindCamera(cameraID));
}

void CLiveViewController::SetStreamType(Livora::StreamType streamType)
{
    if (IsCycling())
        m_pCycle->SetStreamTypes({streamType});
    else
        m_pPreview->SetStreamType(streamType);
}

ICamera* CLiveViewController::GetCycleGroupCamera() const
{
    if (!IsCycling())
        return nullptr;
    const std::vector<ICamera*> queue = m_pCycle->GetICameraQue();
    const auto grouped = std::ranges::find_if(
        queue, [](const ICamera* camera) { return camera && camera->GetCameraStruct().groupID != zelvokorr::NoID; });
    return grouped != queue.end() ? *grouped : nullptr;
}

void CLiveViewController::ReportCycleState(CycleState state, LogType type, const ICamera* groupCamera)
{
    // The signal goes out even without a group camera; only the log entry depends on one.
    emit SignalUpdateCycleState(state);
    if (!groupCamera)
        return;
    const zelvokorr::CameraStruct record = groupCamera->GetCameraStruct();
    CPublicClientController::Instance()->WriteGroupCycleLog(type, record.groupName, record.groupID);
}
