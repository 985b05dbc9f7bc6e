/*
 * Carries decode requests for a wall window to its device, then brings the main window's panels
 * and the window's marks up to date. A request first looks up the monitor's stored state and
 * device in CVideoWallCenter and has nothing to act on without them. StartDecode and StopDecode
 * handle one window and refresh whether or not the device agreed; EnableAllDecoding walks the
 * whole wall and reports once at the end. The marks are set in one place, ShowCycleMark, fed
 * either from the cached state of the current window or from a state read for a given window.
 */
#include "Vorlane/ui/VideoWallScene/FrameDecoding.h"

#include "Fundal/Error.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <optional>

namespace Vorlane {

namespace {

using Quintar::CPublicClientController;
using zelvokorr::LogType;

// What the main window refreshes after a decode in the selected window, and in any other one.
constexpr std::uint32_t CurrentWindowDecoded = MainFrameView::SidePanelAndCamera | MainFrameView::CycleButton |
                                               MainFrameView::LocalPreview | MainFrameView::CaptureState |
                                               MainFrameView::ControlState;
constexpr std::uint32_t OtherWindowDecoded = MainFrameView::CaptureState;

// Monitor and window index must both match, as one monitor can hold several windows. With nothing
// selected the answer is false.
bool IsCurrentWindow(const VideoMonitorID& id, int window)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    return current && current->monitor == id && current->index == window;
}

/// The camera that a window decodes by itself; none for a cycle, a signal input or a camera the host does not know.
zelvokorr::ICamera* FindDecodedCamera(const DecodeChanState& state)
{
    // A window in state Loop drops out here, so stopping a cycle writes no StopDecode record.
    if (!state.IsDecChanEnabled() || state.chanInfo.decodeState != Ortelink::DecodeState::Dynamic)
        return nullptr;
    // A decode source can match several cameras. The first one that the controller can resolve is
    // taken, and the others are passed over.
    for (const auto& match : VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(state.chanInfo)) {
        if (auto* camera = CPublicClientController::Instance()->GetICameraByID(match.cameraID))
            return camera;
    }
    return nullptr;
}

}  // namespace

// The arguments are tried in a fixed order: a cameraID other than NoID wins and source is then
// ignored; source counts only without a camera; with neither, the window's cycle resumes.
bool CFrameDecoding::StartDecode(const VideoMonitorID& id, int window, int cameraID, int extraID,
                                 const std::string& source)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    if (!found)
        return false;
    const auto& [state, device] = *found;

    bool result = false;
    if (cameraID != zelvokorr::NoID) {
        // A stream of another make's device: nothing here knows how to ask a decoder for it.
        if (extraID != zelvokorr::NoID) {
            // The result stays false, and the reason is left in the last error for the caller's
            // message.
            Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
        } else {
            result = device->StartDynamicDecode(state, window, cameraID);
            auto* controller = CPublicClientController::Instance();
            // The camera is looked up only after a successful start, so a refused decode leaves no
            // log entry. A camera that the controller cannot find is decoded but not logged.
            if (auto* camera = result ? controller->GetICameraByID(cameraID) : nullptr) {
                const auto record = camera->GetCameraStruct();
                controller->WriteDecodOprateLog(LogType::SetDecodeSource, record);
                controller->WriteDecodOprateLog(LogType::StartDecode, record);
            }
        }
    } else if (!source.empty()) {
        // A missing device manager and an unknown GUID both end as an empty input, so one check
        // below refuses both.
        const auto* devices = CPublicClientController::Instance()->GetRuzoDeviceManager();
        const auto input = devices ? devices->GetSignalInput(source) : std::nullopt;
        if (input)
            result = device->StartDynamicDecodeBySource(state, window, *input);
        else
            Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
    } else {
        result = ResumeCycle(*found, window);
    }
    RefreshAfterDecode(id, window);
    return result;
}

// Switches the channel on, then brings the device's dwell time in line with the canvas's cycle
// time. With 20 seconds on the device and 30 on the canvas, the loop info is sent again with 30;
// with 30 on both, nothing is sent.
bool CFrameDecoding::ResumeCycle(const MonitorDevData& found, int window)
{
    const auto& [state, device] = found;

    bool result = device->SetDecChanEnable(state, window, true);
    // Read after the switch, so that the test below sees the state the channel is in now. If it
    // cannot be read, the result of the switch stands alone.
    const auto decoding = device->GetDecChanInfo(state, window);
    const auto dwell = static_cast<std::uint32_t>(m_frame.GetCycleTime());
    if (decoding && decoding->loopEnable == 1 && decoding->chanInfo.decodeState == Ortelink::DecodeState::Loop &&
        decoding->loopInfo.dwellSeconds != dwell) {
        // Changing a copy of what the device reported keeps every other field of the loop as it
        // was.
        auto loop = decoding->loopInfo;
        loop.dwellSeconds = dwell;
        if (!device->SetLoopDecChanInfo(state, window, loop)) {
            CanvasMessage::Show(&m_frame,
                                CanvasMessage::WithLastError(CVideoMonitorFrame::tr("Failed to start decode!")));
            // A refused dwell time fails the whole call, although the channel is not switched off
            // again.
            result = false;
        }
    }
    return result;
}

