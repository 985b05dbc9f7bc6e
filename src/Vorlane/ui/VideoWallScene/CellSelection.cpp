/*
 * Turns mouse drags on a canvas into a rubber band and acts on the rectangle when the button is
 * released. Press starts the band, move resizes it, and release either selects cells for joining
 * or, in operate mode, zooms or opens a window. Joining is a separate step: JoinSelectedMonitors
 * collects and orders the cells, has the decoder create the screen unless a number is given, and
 * lays one joined monitor over them. The frame's event handlers at the end forward to a single
 * CCellSelection. The band's widget and origin belong to the frame, and the flag that a band is
 * being drawn is kept here.
 */
#include "Vorlane/ui/VideoWallScene/CellSelection.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BigScreenData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayChanData.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/WallWindowNames.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

namespace Vorlane {

namespace {

/// The shapes, as rows x columns, that a decoder can join its outputs into.
constexpr BigScreenMode JoinShapes[] = {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 2}, {1, 3}, {1, 4},
                                        {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}, {5, 2}, {5, 3}};

/// A band smaller than this either way is a click.
constexpr int MinBandSize = 10;
constexpr std::uint8_t NoOutput = 255;
// What the device gets when the output's own configuration has none.
constexpr std::uint8_t DefaultVideoStandard = 2;

QString JoinShapeList()
{
    QStringList shapes;
    for (const BigScreenMode& shape : JoinShapes)
        shapes << QString("%1x%2").arg(shape.rows).arg(shape.columns);
    return shapes.join(",");
}

bool IsJoinShape(int rows, int columns)
{
    // Rows and columns are not interchangeable: 1x4 is in the list, 4x1 is not.
    return std::ranges::find(JoinShapes, BigScreenMode{rows, columns}) != std::end(JoinShapes);
}

}  // namespace

