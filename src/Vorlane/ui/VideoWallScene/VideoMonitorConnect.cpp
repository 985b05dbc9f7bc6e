#include "Vorlane/ui/VideoWallScene/VideoMonitorConnect.h"

namespace Vorlane {

CVideoMonitorConnect::CVideoMonitorConnect(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorConnect::OnSignalVMDevTypeChanged);
}

void CVideoMonitorConnect::SetOperateMode(bool bOperate)
{
    UpdateMenuActions(bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorConnect::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    (void)enumVMDevType;
    UpdateMenuActions(IsOperateMode());
}

void CVideoMonitorConnect::UpdateMenuActions(bool bOperate)
{
    (void)bOperate;
    GetMenuMgr()->ShowActions({});
}

}  // namespace Vorlane

#include "moc_VideoMonitorConnect.cpp"
