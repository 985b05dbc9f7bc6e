#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/WallWindowData.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCursor>
#include <QPixmap>

#include <cmath>

namespace Vorlane {
namespace {

using Menu = CVideoMonitorMenuMgr;

/// The menu of a roam window, by the category of its device.
QList<Menu::MenuActionType> RoamMenu(const DevCategoryAndID& device)
{
    QList<Menu::MenuActionType> actions{Menu::StartDecode,  Menu::Refresh,  Menu::DecodeCameraState,
                                        Menu::UploadLogo,   Menu::ShowLogo, Menu::MoveToTop,
                                        Menu::MoveToBottom, Menu::Lock,     Menu::SetAlarmWindow};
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

}  // namespace

CVideoMonitorRoam::CVideoMonitorRoam(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CFloatingMonitor(id, param)
{
    qRegisterMetaType<VMAreaDevType::Type>("VMAreaDevType::Type");
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorRoam::OnSignalVMDevTypeChanged);
}

void CVideoMonitorRoam::SetOperateMode(bool bOperate)
{
    const auto state = GetMonitorState();
    setVisible(bOperate && state && state->shown);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorRoam::SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect16(rect));
}

bool CVideoMonitorRoam::ApplyGeometry()
{
    if (IsUnmoved())
        return true;
    const auto state = GetMonitorState();
    if (!state)
        return false;
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device);
    const auto resource = CResourceMgr::Instance()->GetResource(state->device);
    if (!device || !resource)
        return false;
    const auto alignment = state->device.category == DeviceCategory::Matrix ? CWallCoordConverter::Alignment::Stepped
                                                                            : CWallCoordConverter::Alignment::Exact;
    CWallWindowData& windows = device->GetWallWindowData(state->devWallNo);
    if (resource->IsVideoWallCmdSupported())
        return windows.MoveWindowEx(state->roam.windowNo,
                                    m_converter.WidgetRectToDevRectAligned(geometry(), alignment));
    return windows.MoveWindow(state->roam.windowNo, m_converter.WidgetRectToDevRect16(geometry(), alignment));
}

QPoint CVideoMonitorRoam::AdjustMoveOffset(QPoint offset)
{
    return m_bLocked ? QPoint(0, 0) : CFloatingMonitor::AdjustMoveOffset(offset);
}

QPoint CVideoMonitorRoam::AdjustResizeOffset(QPoint offset, int zone)
{
    return m_bLocked ? QPoint(0, 0) : CFloatingMonitor::AdjustResizeOffset(offset, zone);
}

void CVideoMonitorRoam::SetLock(bool bLock)
{
    if (bLock == m_bLocked)
        return;
    m_bLocked = bLock;
    CVideoMonitorBase::SetLock(bLock);

    // The lock lasts in the scene's row of the window, which its opening wrote.
    const auto state = GetMonitorState();
    if (!state)
        return;
    auto row =
        SelectRoamWndLockMonitor(state->device, CVideoWallState::Instance()->GetCurSceneNo(), state->roam.windowNo);
    if (row && row->locked != bLock) {
        row->locked = bLock;
        UpdateRoamWndLockMonitor(*row);
    }
}

