#include "Vorlane/ui/VideoWallScene/MonitorMenuActions.h"

namespace Vorlane {

CMonitorMenuActions::CMonitorMenuActions(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void CMonitorMenuActions::Trigger(int, int) {}

}  // namespace Vorlane
