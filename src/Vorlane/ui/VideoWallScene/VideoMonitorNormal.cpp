#include "Vorlane/ui/VideoWallScene/VideoMonitorNormal.h"

namespace Vorlane {

CVideoMonitorNormal::CVideoMonitorNormal(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorNormal::OnSignalVMDevTypeChanged);
}

void CVideoMonitorNormal::SetOperateMode(bool bOperate)
{
    UpdateMenuActions(bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorNormal::OnSignalVMDevTypeChanged(VMAreaDevType::Type enumVMDevType)
{
    (void)enumVMDevType;
    UpdateMenuActions(IsOperateMode());
}

void CVideoMonitorNormal::UpdateMenuActions(bool bOperate)
{
    (void)bOperate;
    GetMenuMgr()->ShowActions({});
}

int CVideoMonitorNormal::GetDivideModeForLayout() const
{
    const auto state = GetMonitorState();
    return state ? state->normal.division : DivideModeType::One;
}

}  // namespace Vorlane

#include "moc_VideoMonitorNormal.cpp"
