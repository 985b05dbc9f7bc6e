#include "Vorlane/model/AlarmWndRelease.h"

#include "Fundal/Error.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"

namespace Vorlane {

bool CAlarmWndRelease::Take(const Goes& goes)
{
    auto* alarms = CAlarmWndMgr::Instance();
    const std::optional<MonitorWindow> current = alarms->GetCurSceneAlarmWnd();
    if (!current || !goes(current->monitor))
        return true;
    // The database says no more than that.
    if (!alarms->SetAlarmWnd(current->monitor, current->index, false))
        return Fundal::Error::Fail(Fundal::Error::None);
    m_taken = current;
    return true;
}

void CAlarmWndRelease::PutBack() const
{
    if (!m_taken || !CVideoMonitorDataMgr::Instance()->GetMonitorData(m_taken->monitor))
        return;
    KeepingLastError([this] { CAlarmWndMgr::Instance()->SetAlarmWnd(m_taken->monitor, m_taken->index, true); });
}

}  // namespace Vorlane
