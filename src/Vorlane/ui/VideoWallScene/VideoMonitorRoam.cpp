#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"

namespace Vorlane {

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

void CVideoMonitorRoam::SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect(rect));
}

void CVideoMonitorRoam::SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect16(rect));
}

bool CVideoMonitorRoam::ApplyGeometry()
{
    return geometry() == m_savedGeometry;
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
}

QPoint CVideoMonitorRoam::AdjustResizeOffsetKeepRatio(QPoint offset, int zone)
{
    (void)zone;
    return m_bLocked ? QPoint(0, 0) : offset;
}

void CVideoMonitorRoam::OnSignalVMDevTypeChanged(VMAreaDevType::Type)
{
    GetMenuMgr()->ShowActions({});
}

int CVideoMonitorRoam::GetDivideModeForLayout() const
{
    const auto state = GetMonitorState();
    return state ? state->roam.division : DivideModeType::One;
}

QSize CVideoMonitorRoam::GetMinimumSize() const
{
    return {};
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
    CFloatingMonitor::UpdateCursor(globalPos);
}

bool CVideoMonitorRoam::IsCursorOverZoomedWindow() const
{
    return IsSubAreaZoomed(GetSubAreaUnderCursor());
}

}  // namespace Vorlane

#include "moc_VideoMonitorRoam.cpp"
