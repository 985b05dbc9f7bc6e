/*
 * Snaps a floating window's rectangle to the wall's cell grid, switches a roam window between
 * filling its cells and its former place, and moves a roam window to the top or bottom of its
 * device's stack. The data manager lists the monitor ids of the wall, and the monitor manager
 * gives the widget for an id. SnapRect only returns a rectangle and marks cells, while the fill
 * applies its own and rolls back on failure. The layer moves go to the device first and restack
 * the widget afterwards.
 */
#include "Vorlane/ui/VideoWallScene/FloatingWindowArrange.h"

#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <algorithm>
#include <cstdlib>

namespace Vorlane {

namespace {

QString Tr(const char* text)
{
    return CVideoMonitorFrame::tr(text);
}

// A floating window snaps to a cell edge this near, in pixels.
constexpr int SnapTolerance = 10;

/// The edges of a cell that a border mask names.
namespace CellEdge {
// Single bits, so that a corner cell can carry two: a window snapped at its left and top gives the
// cell in that corner 1 | 2 = 3.
enum : std::uint32_t { Left = 1, Top = 2, Right = 4, Bottom = 8 };
}

struct SnappedEdges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

/// The nearest grid line to an edge. Qt's right and bottom edges are the last pixel inside.
int NearestStart(int edge, int cell)
{
    // Adding half a cell before the integer division rounds to the nearest multiple: with cells of
    // 100, an edge at 149 gives 199 / 100 * 100 = 100, and 150 gives 200.
    return (edge + cell / 2) / cell * cell;
}
int NearestEnd(int edge, int cell)
{
    // Rounds the pixel after the edge, then steps back by one: with cells of 100, an edge at 192
    // gives 243 / 100 * 100 - 1 = 199.
    return (edge + cell / 2 + 1) / cell * cell - 1;
}

}  // namespace

std::vector<Fundal::CRefPtr<CVideoMonitorBase>> CFloatingWindowArrange::Cells() const
{
    std::vector<Fundal::CRefPtr<CVideoMonitorBase>> cells;
    const auto monitors = CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_frame.GetWallID()));
    for (const auto& id : monitors) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        if (auto cell = CVideoMonitorMgr::Instance()->GetVideoMonitor(id))
            cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<Fundal::CRefPtr<CVideoMonitorBase>>
CFloatingWindowArrange::RoamWindowsOf(const DevCategoryAndID& device) const
{
    std::vector<Fundal::CRefPtr<CVideoMonitorBase>> windows;
    auto* data = CVideoMonitorDataMgr::Instance();
    for (const auto& id : data->GetMonitorsOfWall(static_cast<int>(m_frame.GetWallID()))) {
        const auto state = id.type == VideoMonitorType::Roam ? data->GetMonitorState(id) : std::nullopt;
        if (!state || state->device != device)
            continue;
        if (auto window = CVideoMonitorMgr::Instance()->GetVideoMonitor(id))
            windows.push_back(std::move(window));
    }
    return windows;
}

