/*
 * Maps rows of the AlarmWnd table to AlarmWndInfo and back, one statement per function, all
 * through the shared CTVWallDBConn. Reading goes by column position and writing by one common list
 * of values, so a change to the table's columns must be made in both helpers and in the
 * statements.
 */
#include "Vorlane/controller/DBOperation/AlarmWndTable.h"

#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

namespace Vorlane {

namespace {

// Column 1 is not ours.
AlarmWndInfo ReadAlarm(const Lithra::CSQLite3Recordset& records)
{
    // SELECT * delivers the table's own column order, in which IsAlarm (5) precedes SceneNo (6).
    // The initializers follow the struct's order instead, so the numbers do not simply rise.
    return {.id = records.GetInt(0),
            .windowID = static_cast<std::uint32_t>(records.GetInt(2)),
            .subWndID = records.GetInt(3),
            .windowType = static_cast<AlarmWindowType>(records.GetInt(4)),
            .sceneNo = records.GetInt(6),
            .isAlarm = records.GetInt(5) != 0,
            .deviceGUID = ReadText(records, 7, MaxGUIDBytes),
            .outputGUID = ReadText(records, 8, MaxGUIDBytes)};
}

Lithra::Parameters ColumnValues(const AlarmWndInfo& alarm)
{
    // The order serves both statements: it fills the plain placeholders of the INSERT and ?1 to ?8
    // of the UPDATE. A windowID above the int range is stored as a negative number and cast back
    // on reading: 4294967295 is stored as -1.
    return {alarm.id,           static_cast<int>(alarm.windowID),
            alarm.subWndID,     static_cast<int>(alarm.windowType),
            int{alarm.isAlarm}, alarm.sceneNo,
            alarm.deviceGUID,   alarm.outputGUID};
}

}  // namespace

std::optional<AlarmWndInfo> SelectAlarmWnd(int id)
{
    return CTVWallDBConn::Instance()->QueryFirst(ReadAlarm, "SELECT * FROM AlarmWnd WHERE (ID = ?);", {id});
}

std::optional<AlarmWndInfo> SelectAlarmWndByScene(int sceneNo)
{
    // Scene 0 or 33, for example, gives no row without a query.
    if (!IsStoredSceneNo(sceneNo))
        return std::nullopt;
    return CTVWallDBConn::Instance()->QueryFirst(ReadAlarm, "SELECT * FROM AlarmWnd WHERE (SceneNo = ?);", {sceneNo});
}

std::vector<AlarmWndInfo> SelectAllAlarmWnds()
{
    return CTVWallDBConn::Instance()->QueryAll(ReadAlarm, "SELECT * FROM AlarmWnd;");
}

int GetMaxAlarmWndID()
{
    return CTVWallDBConn::Instance()->Query("SELECT MAX(ID) FROM AlarmWnd;").GetInt(0);
}

bool InsertAlarmWnd(const AlarmWndInfo& alarm)
{
    return CTVWallDBConn::Instance()->Execute(
        "INSERT INTO AlarmWnd (ID, WindowID, SubWndID, WindowType, IsAlarm, SceneNo, DeviceGUID, OutputGUID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?);",
        ColumnValues(alarm));
}

std::optional<int> AppendAlarmWnd(const AlarmWndInfo& alarm)
{
    return CTVWallDBConn::Instance()->Append(alarm, GetMaxAlarmWndID, InsertAlarmWnd);
}

bool UpdateAlarmWnd(const AlarmWndInfo& alarm)
{
    // The numbered placeholders let the ID come first in the values and last in the statement.
    // SQLite does not count an UPDATE that matches no row as an error.
    return CTVWallDBConn::Instance()->Execute(
        "UPDATE AlarmWnd SET WindowID = ?2, SubWndID = ?3, WindowType = ?4, IsAlarm = ?5, SceneNo = ?6, "
        "DeviceGUID = ?7, OutputGUID = ?8 WHERE (ID = ?1);",
        ColumnValues(alarm));
}

}  // namespace Vorlane
