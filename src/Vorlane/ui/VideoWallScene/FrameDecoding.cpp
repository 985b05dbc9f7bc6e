#include "Vorlane/ui/VideoWallScene/FrameDecoding.h"

namespace Vorlane {

bool CFrameDecoding::StartDecode(const VideoMonitorID&, int, int, int, const std::string&)
{
    return false;
}

bool CFrameDecoding::StopDecode(const VideoMonitorID&, int)
{
    return false;
}

void CFrameDecoding::EnableAllDecoding(bool) {}

void CFrameDecoding::RefreshCurrentWindowView() {}

void CFrameDecoding::RefreshWindowState(const VideoMonitorID&, int) {}

bool CFrameDecoding::ResumeCycle(const VideoMonitorID&, int)
{
    return false;
}

void CFrameDecoding::RefreshAfterDecode(const VideoMonitorID&, int) {}

void CFrameDecoding::ShowCycleMark(CVideoMonitorBase&, int, const DecodeChanState&) const {}

}  // namespace Vorlane
