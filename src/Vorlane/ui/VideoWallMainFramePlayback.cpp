// Playing a camera's recordings on a window of the wall: the switch between live view and playback, the search, the
// start of the stream and the page's time slider.

#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Rewindo/PlaybackFile.h"
#include "Vistrel/TimeSlider.h"
#include "Vistrel/Utility.h"
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/RecordSearch/ParsePlaybackFile.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/ICamera.h"

#include <QDateTime>

#include <chrono>

namespace Vorlane {

namespace {

using namespace std::chrono_literals;
using Quintar::CPublicClientController;

/// The decoders and the local players keep up with no more at a time.
constexpr int MaxWallPlaybacks = 4;
/// A window index that stands for the selected window of the selected monitor.
constexpr int SelectedWindow = 255;
constexpr int WindowRow = 0;
// The pause between two looks at a running search, so the end of the search or a cancel is noticed
// up to about half a second late.
constexpr auto SearchPollInterval = 500ms;
/// What follows a window that leaves playback: its camera in the panel, the cycle button, the preview, the capture
/// and PTZ.
constexpr std::uint32_t AfterPlaybackView = MainFrameView::SidePanelAndCamera | MainFrameView::CycleButton |
                                            MainFrameView::LocalPreview | MainFrameView::CaptureState |
                                            MainFrameView::ControlState;

CPublicClientController& Client()
{
    return *CPublicClientController::Instance();
}

/// The window's play window while the window plays back; null while it is live.
CWallVideoPlayWnd* PlayWndOf(const CVideoMonitorBase* monitor, int index)
{
    // A null monitor gives null, so callers may pass a selection or a lookup that found nothing
    // without checking it first.
    const VideoMonitorSubArea* window = monitor ? monitor->GetSubArea(index) : nullptr;
    // The playing flag decides, not the pointer: a window in live view may hold a play window too,
    // and it must not be taken for one that plays back.
    return window && window->IsLocalPlaying() ? window->GetPlayWnd() : nullptr;
}

void ShowInformation(const QString& text, const QWidget* page)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, page);
}

// Both 0 and NoID stand for no camera; StopPlaybackOnWall stores 0 in the play window.
bool IsCamera(zelvokorr::ID cameraID)
{
    return cameraID != 0 && cameraID != zelvokorr::NoID;
}

}  // namespace

