#include "Vorlane/ui/VideoWallMainFrame.h"

namespace Vorlane {

void CVideoWallMainFrame::OnDeviceLogin(DevCategoryAndID) {}

void CVideoWallMainFrame::OnDeviceAdded(DevCategoryAndID) {}

void CVideoWallMainFrame::OnDeviceRemoved(DevCategoryAndID) {}

void CVideoWallMainFrame::OnUpdateAbstractRuzoDeviceState(DevCategoryAndID,
                                                          zelvokorr::IAbstractRuzoDeviceObserver::State)
{
}

void CVideoWallMainFrame::OnScreenControllerAlarm(zelvokorr::ID, zelvokorr::Alarm::AlarmType, int) {}

void CVideoWallMainFrame::OnScreenControllerResolutionChanged(DevCategoryAndID) {}

void CVideoWallMainFrame::OnSignalScreenControllerWallMod(DevCategoryAndID) {}

void CVideoWallMainFrame::OnUpdateScreenControllerSwitch() {}

void CVideoWallMainFrame::ReplayDeviceLogins() {}

void CVideoWallMainFrame::ReloadEncoderDevices() {}

}  // namespace Vorlane
