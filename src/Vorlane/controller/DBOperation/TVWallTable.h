#pragma once

#include "Vorlane/model/TableRows.h"

#include <optional>
#include <vector>

namespace Vorlane {

/// Also moves stored origins onto the grid of WallOriginStep, and writes them back.
std::vector<TVWallInfo> SelectAllTVWalls();
/// 0 for an empty table.
int GetMaxTVWallID();

bool InsertTVWall(const TVWallInfo& wall);
/// Inserts the wall under the next ID, and returns that.
std::optional<int> AppendTVWall(const TVWallInfo& wall);
bool UpdateTVWall(const TVWallInfo& wall);
bool DeleteTVWall(int id);

}  // namespace Vorlane
