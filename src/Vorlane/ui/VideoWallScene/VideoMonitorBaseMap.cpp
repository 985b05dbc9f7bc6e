/*
 * Presents a picture window on the wall that is arranged in configuration mode and hidden in
 * operate mode. ApplyGeometry() turns the widget's rectangle into device coordinates and writes it
 * through one of two base-map interfaces, chosen by the device's category. Both a mode switch and
 * a change of the area's type to a base map end in UpdateMenuActions(), which rebuilds the menu
 * from the mode it is handed.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorBaseMap.h"

#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapDataEx.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"

namespace Vorlane {

CVideoMonitorBaseMap::CVideoMonitorBaseMap(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CFloatingMonitor(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorBaseMap::OnSignalVMDevTypeChanged);
}

void CVideoMonitorBaseMap::SetOperateMode(bool bOperate)
{
    // The new mode goes along as an argument, because the base class is told of it only at the
    // end.
    UpdateMenuActions(bOperate);
    // A background is arranged in configuration mode, and is the device's own picture in operate mode.
    setVisible(!bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

bool CVideoMonitorBaseMap::ApplyGeometry()
{
    // A window that was not moved counts as applied, without a write to the device.
    if (IsUnmoved())
        return true;
    const auto state = GetMonitorState();
    if (!state)
        return false;
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device);
    if (!device)
        return false;
    const bool matrix = state->device.category == DeviceCategory::Matrix;
    // The device rectangle is stepped for a matrix and exact for other devices, so the category
    // must be known before the conversion.
    const auto rect = m_converter.WidgetRectToDevRectAligned(
        geometry(), matrix ? CWallCoordConverter::Alignment::Stepped : CWallCoordConverter::Alignment::Exact);
    if (matrix)
        return device->GetBaseMapData().ModifyBaseMapWnd(state->baseMap.windowNo, rect);
    return device->GetBaseMapDataEx().SetBaseMapWndCfg(state->baseMap.windowNo, rect, false);
}

void CVideoMonitorBaseMap::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    // A change to another type leaves the menu as it is.
    if (enumVMDevType == VMAreaDevType::BaseMap)
        UpdateMenuActions(IsOperateMode());
}

QSize CVideoMonitorBaseMap::GetMinimumSize() const
{
    const auto wall = GetWall();
    // Without a wall the result is a default QSize, which is invalid (-1 by -1) rather than zero.
    return wall ? QSize(wall->GetUnitWidth(), wall->GetUnitHeight()) : QSize();
}

std::optional<int> CVideoMonitorBaseMap::GetOverridingZone() const
{
    // A window that may not be moved reports no zone under the mouse; an empty optional overrides
    // nothing.
    if (!IsMovable())
        return MonitorHitZone::None;
    return std::nullopt;
}

void CVideoMonitorBaseMap::UpdateMenuActions(bool bOperate)
{
    // Cleared first, so that the early return below leaves no action from an earlier state.
    GetMenuMgr()->ShowActions({});
    const auto state = GetMonitorState();
    if (!state || bOperate || GetAreaDevType() == VMAreaDevType::None)
        return;
    // Only a matrix lets the operator steer what its background shows.
    if (state->device.category == DeviceCategory::Matrix)
        GetMenuMgr()->ShowActions({CVideoMonitorMenuMgr::BackGroundControl});
    if (CVideoMonitorToolBar* toolBar = GetExistingToolBar())
        toolBar->SetMode(CVideoMonitorToolBar::BaseMapMode);
}

}  // namespace Vorlane

#include "moc_VideoMonitorBaseMap.cpp"
