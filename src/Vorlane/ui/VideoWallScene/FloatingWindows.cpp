#include "Vorlane/ui/VideoWallScene/FloatingWindows.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

namespace Vorlane {

CFloatingWindows::CFloatingWindows(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::CreateBaseMapWindow(const MonitorStateStruct&)
{
    return nullptr;
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::CreateVirtualLEDWindow(const MonitorStateStruct&)
{
    return nullptr;
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::LoadRoamWindows(const MonitorStateStruct&, const VideoMonitorID&)
{
    return nullptr;
}

void CFloatingWindows::FilterEvent(QObject*, QEvent*) {}

bool CFloatingWindows::CheckCoveredOutputs(CVideoMonitorBase*)
{
    return false;
}

void CFloatingWindows::DetermineRoamSourceType(CVideoMonitorRoam*) {}

void CFloatingWindows::ClearSnapHighlights() {}

void CFloatingWindows::DoMoveVirtualLEDWindow() {}

void CFloatingWindows::CloseAllRoamWindows() {}

VideoMonitorID CFloatingWindows::LocateRoamVMByIndex(const DevCategoryAndID&, int, int) const
{
    return {};
}

std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
CFloatingWindows::GetBackgroundRectOfSelection(DeviceCategory, const std::string&, const std::vector<VideoMonitorID>&)
{
    return std::nullopt;
}

CFloatingWindows& CVideoMonitorFrame::FloatingWindows()
{
    if (!m_pFloatingWindows)
        m_pFloatingWindows = std::make_shared<CFloatingWindows>(*this);
    return *m_pFloatingWindows;
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateBaseMapWindow(const MonitorStateStruct& state)
{
    return FloatingWindows().CreateBaseMapWindow(state);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateVirtualLEDWindow(const MonitorStateStruct& state)
{
    return FloatingWindows().CreateVirtualLEDWindow(state);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::LoadRoamWindows(const MonitorStateStruct& state,
                                                                       VideoMonitorID existing)
{
    return FloatingWindows().LoadRoamWindows(state, existing);
}

bool CVideoMonitorFrame::eventFilter(QObject* watched, QEvent* event)
{
    FloatingWindows().FilterEvent(watched, event);
    return QFrame::eventFilter(watched, event);
}

bool CVideoMonitorFrame::CheckCoveredOutputs(CVideoMonitorBase* window)
{
    return FloatingWindows().CheckCoveredOutputs(window);
}

void CVideoMonitorFrame::DetermineRoamSourceType(CVideoMonitorRoam* window)
{
    FloatingWindows().DetermineRoamSourceType(window);
}

void CVideoMonitorFrame::ClearSnapHighlights()
{
    FloatingWindows().ClearSnapHighlights();
}

void CVideoMonitorFrame::DoMoveVirtualLEDWindow()
{
    FloatingWindows().DoMoveVirtualLEDWindow();
}

void CVideoMonitorFrame::CloseAllRoamWindows()
{
    FloatingWindows().CloseAllRoamWindows();
}

VideoMonitorID CVideoMonitorFrame::LocateRoamVMByIndex(const DevCategoryAndID& device, SelectWndMode mode, int index)
{
    return FloatingWindows().LocateRoamVMByIndex(device, mode, index);
}

std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
CVideoMonitorFrame::GetBackgroundRectOfSelection(DeviceCategory category, const std::string& deviceGUID,
                                                 const std::vector<VideoMonitorID>& cells)
{
    return FloatingWindows().GetBackgroundRectOfSelection(category, deviceGUID, cells);
}

}  // namespace Vorlane