// Switches one window between live view and playback. Entering playback swaps the tool bar for the
// time slider and starts a search at once; leaving it stops the player first and then gives the
// window back to live decoding. Without a monitor, output information or a window at the index,
// nothing changes.
void CVideoWallMainFrame::TogglePlaybackOnWall(const VideoMonitorID& vmID, int iSubAreaIndex)
{
    CVideoMonitorMgr* monitors = CVideoMonitorMgr::Instance();
    Fundal::CRefPtr<CVideoMonitorBase> monitor;
    int index = iSubAreaIndex;
    // The selection replaces both arguments, even if only one of them is a placeholder: a valid
    // monitor with index 255 still means the selected window of the selected monitor.
    if (vmID.id == VideoMonitorID::NoID || iSubAreaIndex == SelectedWindow) {
        const CurrentMonitorWindow current = monitors->GetCurrent();
        monitor = current.monitor;
        index = current.window;
    } else {
        monitor = monitors->GetVideoMonitor(vmID);
    }
    if (!monitor)
        return;
    const auto info = CVideoWallCenter::Instance()->GetMonitorOutputInfo(monitor->GetVideoMonitorID());
    VideoMonitorSubArea* window = monitor->GetSubArea(index);
    if (!info || !window)
        return;

    // The state before the switch. Below, playing therefore means that the window is leaving
    // playback, although its flag has been turned by then.
    const bool playing = window->IsLocalPlaying();
    // The limit holds for entering only. With four windows in playback a fifth is refused, while
    // each of the four can still be switched back.
    if (!playing && monitors->GetLocalPlayCount() >= MaxWallPlaybacks) {
        ShowInformation(tr("Playback num already achieved maximum."), this);
        return;
    }
    CWallVideoPlayWnd* player = window->GetPlayWnd();
    if (playing) {
        if (player->IsFullScreen())
            player->SetFullScreen(false);
        // A decoding that the decoder keeps keeps the window in playback, where it can be stopped again.
        if (!player->StopPlay()) {
            ShowInformation(tr("Operate failed!") + CPublicClientController::GetErrorInfo(), this);
            return;
        }
    }
    // This must come before OnFileSearch, which finds its player through PlayWndOf and would
    // return at once for a window still marked as live.
    monitor->SetSubAreaLocalPlay(index, !playing);

    if (!playing) {
        m_pPreview->StopPreview();
        m_form.m_pControlTool_Bar->hide();
        m_form.m_pTimeSliderBar->show();
        m_pOpeTree->ShowRecordSearch(true);
        const zelvokorr::ID cameraID = CVideoWallState::Instance()->GetSelGroupCamera().cameraID;
        m_pOpeTree->UpdateSearchUI(Client().GetICameraByID(cameraID), nullptr);
        // This returns only when the search has ended or was given up, and events are handled
        // meanwhile. The steps after it therefore run with the search finished.
        OnFileSearch();
        m_pOpeTree->SearchRecordDays();
        m_pOpeTree->ResetGroupIcons();
        m_pOpeTree->UpdateSignalInputIcons();
    } else {
        m_form.m_pTimeSliderBar->hide();
        m_pOpeTree->ShowRecordSearch(false);
        m_form.m_pControlTool_Bar->show();
        // The window goes back to the live view of the camera it played, or to nothing.
        if (info->device) {
            // After StopPlaybackOnWall the camera is 0, so the decoder is told to stop here
            // instead of being given a camera. A failure in either branch is only reported; the
            // window stays in live view.
            if (IsCamera(player->GetCameraID())) {
                if (!info->device->StartDynamicDecode(info->state, index, player->GetCameraID()))
                    ShowInformation(tr("Failed to start decode!") + CPublicClientController::GetErrorInfo(), this);
            } else if (!info->device->StopDecode(info->state, index)) {
                ShowInformation(tr("Failed to stop decoding.") + CPublicClientController::GetErrorInfo(), this);
            }
        }
        OnUpdateCurMonitorMainFrameState(AfterPlaybackView);
    }

    const CVideoWallScene* scene = m_pWallTab->GetSceneByWallID(static_cast<unsigned int>(info->state.wallID));
    CVideoMonitorFrame* frame = scene ? scene->GetFrame(0) : nullptr;
    if (!frame)
        return;
    if (playing)
        frame->RefreshCurrentWindowView();
    frame->UpdateCurrentMonitorMenu();
    frame->UpdateCurrentMonitorToolBar();
}

// Ends the playback of one window but keeps its mode. A window in live view is left alone, since
// PlayWndOf gives null for it.
void CVideoWallMainFrame::StopPlaybackOnWall(const VideoMonitorID& vmID, int iSubAreaIndex)
{
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(vmID);
    CWallVideoPlayWnd* player = PlayWndOf(monitor.get(), iSubAreaIndex);
    if (!player)
        return;
    // The window stays in playback, without a camera; only the toggle takes it back to live view.
    player->StopPlay();
    player->GetSearchController()->ClearSearch();
    // The 0 also decides what a later toggle does: it stops the decoding instead of returning to
    // the live view of the former camera.
    player->SetCameraID(0);
    player->SetGetStreamParams();
}

// Stops the player of every window on every monitor that can be found. Modes, cameras and search
// results stay as they are, unlike in StopPlaybackOnWall.
void CVideoWallMainFrame::StopAllPlaybackOnWall()
{
    const CVideoMonitorMgr* monitors = CVideoMonitorMgr::Instance();
    for (const VideoMonitorID& id : monitors->GetAllVideoMonitorIDs()) {
        const auto monitor = monitors->GetVideoMonitor(id);
        for (int index = 0; monitor && index < monitor->GetSubAreaCount(); ++index) {
            // The play window is asked for directly, not through PlayWndOf, so windows that are
            // not marked as playing back are stopped as well.
            if (CWallVideoPlayWnd* player = monitor->GetSubArea(index)->GetPlayWnd())
                player->StopPlay();
        }
    }
}

