#pragma once

#include "Fundal/RefPtr.h"
#include "Fundal/Singleton.h"
#include "Vorlane/model/TVWall.h"

#include <QPoint>

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vorlane {

/// The registry of walls, and the only place where they are created and destroyed. Any thread may use it.
class CTVWallMgr : public Fundal::CSingleton<CTVWallMgr> {
public:
    static constexpr std::size_t MaxWalls = 4;
    /// Wall IDs start at 1.
    static constexpr int NoWallID = 0;

    /// Reads the stored walls, unless that has been done since the last Clear().
    void LoadWalls();
    /// Forgets the walls. They stay stored.
    void Clear();

    /// Gives the wall its ID. Null when there are MaxWalls already, or when it cannot be stored.
    Fundal::CRefPtr<CTVWall> CreateWall(TVWallInfo info);
    /// Also deletes the wall's stored cells. False for an unknown wall, and when its rows cannot be deleted: the wall
    /// then stays, in memory and in the database.
    bool DestroyWall(int id);

    Fundal::CRefPtr<CTVWall> GetWall(int id) const;
    /// In the order of their IDs, which is also the order in which the finders look.
    std::vector<Fundal::CRefPtr<CTVWall>> GetAllWalls() const;
    std::optional<TVWallInfo> GetWallInfo(int id) const;
    std::optional<TVWallInfo> FindWallInfoByDeviceID(int deviceID) const;
    /// NoWallID when no wall has exactly that name.
    int GetWallIDByName(const std::string& name) const;
    /// The first quadrant of the device's coordinates in which no wall lies, if there is room for another wall.
    std::optional<QPoint> GetFreeWallOrigin() const;

private:
    mutable std::shared_mutex m_mutex;
    std::map<int, Fundal::CRefPtr<CTVWall>> m_walls;
    bool m_bLoaded = false;
};

}  // namespace Vorlane
