#include "Corvina/event/PlaybackEvents.h"

#include <array>

namespace Corvina {
namespace {

/// The play windows' state for each state of the library. The two agree up to 13.
constexpr std::array RemoteStates{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 26,
                                  27, 25, 15, 16, 17, 17, 18, 19, 20, 21, 22, 24, 28, 14, 31};

int RemoteStateOf(int reported)
{
    return reported >= 0 && reported < std::ssize(RemoteStates) ? RemoteStates[reported] : UnknownEventState;
}

}  // namespace

CEventDownloadEvent::CEventDownloadEvent(const Rewindo::EventDownloadNotification& report)
    : CDownloadEvent(report)
{
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Rewindo::PlaybackDownloadNotification& report)
    : CDownloadEvent(report)
{
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(int state)
    : m_state(state)
{
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Rewindo::RemotePlayNotification& report)
    : CReportEvent(report)
    , m_state(RemoteStateOf(report.state))
{
}

}  // namespace Corvina
