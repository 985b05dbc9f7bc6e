/*
 * Keeps the walls in a map by ID, in step with their database rows. Loading, creating and
 * destroying take the database lock first and then m_mutex exclusively, so that a check and the
 * change that follows it are one step for other threads. Lookups hold m_mutex shared just long
 * enough to copy references out, and question the walls without it. A wall that leaves the map is
 * handed to the notify loop for destruction.
 */
#include "Vorlane/model/TVWallMgr.h"

#include "Fundal/MessageLoop.h"
#include "Fundal/StringUtil.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/DestroyEntityTask.h"
#include "Vorlane/model/TableRows.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace Vorlane {

namespace {

// The list must grow with MaxWalls, since entries left out would silently become further (0, 0)
// points.
constexpr std::array<QPoint, CTVWallMgr::MaxWalls> WallOrigins{
    {{0, 0}, {WallOriginStep, 0}, {0, WallOriginStep}, {WallOriginStep, WallOriginStep}}};

void DestroyLater(const Fundal::CRefPtr<CTVWall>& wall)
{
    Fundal::CMessageLoopForNotify::Instance()->PostDelayTask(std::make_unique<CDestroyEntityTask>(wall));
}

}  // namespace

void CTVWallMgr::LoadWalls()
{
    // CreateWall and DestroyWall take the two locks in this order too; the reverse order in one of
    // them could deadlock.
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::unique_lock lock(m_mutex);
    if (m_bLoaded)
        return;
    for (TVWallInfo info : SelectAllTVWalls()) {
        // A size that no wall can have was not stored by us; such a wall shows as large as a wall may be.
        info.row = std::clamp(info.row, 0, MaxWallRows);
        info.column = std::clamp(info.column, 0, MaxWallColumns);
        // An entry that is already there stays, so a wall made by CreateWall before the load keeps
        // its object.
        m_walls.emplace(info.id, Fundal::MakeRef<CTVWall>(info));
    }
    m_bLoaded = true;
}

void CTVWallMgr::Clear()
{
    const std::unique_lock lock(m_mutex);
    if (!m_bLoaded)
        return;
    for (const auto& [id, wall] : m_walls)
        DestroyLater(wall);
    m_walls.clear();
    m_bLoaded = false;
}

Fundal::CRefPtr<CTVWall> CTVWallMgr::CreateWall(TVWallInfo info)
{
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::unique_lock lock(m_mutex);
    // Counted under the exclusive lock, so two threads cannot both take the last place: with 3
    // walls, one call gets the fourth and the other null.
    if (m_walls.size() >= MaxWalls)
        return nullptr;

    // Cut before storing, so that the row and the wall in memory hold the same name.
    info.name = Fundal::StringUtil::CutToBytes(info.name, MaxWallNameBytes);
    const std::optional<int> id = AppendTVWall(info);
    if (!id)
        return nullptr;
    info.id = *id;
    return m_walls[*id] = Fundal::MakeRef<CTVWall>(std::move(info));
}

bool CTVWallMgr::DestroyWall(int id)
{
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::unique_lock lock(m_mutex);
    const auto entry = m_walls.find(id);
    if (entry == m_walls.end())
        return false;
    // Memory and database must agree: a wall forgotten here while its rows stay would return at the next start.
    if (!CTVWallDBConn::Instance()->Transaction([id] { return DeleteTVWall(id) && DeleteSingleMonitorsOfWall(id); }))
        return false;
    // This comes before the erase, which leaves entry dangling.
    DestroyLater(entry->second);
    m_walls.erase(entry);
    return true;
}

Fundal::CRefPtr<CTVWall> CTVWallMgr::GetWall(int id) const
{
    const std::shared_lock lock(m_mutex);
    const auto entry = m_walls.find(id);
    return entry == m_walls.end() ? nullptr : entry->second;
}

std::vector<Fundal::CRefPtr<CTVWall>> CTVWallMgr::GetAllWalls() const
{
    const std::shared_lock lock(m_mutex);
    std::vector<Fundal::CRefPtr<CTVWall>> walls;
    for (const auto& [id, wall] : m_walls)
        walls.push_back(wall);
    return walls;
}

std::optional<TVWallInfo> CTVWallMgr::GetWallInfo(int id) const
{
    const auto wall = GetWall(id);
    return wall ? std::optional(wall->GetInfo()) : std::nullopt;
}

std::optional<TVWallInfo> CTVWallMgr::FindWallInfoByDeviceID(int deviceID) const
{
    const auto walls = GetAllWalls();
    // The lowest ID wins. Walls of decoding devices share device ID 0, so a search for 0 gives the
    // first of them.
    const auto wall = std::ranges::find(walls, deviceID, &CTVWall::GetDeviceID);
    return wall == walls.end() ? std::nullopt : std::optional((*wall)->GetInfo());
}

int CTVWallMgr::GetWallIDByName(const std::string& name) const
{
    const auto walls = GetAllWalls();
    const auto wall = std::ranges::find(walls, name, &CTVWall::GetName);
    return wall == walls.end() ? NoWallID : (*wall)->GetID();
}

std::optional<QPoint> CTVWallMgr::GetFreeWallOrigin() const
{
    const auto walls = GetAllWalls();
    if (walls.size() >= MaxWalls)
        return std::nullopt;
    // There are more origins than walls, so one is free.
    return *std::ranges::find_if(WallOrigins, [&](QPoint origin) {
        // With walls at (0, 0) and (0, 19200) the result is (19200, 0).
        return std::ranges::find(walls, origin, &CTVWall::GetWallStartDev) == walls.end();
    });
}

}  // namespace Vorlane
