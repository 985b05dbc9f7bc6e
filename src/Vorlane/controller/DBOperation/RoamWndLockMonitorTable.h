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
/// The window's lock in the scene: its row, which is added when it has none.
bool StoreRoamWndLock(const DevCategoryAndID& device, int sceneNo, std::uint32_t roamWndNo, bool bLock);

/// Whether the row is one of the device's.
bool IsRoamWndLockMonitorOf(const RoamWndLockMonitorInfo& window, const DevCategoryAndID& device);
/// Takes the devices' rows of the scene out, all or none: the rows as they were, or none when the database refused and
/// kept them all.
std::optional<std::vector<RoamWndLockMonitorInfo>>
TakeRoamWndLockMonitorsByScene(const std::vector<DevCategoryAndID>& devices, int sceneNo);
/// Stores taken rows again under new IDs, all or none.
bool PutBackRoamWndLockMonitors(const std::vector<RoamWndLockMonitorInfo>& windows);

bool DeleteRoamWndLockMonitor(int id);
bool DeleteRoamWndLockMonitorsByDevice(const DevCategoryAndID& device);
bool DeleteRoamWndLockMonitorsByScene(const DevCategoryAndID& device, int sceneNo);

}  // namespace Vorlane