// Searches the recordings of the selected camera for the selected window and plays them from the
// first file. It needs a window already in playback. The steps depend on each other: old playback
// stopped, camera and rights checked, decoding channel found, files searched, decoder started,
// stream opened. A failure at any step leaves the window in playback mode.
void CVideoWallMainFrame::OnFileSearch()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return;
    const VideoMonitorID id = current.monitor->GetVideoMonitorID();
    const auto info = CVideoWallCenter::Instance()->GetMonitorOutputInfo(id);
    CWallVideoPlayWnd* player = PlayWndOf(current.monitor.get(), current.window);
    if (!info || !player)
        return;

    // Emptied before the checks, so that an early return does not leave the segments of the
    // previous search on the slider.
    InitTimeSlider({});
    player->StopPlay();
    const zelvokorr::ID cameraID = CVideoWallState::Instance()->GetSelGroupCamera().cameraID;
    // Set before the checks below, so a toggle after a failed search still returns the window to
    // the live view of this camera.
    player->SetCameraID(cameraID);

    zelvokorr::ICamera* camera = Client().GetICameraByID(cameraID);
    if (!camera || !Client().CheckCameraOperRight(Quintar::CameraRight::Playback, cameraID, camera->GetName(), this,
                                                  Quintar::ShowNoPrivilegeWay::Message))
        return;
    const zelvokorr::IAbstractRuzoDevice* device = Client().GetIDeviceByGUID(info->state.device.id);
    if (!device)
        return;
    // Found before the search, so that nobody waits for files that the window could not show. An
    // output without a device counts as having no channel.
    const auto channel = info->device ? info->device->GetDecChanNo(info->state, current.window) : std::nullopt;
    if (!channel) {
        ShowInformation(tr("Get decode resource failed!"), this);
        return;
    }
    if (!m_pOpeTree->SearchRecordFiles(player->GetSearchController().get(), camera))
        return;
    player->SetSearchParam(m_pOpeTree->GetSearchParam());

    // Becomes null if the play window is destroyed during the wait, where the plain pointer would
    // dangle.
    const QPointer<CWallVideoPlayWnd> searched(player);
    // Cleared before the wait starts; a cancel left from an earlier search would otherwise
    // interrupt this one at its first look.
    m_bCancelSearch = false;
    // The shared pointer keeps the search controller alive for the waiting thread, even if its
    // play window goes meanwhile.
    m_pWaitingSearch = player->GetSearchController();
    Vistrel::CWaitWatcher::Instance()->RunTaskWithCancel(this, &CVideoWallMainFrame::FileSerachWait,
                                                         &CVideoWallMainFrame::OnCancelSearch,
                                                         Vistrel::GetParentWindow(this), tr("Searching..."));
    m_pWaitingSearch.reset();
    // The dialog's event loop ran meanwhile: the window may have left playback, or gone with its wall.
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    // Only after this check may player be used again. PlayWndOf gives null if the monitor is gone
    // or the window is live, and a different pointer if the play window was replaced.
    if (!searched || PlayWndOf(monitor.get(), current.window) != searched)
        return;

    player->SetGetStreamParams();
    // A missing result is treated as an empty list. A cancelled search comes this way too, as the
    // cancel flag is not asked here.
    const Rewindo::PlaybackFiles files = player->GetSearchController()->GetFiles().value_or(Rewindo::PlaybackFiles{});
    if (files.empty()) {
        ShowInformation(tr("No record files!"), this);
        return;
    }
    InitTimeSlider(files);

    // Read only now: the decoder may have logged in again during the search, under another login.
    const zelvokorr::DeviceInfoStruct deviceInfo = device->GetDeviceInfo();
    const auto port = static_cast<std::uint16_t>(deviceInfo.access.port);
    // The decoder is set up to receive before the stream is opened, and the stream's failure below
    // has to undo this step.
    if (!player->StartPassiveDecode(deviceInfo.loginID, static_cast<int>(*channel), port)) {
        ShowInformation(tr("Start video play on wall failed!") + CPublicClientController::GetErrorInfo(), this);
        return;
    }
    // Playback begins with the first file in the order the controller gives; the list is not
    // sorted here.
    const std::time_t begin = files.front()->GetFileBegTime();
    if (!player->StartGetStream(begin)) {
        ShowInformation(tr("Start get stream failed!"), this);
        // Without a stream the decoder would show black, in a decoding that nothing offers to stop.
        player->StopPlay();
        return;
    }
    player->SetPlayTime(begin);
    m_form.m_pTimeSliderBar->SetCurrentTime(QDateTime::fromSecsSinceEpoch(begin));
    player->MarkPlayActionsEnabled();
    // Reached only once the stream runs, so failed attempts leave no entry.
    Client().WriteDecodOprateLog(zelvokorr::LogType::StartWallPlayback, camera->GetCameraStruct());
}