QPoint CVideoMonitorRoam::AdjustResizeOffsetKeepRatio(QPoint offset, int zone)
{
    using namespace MonitorHitZone;
    if (m_bLocked)
        return {0, 0};
    QPoint result = offset;
    if (zone == Top || zone == Bottom)
        result.setX(0);
    if (zone == Left || zone == Right)
        result.setY(0);
    const auto wall = GetWall();
    if (zone < TopRight || zone > Right || !wall || wall->GetUnitHeight() <= 0)
        return result;

    const QRect before = geometry();
    Edges r{before.left(), before.top(), before.right(), before.bottom()};
    if (zone == TopRight || zone == TopLeft || zone == Top)
        r.top += result.y();
    if (zone == BottomLeft || zone == BottomRight || zone == Bottom)
        r.bottom += result.y();
    if (zone == BottomLeft || zone == TopLeft || zone == Left)
        r.left += result.x();
    if (zone == TopRight || zone == BottomRight || zone == Right)
        r.right += result.x();

    const Edges wallEdges{0, 0, wall->GetWallWidth() - 1, wall->GetWallHeight() - 1};
    const float ratio = static_cast<float>(wall->GetUnitWidth()) / static_cast<float>(wall->GetUnitHeight());
    const QSize minimum = GetMinimumSize();
    if (r.Width() <= minimum.width()) {
        if (MovesLeftEdge(zone))
            r.left = r.right - minimum.width();
        else
            r.right = r.left + minimum.width();
    }
    if (r.Height() <= minimum.height()) {
        if (MovesTopEdge(zone))
            r.top = r.bottom - minimum.height();
        else
            r.bottom = r.top + minimum.height();
    }

    // The follow steps truncate the quotient or product, the clip steps the whole sum or difference.
    const auto heightOf = [&] { return static_cast<int>(r.Width() / ratio); };
    const auto widthOf = [&] { return static_cast<int>(r.Height() * ratio); };
    const auto topFromBottom = [&] { r.top = static_cast<int>(r.bottom - r.Width() / ratio); };
    const auto bottomFromTop = [&] { r.bottom = static_cast<int>(r.top + r.Width() / ratio); };
    const auto rightFromLeft = [&] { r.right = static_cast<int>(r.left + r.Height() * ratio); };
    const auto leftFromRight = [&] { r.left = static_cast<int>(r.right - r.Height() * ratio); };
    const auto clipRight = [&] {
        if (r.right < wallEdges.right)
            return false;
        r.right = wallEdges.right;
        return true;
    };
    const auto clipLeft = [&] {
        if (r.left > wallEdges.left)
            return false;
        r.left = wallEdges.left;
        return true;
    };
    const auto clipTop = [&] {
        if (r.top > wallEdges.top)
            return false;
        r.top = wallEdges.top;
        return true;
    };
    const auto clipBottom = [&] {
        if (r.bottom < wallEdges.bottom)
            return false;
        r.bottom = wallEdges.bottom;
        return true;
    };

    switch (zone) {
    case TopRight:
        r.top = r.bottom - heightOf();
        if (clipRight())
            topFromBottom();
        if (clipTop())
            rightFromLeft();
        return {r.right - before.right(), r.top - before.top()};
    case BottomLeft:
    case Left:
        r.bottom = r.top + heightOf();
        if (clipLeft())
            bottomFromTop();
        if (clipBottom())
            leftFromRight();
        return {r.left - before.left(), r.bottom - before.bottom()};
    case TopLeft:
        r.top = r.bottom - heightOf();
        if (clipLeft())
            topFromBottom();
        if (clipTop())
            leftFromRight();
        return {r.left - before.left(), r.top - before.top()};
    case BottomRight:
    case Right:
        r.bottom = r.top + heightOf();
        if (clipRight())
            bottomFromTop();
        if (clipBottom())
            rightFromLeft();
        return {r.right - before.right(), r.bottom - before.bottom()};
    case Top:
        r.right = r.left + widthOf();
        if (clipTop())
            rightFromLeft();
        if (clipRight())
            topFromBottom();
        return {r.right - before.right(), r.top - before.top()};
    case Bottom:
        r.right = r.left + widthOf();
        if (clipRight())
            bottomFromTop();
        if (clipBottom())
            rightFromLeft();
        return {r.right - before.right(), r.bottom - before.bottom()};
    default:
        return result;
    }
}

void CVideoMonitorRoam::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    GetMenuMgr()->ShowActions({});
    const auto state = GetMonitorState();
    if (!state)
        return;
    if (enumVMDevType != VMAreaDevType::RoamWindow && enumVMDevType != VMAreaDevType::ScreenControllerOutput)
        return;
    GetMenuMgr()->ShowActions(RoamMenu(state->device));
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
    if (!quarter)
        return {};
    const DivideRowsCols grid = CVideoWallCenter::GetDivideRowsCols(state->roam.division);
    return {grid.columns * quarter->width(), grid.rows * quarter->height()};
}

std::optional<int> CVideoMonitorRoam::GetOverridingZone() const
{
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
    static constexpr QPoint HotSpot{11, 11};
    setCursor(QCursor(QPixmap(":/ZelvoKorr/PTZ/Images/Public/Component/PTZ/EZoom.png"), HotSpot.x(), HotSpot.y()));
}

bool CVideoMonitorRoam::IsCursorOverZoomedWindow() const
{
    return IsSubAreaZoomed(GetSubAreaUnderCursor());
}

}  // namespace Vorlane

#include "moc_VideoMonitorRoam.cpp"
