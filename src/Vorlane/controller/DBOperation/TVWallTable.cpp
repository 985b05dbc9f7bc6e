/*
 * Loads, adds, changes and deletes the TVWall table's rows over the shared connection. Rows are
 * read by column position, and insert and update bind the same list of values, so the reader, that
 * list and both statements have to change together. Loading the walls can also write: a wall whose
 * origin has to move is stored again before the list is returned.
 */
#include "Vorlane/controller/DBOperation/TVWallTable.h"

#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

namespace Vorlane {

namespace {

TVWallInfo ReadWall(const Lithra::CSQLite3Recordset& records)
{
    // The indexes follow the column order of the table itself, since the rows come from SELECT *.
    // A column added anywhere but at the end would shift the fields after it.
    return {.id = records.GetInt(0),
            .name = ReadText(records, 1, MaxWallNameBytes),
            .row = records.GetInt(2),
            .column = records.GetInt(3),
            .positionX = records.GetInt(4),
            .positionY = records.GetInt(5),
            .wallWidth = records.GetInt(6),
            .wallHeight = records.GetInt(7),
            .wallStartDevX = records.GetInt(8),
            .wallStartDevY = records.GetInt(9),
            .modeWidthToHeight = static_cast<AspectMode>(records.GetInt(10)),
            .deviceID = records.GetInt(11)};
}

Lithra::Parameters ColumnValues(const TVWallInfo& wall)
{
    // The insert takes these by position and the update by number, where the ID is ?1 and serves
    // only in its WHERE clause. A value moved here lands in another column in both.
    return {wall.id,
            wall.name,
            wall.row,
            wall.column,
            wall.positionX,
            wall.positionY,
            wall.wallWidth,
            wall.wallHeight,
            wall.wallStartDevX,
            wall.wallStartDevY,
            static_cast<int>(wall.modeWidthToHeight),
            wall.deviceID};
}

int OnOriginGrid(int coordinate)
{
    // Applying this twice gives the same result as once, so a wall corrected on one load is not
    // written again on the next.
    return coordinate > 0 ? WallOriginStep : coordinate;
}

}  // namespace

std::vector<TVWallInfo> SelectAllTVWalls()
{
    std::vector<TVWallInfo> walls = CTVWallDBConn::Instance()->QueryAll(ReadWall, "SELECT * FROM TVWall;");
    for (TVWallInfo& wall : walls) {
        // Kept for the comparison, so that only walls that moved cost a write. The caller gets the
        // moved origin even when that write fails.
        const TVWallInfo stored = wall;
        wall.wallStartDevX = OnOriginGrid(wall.wallStartDevX);
        wall.wallStartDevY = OnOriginGrid(wall.wallStartDevY);
        if (wall != stored)
            UpdateTVWall(wall);
    }
    return walls;
}

int GetMaxTVWallID()
{
    return CTVWallDBConn::Instance()->Query("SELECT MAX(ID) FROM TVWall;").GetInt(0);
}

bool InsertTVWall(const TVWallInfo& wall)
{
    return CTVWallDBConn::Instance()->Execute(
        "INSERT INTO TVWall (ID, Name, Row, Column, PositionX, PositionY, WallWidth, WallHeight, WallStartDevX, "
        "WallStartDevY, ModeWidthToHeight, DeviceID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        ColumnValues(wall));
}

std::optional<int> AppendTVWall(const TVWallInfo& wall)
{
    // The wall's own ID is ignored. Append holds the connection's lock from reading the highest ID
    // until the insert, so two threads cannot pick the same one.
    return CTVWallDBConn::Instance()->Append(wall, GetMaxTVWallID, InsertTVWall);
}

bool UpdateTVWall(const TVWallInfo& wall)
{
    return CTVWallDBConn::Instance()->Execute(
        "UPDATE TVWall SET Name = ?2, Row = ?3, Column = ?4, PositionX = ?5, PositionY = ?6, WallWidth = ?7, "
        "WallHeight = ?8, WallStartDevX = ?9, WallStartDevY = ?10, ModeWidthToHeight = ?11, DeviceID = ?12 "
        "WHERE (ID = ?1);",
        ColumnValues(wall));
}

bool DeleteTVWall(int id)
{
    return CTVWallDBConn::Instance()->Execute("DELETE FROM TVWall WHERE (ID = ?);", {id});
}

}  // namespace Vorlane
