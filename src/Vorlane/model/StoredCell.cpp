#include "Vorlane/model/StoredCell.h"

#include "Fundal/StringUtil.h"
#include "Vorlane/model/DeviceTypes.h"

namespace Vorlane {

bool IsStoredAreaType(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::None || IsDecodeDevCategory(area);
}

SingleMonitorInfo RowOfCell(const MonitorStateStruct& cell)
{
    using Fundal::StringUtil::CutToBytes;
    // An output that its device places on its wall is read back from the device at each start, and nothing empties
    // its row when it goes: stored, it would come back on its old cell.
    if (cell.areaType == VMAreaDevType::WallOutput || cell.areaType == VMAreaDevType::WallRecorderOutput)
        return {.tvWallID = cell.wallID, .row = cell.normal.row, .column = cell.normal.column};
    return {.tvWallID = cell.wallID,
            .groupID = IsMatrixDevCategory(cell.device.category),
            .outputGUID = CutToBytes(cell.normal.outputGUID, MaxGUIDBytes),
            .divideType = cell.normal.division,
            .pluginID = CutToBytes(cell.name, MaxMonitorNameBytes),
            .row = cell.normal.row,
            .column = cell.normal.column,
            .decOutputOnWall = cell.areaType,
            .deviceGUID = CutToBytes(cell.device.id, MaxGUIDBytes)};
}

MonitorStateStruct CellOfRow(const SingleMonitorInfo& row)
{
    MonitorStateStruct cell{.device = {row.groupID ? DeviceCategory::Matrix : DeviceCategory::Decoder, row.deviceGUID},
                            .wallID = row.tvWallID,
                            .normal = {.outputGUID = row.outputGUID, .row = row.row, .column = row.column}};
    if (row.outputGUID.empty() && row.deviceGUID.empty())
        return cell;

    cell.areaType = IsStoredAreaType(row.decOutputOnWall) ? row.decOutputOnWall : VMAreaDevType::None;
    cell.name = row.pluginID;
    cell.normal.division = row.divideType;
    return cell;
}

}  // namespace Vorlane
