#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Vorlane/ui/SceneDeviceLoop.h"

namespace Vorlane {

void CVideoWallMainFrame::OnSwitchScence(std::uint32_t) {}

void CVideoWallMainFrame::OnModifyScence(std::uint32_t) {}

void CVideoWallMainFrame::OnInitScence(std::uint32_t) {}

SceneLoopResult CVideoWallMainFrame::DoSwitchScence(const std::vector<DevCategoryAndID>&, int)
{
    return {};
}

}  // namespace Vorlane
