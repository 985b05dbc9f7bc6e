#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/VirtualLEDData.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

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

void CVideoMonitorVirtualLED::SetupConverter()
{
    const auto state = GetMonitorState();
    if (!state)
        return;
    if (state->device.category != DeviceCategory::ScreenController) {
        CFloatingMonitor::SetupConverter();
        return;
    }
    // A screen controller sizes its LED in its own screen units.
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device);
    const auto screen = device ? device->GetVirtualLEDData().GetScreenSize() : std::nullopt;
    if (!screen)
        return;
    if (auto converter =
            CVideoWallCenter::SetupWallConverterWithCellSize(screen->width(), screen->height(), state->wallID))
        m_converter = *converter;
}

bool CVideoMonitorVirtualLED::ApplyGeometry()
{
    if (IsUnmoved())
        return true;
    const auto state = GetMonitorState();
    return state && WriteRect(*state, geometry());
}

bool CVideoMonitorVirtualLED::RecordMovedRect()
{
    if (IsUnmoved())
        return false;
    m_recordedRect = geometry();
    return true;
}

bool CVideoMonitorVirtualLED::ApplyStoredGeometry() const
{
    return WriteRect(m_stateCopy, m_recordedRect);
}

bool CVideoMonitorVirtualLED::WriteRect(const MonitorStateStruct& state, const QRect& geometry) const
{
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    if (!device)
        return false;
    CVirtualLEDData& led = device->GetVirtualLEDData();
    Ortelink::tagNET_DVR_RECTCFG_EX rect{};
    if (state.device.category == DeviceCategory::ScreenController) {
        // Its height is the font's, whatever the window was dragged to.
        rect = m_converter.WidgetRectToDevRectAligned(geometry, CWallCoordConverter::Alignment::Exact);
        rect.height = led.GetVirtualLEDFontSize(state.virtualLED.ledNo);
    } else if (state.device.category == DeviceCategory::Decoder) {
        rect = m_converter.WidgetRectToDevRect(geometry);
    }
    return led.SetVirtualLEDRect(state.virtualLED.ledNo, rect, false);
}

void CVideoMonitorVirtualLED::OnSignalVMDevTypeChanged(VMAreaDevType::Type)
{
    if (const auto state = GetMonitorState())
        m_stateCopy = *state;
}

QSize CVideoMonitorVirtualLED::GetMinimumSize() const
{
    const auto wall = GetWall();
    return wall ? QSize(wall->GetUnitWidth() / 4, wall->GetUnitHeight() / 4 / 4) : QSize();
}

CFloatingMonitor::ZoneSet CVideoMonitorVirtualLED::GetZoneSet() const
{
    // A screen controller's LED is one line of text: only its width can change.
    return m_stateCopy.device.category == DeviceCategory::ScreenController ? ZoneSet::SidesOnly : ZoneSet::Full;
}

}  // namespace Vorlane

#include "moc_VideoMonitorVirtualLED.cpp"
