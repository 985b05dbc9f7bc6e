/*
 * Turns clicks, drags and menu requests on one canvas into selections, new roam windows, decodes,
 * cycles and zooms, and tells the operator when one is refused. The area type of the target
 * decides the route: some outputs need a roam window opened over them first, while the rest decode
 * in the window as it is. New windows come from OpenAndSelect, which leaves window 0 of the new
 * monitor selected for the decode or cycle that follows. The selection is shared through
 * CVideoMonitorMgr, and several methods take their target from it. Reasons for a refusal travel in
 * the last error, so a message has to be built before another call replaces it.
 */
#include "Vorlane/ui/VideoWallScene/FrameWindowOps.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace Vorlane {

namespace {

using Quintar::CPublicClientController;

// What the main window refreshes when a window is selected again, when one that plays a recording is selected, and
// when anything else changed.
constexpr std::uint32_t SameWindowClicked = MainFrameView::SidePanelAndCamera;
constexpr std::uint32_t LocalPlayWindowSelected = MainFrameView::SidePanelAndCamera | MainFrameView::PlaybackWindow;

// Passed with WholeMonitor to UpdateMonitorMenu wherever the menu of the selected monitor is
// meant.
const VideoMonitorID CurrentMonitor{};
// The decodes started here are of cameras and signal inputs, which come from no device of another make.
constexpr int NoDevice = zelvokorr::NoID;

// For such an area the callers open a roam window over it and decode there. A roam window itself
// gives false, so no second one is opened on top of it.
bool NeedsRoamWindow(VMAreaDevType::Type area)
{
    return IsDevCategory3Or4Or8Or11(area);
}

// Translations are looked up in the context of CVideoMonitorFrame, so that is where the texts used
// here must be listed.
QString Tr(const char* text)
{
    return CVideoMonitorFrame::tr(text);
}

/// The corners that the device zooms between: the drag's start first.
std::pair<Ortelink::WallPoint, Ortelink::WallPoint> ZoomCorners(const QRect& area, bool draggedRightwards)
{
    // The casts need coordinates of zero or more. ZoomByRectangle sees to that by clipping to a
    // cell that starts at (0, 0).
    const Ortelink::WallPoint topLeft{static_cast<std::uint32_t>(area.x()), static_cast<std::uint32_t>(area.y())};
    // This corner lies one past the last column and row, where QRect::right() and bottom() would
    // stop on them: an area at (10, 20) of 100 by 50 gives (110, 70).
    const Ortelink::WallPoint beyondBottomRight{static_cast<std::uint32_t>(area.x() + area.width()),
                                                static_cast<std::uint32_t>(area.y() + area.height())};
    // Only the horizontal direction of the drag counts. The pair is the same diagonal in either
    // order, also for a drag that runs upwards.
    if (draggedRightwards)
        return {topLeft, beyondBottomRight};
    return {beyondBottomRight, topLeft};
}

}  // namespace

// With getState false only the selection changes and nothing is refreshed. OpenAndSelect relies on
// this, as the decode or cycle that follows does its own refreshing.
void CFrameWindowOps::OnAreaClick(const VideoMonitorID& id, int window, bool getState)
{
    auto* manager = CVideoMonitorMgr::Instance();
    auto* center = CVideoWallCenter::Instance();
    const auto current = manager->GetCurrentID();
    // The selection is already right, so a repeated click skips the state, menu and tool bar
    // updates below.
    if (getState && current && current->monitor == id && current->index == window) {
        center->UpdateCurMonitorMainFrameState(SameWindowClicked);
        return;
    }
    manager->SetSelection({id}, window);
    if (!getState)
        return;

    const auto monitor = manager->GetVideoMonitor(id);
    const bool localPlay = monitor && monitor->IsSubAreaLocalPlaying(window);
    // The cached state is renewed before the menu and marks are updated, because
    // RefreshCurrentWindowView draws from that cache and would otherwise show the window selected
    // before.
    center->RefreshCurrentWindowState();
    m_frame.UpdateMonitorMenu(CurrentMonitor, WholeMonitor);
    if (const auto selected = manager->GetCurrentID())
        m_frame.UpdateMonitorToolBar(selected->monitor, selected->index);
    center->UpdateCurMonitorMainFrameState(localPlay ? LocalPlayWindowSelected : MainFrameView::All);
    m_frame.RefreshCurrentWindowView();
}

