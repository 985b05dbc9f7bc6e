/*
 * Keeps the menu of a joined screen in step with its mode and area type: both the mode switch and
 * the type signal lead to UpdateMenuActions(), which hands one fixed list of actions to
 * OfferOutputMenu().
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorConnect.h"

namespace Vorlane {

CVideoMonitorConnect::CVideoMonitorConnect(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorConnect::OnSignalVMDevTypeChanged);
}

void CVideoMonitorConnect::SetOperateMode(bool bOperate)
{
    // Takes the new mode as an argument, since the base class learns it only in the next step.
    UpdateMenuActions(bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorConnect::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    if (enumVMDevType == VMAreaDevType::JoinedScreen)
        UpdateMenuActions(IsOperateMode());
}

void CVideoMonitorConnect::UpdateMenuActions(bool bOperate)
{
    using Menu = CVideoMonitorMenuMgr;
    OfferOutputMenu(bOperate,
                    {Menu::StartDecode, Menu::StartCycling, Menu::Refresh, Menu::OpenSound, Menu::DecodeCameraState,
                     Menu::UploadLogo, Menu::ShowLogo, Menu::SetAlarmWindow, Menu::GotoPlayback});
}

}  // namespace Vorlane

#include "moc_VideoMonitorConnect.cpp"
