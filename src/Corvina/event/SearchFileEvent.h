#pragma once

#include "Corvina/event/ReportEvent.h"
#include "Rewindo/Search.h"

namespace Corvina {

class CSearchFileEvent : public CReportEvent<CSearchFileEvent, Rewindo::SearchNotification> {
public:
    enum class Code { None, Start, Interrupted, Failed, Succeeded, PexilPlayFailed, PexilPlayStarted, PexilPlayEnded };

    CSearchFileEvent();
    explicit CSearchFileEvent(const Rewindo::SearchNotification& report);

    Code GetEventCode() const { return m_code; }
    zelvokorr::CameraStruct GetCameraStruct() const { return GetReport().camera; }
    Fundal::Error::ErrorCode GetError() const { return GetReport().error; }

private:
    Code m_code = Code::None;
};

}  // namespace Corvina

Q_DECLARE_METATYPE(Corvina::CSearchFileEvent)
