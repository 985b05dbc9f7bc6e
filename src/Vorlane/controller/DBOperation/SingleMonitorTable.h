#pragma once

#include "Vorlane/model/TableRows.h"

#include <optional>
#include <vector>

namespace Vorlane {

std::optional<SingleMonitorInfo> SelectSingleMonitorByCell(int wallID, int row, int column);
std::vector<SingleMonitorInfo> SelectSingleMonitorsOfWall(int wallID);
/// 0 for an empty table.
int GetMaxSingleMonitorID();

bool InsertSingleMonitor(const SingleMonitorInfo& monitor);
/// Inserts the monitor under the next ID, and returns that.
std::optional<int> AppendSingleMonitor(const SingleMonitorInfo& monitor);
bool UpdateSingleMonitor(const SingleMonitorInfo& monitor);
bool DeleteSingleMonitorsOfWall(int wallID);
/// Puts the monitors, under new IDs, in place of the wall's rows. A failure, or an empty list, changes nothing.
bool ReplaceSingleMonitorsOfWall(int wallID, std::vector<SingleMonitorInfo> monitors);

}  // namespace Vorlane
