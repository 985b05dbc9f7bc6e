#include "Vorlane/ui/VideoWallScene/FloatingWindowArrange.h"

#include <QRect>

namespace Vorlane {

QRect CFloatingWindowArrange::SnapRect(const CVideoMonitorBase&) const
{
    return {};
}

void CFloatingWindowArrange::ToggleRoamFill(const VideoMonitorID&) {}

void CFloatingWindowArrange::MoveMonitorToTop(const VideoMonitorID&) {}

void CFloatingWindowArrange::MoveMonitorToBottom(const VideoMonitorID&) {}

}  // namespace Vorlane