QRect CFloatingWindowArrange::SnapRect(const CVideoMonitorBase& widget) const
{
    const auto cells = Cells();
    const QRect current = widget.geometry();
    if (cells.empty())
        return current;
    // All cells have one size.
    const QSize cell = cells.front()->geometry().size();
    // Both sizes are divisors below, so cells without an area end the snap here.
    if (cell.width() <= 0 || cell.height() <= 0)
        return current;

    // A base-map window always lies on whole cells.
    const int tolerance =
        widget.GetType() == VideoMonitorType::BaseMap ? std::max(cell.width(), cell.height()) / 2 + 1 : SnapTolerance;
    const QRect saved = widget.GetSavedGeometry();
    // A resize leaves one edge of an axis in place, whereas a move shifts both, so an axis whose
    // two edges both differ from the saved geometry tells a move. The saved geometry therefore has
    // to be the one from the start of the drag.
    const bool moved = (current.left() != saved.left() && current.right() != saved.right()) ||
                       (current.top() != saved.top() && current.bottom() != saved.bottom());

    QRect rect = current;
    SnappedEdges snapped;
    const auto snap = [tolerance](int edge, int line, bool& mark, auto set) {
        // For a base map with cells of 100 x 80 the tolerance is 51, more than the 50 that the
        // nearest line can be away inside the wall, so its edges always snap. Other kinds leave an
        // edge alone from 11 pixels on.
        if (std::abs(edge - line) <= tolerance) {
            set(line);
            mark = true;
        }
    };
    const int top = NearestStart(rect.top(), cell.height());
    const int left = NearestStart(rect.left(), cell.width());
    const int right = NearestEnd(rect.right(), cell.width());
    const int bottom = NearestEnd(rect.bottom(), cell.height());
    snap(rect.top(), top, snapped.top, [&rect](int v) { rect.setTop(v); });
    snap(rect.left(), left, snapped.left, [&rect](int v) { rect.setLeft(v); });
    snap(rect.right(), right, snapped.right, [&rect](int v) { rect.setRight(v); });
    snap(rect.bottom(), bottom, snapped.bottom, [&rect](int v) { rect.setBottom(v); });

    // A moved window keeps its size: one edge that snapped takes the other along.
    if (moved) {
        // If both edges snapped, both stay and the size may change: with cells of 100, 95 to 303
        // becomes 100 to 299. If only the left one did, 95 to 244 becomes 100 to 249, still 150
        // wide.
        if (snapped.left && !snapped.right)
            rect.setWidth(current.width());
        // Right minus left is one less than the width: 43 to 192 snaps its right edge to 199, and
        // the left follows to 199 - 149 = 50.
        if (snapped.right && !snapped.left)
            rect.setLeft(rect.right() - (current.right() - current.left()));
        if (snapped.top && !snapped.bottom)
            rect.setHeight(current.height());
        if (snapped.bottom && !snapped.top)
            rect.setTop(rect.bottom() - (current.bottom() - current.top()));
    }

    // The loop passes over cells that the window does not touch, so the marks of an earlier call
    // have to go first.
    m_frame.ClearSnapHighlights();
    for (const auto& each : cells) {
        const QRect edges = each->geometry();
        if (!edges.intersects(rect))
            continue;
        // Testing the snapped flag as well keeps an edge from being marked when it meets a grid
        // line only because it followed the opposite edge.
        std::uint32_t mask = 0;
        if (snapped.left && rect.left() == edges.left())
            mask |= CellEdge::Left;
        if (snapped.top && rect.top() == edges.top())
            mask |= CellEdge::Top;
        if (snapped.right && rect.right() == edges.right())
            mask |= CellEdge::Right;
        if (snapped.bottom && rect.bottom() == edges.bottom())
            mask |= CellEdge::Bottom;
        each->SetBorderMask(mask);
    }
    return rect;
}

void CFloatingWindowArrange::ToggleRoamFill(const VideoMonitorID& id)
{
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    auto* roam = dynamic_cast<CVideoMonitorRoam*>(monitor.get());
    if (!roam || roam->IsLocked())
        return;

    // What a refused move goes back to.
    roam->SaveGeometry();
    const bool wasSnapped = roam->IsSnapped();
    bool applied = true;
    if (wasSnapped) {
        applied = roam->RestorePreSnapGeometry();
    } else {
        roam->SavePreSnapGeometry();
        QRect filled = roam->geometry();
        for (const auto& cell : Cells()) {
            // Tested against the window's own geometry, not the growing union, so that the fill
            // does not spread: with cells of 100, 120 to 249 touches two columns and becomes 100
            // to 299.
            if (cell->geometry().intersects(roam->geometry()))
                filled = filled.united(cell->geometry());
        }
        // A window that already fills its cells sends nothing, yet it is still marked as snapped
        // at the end, so the next toggle takes the restoring branch.
        if (filled != roam->geometry()) {
            roam->setGeometry(filled);
            applied = roam->ApplyGeometry();
            if (applied)
                MoveMonitorToTop(id);
        }
    }
    if (!applied) {
        roam->RestoreGeometry();
        ShowMessage(CanvasMessage::WithLastError(Tr("Failed to move the roaming window.")));
        return;
    }
    roam->SetSnapped(!wasSnapped);
}