CCellSelection::CCellSelection(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void CCellSelection::OnMousePress(QMouseEvent* event)
{
    // The button belongs to the previous selection, so a new press withdraws the offer to join.
    if (m_frame.m_pJoinButton->isVisible())
        m_frame.m_pJoinButton->hide();
    // A drag of a floating window has the mouse, unless Control asks for a band over it.
    if (m_frame.m_bDragging && !(event->modifiers() & Qt::ControlModifier)) {
        // With the flag cleared, the moves and the release of this drag are ignored here as well.
        m_bBanding = false;
        return;
    }
    // Qt delivers moves without tracking while a button is held. EndBand turns tracking on again.
    m_frame.setMouseTracking(false);
    m_frame.m_bandOrigin = event->pos();
    m_frame.m_pRubberBand->setGeometry(QRect(m_frame.m_bandOrigin, QSize()));
    m_frame.m_pRubberBand->show();
    m_bBanding = true;
}

void CCellSelection::OnMouseMove(QMouseEvent* event)
{
    if (!m_bBanding)
        return;
    QPoint point = event->pos();
    // A zoom rectangle must stay inside the window that it zooms, so the moving corner is held at
    // the window's edge.
    if (m_frame.m_hitZone == MonitorHitZone::Zoomed)
        point = ClampToCurrentWindow(point);
    // Normalizing allows a drag up or to the left of the origin, and the intersection keeps the
    // band within the frame when the mouse leaves it.
    const QRect band = QRect(m_frame.m_bandOrigin, point).normalized() & m_frame.frameRect();
    m_frame.m_pRubberBand->setGeometry(band);
}

void CCellSelection::OnMouseRelease(QMouseEvent* event)
{
    if (!m_bBanding)
        return;
    // The press gave the band an empty geometry, so a release without a move falls under the
    // minimum size and counts as a click.
    const QRect band = m_frame.m_pRubberBand->geometry();
    if (band.width() < MinBandSize || band.height() < MinBandSize) {
        m_frame.m_pRubberBand->setGeometry(QRect());
        EndBand();
        return;
    }
    if (!band.isEmpty())
        SelectMonitorsForJoin(band);
    // The band is hidden and tracking restored before the frame zooms or opens a window. The local
    // copy of the rectangle is still used after that.
    EndBand();
    if (!m_frame.m_bOperateMode)
        return;
    // Zooming gets the start and end points, which keep the direction of the drag, while a drawn
    // window gets the normalized band.
    if (m_frame.m_hitZone == MonitorHitZone::Zoomed)
        m_frame.ZoomByRectangle(m_frame.m_bandOrigin, ClampToCurrentWindow(event->pos()));
    else
        m_frame.OpenDrawnWindow(band);
}

void CCellSelection::EndBand()
{
    m_frame.m_pRubberBand->hide();
    m_bBanding = false;
    m_frame.setMouseTracking(true);
}

QPoint CCellSelection::ClampToCurrentWindow(QPoint point) const
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return point;
    const VideoMonitorSubArea* window = current.monitor->GetSubArea(current.window);
    // The current window may be on the canvas of another wall.
    if (!window || !m_frame.isAncestorOf(window))
        return point;
    // Both points are in canvas coordinates, and the right and bottom edges are the last pixels
    // inside: a window at x 100 that is 200 wide lets x run from 100 to 299.
    const QRect area(window->mapTo(&m_frame, QPoint()), window->size());
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

// Works in two passes: the first gathers the normal cells that the band touches, the second tests
// whether they can be joined. Cells that fail for their output type or for belonging to different
// devices are still selected, but without the join button. Finding a cell under a joined screen
// ends the method and leaves the earlier selection as it was.
void CCellSelection::SelectMonitorsForJoin(const QRect& band)
{
    if (m_frame.m_bOperateMode)
        return;
    CVideoMonitorDataMgr& data = *CVideoMonitorDataMgr::Instance();
    CVideoMonitorMgr& widgets = *CVideoMonitorMgr::Instance();
    const int wallID = static_cast<int>(m_frame.m_wallID);
    std::vector<VideoMonitorID> candidates;
    Fundal::CRefPtr<CVideoMonitorBase> last;
    for (const VideoMonitorID& id : data.GetMonitorsOfWall(wallID)) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        const Fundal::CRefPtr<CVideoMonitorBase> cell = widgets.GetVideoMonitor(id);
        if (!cell || !cell->geometry().intersects(band))
            continue;
        candidates.push_back(id);
        // The join button is placed on this cell later. It is the last one in the data manager's
        // order, not necessarily the one nearest to the mouse.
        last = cell;
    }
    bool bJoinable = true;
    std::optional<DevCategoryAndID> device;
    for (const VideoMonitorID& id : candidates) {
        const std::optional<MonitorStateStruct> state = data.GetMonitorState(id);
        if (!state || state->areaType != VMAreaDevType::BigScreenOutput) {
            bJoinable = false;
            break;
        }
        if (data.FindConnectMonitorByCell(wallID, state->normal.row, state->normal.column))
            return;
        // One screen is made by one decoder.
        if (device && *device != state->device)
            bJoinable = false;
        device = state->device;
    }
    // A single cell cannot be joined, so a band over one cell or none leaves the selection alone.
    if (candidates.size() <= 1)
        return;
    widgets.SetSelection(candidates, -1);
    if (!bJoinable)
        return;
    const QRect cell = last->geometry();
    constexpr int Size = CVideoMonitorFrame::JoinButtonSize;
    m_frame.m_pJoinButton->setGeometry(cell.right() - Size, cell.bottom() - Size, Size, Size);
    m_frame.m_pJoinButton->show();
    // The cells are widgets on the same canvas, so the button has to be brought to the front to be
    // seen and clicked.
    m_frame.m_pJoinButton->raise();
}

