/*
 * Receives drops on the canvas and clicks in its menu, and hands each to one of three helper
 * objects that do the work. Each accessor creates its helper at the first call, keeps it in a
 * member of the frame and returns the same object from then on, so the slots need no null test of
 * their own.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/MonitorMenuActions.h"
#include "Vorlane/ui/VideoWallScene/OutputBinder.h"
#include "Vorlane/ui/VideoWallScene/PictureWindowDrops.h"

#include <memory>

// The canvas's members for binding outputs, dropping pictures and the monitor menu's actions.
namespace Vorlane {

COutputBinder& CVideoMonitorFrame::OutputBinder()
{
    if (!m_pOutputBinder)
        m_pOutputBinder = std::make_shared<COutputBinder>(*this);
    return *m_pOutputBinder;
}

CPictureWindowDrops& CVideoMonitorFrame::PictureWindowDrops()
{
    if (!m_pPictureWindowDrops)
        m_pPictureWindowDrops = std::make_shared<CPictureWindowDrops>(*this);
    return *m_pPictureWindowDrops;
}

CMonitorMenuActions& CVideoMonitorFrame::MenuActions()
{
    if (!m_pMenuActions)
        m_pMenuActions = std::make_shared<CMonitorMenuActions>(*this);
    return *m_pMenuActions;
}

void CVideoMonitorFrame::OnSignalDecoderOutputMonitorDrop(const QString& strDecoderOutput)
{
    OutputBinder().DropDecoderOutputs(strDecoderOutput);
}

void CVideoMonitorFrame::SyncScreenControllerOutputs(const DevCategoryAndID& device)
{
    OutputBinder().SyncScreenControllerOutputs(device);
}

void CVideoMonitorFrame::OnSignalBackGroundMonitorDrop(const QString& strBackGroundData)
{
    PictureWindowDrops().DropBackground(strBackGroundData);
}

void CVideoMonitorFrame::OnSignalBaseMapMonitorDrop(const QString& strBaseMapID)
{
    PictureWindowDrops().DropBaseMap(strBaseMapID);
}

void CVideoMonitorFrame::OnSignalVirtualLEDMonitorDrop(const QString& strVirtualLEDID)
{
    PictureWindowDrops().DropVirtualLED(strVirtualLEDID);
}

void CVideoMonitorFrame::OnSignalActionTriggered(CVideoMonitorMenuMgr::MenuActionType enumType, int nParam)
{
    // nParam takes the forms that CVideoMonitorMenuMgr emits: 1 or 0 for a toggle such as
    // OpenZoom, 1 to 5 for DecodeDelay, and -1 for an action without a parameter, such as Refresh.
    MenuActions().Trigger(enumType, nParam);
}

}  // namespace Vorlane
