/*
 * Stores which roam windows are open in a scene of a device, and whether each is locked.
 * StoreRoamWndLock is the way to set one lock, choosing between insert, update and no write. Take
 * and PutBack form a pair: the first removes a scene's rows and returns them, the second stores
 * such rows again. Both run in a transaction of CTVWallDBConn, so a failure part-way leaves the
 * table as it was.
 */
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"

#include "Fundal/StringUtil.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/DeviceTypes.h"

#include <algorithm>
#include <iterator>

namespace Vorlane {

namespace {

// Column 1 is not ours.
RoamWndLockMonitorInfo ReadWindow(const Lithra::CSQLite3Recordset& records)
{
    // Goes by the table's column positions, so a column added in the middle would shift the ones
    // after it.
    return {.id = records.GetInt(0),
            .sceneNo = records.GetInt(2),
            .roamWndNo = static_cast<std::uint32_t>(records.GetInt(3)),
            .locked = records.GetInt(4) != 0,
            .matrix = records.GetInt(5) != 0,
            .deviceGUID = ReadText(records, 6, MaxGUIDBytes)};
}

Lithra::Parameters ColumnValues(const RoamWndLockMonitorInfo& window)
{
    // Fills the INSERT's placeholders in this order and ?1 to ?6 of the UPDATE, so all three must
    // change together.
    return {window.id,          window.sceneNo,     static_cast<int>(window.roamWndNo),
            int{window.locked}, int{window.matrix}, window.deviceGUID};
}

int MatrixFlag(const DevCategoryAndID& device)
{
    // Gives the same 0 or 1 that ColumnValues writes for the matrix field, so the queries compare
    // like with like.
    return IsMatrixDevCategory(device.category) ? 1 : 0;
}

}  // namespace

std::optional<RoamWndLockMonitorInfo> SelectRoamWndLockMonitor(const DevCategoryAndID& device, int sceneNo,
                                                               std::uint32_t roamWndNo)
{
    return CTVWallDBConn::Instance()->QueryFirst(
        ReadWindow,
        "SELECT * FROM RoamWndLockMonitor WHERE (DeviceGUID = ? AND SceneNo = ? AND RoamWndNo = ? AND bMatrix = ?);",
        {device.id, sceneNo, static_cast<int>(roamWndNo), MatrixFlag(device)});
}

std::vector<RoamWndLockMonitorInfo> SelectRoamWndLockMonitorsByScene(const DevCategoryAndID& device, int sceneNo)
{
    return CTVWallDBConn::Instance()->QueryAll(
        ReadWindow, "SELECT * FROM RoamWndLockMonitor WHERE (DeviceGUID = ? AND SceneNo = ? AND bMatrix = ?);",
        {device.id, sceneNo, MatrixFlag(device)});
}

int GetMaxRoamWndLockMonitorID()
{
    // MAX over no rows yields a single NULL, which reads as 0, so the first row of an empty table
    // gets ID 1.
    return CTVWallDBConn::Instance()->Query("SELECT MAX(ID) FROM RoamWndLockMonitor;").GetInt(0);
}

bool InsertRoamWndLockMonitor(const RoamWndLockMonitorInfo& window)
{
    return CTVWallDBConn::Instance()->Execute("INSERT INTO RoamWndLockMonitor (ID, SceneNo, RoamWndNo, bLock, bMatrix, "
                                              "DeviceGUID) VALUES (?, ?, ?, ?, ?, ?);",
                                              ColumnValues(window));
}

std::optional<int> AppendRoamWndLockMonitor(const RoamWndLockMonitorInfo& window)
{
    return CTVWallDBConn::Instance()->Append(window, GetMaxRoamWndLockMonitorID, InsertRoamWndLockMonitor);
}

std::optional<int> AppendRoamWndLockMonitor(const DevCategoryAndID& device, int sceneNo, std::uint32_t roamWndNo,
                                            bool bLock)
{
    // The ID is left out because the overload called here assigns it. The GUID is cut to the same
    // length that ReadWindow applies.
    return AppendRoamWndLockMonitor({.sceneNo = sceneNo,
                                     .roamWndNo = roamWndNo,
                                     .locked = bLock,
                                     .matrix = IsMatrixDevCategory(device.category),
                                     .deviceGUID = Fundal::StringUtil::CutToBytes(device.id, MaxGUIDBytes)});
}

bool UpdateRoamWndLockMonitor(const RoamWndLockMonitorInfo& window)
{
    return CTVWallDBConn::Instance()->Execute(
        "UPDATE RoamWndLockMonitor SET SceneNo = ?2, RoamWndNo = ?3, bLock = ?4, bMatrix = ?5, DeviceGUID = ?6 "
        "WHERE (ID = ?1);",
        ColumnValues(window));
}

// Three cases: with no row, one is appended, even for an unlocked window; a row with the same lock
// is left alone and counts as success; a row with the other lock is updated.
bool StoreRoamWndLock(const DevCategoryAndID& device, int sceneNo, std::uint32_t roamWndNo, bool bLock)
{
    std::optional<RoamWndLockMonitorInfo> row = SelectRoamWndLockMonitor(device, sceneNo, roamWndNo);
    if (!row)
        return AppendRoamWndLockMonitor(device, sceneNo, roamWndNo, bLock).has_value();
    if (row->locked == bLock)
        return true;
    // The rest of the row, its ID included, goes back as it was read.
    row->locked = bLock;
    return UpdateRoamWndLockMonitor(*row);
}

bool IsRoamWndLockMonitorOf(const RoamWndLockMonitorInfo& window, const DevCategoryAndID& device)
{
    // The device's ID is cut like the stored one before comparing, so an ID longer than
    // MaxGUIDBytes still equals its row.
    return window.deviceGUID == Fundal::StringUtil::CutToBytes(device.id, MaxGUIDBytes) &&
           window.matrix == IsMatrixDevCategory(device.category);
}

std::optional<std::vector<RoamWndLockMonitorInfo>>
TakeRoamWndLockMonitorsByScene(const std::vector<DevCategoryAndID>& devices, int sceneNo)
{
    auto* database = CTVWallDBConn::Instance();
    // Held from the reading to the end of the deleting, so no other thread can change the rows in
    // between through this connection. Transaction and Attempt take the same lock again on this
    // thread, so it has to be recursive.
    const auto lock = database->Lock();
    std::vector<RoamWndLockMonitorInfo> taken;
    // Each device should be listed once: the rows of one listed twice would be copied twice, and
    // PutBackRoamWndLockMonitors would then store both copies.
    for (const DevCategoryAndID& device : devices)
        std::ranges::copy(SelectRoamWndLockMonitorsByScene(device, sceneNo), std::back_inserter(taken));
    // A database that takes no writes at all has nothing to refuse here.
    if (taken.empty())
        return taken;
    // all_of stops at the first refused delete, and the false it returns makes Transaction roll
    // back the deletes already done.
    const bool bTaken = database->Transaction([&devices, sceneNo] {
        return std::ranges::all_of(devices, [sceneNo](const DevCategoryAndID& device) {
            return DeleteRoamWndLockMonitorsByScene(device, sceneNo);
        });
    });
    return bTaken ? std::optional(std::move(taken)) : std::nullopt;
}

bool PutBackRoamWndLockMonitors(const std::vector<RoamWndLockMonitorInfo>& windows)
{
    if (windows.empty())
        return true;
    // The IDs in the taken rows are not reused. Each append takes the next free one, seeing the
    // rows added before it: with 7 as the highest ID, two windows become 8 and 9. One failed
    // append undoes them all.
    return CTVWallDBConn::Instance()->Transaction([&windows] {
        return std::ranges::all_of(
            windows, [](const RoamWndLockMonitorInfo& window) { return AppendRoamWndLockMonitor(window).has_value(); });
    });
}

bool DeleteRoamWndLockMonitor(int id)
{
    return CTVWallDBConn::Instance()->Execute("DELETE FROM RoamWndLockMonitor WHERE (ID = ?);", {id});
}

bool DeleteRoamWndLockMonitorsByDevice(const DevCategoryAndID& device)
{
    // Covers all scenes of the device. A device with the same GUID but the other matrix flag keeps
    // its rows.
    return CTVWallDBConn::Instance()->Execute("DELETE FROM RoamWndLockMonitor WHERE (DeviceGUID = ? AND bMatrix = ?);",
                                              {device.id, MatrixFlag(device)});
}

bool DeleteRoamWndLockMonitorsByScene(const DevCategoryAndID& device, int sceneNo)
{
    // Runs on its own or as a step of TakeRoamWndLockMonitorsByScene. Having no matching rows is
    // no error in SQLite.
    return CTVWallDBConn::Instance()->Execute(
        "DELETE FROM RoamWndLockMonitor WHERE (DeviceGUID = ? AND SceneNo = ? AND bMatrix = ?);",
        {device.id, sceneNo, MatrixFlag(device)});
}

}  // namespace Vorlane
