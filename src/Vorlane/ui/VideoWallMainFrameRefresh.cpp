/*
 * Brings the panels of the page in line with the current window, or with one named window. Callers
 * pass a set of MainFrameView bits. The handler for the current window first has that window's
 * state refreshed, then runs the refreshers whose bits are set; the handler for a named window
 * deals only with capture and wall playback. The panel refresh asks CVideoMonitorMgr for the
 * current window and finds out whether it plays a local recording or decodes cameras on its
 * device, then marks the result in the operation tree. Outside operate mode it selects in the
 * configuration tree instead.
 */
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/OperationPanel/SignalInputTreeView.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallCapture.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QFrame>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

namespace {

using VideoWallForSDK::CVideoWallDecoder;

/// A window index that stands for the selected window of the selected monitor.
constexpr int SelectedWindow = 255;

/// The window of the current monitor that plays a recording in the module itself; null when it plays none.
CWallVideoPlayWnd* LocalPlayOf(const CurrentMonitorWindow& current)
{
    // Callers may therefore pass GetCurrent() unchecked; a window index without a sub-area also
    // ends in null below.
    if (!current.monitor)
        return nullptr;
    const VideoMonitorSubArea* window = current.monitor->GetSubArea(current.window);
    return window && window->IsLocalPlaying() ? window->GetPlayWnd() : nullptr;
}

// Dereferences the monitor without a test, so callers check current.monitor first. An empty result
// makes them skip their update.
std::optional<MonitorStateStruct> StateOf(const CurrentMonitorWindow& current)
{
    return CVideoMonitorDataMgr::Instance()->GetMonitorState(current.monitor->GetVideoMonitorID());
}

/// The decoder outputs that the configuration panel lists, of the monitor itself or of the cells it joins.
std::vector<std::string> OutputsOf(const VideoMonitorID& id, const MonitorStateStruct& state)
{
    // An unjoined monitor gives exactly one GUID; only a joined screen can give none or several.
    if (state.areaType != VMAreaDevType::JoinedScreen)
        return {state.normal.outputGUID};
    std::vector<std::string> outputs;
    const auto cells = CVideoWallCenter::Instance()->GetMonitorsUnderConnect(id);
    if (!cells)
        return outputs;
    for (const VideoMonitorID& cell : *cells) {
        const auto cellState = CVideoMonitorDataMgr::Instance()->GetMonitorState(cell);
        // normal.outputGUID is read only for cells of the Normal kind. Four joined cells, one of
        // them without a state, give three outputs.
        if (cellState && cellState->kind == VideoMonitorType::Normal)
            outputs.push_back(cellState->normal.outputGUID);
    }
    return outputs;
}

/// Selects in the configuration panel what the current window shows: its outputs, base map or virtual LED.
void LocateInConfigTree(CVideoWallCfgTree& tree, const CurrentMonitorWindow& current, const MonitorStateStruct& state)
{
    const int category = static_cast<int>(state.device.category);
    auto* devices = CDisplayDevDataMgr::Instance();
    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput:
    case VMAreaDevType::WallOutput:
    case VMAreaDevType::MatrixOutput:
    case VMAreaDevType::ScreenControllerOutput:
    case VMAreaDevType::WallRecorderOutput:
    case VMAreaDevType::JoinedScreen:
        // An empty list is passed on as well, as for a joined screen whose cells are not found.
        tree.LocateOutputs(category, OutputsOf(current.monitor->GetVideoMonitorID(), state));
        break;
    case VMAreaDevType::BaseMap:
        // The state holds a picture number but the tree looks for a GUID, so the channel is
        // fetched first. Without a channel nothing is selected, and the tree stays as the caller
        // cleared it.
        if (const auto picture = devices->GetBaseMapChannel(state.device, static_cast<int>(state.baseMap.pictureNo)))
            tree.LocateBaseMap(category, picture->guid);
        break;
    case VMAreaDevType::VirtualLED:
        if (const auto led = devices->GetVirtualLEDChannel(state.device, static_cast<int>(state.virtualLED.ledNo)))
            tree.LocateVirtualLED(category, led->guid);
        break;
    default:
        break;
    }
}

/// The cameras that the camera tree marks as played by the current window, and how.
struct PlayingCameras {
    std::vector<int> cameras;
    // Stays NotDecoding for a local recording and for a stream whose decode channel is not
    // enabled.
    int level = CVideoWallGroupTreeView::NotDecoding;
    // Set only together with CyclingGroup.
    int groupID = zelvokorr::NoID;
};

/// Marks the signal inputs of the device whose stream the window decodes.
void SelectDecodedSignalInputs(CVideoWallOpeTree& tree, const MonitorStateStruct& state, const DecodeChanState& decode)
{
    const auto resource = CResourceMgr::Instance()->GetResource(state.device);
    // The mode is tested here because stream.byAddress is read below.
    if (!resource || !resource->IsSignalInputSupported() || decode.chanInfo.mode != Ortelink::StreamMode::ByAddress)
        return;
    const auto inputs =
        CVideoWallDecoder::FindSignalInputsByDecodeSource(state.device.id, decode.chanInfo.stream.byAddress.device);
    if (!inputs.empty())
        tree.SelectSignalInputsByGUID(inputs, decode.IsDecChanEnabled() ? CSignalInputTreeView::Shown
                                                                        : CSignalInputTreeView::NotShown);
}