// The panels and the monitor menu belong to the selected window, so only a decode there refreshes
// them. A decode elsewhere updates the capture state and that window's own marks.
void CFrameDecoding::RefreshAfterDecode(const VideoMonitorID& id, int window)
{
    auto* center = CVideoWallCenter::Instance();
    if (IsCurrentWindow(id, window)) {
        center->UpdateCurMonitorMainFrameState(CurrentWindowDecoded);
        m_frame.UpdateCurrentMonitorMenu();
        m_frame.RefreshCurrentWindowView();
    } else {
        center->UpdateMonitorMainFrameState(id, window, OtherWindowDecoded);
        m_frame.RefreshWindowState(id, window);
    }
}

bool CFrameDecoding::StopDecode(const VideoMonitorID& id, int window)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    if (!found)
        return false;
    const auto& [state, device] = *found;

    // The record names what the window showed, so learn it before the window stops.
    const auto before = device->GetDecChanInfo(state, window);
    // A channel that cannot be read gives no camera. That costs the log entry but does not hold up
    // the stop.
    auto* camera = before ? FindDecodedCamera(*before) : nullptr;
    const bool result = device->SetDecChanEnable(state, window, false);
    if (result && camera)
        CPublicClientController::Instance()->WriteDecodOprateLog(LogType::StopDecode, camera->GetCameraStruct());

    // Whichever window stopped, the panels show the current one.
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(CurrentWindowDecoded);
    m_frame.UpdateCurrentMonitorMenu();
    m_frame.RefreshCurrentWindowView();
    return result;
}

// Each window is tried on its own, so a refusal does not end the loop. If one of four windows is
// refused by its device and three switch, the operator gets one message and the log one entry.
void CFrameDecoding::EnableAllDecoding(bool enable)
{
    const auto monitors = CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_frame.GetWallID()));
    bool anySwitched = false;
    std::optional<Fundal::Error::ErrorCode> refusal;
    for (const auto& id : monitors) {
        const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
        if (!found)
            continue;
        const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
        const int windows = CVideoWallCenter::GetMonitorWindowCount(found->state);
        for (int w = 0; monitor && w < windows; ++w) {
            const auto* subArea = monitor->GetSubArea(w);
            if (!subArea || subArea->IsLocalPlaying())
                continue;
            // A window without a decoding channel has nothing to switch; only a device can refuse.
            if (found->device->SetDecChanEnable(found->state, w, enable))
                anySwitched = true;
            else if (!refusal && Fundal::Error::GetLastError().kind == Fundal::Error::Kind::Device)
                refusal = Fundal::Error::GetLastError();
        }
    }
    // The windows that the decoders refused go on as they were; the operator hears of the first refusal.
    if (refusal) {
        // Windows tried after the first refusal may have replaced the last error, so the kept one
        // is put back before the message text is built from it.
        Fundal::Error::SetLastError(*refusal);
        CanvasMessage::Show(&m_frame,
                            CanvasMessage::WithLastError(enable ? CVideoMonitorFrame::tr("Failed to start decode!")
                                                                : CVideoMonitorFrame::tr("Failed to stop decoding.")));
    }
    if (!anySwitched)
        return;
    // A wall that cannot be found is still logged, with an empty name.
    const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(m_frame.GetWallID()));
    CPublicClientController::Instance()->WriteTVWallManageLog(
        enable ? LogType::StartAllDecoding : LogType::StopAllDecoding, wall ? wall->GetName() : std::string());
}

void CFrameDecoding::RefreshCurrentWindowView()
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return;
    // The panels see nothing decoded in a window in playback, but its marks still show what its decoder does.
    if (current.monitor->IsSubAreaLocalPlaying(current.window)) {
        RefreshWindowState(current.monitor->GetVideoMonitorID(), current.window);
        return;
    }
    // The cached state is taken as it stands; nothing here renews it.
    ShowCycleMark(*current.monitor, current.window, CVideoWallState::Instance()->GetCurWndDecodeState());
}

void CFrameDecoding::RefreshWindowState(const VideoMonitorID& id, int window)
{
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    if (!monitor || !found)
        return;
    // When no state comes back for the window, its marks stay as they were.
    if (const auto decoding =
            CVideoWallCenter::GetMarkedDecodeState(*found, window, monitor->IsSubAreaLocalPlaying(window)))
        ShowCycleMark(*monitor, window, *decoding);
}

// Both marks are written on every call, so an outdated one is cleared as surely as a new one is
// set. Outside operate mode both go off, whatever the decoder is doing.
void CFrameDecoding::ShowCycleMark(CVideoMonitorBase& monitor, int window, const DecodeChanState& state) const
{
    monitor.SetSubAreaCycling(window, m_frame.IsOperateMode() && state.IsLoopDecodeRunning());
    monitor.SetSubAreaDecoding(window, m_frame.IsOperateMode() && state.IsDecChanEnabled());
}

}  // namespace Vorlane
