#pragma once

#include "Vorlane/model/Entity.h"
#include "Vorlane/model/TableRows.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <mutex>
#include <string>

namespace Vorlane {

/// One wall: a grid of monitors, its size on the canvas and its origin on the device. Any thread may use it.
class CTVWall : public CEntity {
public:
    explicit CTVWall(TVWallInfo info);

    TVWallInfo GetInfo() const;
    int GetID() const { return static_cast<int>(GetEntityID()); }
    std::string GetName() const { return GetInfo().name; }
    int GetRow() const { return GetInfo().row; }
    int GetColumn() const { return GetInfo().column; }
    int GetWallWidth() const { return GetInfo().wallWidth; }
    int GetWallHeight() const { return GetInfo().wallHeight; }
    AspectMode GetModeWidthToHeight() const { return GetInfo().modeWidthToHeight; }
    int GetDeviceID() const { return GetInfo().deviceID; }
    QPoint GetWallStartDev() const;

    /// The size of one cell in pixels; 0 for a wall without cells.
    int GetUnitWidth() const;
    int GetUnitHeight() const;

    // Both change the wall in any case, and say whether the change was stored.
    bool ModifyWall(const QString& name, int rows, int columns, AspectMode aspectMode);
    /// While a change waits for the cells, this stores nothing either and gives true: the row goes with them.
    bool SetWallSize(int width, int height);

    /// Changes the wall as ModifyWall does, but leaves its row to the next StoreWithCells(), so that a modified wall
    /// is stored with its new cells in one commit, or not at all.
    void ModifyWallWithCells(const QString& name, int rows, int columns, AspectMode aspectMode);
    /// Runs `storeCells`, and writes the change that waits for it in the same transaction. A failure of either keeps
    /// neither, and the change waits on.
    bool StoreWithCells(const std::function<bool()>& storeCells);
    /// Puts the wall back as it was read before a change whose transaction was taken back. Stores nothing.
    void Restore(const TVWallInfo& info);

private:
    void Apply(const QString& name, int rows, int columns, AspectMode aspectMode);
    bool Store() const;

    mutable std::mutex m_mutex;
    TVWallInfo m_info;
    bool m_bWaitsForCells = false;
};

}  // namespace Vorlane
