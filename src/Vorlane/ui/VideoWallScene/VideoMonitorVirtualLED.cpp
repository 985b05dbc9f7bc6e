#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"

namespace Vorlane {

CVideoMonitorVirtualLED::CVideoMonitorVirtualLED(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CFloatingMonitor(id, param)
{
    setAcceptDrops(false);
    qRegisterMetaType<VMAreaDevType::Type>("VMAreaDevType::Type");
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorVirtualLED::OnSignalVMDevTypeChanged);
}

void CVideoMonitorVirtualLED::SetOperateMode(bool bOperate)
{
    setVisible(!bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorVirtualLED::SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    SetupConverter();
    setGeometry(m_converter.DevRectToWidgetRect(rect));
}

bool CVideoMonitorVirtualLED::ApplyGeometry()
{
    return geometry() == m_savedGeometry || WriteRect(m_stateCopy, geometry());
}

bool CVideoMonitorVirtualLED::RecordMovedRect()
{
    if (geometry() == m_savedGeometry)
        return false;
    m_recordedRect = geometry();
    return true;
}

bool CVideoMonitorVirtualLED::ApplyStoredGeometry() const
{
    return WriteRect(m_stateCopy, m_recordedRect);
}

void CVideoMonitorVirtualLED::OnSignalVMDevTypeChanged(VMAreaDevType::Type)
{
    if (const auto state = GetMonitorState())
        m_stateCopy = *state;
}

QSize CVideoMonitorVirtualLED::GetMinimumSize() const
{
    return {};
}

CFloatingMonitor::ZoneSet CVideoMonitorVirtualLED::GetZoneSet() const
{
    return m_stateCopy.device.category == DeviceCategory::ScreenController ? ZoneSet::SidesOnly : ZoneSet::Full;
}

bool CVideoMonitorVirtualLED::WriteRect(const MonitorStateStruct& state, const QRect& geometry) const
{
    (void)state;
    (void)geometry;
    return false;
}

}  // namespace Vorlane

#include "moc_VideoMonitorVirtualLED.cpp"
