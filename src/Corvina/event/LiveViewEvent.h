#pragma once

#include "Corvina/event/ReportEvent.h"
#include "Livora/PreviewObserver.h"

namespace Corvina {

class CLiveViewEvent : public CReportEvent<CLiveViewEvent, Livora::PreviewStateParam> {
public:
    CLiveViewEvent();
    explicit CLiveViewEvent(const Livora::PreviewStateParam& report);
    CLiveViewEvent(Livora::PreviewState state, zelvokorr::ID cameraID, const std::string& text,
                   Fundal::Error::ErrorCode error);

    Livora::PreviewState GetState() const { return GetReport().state; }
    zelvokorr::ID GetCameraID() const { return GetReport().cameraID; }
    std::string GetText() const { return GetReport().text; }
    Fundal::Error::ErrorCode GetError() const { return GetReport().error; }
};

}  // namespace Corvina

Q_DECLARE_METATYPE(Corvina::CLiveViewEvent)
