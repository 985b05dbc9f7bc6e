#include "Vorlane/model/TVWall.h"

#include "Fundal/StringUtil.h"
#include "Vistrel/Utility.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"

namespace Vorlane {

namespace {

int CellLength(int wallLength, int cells)
{
    return cells > 0 ? wallLength / cells : 0;
}

}  // namespace

CTVWall::CTVWall(TVWallInfo info)
    : CEntity(info.id)
    , m_info(std::move(info))
{
}

TVWallInfo CTVWall::GetInfo() const
{
    const std::scoped_lock lock(m_mutex);
    return m_info;
}

QPoint CTVWall::GetWallStartDev() const
{
    const TVWallInfo info = GetInfo();
    return {info.wallStartDevX, info.wallStartDevY};
}

int CTVWall::GetUnitWidth() const
{
    const TVWallInfo info = GetInfo();
    return CellLength(info.wallWidth, info.column);
}

int CTVWall::GetUnitHeight() const
{
    const TVWallInfo info = GetInfo();
    return CellLength(info.wallHeight, info.row);
}

bool CTVWall::ModifyWall(const QString& name, int rows, int columns, AspectMode aspectMode)
{
    const std::scoped_lock lock(m_mutex);
    m_info.name = Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(name), MaxWallNameBytes);
    m_info.row = rows;
    m_info.column = columns;
    m_info.modeWidthToHeight = aspectMode;
    return Store();
}

bool CTVWall::SetWallSize(int width, int height)
{
    const std::scoped_lock lock(m_mutex);
    m_info.wallWidth = width;
    m_info.wallHeight = height;
    return Store();
}

bool CTVWall::Store() const
{
    // The ID of a destroyed wall may already belong to a new one.
    return IsValid() && UpdateTVWall(m_info);
}

}  // namespace Vorlane
