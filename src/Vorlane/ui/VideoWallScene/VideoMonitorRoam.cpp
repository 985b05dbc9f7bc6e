/*
 * Runs a roam window: its menu, its lock, and the way between its place on the page and its place
 * on the device. A drag passes through the Adjust functions, which limit the offset or make it
 * zero while the window is locked. ApplyGeometry() then turns the widget's geometry into device
 * units with PlaceOfGeometry() and sends them with MoveOnDevice(). A snap is undone from the place
 * that SavePreSnapGeometry() kept. The helpers at the top choose the menu and work out the resize
 * that keeps the ratio of a wall unit.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/WallWindowData.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCursor>
#include <QPixmap>

#include <cmath>
#include <optional>

namespace Vorlane {
namespace {

using Menu = CVideoMonitorMenuMgr;

/// The menu of a roam window, by the category of its device.
QList<Menu::MenuActionType> RoamMenu(const DevCategoryAndID& device)
{
    // Decoders and matrices add to this list, encoders and screen controllers replace it, and any
    // other category gets it as it stands.
    QList<Menu::MenuActionType> actions{Menu::StartDecode,  Menu::Refresh,  Menu::DecodeCameraState,
                                        Menu::UploadLogo,   Menu::ShowLogo, Menu::MoveToTop,
                                        Menu::MoveToBottom, Menu::Lock,     Menu::SetAlarmWindow};
    // The resource may be null. The actions that depend on an ability are then left out, and the
    // rest of the menu is still offered.
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    switch (device.category) {
    case DeviceCategory::Decoder:
        actions << Menu::StartCycling << Menu::GotoPlayback;
        if (resource && resource->GetPictureViewAbility() != 0)
            actions << Menu::StartPictureView;
        break;
    case DeviceCategory::Encoder:
        actions = {Menu::StartDecode, Menu::Refresh,      Menu::DecodeCameraState,
                   Menu::MoveToTop,   Menu::MoveToBottom, Menu::Lock};
        break;
    case DeviceCategory::Matrix:
        actions << Menu::OpenZoom << Menu::DecodeDelay;
        if (resource && resource->IsLoopDecodeSupported())
            actions << Menu::StartCycling;
        if (resource && resource->IsWallPlaybackSupported())
            actions << Menu::GotoPlayback;
        if (resource && resource->IsTessinSupported())
            actions << Menu::EnableTessin;
        break;
    case DeviceCategory::ScreenController:
        actions = {Menu::StartDecode, Menu::Refresh,        Menu::MoveToTop,   Menu::MoveToBottom,
                   Menu::Lock,        Menu::SetAlarmWindow, Menu::GotoPlayback};
        break;
    default:
        break;
    }
    return actions;
}

/// The edges of a rectangle as the keep-ratio resize moves them; right and bottom are inclusive, as in QRect.
struct Edges {
    int left;
    int top;
    int right;
    int bottom;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

/// The edges after the dragged ones have moved by the offset.
Edges DraggedEdges(QRect before, QPoint offset, int zone)
{
    using namespace MonitorHitZone;
    // A corner moves two edges and a side moves one. Dragging TopLeft by (5, 3) adds 5 to left and
    // 3 to top, while right and bottom stand still.
    Edges r{before.left(), before.top(), before.right(), before.bottom()};
    if (zone == TopRight || zone == TopLeft || zone == Top)
        r.top += offset.y();
    if (zone == BottomLeft || zone == BottomRight || zone == Bottom)
        r.bottom += offset.y();
    if (zone == BottomLeft || zone == TopLeft || zone == Left)
        r.left += offset.x();
    if (zone == TopRight || zone == BottomRight || zone == Right)
        r.right += offset.x();
    return r;
}

/// Moves the dragged edges back where the rectangle would become smaller than the minimum.
void KeepMinimumSize(Edges& r, QSize minimum, int zone)
{
    // The edge opposite the dragged one stays in place. As the edges are inclusive, the corrected
    // side is one pixel longer than the minimum: with a minimum of 100 and right at 299, left
    // becomes 199 and the width 101.
    if (r.Width() <= minimum.width()) {
        if (MonitorHitZone::MovesLeftEdge(zone))
            r.left = r.right - minimum.width();
        else
            r.right = r.left + minimum.width();
    }
    if (r.Height() <= minimum.height()) {
        if (MonitorHitZone::MovesTopEdge(zone))
            r.top = r.bottom - minimum.height();
        else
            r.bottom = r.top + minimum.height();
    }
}

/// Brings the edges to the width-to-height ratio of a unit of the wall, and keeps them on the wall.
struct KeptRatio {
    Edges r;
    Edges wall;
    // Width divided by height, so dividing a width by it gives the height, and multiplying a
    // height by it gives the width.
    float ratio;

    // The follow steps truncate the quotient or product, the clip steps the whole sum or difference.
    int HeightOf() const { return static_cast<int>(static_cast<float>(r.Width()) / ratio); }
    int WidthOf() const { return static_cast<int>(static_cast<float>(r.Height()) * ratio); }
    void TopFromBottom()
    {
        // Truncating the whole difference can land one pixel away from the follow step. With
        // bottom 100, width 50 and ratio 1.5, this gives 66.67, cut to 66, while 100 - HeightOf()
        // gives 100 - 33 = 67.
        r.top = static_cast<int>(static_cast<float>(r.bottom) - static_cast<float>(r.Width()) / ratio);
    }
    void BottomFromTop()
    {
        r.bottom = static_cast<int>(static_cast<float>(r.top) + static_cast<float>(r.Width()) / ratio);
    }
    void RightFromLeft()
    {
        r.right = static_cast<int>(static_cast<float>(r.left) + static_cast<float>(r.Height()) * ratio);
    }
    void LeftFromRight()
    {
        r.left = static_cast<int>(static_cast<float>(r.right) - static_cast<float>(r.Height()) * ratio);
    }

    // An edge that reaches the border of the wall is clipped too, and counts as clipped.
    bool ClipRight() { return r.right >= wall.right && Clip(r.right, wall.right); }
    bool ClipLeft() { return r.left <= wall.left && Clip(r.left, wall.left); }
    bool ClipTop() { return r.top <= wall.top && Clip(r.top, wall.top); }
    bool ClipBottom() { return r.bottom >= wall.bottom && Clip(r.bottom, wall.bottom); }

    /// The offset of the corner or edge that was dragged, or none for a zone that keeps no ratio.
    std::optional<QPoint> Follow(int zone, QRect before)
    {
        using namespace MonitorHitZone;
        // In each case the leading side sets the other one first. Then each border is tested in
        // turn, and a clipped edge makes the other dimension follow again. The second test must
        // come after the first correction, because that correction may itself have moved the edge
        // it looks at.
        switch (zone) {
        case TopRight:
            r.top = r.bottom - HeightOf();
            if (ClipRight())
                TopFromBottom();
            if (ClipTop())
                RightFromLeft();
            return QPoint(r.right - before.right(), r.top - before.top());
        // A drag of the left side alone also moves the bottom edge, so it is handled as the bottom
        // left corner.
        case BottomLeft:
        case Left:
            r.bottom = r.top + HeightOf();
            if (ClipLeft())
                BottomFromTop();
            if (ClipBottom())
                LeftFromRight();
            return QPoint(r.left - before.left(), r.bottom - before.bottom());
        case TopLeft:
            r.top = r.bottom - HeightOf();
            if (ClipLeft())
                TopFromBottom();
            if (ClipTop())
                LeftFromRight();
            return QPoint(r.left - before.left(), r.top - before.top());
        case BottomRight:
        case Right:
            // The width leads, so the vertical part of the drag is overwritten. Take ratio 2, a
            // wall of 800 by 400 and a window from (600, 200) to (699, 249), dragged by (150, 0).
            // Right becomes 849 and bottom 200 + 125 = 325. Right is then clipped to 799, bottom
            // follows to 200 + 100 = 300, and the offset returned is (100, 51).
            r.bottom = r.top + HeightOf();
            if (ClipRight())
                BottomFromTop();
            if (ClipBottom())
                RightFromLeft();
            return QPoint(r.right - before.right(), r.bottom - before.bottom());
        case Top:
            // For Top and Bottom the height leads and the width follows by moving the right edge;
            // left stays where it is.
            r.right = r.left + WidthOf();
            if (ClipTop())
                RightFromLeft();
            if (ClipRight())
                TopFromBottom();
            return QPoint(r.right - before.right(), r.top - before.top());
        case Bottom:
            r.right = r.left + WidthOf();
            if (ClipRight())
                BottomFromTop();
            if (ClipBottom())
                RightFromLeft();
            return QPoint(r.right - before.right(), r.bottom - before.bottom());
        default:
            return std::nullopt;
        }
    }

private:
    static bool Clip(int& edge, int border)
    {
        // The result is true so that the Clip functions above can set the edge within their
        // condition; the && keeps this from running while the border is not reached.
        edge = border;
        return true;
    }
};

// The opening writes the row, but a database that refused it then may take it now.
bool StoreLock(const MonitorStateStruct& state, bool bLock)
{
    // The lock is written for the scene that is current at this moment, under the device and the
    // window number.
    return StoreRoamWndLock(state.device, CVideoWallState::Instance()->GetCurSceneNo(), state.roam.windowNo, bLock);
}

}  // namespace

CVideoMonitorRoam::CVideoMonitorRoam(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CFloatingMonitor(id, param)
{
    // Each roam window repeats this. Registering a type again under the same name gives the id it
    // already has.
    qRegisterMetaType<VMAreaDevType::Type>("VMAreaDevType::Type");
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorRoam::OnSignalVMDevTypeChanged);
}

void CVideoMonitorRoam::SetOperateMode(bool bOperate)
{
    const auto state = GetMonitorState();
    // Outside operate mode the window is hidden, and so is one without a state or one whose state
    // says it is not shown.
    setVisible(bOperate && state && state->shown);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorRoam::SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG& rect)
{
    // The converter is set up before it is used to turn the device's rectangle into pixels.
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect16(rect));
}

bool CVideoMonitorRoam::ApplyGeometry()
{
    // A window that has not moved counts as applied, and nothing is sent to the device.
    if (IsUnmoved())
        return true;
    const auto place = PlaceOfGeometry();
    return place && MoveOnDevice(*place);
}

void CVideoMonitorRoam::SavePreSnapGeometry()
{
    // The device's own record is preferred, because a place worked out from pixels may differ from
    // it by a fraction. The geometry serves only when there is no record.
    const auto held = HeldPlace();
    m_preSnapPlace = held ? held : PlaceOfGeometry();
}

bool CVideoMonitorRoam::RestorePreSnapGeometry()
{
    if (!m_preSnapPlace)
        return false;
    // A fill that changed nothing sent nothing, and neither does its undoing.
    if (HeldPlace() != m_preSnapPlace && !MoveOnDevice(*m_preSnapPlace))
        return false;
    // The record is read again after the move, so the page shows what the device holds now. If
    // there is none, the saved place is drawn.
    HeldPlace().value_or(*m_preSnapPlace).ApplyTo(*this);
    return true;
}

std::optional<CVideoMonitorRoam::DevicePlace> CVideoMonitorRoam::HeldPlace() const
{
    const auto state = GetMonitorState();
    const auto device = state ? CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device) : nullptr;
    return device ? CFloatingWindows::FindRoamRecord(*state, *device) : std::nullopt;
}

std::optional<CVideoMonitorRoam::DevicePlace> CVideoMonitorRoam::PlaceOfGeometry() const
{
    const auto state = GetMonitorState();
    const auto resource = state ? CResourceMgr::Instance()->GetResource(state->device) : nullptr;
    if (!resource)
        return std::nullopt;
    const auto alignment = state->device.category == DeviceCategory::Matrix ? CWallCoordConverter::Alignment::Stepped
                                                                            : CWallCoordConverter::Alignment::Exact;
    DevicePlace place{.windowNo = state->roam.windowNo};
    // Only one of the two forms is filled, by what the device supports. MoveOnDevice() picks its
    // command by the form that is present.
    if (resource->IsVideoWallCmdSupported())
        place.rect = m_converter.WidgetRectToDevRectAligned(geometry(), alignment);
    else
        place.rect16 = m_converter.WidgetRectToDevRect16(geometry(), alignment);
    return place;
}

bool CVideoMonitorRoam::MoveOnDevice(const DevicePlace& place)
{
    const auto state = GetMonitorState();
    const auto device = state ? CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device) : nullptr;
    if (!device)
        return false;
    CWallWindowData& windows = device->GetWallWindowData(state->devWallNo);
    if (place.rect) {
        if (!windows.MoveWindowEx(state->roam.windowNo, HeldWhenMovedTo(*place.rect)))
            return false;
        // The decoder makes a small window larger, and the page shows it as the decoder does. Where it holds what
        // was asked, the drawing stays: units read back into pixels lose a fraction, and each move would walk it.
        if (const auto moved = windows.GetWallWindowParam(state->roam.windowNo); moved && moved->rect != *place.rect)
            SetWindowRect(moved->rect);
        return true;
    }
    return place.rect16 && windows.MoveWindow(state->roam.windowNo, *place.rect16);
}

Ortelink::tagNET_DVR_RECTCFG_EX CVideoMonitorRoam::HeldWhenMovedTo(const Ortelink::tagNET_DVR_RECTCFG_EX& rect) const
{
    // The size is settled before the position, because the shift below depends on the width and
    // height that the window will have.
    Ortelink::tagNET_DVR_RECTCFG_EX held = VideoWallForSDK::CVideoWallRoam::MovedRectEx(rect);
    const auto wall = GetWall();
    // The last cell is found by row - 1 and column - 1, so a wall without rows or columns has no
    // cell to measure by.
    if (!wall || wall->GetRow() < 1 || wall->GetColumn() < 1)
        return held;
    const auto first = m_converter.GetCellDevRect(0, 0);
    const auto last = m_converter.GetCellDevRect(wall->GetRow() - 1, wall->GetColumn() - 1);
    // Shifts a window that sticks out over the far border back by the excess: start 1900 and side
    // 200 on a wall from 0 to 1920 give 1720. The second test leaves a window longer than the wall
    // where it is, and keeps the unsigned subtraction from wrapping around.
    const auto inward = [](std::uint32_t start, std::uint32_t side, std::uint32_t wallStart, std::uint32_t wallEnd) {
        return start + side > wallEnd && wallEnd >= wallStart + side ? wallEnd - side : start;
    };
    held.x = inward(held.x, held.width, first.x, last.x + last.width);
    held.y = inward(held.y, held.height, first.y, last.y + last.height);
    return held;
}

QPoint CVideoMonitorRoam::AdjustMoveOffset(QPoint offset)
{
    // A zero offset is how a locked window refuses a drag; both resize functions answer in the
    // same way.
    return m_bLocked ? QPoint(0, 0) : CFloatingMonitor::AdjustMoveOffset(offset);
}

QPoint CVideoMonitorRoam::AdjustResizeOffset(QPoint offset, int zone)
{
    return m_bLocked ? QPoint(0, 0) : CFloatingMonitor::AdjustResizeOffset(offset, zone);
}

bool CVideoMonitorRoam::SetLock(bool bLock)
{
    // Asking for the lock state that already holds succeeds without writing to the database.
    if (bLock == m_bLocked)
        return true;
    // The lock lasts in the scene's row of the window. It is stored first: a lock that the database did not take would
    // be gone when the scene comes back.
    if (const auto state = GetMonitorState(); state && !StoreLock(*state, bLock))
        return false;
    m_bLocked = bLock;
    return CVideoMonitorBase::SetLock(bLock);
}

QPoint CVideoMonitorRoam::AdjustResizeOffsetKeepRatio(QPoint offset, int zone)
{
    using namespace MonitorHitZone;
    if (m_bLocked)
        return {0, 0};
    // A side moves along its own axis only, so the other part of the drag is dropped before any
    // edge is worked out.
    QPoint result = offset;
    if (zone == Top || zone == Bottom)
        result.setX(0);
    if (zone == Left || zone == Right)
        result.setY(0);
    const auto wall = GetWall();
    // The range test relies on the zones from TopRight to Right being numbered without a gap. The
    // unit height is the divisor of the ratio below, so it must be positive. Otherwise the offset
    // is returned without keeping a ratio.
    if (zone < TopRight || zone > Right || !wall || wall->GetUnitHeight() <= 0)
        return result;

    const QRect before = geometry();
    KeptRatio kept{.r = DraggedEdges(before, result, zone),
                   .wall = {0, 0, wall->GetWallWidth() - 1, wall->GetWallHeight() - 1},
                   .ratio = static_cast<float>(wall->GetUnitWidth()) / static_cast<float>(wall->GetUnitHeight())};
    // The minimum is applied before Follow(), which derives the other dimension from these edges.
    KeepMinimumSize(kept.r, GetMinimumSize(), zone);
    return kept.Follow(zone, before).value_or(result);
}

void CVideoMonitorRoam::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    // The menu is emptied first, so each early return below leaves nothing offered from the
    // previous type.
    GetMenuMgr()->ShowActions({});
    const auto state = GetMonitorState();
    if (!state)
        return;
    if (enumVMDevType != VMAreaDevType::RoamWindow && enumVMDevType != VMAreaDevType::ScreenControllerOutput)
        return;
    GetMenuMgr()->ShowActions(RoamMenu(state->device));
    // This comes after ShowActions(), which puts every action back in its first state; an update
    // made earlier would be lost.
    emit SignalVMMenuNeedUpdate(GetVideoMonitorID(), 0);
}

int CVideoMonitorRoam::GetDivideModeForLayout() const
{
    const auto state = GetMonitorState();
    return state ? state->roam.division : DivideModeType::One;
}

QSize CVideoMonitorRoam::GetMinimumSize() const
{
    // Every window of a divided roam window keeps at least a quarter cell.
    const auto state = GetMonitorState();
    const auto quarter = state ? CVideoWallCenter::GetMinWindowSize(state->wallID) : std::nullopt;
    // A default QSize is -1 by -1, so KeepMinimumSize() then steps in only where the dragged edges
    // have crossed.
    if (!quarter)
        return {};
    const DivideRowsCols grid = CVideoWallCenter::GetDivideRowsCols(state->roam.division);
    // With a quarter cell of 96 by 54, a window divided into 2 columns and 2 rows must keep 192 by
    // 108.
    return {grid.columns * quarter->width(), grid.rows * quarter->height()};
}

std::optional<int> CVideoMonitorRoam::GetOverridingZone() const
{
    // Zoom is asked before the lock, so a zoomed window reports its zone even while the monitor is
    // locked. Where nothing overrides, the empty result leaves the zone open.
    if (IsCursorOverZoomedWindow())
        return MonitorHitZone::Zoomed;
    if (m_bLocked || !IsMovable())
        return MonitorHitZone::None;
    return std::nullopt;
}

void CVideoMonitorRoam::UpdateCursor(const QPoint& globalPos)
{
    if (!IsCursorOverZoomedWindow()) {
        CFloatingMonitor::UpdateCursor(globalPos);
        return;
    }
    // The point of the picture that marks the cursor's position, 11 pixels from its left and top.
    static constexpr QPoint HotSpot{11, 11};
    setCursor(QCursor(QPixmap(":/ZelvoKorr/PTZ/Images/Public/Component/PTZ/EZoom.png"), HotSpot.x(), HotSpot.y()));
}

bool CVideoMonitorRoam::IsCursorOverZoomedWindow() const
{
    // Only the window under the cursor counts, so in a divided monitor the answer can change as
    // the cursor moves from one window to the next.
    return IsSubAreaZoomed(GetSubAreaUnderCursor());
}

}  // namespace Vorlane

#include "moc_VideoMonitorRoam.cpp"
