#include "Vorlane/ui/VideoWallScene/VideoMonitorBaseMap.h"

namespace Vorlane {

CVideoMonitorBaseMap::CVideoMonitorBaseMap(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CFloatingMonitor(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorBaseMap::OnSignalVMDevTypeChanged);
}

void CVideoMonitorBaseMap::SetOperateMode(bool bOperate)
{
    UpdateMenuActions(bOperate);
    setVisible(!bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorBaseMap::SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect(rect));
}

bool CVideoMonitorBaseMap::ApplyGeometry()
{
    return geometry() == m_savedGeometry;
}

void CVideoMonitorBaseMap::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    if (enumVMDevType == VMAreaDevType::BaseMap)
        UpdateMenuActions(IsOperateMode());
}

QSize CVideoMonitorBaseMap::GetMinimumSize() const
{
    return {};
}

std::optional<int> CVideoMonitorBaseMap::GetOverridingZone() const
{
    if (!IsMovable())
        return MonitorHitZone::None;
    return std::nullopt;
}

void CVideoMonitorBaseMap::UpdateMenuActions(bool bOperate)
{
    (void)bOperate;
    GetMenuMgr()->ShowActions({});
}

}  // namespace Vorlane

#include "moc_VideoMonitorBaseMap.cpp"