// A bigScreenNo of 0 asks for a new screen on the decoder. Any other number is taken as a screen
// that exists there already: only its monitor is built, with no write to the device and no log
// entry. The first ID decides the device and the wall. The result is null on failure.
Fundal::CRefPtr<CVideoMonitorBase> CCellSelection::JoinSelectedMonitors(const std::vector<VideoMonitorID>& ids,
                                                                        unsigned int bigScreenNo)
{
    if (ids.size() <= 1)
        return nullptr;
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    const std::optional<MonitorOutputData> first = centre.GetMonitorOutputInfo(ids.front());
    if (!first || !first->output)
        return nullptr;

    const std::optional<std::vector<JoinCell>> collected = CollectCells(ids, first->state.device);
    if (!collected)
        return nullptr;
    const std::vector<JoinCell>& cells = *collected;
    QRect block;  // x columns, y rows
    // The union grows to the bounding block of the cells: rows 1 and 2 with columns 3 to 5 give
    // top 1, left 3, height 2 and width 3. A null rectangle adds nothing to a union, so the first
    // cell alone starts the block.
    for (const JoinCell& cell : cells)
        block |= QRect(cell.state.normal.column, cell.state.normal.row, 1, 1);
    const int top = block.top();
    const int left = block.left();
    const int rows = block.height();
    const int columns = block.width();

    std::uint32_t number = bigScreenNo;
    if (bigScreenNo == 0) {
        HandOverLocalPlayback(ids.front(), first->state);
        const std::optional<std::uint32_t> created = CreateBigScreen(*first, cells, rows, columns);
        if (!created)
            return nullptr;
        number = *created;
        // The operation is logged once the decoder has accepted the screen, since the log text
        // needs the number it was created under.
        Quintar::CPublicClientController::Instance()->WriteTVWallOprateLog(
            zelvokorr::LogType::JoinScreens, {}, DeviceCategory::Decoder,
            Vistrel::ConvertFromUnicode(CVideoMonitorFrame::tr("Screen") + QString::number(number)),
            zelvokorr::LogElement::JoinedScreen);
    }

    MonitorStateStruct state;
    state.Init(VideoMonitorType::Connect);
    state.device = first->state.device;
    state.wallID = first->state.wallID;
    state.SetName(CWallWindowNames::JoinedScreen(state.device, number));
    state.connect = {number, top, left, rows, columns};
    Fundal::CRefPtr<CVideoMonitorBase> joined = centre.CreateMonitor({VideoMonitorType::Connect, &m_frame}, state);
    if (!joined)
        return nullptr;
    m_frame.PrepareMonitor(joined.get());
    // The widget takes the same position and spans as the state above, so the grid and the data
    // describe the same block. The widgets of the single cells are not removed here.
    m_frame.m_pGrid->addWidget(joined.get(), top, left, rows, columns);
    joined->show();
    return joined;
}

std::optional<std::vector<CCellSelection::JoinCell>>
CCellSelection::CollectCells(const std::vector<VideoMonitorID>& ids, const DevCategoryAndID& device) const
{
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    std::vector<JoinCell> cells;
    for (const VideoMonitorID& id : ids) {
        const std::optional<MonitorOutputData> cell = centre.GetMonitorOutputInfo(id);
        // One message serves three cases: the cell is unknown, it has no output, or it belongs to
        // another device than the first cell.
        if (!cell || !cell->output || cell->state.device != device) {
            CanvasMessage::Show(&m_frame,
                                CVideoMonitorFrame::tr("All the sub-screen must relate to the decoding output."));
            return std::nullopt;
        }
        if (cell->output->GetOutputType() == zelvokorr::Device::OutputType::BNC) {
            CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("BNC do not support big screen."));
            return std::nullopt;
        }
        cells.push_back({id, cell->state, *cell->output});
    }
    // The device numbers the screens of a joined screen row by row, whatever order the cells were made in.
    std::ranges::stable_sort(cells, [](const JoinCell& a, const JoinCell& b) {
        // Pairs compare by row and then by column: (0,1), (1,0), (0,0) becomes (0,0), (0,1),
        // (1,0). CreateBigScreen relies on this order when it numbers the entries.
        return std::pair(a.state.normal.row, a.state.normal.column) <
               std::pair(b.state.normal.row, b.state.normal.column);
    });
    return cells;
}

void CCellSelection::HandOverLocalPlayback(const VideoMonitorID& id, const MonitorStateStruct& state)
{
    const Fundal::CRefPtr<CVideoMonitorBase> monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    // Without a widget there is no window here that could be playing.
    if (!monitor)
        return;
    // A window that plays a recording here is about to lose its output.
    for (int window = 0; window < CVideoWallCenter::GetMonitorWindowCount(state); ++window) {
        if (monitor->IsSubAreaLocalPlaying(window))
            CVideoWallCenter::Instance()->UpdateMonitorMainFrameState(id, window, MainFrameView::WallPlayback);
    }
}