/// The cameras whose streams the current window decodes on the device. None, when the camera tree is to be left as
/// it is; with the tree's marks reset, when the window decodes no camera of the tree.
std::optional<PlayingCameras> DecodedCameras(CVideoWallOpeTree& tree, const CurrentMonitorWindow& current)
{
    const DecodeChanState decode = CVideoWallState::Instance()->GetCurWndDecodeState();
    const auto state = StateOf(current);
    if (!state)
        return std::nullopt;
    // The windows of a screen controller show its inputs, which the camera tree does not list.
    if (state->kind == VideoMonitorType::Roam && state->device.category == DeviceCategory::ScreenController)
        return std::nullopt;
    // Done before the camera search, so that a window decoding a signal input but no camera still
    // gets its input marked.
    SelectDecodedSignalInputs(tree, *state, decode);

    PlayingCameras playing;
    // One decode source may match several cameras, and all of them are marked.
    for (const auto& match : CVideoWallDecoder::FindCamerasByDecodeSource(decode.chanInfo))
        playing.cameras.push_back(match.cameraID);
    if (playing.cameras.empty()) {
        // The caller stops on an empty result and never reaches SetPlayingCameras, so the marks of
        // the window shown before must go here.
        tree.ResetGroupIcons();
        return std::nullopt;
    }
    if (decode.IsDecChanEnabled())
        playing.level = CVideoWallGroupTreeView::Decoding;
    // Comes after the Decoding test because a running loop outranks it. An enabled channel looping
    // through group 7 ends as CyclingGroup with groupID 7; if no group is found for the loop, it
    // stays Decoding with NoID.
    if (decode.IsLoopDecodeRunning()) {
        if (const auto group = CVideoWallDecoder::FindCameraIDByDecodeSource(decode.loopInfo)) {
            playing.level = CVideoWallGroupTreeView::CyclingGroup;
            playing.groupID = *group;
        }
    }
    return playing;
}

}  // namespace

void CVideoWallMainFrame::OnUpdateCurMonitorMainFrameState(uint dwUpdateType)
{
    // Must come first, as the refreshers below work from the current window.
    CVideoWallCenter::Instance()->RefreshCurrentWindowState();
    // Compared as a whole value, not as a bit. This path has its own list, which leaves out
    // CaptureStateOnce and WallPlayback, so a full refresh does not touch playback on the wall.
    if (dwUpdateType == MainFrameView::All) {
        UpdatePanelsByCurWnd(true);
        if (!IsOperateMode())
            return;
        UpdateOperateControlsByCurWnd();
        return;
    }

    // In the order in which the views follow each other; most only matter while the wall is operated.
    const struct {
        MainFrameView::Type bit;
        bool bOperateOnly;
        // A plain function pointer, which the lambdas convert to because they capture nothing;
        // that is why the page comes in as an argument.
        void (*refresh)(CVideoWallMainFrame& page);
    } views[] = {
        {MainFrameView::SidePanelAndCamera, false, [](CVideoWallMainFrame& page) { page.UpdatePanelsByCurWnd(true); }},
        {MainFrameView::SidePanel, false, [](CVideoWallMainFrame& page) { page.UpdatePanelsByCurWnd(false); }},
        {MainFrameView::CycleButton, true, [](CVideoWallMainFrame& page) { page.UpdateCycleButton(); }},
        {MainFrameView::DivisionButtons, true, [](CVideoWallMainFrame& page) { page.m_pToolBar->UpdateCutMoreBtn(); }},
        {MainFrameView::LocalPreview, true, [](CVideoWallMainFrame& page) { page.m_pPreview->OnUpdateVideoDisplay(); }},
        {MainFrameView::CaptureState, true,
         [](CVideoWallMainFrame& page) { page.m_pCapture->UpdateCapture({}, -1, false); }},
        {MainFrameView::CaptureStateOnce, true,
         [](CVideoWallMainFrame& page) { page.m_pCapture->UpdateCapture({}, -1, true); }},
        {MainFrameView::PlaybackWindow, true, [](CVideoWallMainFrame& page) { page.UpdatePlaybackByCurWnd(); }},
        {MainFrameView::ControlState, false, [](CVideoWallMainFrame& page) { page.UpdatePTZByCurWnd(); }},
        {MainFrameView::WallPlayback, false,
         [](CVideoWallMainFrame& page) { page.TogglePlaybackOnWall({}, SelectedWindow); }},
    };
    // Outside operate mode, SidePanel together with CycleButton runs only
    // UpdatePanelsByCurWnd(false). Bits without a row in the table are ignored.
    for (const auto& view : views) {
        if ((dwUpdateType & view.bit) && (IsOperateMode() || !view.bOperateOnly))
            view.refresh(*this);
    }
}

