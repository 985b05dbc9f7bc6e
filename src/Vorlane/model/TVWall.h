#pragma once

#include "Vorlane/model/Entity.h"
#include "Vorlane/model/TableRows.h"

#include <QPoint>
#include <QString>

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
    bool SetWallSize(int width, int height);

private:
    bool Store() const;

    mutable std::mutex m_mutex;
    TVWallInfo m_info;
};

}  // namespace Vorlane
