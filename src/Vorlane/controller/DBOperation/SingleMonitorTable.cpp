/*
 * Stores the monitors that make up a wall, one row per cell, in the SingleMonitor table. Single
 * and bulk inserts share one statement builder, so the two cannot drift apart. Replacing a wall's
 * monitors deletes, numbers and inserts in one transaction, so a failure at any step brings the
 * old rows back.
 */
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"

#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/MonitorStateStruct.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace Vorlane {

namespace {

// Columns 3 and 11 are not ours.
SingleMonitorInfo ReadMonitor(const Lithra::CSQLite3Recordset& records)
{
    // The skipped columns shift the positions: MonitorType is column 4 here but the fourth value,
    // index 3, in ColumnValues. GroupID is reduced to a flag, so a stored 5 is written back as 1.
    return {.id = records.GetInt(0),
            .tvWallID = records.GetInt(1),
            .groupID = records.GetInt(2) != 0,
            .outputGUID = ReadText(records, 13, MaxGUIDBytes),
            .monitorType = records.GetInt(4),
            .divideType = static_cast<DivideModeType::Type>(records.GetInt(5)),
            .pluginID = ReadText(records, 6, MaxMonitorNameBytes),
            .row = records.GetInt(7),
            .column = records.GetInt(8),
            .alarmWndIndex = records.GetInt(9),
            .decOutputOnWall = static_cast<VMAreaDevType::Type>(records.GetInt(10)),
            .deviceGUID = ReadText(records, 12, MaxGUIDBytes)};
}

Lithra::Parameters ColumnValues(const SingleMonitorInfo& monitor)
{
    // These twelve values match the column list and the placeholder group of the INSERT, and ?1 to
    // ?12 of the UPDATE. A new column has to be added in all of these places.
    return {monitor.id,         monitor.tvWallID,  int{monitor.groupID}, monitor.monitorType,   monitor.divideType,
            monitor.pluginID,   monitor.row,       monitor.column,       monitor.alarmWndIndex, monitor.decOutputOnWall,
            monitor.deviceGUID, monitor.outputGUID};
}

// Needs at least one monitor, as VALUES with nothing after it is not valid SQL;
// InsertSingleMonitor passes one, and ReplaceSingleMonitorsOfWall returns early for none. Every
// monitor adds twelve bound values, which count towards SQLite's limit for one statement.
bool InsertInOneStatement(std::span<const SingleMonitorInfo> monitors)
{
    std::string statement = "INSERT INTO SingleMonitor (ID, TVWallID, GroupID, MonitorType, DivideType, PluginID, Row, "
                            "Column, AlarmWndIndex, DecOutputOnWall, DeviceGUID, OutputGUID) VALUES ";
    Lithra::Parameters parameters;
    for (const SingleMonitorInfo& monitor : monitors) {
        // The list is empty for the first monitor only, so the comma falls between groups: two
        // monitors give two groups, one comma and 24 values.
        if (!parameters.empty())
            statement += ", ";
        statement += "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        std::ranges::move(ColumnValues(monitor), std::back_inserter(parameters));
    }
    return CTVWallDBConn::Instance()->Execute(statement, parameters);
}

}  // namespace

std::optional<SingleMonitorInfo> SelectSingleMonitorByCell(int wallID, int row, int column)
{
    return CTVWallDBConn::Instance()->QueryFirst(
        ReadMonitor, "SELECT * FROM SingleMonitor WHERE TVWallID = ? AND Row = ? AND Column = ?;",
        {wallID, row, column});
}

std::vector<SingleMonitorInfo> SelectSingleMonitorsOfWall(int wallID)
{
    return CTVWallDBConn::Instance()->QueryAll(ReadMonitor, "SELECT * FROM SingleMonitor WHERE TVWallID = ?;",
                                               {wallID});
}

int GetMaxSingleMonitorID()
{
    return CTVWallDBConn::Instance()->Query("SELECT MAX(ID) FROM SingleMonitor;").GetInt(0);
}

bool InsertSingleMonitor(const SingleMonitorInfo& monitor)
{
    // A span over the one object, so nothing is copied to reuse the bulk statement.
    return InsertInOneStatement({&monitor, 1});
}

std::optional<int> AppendSingleMonitor(const SingleMonitorInfo& monitor)
{
    return CTVWallDBConn::Instance()->Append(monitor, GetMaxSingleMonitorID, InsertSingleMonitor);
}

bool UpdateSingleMonitor(const SingleMonitorInfo& monitor)
{
    return CTVWallDBConn::Instance()->Execute(
        "UPDATE SingleMonitor SET TVWallID = ?2, GroupID = ?3, MonitorType = ?4, DivideType = ?5, PluginID = ?6, "
        "Row = ?7, Column = ?8, AlarmWndIndex = ?9, DecOutputOnWall = ?10, DeviceGUID = ?11, OutputGUID = ?12 "
        "WHERE (ID = ?1);",
        ColumnValues(monitor));
}

bool DeleteSingleMonitorsOfWall(int wallID)
{
    return CTVWallDBConn::Instance()->Execute("DELETE FROM SingleMonitor WHERE (TVWallID = ?);", {wallID});
}

// Takes the list by value, because it writes the new IDs into its own copy.
bool ReplaceSingleMonitorsOfWall(int wallID, std::vector<SingleMonitorInfo> monitors)
{
    // Reports success and keeps the wall's present rows; emptying a wall is the job of
    // DeleteSingleMonitorsOfWall.
    if (monitors.empty())
        return true;

    return CTVWallDBConn::Instance()->Transaction([&] {
        if (!DeleteSingleMonitorsOfWall(wallID))
            return false;
        // Read after the delete, so the wall's old IDs can be used again. If the other walls end
        // at 10 and this one held 11 to 14, three new monitors get 11, 12 and 13.
        const std::optional<int> first = CTVWallDBConn::NextIDs(GetMaxSingleMonitorID(), monitors.size());
        // Returning false here also restores the rows deleted above.
        if (!first)
            return false;
        for (int offset = 0; SingleMonitorInfo & monitor : monitors)
            monitor.id = *first + offset++;
        return InsertInOneStatement(monitors);
    });
}

}  // namespace Vorlane