// For the selected monitor the whole menu is updated from renewed state, whichever of its windows
// asked. For another monitor the given window is used and the cached state is left alone.
void CFrameWindowOps::OnMenuNeedUpdate(const VideoMonitorID& id, int window)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (current && current->monitor == id) {
        CVideoWallCenter::Instance()->RefreshCurrentWindowState();
        m_frame.UpdateMonitorMenu(CurrentMonitor, WholeMonitor);
    } else {
        m_frame.UpdateMonitorMenu(id, window);
    }
}

void CFrameWindowOps::OnCloseBtnClick(const VideoMonitorID& id)
{
    const bool closed = CVideoWallCenter::Instance()->CloseMonitor(id);
    // The text is built straight after the refused close, while the last error still holds its
    // reason.
    if (!closed)
        ShowMessage(CanvasMessage::WithLastError(Tr("Operation failed!")));
    m_frame.m_bLastCloseResult = closed;
}

// Joining takes at least two monitors; with fewer selected, nothing happens and nothing is said.
void CFrameWindowOps::OnJoint()
{
    const auto selection = CVideoMonitorMgr::Instance()->GetSelection();
    if (selection.size() > 1)
        m_frame.JoinSelectedMonitors(selection, 0);
}

QString CFrameWindowOps::OpenErrorText(OpenWindowError error, VMAreaDevType::Type areaType)
{
    // A wall recorder refuses a window only for where it lies.
    const bool wallRecorder = areaType == VMAreaDevType::WallRecorderOutput;
    switch (error) {
    case OpenWindowError::NoFreeWindowNo:
        return wallRecorder ? CanvasMessage::WithLastError(Tr("Window position error."))
                            : Tr("No more roaming window can be opened.");
    case OpenWindowError::DeviceRefused:
        return CanvasMessage::WithLastError(wallRecorder ? Tr("Window position error.")
                                                         : Tr("Failed to open windows."));
    case OpenWindowError::DivisionRefused:
        return CanvasMessage::WithLastError(Tr("Window division failed!."));
    default:
        return {};
    }
}

std::optional<QString> CFrameWindowOps::OpenWindowAndDecodeInto(const VideoMonitorID& cell, const QRect& band,
                                                                int cameraID, int extraID, const std::string& inputGUID,
                                                                VMAreaDevType::Type areaType)
{
    const auto opened = OpenAndSelect(cell, band);
    if (!opened.monitor)
        return OpenErrorText(opened.error, areaType);
    // Window 0 is the one that OpenAndSelect has just selected.
    if (!m_frame.StartDecode(opened.monitor->GetVideoMonitorID(), 0, cameraID, extraID, inputGUID))
        return CanvasMessage::WithLastError(Tr("Failed to start decode!"));
    return std::nullopt;
}

void CFrameWindowOps::OpenWindowAndDecode(int cameraID, const VideoMonitorID& target, int window,
                                          const std::string& source)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(target);
    // At least one of camera and source is required. With neither, StartDecode would take the call
    // as a request to resume the window's cycle.
    if (!state || (cameraID == zelvokorr::NoID && source.empty()))
        return;
    if (state->areaType == VMAreaDevType::None) {
        ShowMessage(Tr("Do not config the output"));
        return;
    }
    // Without asking the decoder: a double click never decodes a zero channel.
    if (const auto* camera = CPublicClientController::Instance()->GetICameraByID(cameraID);
        camera && camera->IsZeroChannel()) {
        ShowMessage(Tr("Decoder can not decoding zero channel stream."));
        return;
    }
    if (NeedsRoamWindow(state->areaType)) {
        // Playback in the clicked window is no obstacle on this route, because the picture goes
        // into a new window above it.
        if (const auto failure = OpenWindowAndDecodeInto(target, {}, cameraID, NoDevice, source))
            ShowMessage(*failure);
        return;
    }
    // A roam window, and any output that decodes by itself, decodes in the window as it is.
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(target);
    // A recording is not stopped on the operator's behalf; the decode is refused until they stop
    // it. Without a widget there is no playback to check, and the decode goes ahead.
    if (monitor && monitor->IsSubAreaLocalPlaying(window)) {
        ShowMessage(Tr("Stop playback first."));
        return;
    }
    if (!m_frame.StartDecode(target, window, cameraID, NoDevice, source))
        ShowMessage(CanvasMessage::WithLastError(Tr("Failed to start decode!")));
}

