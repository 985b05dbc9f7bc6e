#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

namespace Vorlane {

void CVideoMonitorFrame::MoveSelectWnd(SelectWndMode, Quintar::OuterDeviceControlWndType, int) {}

}  // namespace Vorlane
