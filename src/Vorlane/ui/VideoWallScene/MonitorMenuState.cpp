#include "Vorlane/ui/VideoWallScene/MonitorMenuState.h"

#include <QPoint>

namespace Vorlane {

void CMonitorMenuState::UpdateMonitorMenu(const VideoMonitorID&, int) {}

void CMonitorMenuState::UpdateMonitorToolBar(const VideoMonitorID&, int) {}

void CMonitorMenuState::PopupCurrentMenu(const QPoint&) {}

}  // namespace Vorlane
