#include "Vorlane/ui/VideoWallMainFrame.h"

namespace Vorlane {

void CVideoWallMainFrame::OnSwitchScence(std::uint32_t) {}

void CVideoWallMainFrame::OnModifyScence(std::uint32_t) {}

void CVideoWallMainFrame::OnInitScence(std::uint32_t) {}

void CVideoWallMainFrame::DoSwitchScence() {}

}  // namespace Vorlane
