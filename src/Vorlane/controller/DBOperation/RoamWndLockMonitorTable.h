#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/TableRows.h"

#include <cstdint>
#include <optional>
#include <vector>

// The roam windows that the operator opened in each scene. The table tells devices apart by their GUID and by whether
// they are a matrix.
namespace Vorlane {

std::optional<RoamWndLockMonitorInfo> SelectRoamWndLockMonitor(const DevCategoryAndID& device, int sceneNo,
                                                               std::uint32_t roamWndNo);
std::vector<RoamWndLockMonitorInfo> SelectRoamWndLockMonitorsByScene(const DevCategoryAndID& device, int sceneNo);
/// 0 for an empty table.
int GetMaxRoamWndLockMonitorID();

bool InsertRoamWndLockMonitor(const RoamWndLockMonitorInfo& window);
/// Inserts the window under the next ID, and returns that.
std::optional<int> AppendRoamWndLockMonitor(const RoamWndLockMonitorInfo& window);
/// Appends the row of the device's roam window in the scene.
std::optional<int> AppendRoamWndLockMonitor(const DevCategoryAndID& device, int sceneNo, std::uint32_t roamWndNo,
                                            bool bLock);
bool UpdateRoamWndLockMonitor(const RoamWndLockMonitorInfo& window);

bool DeleteRoamWndLockMonitor(int id);
bool DeleteRoamWndLockMonitorsByDevice(const DevCategoryAndID& device);
bool DeleteRoamWndLockMonitorsByScene(const DevCategoryAndID& device, int sceneNo);

}  // namespace Vorlane
