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
    const auto move = TakeMove();
    const auto written = move ? move->Write() : std::nullopt;
    if (written)
        ShowMoved(*move, *written);
    return written.has_value();
}

std::optional<VirtualLEDMove> CVideoMonitorVirtualLED::TakeMove() const
{
    const auto state = GetMonitorState();
    if (!state || IsUnmoved())
        return std::nullopt;
    VirtualLEDMove move{.device = state->device, .ledNo = state->virtualLED.ledNo};
    if (state->device.category == DeviceCategory::ScreenController)
        move.rect = m_converter.WidgetRectToDevRectAligned(geometry(), CWallCoordConverter::Alignment::Exact);
    else if (state->device.category == DeviceCategory::Decoder)
        move.rect = m_converter.WidgetRectToDevRect(geometry());
    return move;
}

void CVideoMonitorVirtualLED::ShowMoved(const VirtualLEDMove& move, const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    if (const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(move.device))
        device->GetVirtualLEDData().KeepVirtualLEDRect(move.ledNo, rect);
    SetWindowRect(rect);
}

void CVideoMonitorVirtualLED::ShowUnmoved(const VirtualLEDMove& move)
{
    // Where the device has it, converted as the wall is drawn now: the page may have been resized since the drag.
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(move.device);
    if (const auto rect = device ? device->GetVirtualLEDData().GetVirtualLEDRect(move.ledNo) : std::nullopt)
        SetWindowRect(*rect);
    else
        RestoreGeometry();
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
