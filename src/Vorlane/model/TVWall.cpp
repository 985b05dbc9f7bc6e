/*
 * Holds a wall's description under a mutex and writes it to the database. Readers work on a copy.
 * A change is either stored at once by ModifyWall(), or held back by ModifyWallWithCells() until
 * StoreWithCells() commits it along with the cells; m_bWaitsForCells tells which. Where both locks
 * are needed, the database's is taken before the wall's, and new code must keep that order to
 * avoid a deadlock.
 */
#include "Vorlane/model/TVWall.h"

#include "Fundal/StringUtil.h"
#include "Vistrel/Utility.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"

namespace Vorlane {

namespace {

int CellLength(int wallLength, int cells)
{
    // Whole pixels only: 1000 over 3 cells gives 333, and the last pixel belongs to no cell.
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
    // One copy serves both values, so a concurrent change cannot pair a new width with an old
    // column count.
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
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::scoped_lock lock(m_mutex);
    Apply(name, rows, columns, aspectMode);
    if (!Store())
        return false;
    m_bWaitsForCells = false;
    return true;
}

bool CTVWall::SetWallSize(int width, int height)
{
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::scoped_lock lock(m_mutex);
    m_info.wallWidth = width;
    m_info.wallHeight = height;
    // The canvas follows a modification before its cells are saved; the row must not go ahead of them.
    return m_bWaitsForCells || Store();
}

void CTVWall::ModifyWallWithCells(const QString& name, int rows, int columns, AspectMode aspectMode)
{
    const std::scoped_lock lock(m_mutex);
    Apply(name, rows, columns, aspectMode);
    m_bWaitsForCells = true;
}

bool CTVWall::StoreWithCells(const std::function<bool()>& storeCells)
{
    const auto database = CTVWallDBConn::Instance()->Lock();
    const std::scoped_lock lock(m_mutex);
    // With no change waiting, the wall's row is left alone and no transaction is opened here.
    if (!m_bWaitsForCells)
        return storeCells();
    // The wall's mutex is held and is not recursive, so storeCells must not call this wall's
    // getters.
    if (!CTVWallDBConn::Instance()->Transaction([&] { return Store() && storeCells(); }))
        return false;
    m_bWaitsForCells = false;
    return true;
}

void CTVWall::Restore(const TVWallInfo& info)
{
    const std::scoped_lock lock(m_mutex);
    m_info = info;
    // The change that was waiting is gone, so SetWallSize() stores directly again.
    m_bWaitsForCells = false;
}

void CTVWall::Apply(const QString& name, int rows, int columns, AspectMode aspectMode)
{
    m_info.name = Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(name), MaxWallNameBytes);
    m_info.row = rows;
    m_info.column = columns;
    m_info.modeWidthToHeight = aspectMode;
}

bool CTVWall::Store() const
{
    // The ID of a destroyed wall may already belong to a new one.
    return IsValid() && UpdateTVWall(m_info);
}

}  // namespace Vorlane