// All checks come before the one write, SetBigScreenCfg, so a refusal leaves the device's screens
// as they were. Expects first.output to be set, which JoinSelectedMonitors has tested, and the
// cells in the order made by CollectCells.
std::optional<std::uint32_t> CCellSelection::CreateBigScreen(const MonitorOutputData& first,
                                                             const std::vector<JoinCell>& cells, int rows, int columns)
{
    CDisplayDevData& device = *first.device;
    const std::optional<Ortelink::DisplayCfgV41> display =
        device.GetDisplayChanData().GetDisplayCfg(static_cast<std::uint32_t>(first.output->GetOutputNo()));
    if (!display) {
        CanvasMessage::Show(&m_frame,
                            CanvasMessage::WithLastError(CVideoMonitorFrame::tr("Get display channel config failed!")));
        return std::nullopt;
    }
    // The joined screen is driven by the first decode channel of the first cell's output, and a 0
    // there is treated as no channel.
    if (display->decodeChannels[0] == 0) {
        CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("Get decode resource failed!"));
        return std::nullopt;
    }
    // The block is a bounding box, so a gap shows as more positions than cells: (0,0) and (1,1)
    // span 2x2, which is 4 positions for 2 cells, and are refused although 2x2 is a listed shape.
    if (!IsJoinShape(rows, columns) || rows * columns > static_cast<int>(cells.size())) {
        CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("The device only support %1 mode.").arg(JoinShapeList()));
        return std::nullopt;
    }
    const std::optional<std::uint32_t> number = device.GetBigScreenData().GetFreeBigScreenNo();
    if (!number) {
        CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("The screens  number already achieved maximum."));
        return std::nullopt;
    }
    Ortelink::BigScreenCfg cfg;
    cfg.enabled = 1;
    cfg.rows = static_cast<std::uint8_t>(rows);
    cfg.columns = static_cast<std::uint8_t>(columns);
    cfg.decodeChannel = display->decodeChannels[0];
    cfg.videoStandard = display->videoStandard != 0 ? display->videoStandard : DefaultVideoStandard;
    cfg.resolution = display->resolution != 0 ? display->resolution : Ortelink::DefaultResolution;
    // Both limits are needed: there may be fewer cells than entries, and the entries past the last
    // cell keep their initial values.
    for (std::size_t i = 0; i < cells.size() && i < cfg.screens.size(); ++i) {
        const auto outputNo = static_cast<std::uint8_t>(cells[i].output.GetOutputNo());
        // Numbering starts at 1, because CBigScreenArrangement reads sequence 0 as an unused
        // entry. The third cell, i = 2, with output 7 gets sequence 3. With output 0 or 255 it
        // gets 255 instead.
        cfg.screens[i].sequence = outputNo == 0 || outputNo == NoOutput ? NoOutput : static_cast<std::uint8_t>(i + 1);
        cfg.screens[i].outputNo = outputNo;
    }
    if (!device.GetBigScreenData().SetBigScreenCfg(*number, cfg)) {
        CanvasMessage::Show(&m_frame,
                            CanvasMessage::WithLastError(CVideoMonitorFrame::tr("Join the big screen failed!")));
        return std::nullopt;
    }
    return number;
}

CCellSelection& CVideoMonitorFrame::CellSelection()
{
    // Created on the first use and then kept by the frame, so the banding flag survives from the
    // press to the release.
    if (!m_pCellSelection)
        m_pCellSelection = std::make_shared<CCellSelection>(*this);
    return *m_pCellSelection;
}

void CVideoMonitorFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    CellSelection().OnMousePress(event);
}

void CVideoMonitorFrame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    CellSelection().OnMouseMove(event);
}

void CVideoMonitorFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    CellSelection().OnMouseRelease(event);
}

QPoint CVideoMonitorFrame::ClampToCurrentWindow(QPoint point)
{
    return CellSelection().ClampToCurrentWindow(point);
}

void CVideoMonitorFrame::SelectMonitorsForJoin(const QRect& band)
{
    CellSelection().SelectMonitorsForJoin(band);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::JoinSelectedMonitors(const std::vector<VideoMonitorID>& cells,
                                                                            unsigned int bigScreenNo)
{
    return CellSelection().JoinSelectedMonitors(cells, bigScreenNo);
}

}  // namespace Vorlane
