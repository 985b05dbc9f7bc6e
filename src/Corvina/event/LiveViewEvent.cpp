#include "Corvina/event/LiveViewEvent.h"

namespace Corvina {

CLiveViewEvent::CLiveViewEvent() = default;

CLiveViewEvent::CLiveViewEvent(const Livora::PreviewStateParam& report)
    : CReportEvent(report)
{
}

CLiveViewEvent::CLiveViewEvent(Livora::PreviewState state, zelvokorr::ID cameraID, const std::string& text,
                               Fundal::Error::ErrorCode error)
    : CReportEvent({state, cameraID, text, error})
{
}

}  // namespace Corvina
