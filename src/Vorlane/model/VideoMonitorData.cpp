/*
 * Holds the state of one monitor behind m_mutex, reports its changes and writes the row of a cell.
 * Setting the state swaps it, compares old with new and posts the differences as flags while the
 * mutex is still held; the notify loop later passes them to the observers. The database is touched
 * only after m_mutex is free, because saving a whole wall takes the database lock first and each
 * monitor's mutex after it.
 */
#include "Vorlane/model/VideoMonitorData.h"

#include "Fundal/Error.h"
#include "Fundal/MessageLoop.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/StoredCell.h"

#include <utility>

namespace Vorlane {

namespace {

// Covers the whole monitor and window 0; SetMonitorState looks at the other windows itself. Fields
// that are not compared, such as shown or wallID, change without a flag.
std::uint32_t ChangeFlags(VideoMonitorType::Type kind, const MonitorStateStruct& before,
                          const MonitorStateStruct& after)
{
    std::uint32_t flags = 0;
    const auto compare = [&flags](VMUpdateFlag::Type flag, const auto& oldValue, const auto& newValue) {
        if (oldValue != newValue)
            flags |= flag;
    };
    compare(VMUpdateFlag::Device, before.device, after.device);
    compare(VMUpdateFlag::AreaType, before.areaType, after.areaType);
    compare(VMUpdateFlag::Name, before.name, after.name);
    compare(VMUpdateFlag::WindowState, before.windowStates[0], after.windowStates[0]);
    if (kind == VideoMonitorType::Normal) {
        compare(VMUpdateFlag::Output, before.normal.outputGUID, after.normal.outputGUID);
        compare(VMUpdateFlag::Division, before.normal.division, after.normal.division);
    } else if (kind == VideoMonitorType::Roam) {
        compare(VMUpdateFlag::Division, before.roam.division, after.roam.division);
    }
    return flags;
}

// A cell keeps only its wall and its place. A roam window keeps all but its visibility, so that
// FindReusableMonitor can recognise it by device and window number.
MonitorStateStruct AfterReset(MonitorStateStruct state)
{
    if (state.kind == VideoMonitorType::Normal)
        return {.wallID = state.wallID, .normal = {.row = state.normal.row, .column = state.normal.column}};

    if (state.kind == VideoMonitorType::Roam)
        state.shown = false;
    else
        state.Init(state.kind);
    return state;
}

enum class IfMissing { Insert, Skip };

// Saving a whole wall renumbers its rows, so a cell's row is always looked up by its place.
bool WriteRow(SingleMonitorInfo row, IfMissing ifMissing)
{
    // Held from the lookup to the write, so that the row is not renumbered in between.
    const auto lock = CTVWallDBConn::Instance()->Lock();
    if (const auto stored = SelectSingleMonitorByCell(row.tvWallID, row.row, row.column)) {
        row.id = stored->id;
        return UpdateSingleMonitor(row);
    }
    // With Skip, a cell without a row counts as written, as there is nothing to empty.
    return ifMissing == IfMissing::Skip || AppendSingleMonitor(row).has_value();
}

/// The database gives no code of its own, and a device's reason from before must not be shown as its.
bool RefusedByDatabase()
{
    return Fundal::Error::Fail(Fundal::Error::None);
}

}  // namespace

CVideoMonitorData::CVideoMonitorData(const VideoMonitorID& id)
    : CEntity(id.id)
    , m_id(id)
{
}

MonitorStateStruct CVideoMonitorData::GetMonitorState() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

// The test runs with m_mutex held, so it must not call a method of this monitor that locks it
// again, such as GetMonitorState.
bool CVideoMonitorData::Matches(const std::function<bool(const MonitorStateStruct&)>& test) const
{
    const std::scoped_lock lock(m_mutex);
    return test(m_state);
}

void CVideoMonitorData::SetMonitorState(const MonitorStateStruct& state)
{
    const std::scoped_lock lock(m_mutex);
    const MonitorStateStruct before = std::exchange(m_state, state);
    if (const std::uint32_t flags = ChangeFlags(m_id.type, before, state))
        Post(0, flags);
    // Window 0 is already in the flags above. If windows 0 and 3 change their state, two tasks go
    // out, one for each.
    for (int window = 1; window < MaxSubWindows; ++window) {
        if (before.windowStates[window] != state.windowStates[window])
            Post(window, VMUpdateFlag::WindowState);
    }
}

bool CVideoMonitorData::SaveMonitorState(const MonitorStateStruct& state)
{
    SetMonitorState(state);
    if (m_id.type != VideoMonitorType::Normal || !IsStoredAreaType(state.areaType))
        return true;
    return WriteRow(RowOfCell(state), IfMissing::Insert) || RefusedByDatabase();
}

bool CVideoMonitorData::ResetMonitorState()
{
    std::unique_lock lock(m_mutex);
    const MonitorStateStruct before = std::exchange(m_state, AfterReset(m_state));
    Post(0, before.kind == VideoMonitorType::Roam ? VMUpdateFlag::Visibility : VMUpdateFlag::Cleared);
    // WriteRow waits for the database lock, which must not happen with m_mutex held.
    lock.unlock();

    if (before.kind != VideoMonitorType::Normal || !IsStoredAreaType(before.areaType))
        return true;
    SingleMonitorInfo emptied = RowOfCell(AfterReset(before));
    // The row keeps the division that the cell had, while the state in memory goes back to the
    // default one.
    emptied.divideType = before.normal.division;
    return WriteRow(emptied, IfMissing::Skip) || RefusedByDatabase();
}

void CVideoMonitorData::SetBaseMapPicNo(std::uint32_t pictureNo)
{
    const std::scoped_lock lock(m_mutex);
    if (m_state.areaType == VMAreaDevType::BaseMap)
        m_state.baseMap.pictureNo = pictureNo;
}

void CVideoMonitorData::Post(int subAreaIndex, std::uint32_t flags)
{
    Fundal::CMessageLoopForNotify::Instance()->PostTask(
        m_methodFactory.NewRunnableMethod(&CVideoMonitorData::NotifyObservers, subAreaIndex, flags));
}

// Runs without m_mutex, so an observer may read the state, which can be newer than the flags.
void CVideoMonitorData::NotifyObservers(int subAreaIndex, std::uint32_t flags)
{
    m_observers.Notify(&CVMDataObserver::UpdateState, subAreaIndex, flags);
}

}  // namespace Vorlane
