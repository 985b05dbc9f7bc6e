#pragma once

#include "Vorlane/model/TableRows.h"

#include <optional>
#include <vector>

namespace Vorlane {

/// Only these scenes have a row.
constexpr bool IsStoredSceneNo(int sceneNo)
{
    return sceneNo >= 1 && sceneNo <= 32;
}

std::optional<AlarmWndInfo> SelectAlarmWnd(int id);
std::optional<AlarmWndInfo> SelectAlarmWndByScene(int sceneNo);
std::vector<AlarmWndInfo> SelectAllAlarmWnds();
/// 0 for an empty table.
int GetMaxAlarmWndID();

bool InsertAlarmWnd(const AlarmWndInfo& alarm);
/// Inserts the row under the next ID, and returns that.
std::optional<int> AppendAlarmWnd(const AlarmWndInfo& alarm);
bool UpdateAlarmWnd(const AlarmWndInfo& alarm);

}  // namespace Vorlane