// Passes on the given monitor and index, where the handler for the current window passes an empty
// ID. Bits other than the three tested here have no effect.
void CVideoWallMainFrame::OnUpdateMonitorMainFrameState(VideoMonitorID vmID, int iSubAreaIndex, uint dwUpdateType)
{
    if (IsOperateMode() && (dwUpdateType & MainFrameView::CaptureState))
        m_pCapture->UpdateCapture(vmID, iSubAreaIndex, false);
    // Not an alternative to the test above: with both bits set, capture is updated twice, the
    // once-only call last.
    if (IsOperateMode() && (dwUpdateType & MainFrameView::CaptureStateOnce))
        m_pCapture->UpdateCapture(vmID, iSubAreaIndex, true);
    if (dwUpdateType & MainFrameView::WallPlayback)
        TogglePlaybackOnWall(vmID, iSubAreaIndex);
}

void CVideoWallMainFrame::UpdatePanelsByCurWnd(bool bSelect)
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    // Without a current monitor only the icons are brought up to date; the selected cameras stay
    // as they are.
    if (!current.monitor) {
        m_pOpeTree->ResetGroupIcons();
        m_pOpeTree->UpdateSignalInputIcons();
        return;
    }

    if (!IsOperateMode()) {
        // Outside operate mode the panel has a selection but no playing marks, so a refresh
        // without selection has nothing to do.
        if (!bSelect)
            return;
        if (const auto state = StateOf(current)) {
            // Cleared before locating, because LocateInConfigTree may find nothing and the former
            // window's entry would stay selected. With no state known, the old selection is kept.
            m_pCfgTree->ClearTreeSelection();
            LocateInConfigTree(*m_pCfgTree, current, *state);
        }
        return;
    }

    PlayingCameras playing;
    if (const CWallVideoPlayWnd* player = LocalPlayOf(current)) {
        m_pOpeTree->ShowRecordSearch(true);
        // Level and group keep their defaults: a recording of camera 12 is marked as {12},
        // NotDecoding, NoID.
        playing.cameras.push_back(player->GetCameraID());
    } else {
        m_pOpeTree->ShowRecordSearch(false);
        m_pOpeTree->UpdateSignalInputIcons();
        const auto decoded = DecodedCameras(*m_pOpeTree, current);
        // Nothing is left to do: DecodedCameras has either reset the marks or wants the tree left
        // alone.
        if (!decoded)
            return;
        playing = *decoded;
    }

    // Only the selection depends on bSelect; the playing marks are set either way.
    if (bSelect)
        m_pOpeTree->SelectCameras(playing.cameras);
    m_pOpeTree->SetPlayingCameras(playing.cameras, playing.level, playing.groupID);
}

void CVideoWallMainFrame::UpdatePTZByCurWnd()
{
    // For a wall that the manager does not know, the PTZ window keeps its last state.
    if (!CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(GetCurrentWallID())))
        return;
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor) {
        m_pOpeTree->UpdatePTZWnd({}, false);
        return;
    }
    // The flag is true only for a window on an encoder.
    if (const auto state = StateOf(current))
        m_pOpeTree->UpdatePTZWnd({}, state->device.category == DeviceCategory::Encoder);
}

void CVideoWallMainFrame::UpdatePlaybackByCurWnd()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    CWallVideoPlayWnd* player = LocalPlayOf(current);
    if (!player) {
        // The time slider bar and the control bar take turns: each branch hides one and shows the
        // other, so a change here needs its counterpart below.
        m_form.m_pTimeSliderBar->hide();
        m_pOpeTree->ShowRecordSearch(false);
        m_form.m_pControlTool_Bar->show();
        if (current.monitor)
            m_pPreview->UpdateVideoWndVisible(m_pPreview->IsVideoWndShown(), !IsOperateMode());
        return;
    }

    m_pPreview->StopPreview();
    m_form.m_pControlTool_Bar->hide();
    m_form.m_pTimeSliderBar->show();
    m_pOpeTree->ShowRecordSearch(true);
    // The search brings back the window's own conditions, today's for a window that never searched.
    zelvokorr::ICamera* camera = Quintar::CPublicClientController::Instance()->GetICameraByID(player->GetCameraID());
    const PlaybackSearchParam* param = player->GetSearchParam();
    m_pOpeTree->UpdateSearchUI(camera, param->startDate.isValid() ? param : nullptr);
    // Without a file list the slider is set up with an empty one, so that it does not go on
    // showing another window's recordings.
    InitTimeSlider(player->GetSearchController()->GetFiles().value_or(Rewindo::PlaybackFiles{}));
    m_pOpeTree->SearchRecordDays();
}

// The operate-mode half of a full refresh; the caller has checked the mode.
void CVideoWallMainFrame::UpdateOperateControlsByCurWnd()
{
    UpdateCycleButton();
    m_pToolBar->UpdateCutMoreBtn();
    m_pPreview->OnUpdateVideoDisplay();
    m_pCapture->UpdateCapture({}, -1, false);
    // Follows the preview's refresh, so that StopPreview has the last word for a window that plays
    // a local recording. The table of single views keeps the same order.
    UpdatePlaybackByCurWnd();
    UpdatePTZByCurWnd();
}

}  // namespace Vorlane
