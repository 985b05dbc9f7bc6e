/*
 * Takes alarm marks off windows before they are removed and remembers them, so that PutBack can
 * restore them if the removal fails. Take has to run first, on the same object. The mark in force
 * and the scene's own hidden mark are handled separately.
 */
#include "Vorlane/model/AlarmWndRelease.h"

#include "Fundal/Error.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"

namespace Vorlane {

bool CAlarmWndRelease::Take(const Goes& goes)
{
    auto* alarms = CAlarmWndMgr::Instance();
    // Both are read before anything changes, since clearing a global mark makes the scene's own
    // the current one.
    const std::optional<MonitorWindow> current = alarms->GetCurSceneAlarmWnd();
    const std::optional<MonitorWindow> own = alarms->GetSceneOwnAlarmWnd();
    // The database says no more than that.
    if (own && own != current && goes(own->monitor) &&
        !alarms->TakeSceneAlarmWnd(CVideoWallState::Instance()->GetCurSceneNo(), m_hidden))
        return Fundal::Error::Fail(Fundal::Error::None);
    if (!current || !goes(current->monitor))
        return true;
    // By now a hidden mark on a departing window is gone, so clearing the global one cannot
    // uncover it.
    if (!alarms->SetAlarmWnd(current->monitor, current->index, false)) {
        // m_taken is still empty, so this restores only the hidden mark.
        PutBack();
        return Fundal::Error::Fail(Fundal::Error::None);
    }
    m_taken = current;
    return true;
}

void CAlarmWndRelease::PutBack() const
{
    KeepingLastError([this] {
        auto* alarms = CAlarmWndMgr::Instance();
        if (m_taken && CVideoMonitorDataMgr::Instance()->GetMonitorData(m_taken->monitor))
            alarms->SetAlarmWnd(m_taken->monitor, m_taken->index, true);
        // Only after the mark that hides it, which would otherwise take its place.
        if (m_hidden)
            alarms->PutBackSceneAlarmWnd(*m_hidden, true);
    });
}

}  // namespace Vorlane
