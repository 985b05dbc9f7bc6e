#include "Vorlane/ui/VideoWallScene/OutputBinder.h"

#include "Vorlane/model/MonitorStateStruct.h"

namespace Vorlane {

COutputBinder::COutputBinder(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void COutputBinder::DropDecoderOutputs(const QString&) {}

void COutputBinder::BindOutputToMonitor(DeviceCategory, const std::string&, const VideoMonitorID&) {}

void COutputBinder::SyncScreenControllerOutputs(const DevCategoryAndID&) {}

std::vector<COutputBinder::DroppedOutput> COutputBinder::ParsePayload(const QString&) const
{
    return {};
}

}  // namespace Vorlane
