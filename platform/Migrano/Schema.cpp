#include "Migrano/Schema.h"

namespace Migrano {
namespace {

using enum Column::Kind;

const char* SqlType(Column::Kind kind)
{
    if (kind == Key)
        return "INTEGER PRIMARY KEY";
    return kind == Text ? "TEXT DEFAULT ''" : "INTEGER DEFAULT 0";
}

}  // namespace

const std::vector<Table>& Schema()
{
    // clang-format off
    static const std::vector<Table> tables{
        {"TVWall", {{"ID", Key}, {"Name", Text}, {"Row"}, {"Column"}, {"PositionX"}, {"PositionY"}, {"WallWidth"},
                    {"WallHeight"}, {"WallStartDevX"}, {"WallStartDevY"}, {"ModeWidthToHeight"}, {"DeviceID"}}},
        {"SingleMonitor", {{"ID", Key}, {"TVWallID"}, {"GroupID"}, {"OutputIndex", Spare}, {"MonitorType"},
                           {"DivideType"}, {"PluginID", Text}, {"Row"}, {"Column"}, {"AlarmWndIndex"},
                           {"DecOutputOnWall"}, {"DeviceID", Spare}, {"DeviceGUID", Text}, {"OutputGUID", Text}}},
        {"AlarmWnd", {{"ID", Key}, {"DeviceID", Spare}, {"WindowID"}, {"SubWndID"}, {"WindowType"}, {"IsAlarm"},
                      {"SceneNo"}, {"DeviceGUID", Text}, {"OutputGUID", Text}}},
        {"RoamWndLockMonitor", {{"ID", Key}, {"DeviceID", Spare}, {"SceneNo"}, {"RoamWndNo"}, {"bLock"}, {"bMatrix"},
                                {"DeviceGUID", Text}}},
        {"Canvas", {{"ID", Key}, {"DisplayRatio"}, {"Width"}, {"Height"}}},
        {"Layout", {{"ID", Key}, {"LayoutIndex"}, {"Name", Text}}},
    };
    // clang-format on
    return tables;
}

std::string CreateStatement(const Table& table)
{
    std::string columns;
    for (const Column& column : table.columns)
        columns += (columns.empty() ? "\"" : ", \"") + column.name + "\" " + SqlType(column.kind);
    return "CREATE TABLE " + table.name + " (" + columns + ");";
}

}  // namespace Migrano
