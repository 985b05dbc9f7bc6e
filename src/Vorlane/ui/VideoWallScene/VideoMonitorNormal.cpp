/*
 * Chooses the menu of a grid cell from its operate mode and the type of its output, and takes its
 * division from the monitor's state.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorNormal.h"

namespace Vorlane {

CVideoMonitorNormal::CVideoMonitorNormal(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : CVideoMonitorBase(id, param)
{
    connect(this, &CVideoMonitorBase::SignalVMDevTypeChanged, this, &CVideoMonitorNormal::OnSignalVMDevTypeChanged);
}

void CVideoMonitorNormal::SetOperateMode(bool bOperate)
{
    // The new mode is passed on as an argument, because the base class is told of it only
    // afterwards.
    UpdateMenuActions(bOperate);
    CVideoMonitorBase::SetOperateMode(bOperate);
}

void CVideoMonitorNormal::OnSignalVMDevTypeChanged(VMAreaDevType::Type)
{
    // The argument is not needed: UpdateMenuActions() asks GetAreaDevType() for the type itself.
    UpdateMenuActions(IsOperateMode());
}

void CVideoMonitorNormal::UpdateMenuActions(bool bOperate)
{
    using Menu = CVideoMonitorMenuMgr;
    // Only outputs that decode in their own windows are operated here; the others show video in roam windows over
    // them.
    const bool decodesItself =
        GetAreaDevType() == VMAreaDevType::DecoderOutput || GetAreaDevType() == VMAreaDevType::BigScreenOutput;
    // The other outputs get an empty list, so no action is offered for them even in operate mode.
    OfferOutputMenu(bOperate, decodesItself ? QList<Menu::MenuActionType>{Menu::StartDecode, Menu::StartCycling,
                                                                          Menu::Refresh, Menu::OpenSound,
                                                                          Menu::FullWindow, Menu::DecodeCameraState,
                                                                          Menu::UploadLogo, Menu::ShowLogo,
                                                                          Menu::SetAlarmWindow, Menu::GotoPlayback}
                                            : QList<Menu::MenuActionType>{});
}

int CVideoMonitorNormal::GetDivideModeForLayout() const
{
    // Without a state the cell is laid out undivided.
    const auto state = GetMonitorState();
    return state ? state->normal.division : DivideModeType::One;
}

}  // namespace Vorlane

#include "moc_VideoMonitorNormal.cpp"
