#pragma once

#include "Fundal/Singleton.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <optional>

namespace Vorlane {

/// Keeps the operator's choice of the one window to which alarm video is sent, and marks that window in the model.
///
/// A mark on a cell or a joined screen holds in every scene; a mark on a roam window belongs to the scene in which it
/// was made. The choice lives only in the database. A window is given by its index, or as WholeMonitor.
class CAlarmWndMgr : public Fundal::CSingleton<CAlarmWndMgr> {
public:
    std::optional<MonitorWindow> GetCurSceneAlarmWnd() const;
    /// The window of the current scene's own mark, also while a mark that holds in every scene hides it; alarms go
    /// there once that one is cleared.
    std::optional<MonitorWindow> GetSceneOwnAlarmWnd() const;
    bool IsAlarmWnd(const VideoMonitorID& id, int subWnd) const;
    /// Setting a mark takes it from the window that had it. False when the database refused the change, which then
    /// shows nowhere, or when a roam window is marked in a scene that has no row for it.
    bool SetAlarmWnd(const VideoMonitorID& id, int subWnd, bool marked);
    /// For when the monitors have been rebuilt: marks the window again, or drops the choice if the window is gone; no
    /// other window keeps a mark.
    void RefreshCurSceneAlarmWnd();
    /// For when one device's monitors have been rebuilt: marks the window again, or drops the choice if it was a
    /// window of that device and is gone. The windows of other devices may not have been loaded yet.
    void RefreshDeviceAlarmWnd(const DevCategoryAndID& device);

    /// A scene can hold a mark only after this.
    void EnsureSceneAlarmWnd(int sceneNo);
    void ClearSceneAlarmWnd(int sceneNo);
    /// False when the database refused the copy. Scenes without a row have nothing to copy.
    bool CopySceneAlarmWnd(int sourceSceneNo, int targetSceneNo);
    void ClearDeviceAlarmWnds(const DevCategoryAndID& device);

    /// Takes the scene's own mark off before the scene is called, since its roam window may not come back with it and
    /// a mark left behind would go to the next window of its number. The row as it was, when it held a mark; false
    /// when the database refused, and the call must then not go on.
    bool TakeSceneAlarmWnd(int sceneNo, std::optional<AlarmWndInfo>& taken);
    /// Stores the taken mark again, unless the scene is now shown without its window. False when the database refused.
    bool PutBackSceneAlarmWnd(const AlarmWndInfo& taken, bool bShown);

private:
    void SetMonitorAlarmFlag(const MonitorWindow& window, bool alarm);
    /// True also when there is nothing to write: for a monitor that is gone, or a clear in a scene without a row.
    bool WriteAlarmWndRow(const MonitorWindow& window, bool alarm);
};

}  // namespace Vorlane