void CFloatingWindowArrange::MoveMonitorToTop(const VideoMonitorID& id)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    // The resource is null also when nothing was found, so the one test of it below guards the
    // uses of found as well.
    const auto resource = found ? CResourceMgr::Instance()->GetResource(found->state.device) : nullptr;
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    if (!resource)
        return;
    const auto& state = found->state;
    auto& wall = found->device->GetWallWindowData(state.devWallNo);
    const auto window = state.roam.windowNo;

    bool moved = false;
    if (resource->IsVideoWallCmdSupported()) {
        moved = IsScreenControllerDevCategory(state.device.category) ? wall.SendWindowToTop(window)
                                                                     : wall.MoveWindowToTopEx(window);
    } else {
        if (wall.GetTopWindowNo() == window)
            return;
        moved = wall.MoveWindowToTop(window);
        // The stack on the canvas follows the device's, whatever the command answered.
        if (monitor && wall.GetTopWindowNo() == window)
            monitor->raise();
        if (!moved)
            ShowMessage(CanvasMessage::WithLastError(Tr("Move window to top failed.")));
        return;
    }
    if (!moved) {
        ShowMessage(CanvasMessage::WithLastError(Tr("Move window to top failed.")));
        return;
    }
    if (monitor)
        monitor->raise();
}

void CFloatingWindowArrange::MoveMonitorToBottom(const VideoMonitorID& id)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    const auto resource = found ? CResourceMgr::Instance()->GetResource(found->state.device) : nullptr;
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    if (!resource || !monitor)
        return;
    const auto& state = found->state;
    auto& wall = found->device->GetWallWindowData(state.devWallNo);
    const auto window = state.roam.windowNo;
    auto* data = CVideoMonitorDataMgr::Instance();
    const auto windowNoOf = [data](const CVideoMonitorBase& each) {
        const auto other = data->GetMonitorState(each.GetVideoMonitorID());
        return other ? std::optional(other->roam.windowNo) : std::nullopt;
    };

    if (resource->IsVideoWallCmdSupported()) {
        // Read before the command, because afterwards the bottom window would be this one and the
        // neighbour to stack under could no longer be told.
        const auto bottom = wall.GetBottomWindowNoEx();
        if (!bottom || *bottom == window)
            return;
        Fundal::CRefPtr<CVideoMonitorBase> under;
        for (const auto& each : RoamWindowsOf(state.device)) {
            // A window without a state gives an empty optional, which equals no number. If no
            // widget shows the bottom window, the method ends without sending a command.
            if (windowNoOf(*each) == *bottom) {
                under = each;
                break;
            }
        }
        if (!under)
            return;
        const bool moved = IsScreenControllerDevCategory(state.device.category) ? wall.SendWindowToBottom(window)
                                                                                : wall.MoveWindowToBottomEx(window);
        if (moved)
            monitor->stackUnder(under.get());
        else
            ShowMessage(CanvasMessage::WithLastError(Tr("Move window to bottom failed.")));
        return;
    }

    if (wall.GetBottomWindowNo() == window)
        return;
    // The lowest of the device's other windows, the first of equals.
    Fundal::CRefPtr<CVideoMonitorBase> lowest;
    std::uint32_t lowestLayer = 0;
    for (const auto& each : RoamWindowsOf(state.device)) {
        const auto number = windowNoOf(*each);
        // This window is left out, since it cannot be stacked under itself, and so is one without
        // a configuration. With layers 5, 3 and 3 the strict comparison keeps the first 3.
        const auto record = number && *number != window ? wall.GetWallWindowCfg(*number) : std::nullopt;
        if (record && (!lowest || record->layer < lowestLayer)) {
            lowest = each;
            lowestLayer = record->layer;
        }
    }
    const bool moved = wall.MoveWindowToBottom(window);
    // The device is asked anew, so the widget follows the window's real place even if the command
    // reported a failure.
    if (lowest && wall.GetBottomWindowNo() == window)
        monitor->stackUnder(lowest.get());
    if (!moved)
        ShowMessage(CanvasMessage::WithLastError(Tr("Move window to bottom failed.")));
}

void CFloatingWindowArrange::ShowMessage(const QString& text) const
{
    CanvasMessage::Show(&m_frame, text);
}

}  // namespace Vorlane