// Acts on the selected window, unlike OpenWindowAndDecode, which is given its target. A roam
// window opened on the way stays open if the cycle is then refused.
bool CFrameWindowOps::OpenWindowAndCycle(const std::vector<int>& cameras, int interval)
{
    auto* center = CVideoWallCenter::Instance();
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return false;
    auto found = center->GetMonitorDevData(current->monitor);
    if (!found)
        return false;
    if (found->state.areaType == VMAreaDevType::None) {
        ShowMessage(Tr("Do not config the output"));
        return false;
    }

    int window = current->index;
    if (NeedsRoamWindow(found->state.areaType)) {
        const auto opened = OpenAndSelect(current->monitor, {});
        if (!opened.monitor) {
            // A refused division ends the call with false and no message from here.
            if (opened.error != OpenWindowError::DivisionRefused)
                ShowMessage(OpenErrorText(opened.error));
            return false;
        }
        // Until now the state and device were those of the cell underneath. They are looked up
        // again so that the cycle goes to the new window.
        found = center->GetMonitorDevData(opened.monitor->GetVideoMonitorID());
        window = 0;
        if (!found)
            return false;
    }
    const std::vector<zelvokorr::ID> cycle(cameras.begin(), cameras.end());
    // The interval must not be negative: the cast to an unsigned type would turn -1 into
    // 4294967295.
    if (!found->device->SetLoopDecCameras(found->state, window, cycle, static_cast<std::uint32_t>(interval))) {
        ShowMessage(CanvasMessage::WithLastError(Tr("Failed to start decode!")));
        return false;
    }

    auto* controller = CPublicClientController::Instance();
    // The log names the cycle by its first camera. If the list is empty or that camera cannot be
    // found, the cycle runs without a log entry.
    if (const auto* camera = cameras.empty() ? nullptr : controller->GetICameraByID(cameras.front())) {
        for (const auto type : {zelvokorr::LogType::SetCycle, zelvokorr::LogType::StartCycle})
            controller->WriteTVWallOprateLog(type, camera->GetName());
    }
    center->UpdateCurMonitorMainFrameState(MainFrameView::All);
    m_frame.UpdateMonitorMenu(CurrentMonitor, WholeMonitor);
    m_frame.RefreshCurrentWindowView();
    return true;
}

void CFrameWindowOps::OpenDrawnWindow(QRect band)
{
    const int wallID = static_cast<int>(m_frame.GetWallID());
    // Setting width or height keeps the top left corner, so a band that is too small grows to the
    // right and downwards. Without a known minimum it keeps its drawn size.
    if (const auto minimum = CVideoWallCenter::GetMinWindowSize(wallID)) {
        if (band.width() < minimum->width())
            band.setWidth(minimum->width());
        if (band.height() < minimum->height())
            band.setHeight(minimum->height());
    }
    // A band grown at the wall's far edges grows inward, so that the window stays on the wall.
    if (const auto wall = CTVWallMgr::Instance()->GetWall(wallID)) {
        // On a wall 1000 wide, a band at 950 that grew to 200 moves to min(950, 800) = 800. A band
        // wider than the wall would give a negative left, which the outer max turns into 0. This
        // has to follow the growing, as it uses the final size.
        band.moveLeft(std::max(0, std::min(band.left(), wall->GetWallWidth() - band.width())));
        band.moveTop(std::max(0, std::min(band.top(), wall->GetWallHeight() - band.height())));
    }
    auto* center = CVideoWallCenter::Instance();
    // The cell is looked up from m_bandOrigin and not from the band, so growing and moving the
    // band cannot pick another output.
    const auto cell = center->FindOutputMonitorAtPoint(wallID, m_frame.m_bandOrigin);
    if (!cell.IsValid() || !NeedsRoamWindow(center->GetMonitorAreaDevType(cell)))
        return;
    const auto camera = CVideoWallState::Instance()->GetSelGroupCamera().cameraID;
    // Checked before the opening, so that a missing camera does not leave an empty window on the
    // wall.
    if (camera == zelvokorr::NoID) {
        ShowMessage(Tr("Please select a camera."));
        return;
    }
    if (const auto failure = OpenWindowAndDecodeInto(cell, band, camera, NoDevice, {}))
        ShowMessage(*failure);
}

