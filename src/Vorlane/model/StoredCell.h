#pragma once

#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/TableRows.h"

// How the state of a cell and its row in the database correspond.
namespace Vorlane {

/// Whether the database keeps a binding of this type. The device itself knows where its other outputs lie.
bool IsStoredAreaType(VMAreaDevType::Type area);

/// A row that has no ID yet. A cell of an output that its device places on its wall has the row of an empty cell.
SingleMonitorInfo RowOfCell(const MonitorStateStruct& cell);
MonitorStateStruct CellOfRow(const SingleMonitorInfo& row);

}  // namespace Vorlane
