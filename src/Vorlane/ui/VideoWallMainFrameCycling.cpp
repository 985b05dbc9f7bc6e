#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"

namespace Vorlane {

void CVideoWallMainFrame::OnCirclePlay() {}

void CVideoWallMainFrame::OnCirclePlayCfg() {}

void CVideoWallMainFrame::UpdateCycleButton() {}

void CVideoWallMainFrame::SetCycleTime() {}

void CVideoWallMainFrame::OnGroupItemCycle(const QModelIndex&) {}

void CVideoWallMainFrame::OnStreamItemDBClicked(zelvokorr::ID) {}

void CVideoWallMainFrame::OnSignalItemDBClicked(LOCALINPUT) {}

void CVideoWallMainFrame::OnGroupRowsAboutToBeRemoved(const QModelIndex&) {}

void CVideoWallMainFrame::OnAlarmVideoShow(zelvokorr::ID, zelvokorr::Alarm::AlarmType, bool, bool) {}

void CVideoWallMainFrame::OnAlarmVideoShow(zelvokorr::ID idCamera, zelvokorr::Alarm::AlarmType enumAlarmType,
                                           bool bStart)
{
    OnAlarmVideoShow(idCamera, enumAlarmType, bStart, true);
}

void CVideoWallMainFrame::OnJoystickKeyboardCtrl(Quintar::OuterDeviceControlWndType, int,
                                                 Quintar::OuterDeviceControlType, bool, int, int, bool)
{
}

}  // namespace Vorlane
