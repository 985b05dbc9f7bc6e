#include "Corvina/event/SearchFileEvent.h"

namespace Corvina {
namespace {

CSearchFileEvent::Code CodeOf(Rewindo::SearchState state)
{
    using Code = CSearchFileEvent::Code;
    switch (state) {
    case Rewindo::SearchState::Started:
        return Code::Start;
    case Rewindo::SearchState::Interrupted:
        return Code::Interrupted;
    case Rewindo::SearchState::Failed:
        return Code::Failed;
    case Rewindo::SearchState::Succeeded:
        return Code::Succeeded;
    case Rewindo::SearchState::PexilPlayFailed:
        return Code::PexilPlayFailed;
    case Rewindo::SearchState::PexilPlayStarted:
        return Code::PexilPlayStarted;
    case Rewindo::SearchState::PexilPlayEnded:
        return Code::PexilPlayEnded;
    }
    return Code::None;
}

}  // namespace

CSearchFileEvent::CSearchFileEvent() = default;

CSearchFileEvent::CSearchFileEvent(const Rewindo::SearchNotification& report)
    : CReportEvent(report)
    , m_code(CodeOf(report.state))
{
}

}  // namespace Corvina