// Keeps the progress dialog open until the search ends or the cancel flag is seen. The
// interruption happens here, on the waiting thread.
void CVideoWallMainFrame::FileSerachWait()
{
    // Taken on the GUI thread before the wait: this thread touches no widget.
    const std::shared_ptr<Corvina::CSearchCameraFileController> search = m_pWaitingSearch;
    if (!search)
        return;
    while (search->IsSearching()) {
        if (m_bCancelSearch) {
            search->InterruptSearch();
            return;
        }
        Vistrel::qSleep(SearchPollInterval);
    }
}

// Only raises the flag; FileSerachWait sees it at its next look and interrupts the search.
void CVideoWallMainFrame::OnCancelSearch()
{
    m_bCancelSearch = true;
}

// Shows the files as segments in the slider's single row. An empty list clears the row, which is
// how OnFileSearch resets it.
void CVideoWallMainFrame::InitTimeSlider(Rewindo::PlaybackFiles vecFiles)
{
    Vistrel::CTimeSlider::Segments segments;
    for (const auto& file : vecFiles) {
        Vistrel::struTimeSliderData::TimeSegmentParam segment;
        segment.begin = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime());
        segment.end = QDateTime::fromSecsSinceEpoch(file->GetFileEndTime());
        // A file without valid times gets no segment, but it stays in the list that playback
        // starts from.
        if (!segment.begin.isValid() || !segment.end.isValid())
            continue;
        CParsePlaybackFile::SetTimeSegmentColor(file.get(), segment);
        segments.push_back(segment);
    }
    Vistrel::CTimeSlider* slider = m_form.m_pTimeSliderBar;
    // The old segments go first, as the new ones are added to the row.
    slider->ClearTime(WindowRow);
    slider->AddTime(WindowRow, segments);
    slider->CloseSynTime();
    slider->SetChartName(WindowRow, tr("Window"));
}

// Moves the playback of the selected window to the clicked time. The row is ignored, and a click
// while the window is live does nothing.
void CVideoWallMainFrame::OnTimSliderClicked(int, std::time_t tmTime)
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    CWallVideoPlayWnd* player = PlayWndOf(current.monitor.get(), current.window);
    if (!player)
        return;
    Vistrel::CTimeSlider* slider = m_form.m_pTimeSliderBar;
    // Disabled during the jump and enabled again on both outcomes, so any return added between the
    // two calls must enable it too.
    slider->setEnabled(false);
    // The buffer is dropped only after a successful jump; after a failed one it is left as it was.
    if (player->SetPlayPosition(tmTime))
        player->ClearPlayBuffer();
    else
        ShowInformation(tr("Start video play on wall failed!") + CPublicClientController::GetErrorInfo(), this);
    slider->setEnabled(true);
}

// Up to four windows may play at once but share one slider, so only the times of the selected
// window move it.
void CVideoWallMainFrame::OnSignalPlayBackOSDTime(VideoMonitorID vmID, int iSubAreaIndex, std::time_t tmTime)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current || current->monitor != vmID || current->index != iSubAreaIndex)
        return;
    // Unsigned 32 bits hold seconds up to 4294967295, which is reached in the year 2106.
    m_form.m_pTimeSliderBar->SetPlayTime(WindowRow, static_cast<std::uint32_t>(tmTime));
}

}  // namespace Vorlane
