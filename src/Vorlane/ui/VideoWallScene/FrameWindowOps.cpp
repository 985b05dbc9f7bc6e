#include "Vorlane/ui/VideoWallScene/FrameWindowOps.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace Vorlane {

void CFrameWindowOps::OnAreaClick(const VideoMonitorID&, int, bool) {}

void CFrameWindowOps::OnMenuNeedUpdate(const VideoMonitorID&, int) {}

bool CFrameWindowOps::OnCloseBtnClick(const VideoMonitorID&)
{
    return false;
}

void CFrameWindowOps::OnJoint() {}

void CFrameWindowOps::OpenWindowAndDecode(int, const VideoMonitorID&, int, const std::string&) {}

bool CFrameWindowOps::OpenWindowAndCycle(const std::vector<int>&, int)
{
    return false;
}

void CFrameWindowOps::OpenDrawnWindow(const QRect&) {}

void CFrameWindowOps::ZoomByRectangle(const QPoint&, const QPoint&) {}

void CFrameWindowOps::RefreshAllMonitors() {}

std::optional<VideoMonitorID> CFrameWindowOps::OpenRoamWindow(const VideoMonitorID&, const QRect&, bool, QString&)
{
    return std::nullopt;
}

bool CFrameWindowOps::OpenRoamWindowAndDecode(const VideoMonitorID&, const QRect&, int, int, const std::string&,
                                              QString&)
{
    return false;
}

void CFrameWindowOps::Adopt(CVideoMonitorBase&) {}

void CFrameWindowOps::ShowMessage(const QString&) const {}

}  // namespace Vorlane