// Takes the drag from canvas coordinates to device units within the roam window, and from there to
// the cell of the selected sub-window. If the selection is no roam window, or a lookup on the way
// fails, it ends without a message; only a zoom that the device refuses is reported.
void CFrameWindowOps::ZoomByRectangle(const QPoint& from, const QPoint& to)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    auto* roam = dynamic_cast<CVideoMonitorRoam*>(current.monitor.get());
    if (!roam)
        return;
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(roam->GetVideoMonitorID());
    if (!found)
        return;
    const auto& [state, device] = *found;
    const auto converter = CVideoWallCenter::SetupWallConverter(state.device, state.wallID);
    if (!converter)
        return;

    // The dragged rectangle in the device's units, from the window's top left corner.
    const QRect dragged = QRect(roam->mapFromParent(from), roam->mapFromParent(to)).normalized();
    const auto alignment = IsMatrixDevCategory(state.device.category) ? CWallCoordConverter::Alignment::Stepped
                                                                      : CWallCoordConverter::Alignment::Exact;
    const auto onDevice = converter->WidgetRectToDevRect16(dragged, alignment);
    const auto origin = converter->GetParam();
    // The converted rectangle includes the converter's origin, while the zoom is wanted from the
    // window's own corner. With an origin at 1920, a device x of 2120 leaves 200.
    QRect zoom(onDevice.x - origin.originX, onDevice.y - origin.originY, onDevice.width, onDevice.height);

    auto& wall = device->GetWallWindowData(state.devWallNo);
    const auto record = wall.GetWallWindowCfg(state.roam.windowNo);
    if (!record)
        return;
    const auto grid = CVideoWallCenter::GetDivideRowsCols(state.roam.division);
    if (grid.rows <= 0 || grid.columns <= 0)
        return;
    // The split starts at (0, 0) and not at the window's place on the wall, so that the cells and
    // the zoom rectangle share one origin.
    const auto cells =
        CVideoWallCenter::SplitRect16({0, 0, record->rect.width, record->rect.height}, grid.rows, grid.columns);
    // The selected window and the stored division come from different places. An index outside the
    // cells ends the call before it is used below.
    if (!cells || current.window < 0 || current.window >= static_cast<int>(cells->size()))
        return;
    const auto& cell = (*cells)[static_cast<std::size_t>(current.window)];
    // Makes the rectangle relative to the sub-window, then cuts off what lies beyond it. For a
    // cell at (400, 300) of 400 by 300, a zoom at (500, 350) of 400 by 100 moves to (100, 50) and
    // is clipped to 300 wide.
    zoom.translate(-cell.x, -cell.y);
    zoom = zoom.intersected(QRect(0, 0, cell.width, cell.height));

    // normalized() has dropped the direction of the drag, so it is taken from the original points.
    // A drag with equal x counts as leftwards.
    const auto [first, second] = ZoomCorners(zoom, from.x() < to.x());
    const auto selector = GetSubWndNoByCategory(state.device.category, current.window);
    if (!wall.ZoomInWindow(state.roam.windowNo, selector, first, second))
        ShowMessage(CanvasMessage::WithLastError(Tr("Electronic zooming failed.")));
}

void CFrameWindowOps::RefreshAllMonitors()
{
    auto* center = CVideoWallCenter::Instance();
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    const auto monitors = CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_frame.GetWallID()));
    for (const auto& id : monitors) {
        const auto found = center->GetMonitorDevData(id);
        if (!found)
            continue;
        // The decoder's state is read again first, so that the menu and marks updated below are
        // based on it.
        found->device->RefreshMonitorDecChanInfo(found->state);
        if (current && current->monitor == id) {
            center->RefreshCurrentWindowState();
            m_frame.UpdateMonitorMenu(CurrentMonitor, WholeMonitor);
        } else {
            m_frame.UpdateMonitorMenu(id, 0);
        }
        const int windows = CVideoWallCenter::GetMonitorWindowCount(found->state);
        // A divided monitor has several windows, and each has its own marks to renew.
        for (int w = 0; w < windows; ++w)
            m_frame.RefreshWindowState(id, w);
    }
}

OpenedWindow CFrameWindowOps::OpenAndSelect(const VideoMonitorID& cell, const QRect& band)
{
    auto opened = CVideoWallCenter::Instance()->OpenWindow(cell, &m_frame, {}, band);
    if (!opened.monitor)
        return opened;
    auto& widget = *opened.monitor;
    m_frame.PrepareMonitor(&widget);
    widget.show();
    widget.SetOperateMode(m_frame.IsOperateMode());
    // Without a band the widget keeps the geometry it got when it was opened.
    if (!band.isEmpty())
        widget.setGeometry(band);
    OnAreaClick(widget.GetVideoMonitorID(), 0, false);
    return opened;
}

void CFrameWindowOps::ShowMessage(const QString& text) const
{
    // A refusal that has nothing to say shows no empty box.
    if (!text.isEmpty())
        CanvasMessage::Show(&m_frame, text);
}

}  // namespace Vorlane
