/*
 * Keeps the data of the monitors in a map by id, answers questions about them and moves a wall's
 * cells to and from the database. Questions become tests for Select, which runs them on each state
 * under the shared m_mutex and that monitor's own mutex, so a test must lock neither again. Select
 * gives ids, not data, so a monitor can be gone before it is looked up. Creation and removal reach
 * the observers later, through the notify loop.
 */
#include "Vorlane/model/VideoMonitorDataMgr.h"

#include "Fundal/MessageLoop.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/TVWallMgr.h"

#include <algorithm>
#include <mutex>

namespace Vorlane {

namespace {

/// Some rows name only the output.
void FillInOwnerOfOutput(MonitorStateStruct& cell)
{
    // An output that the device data does not know leaves the cell as its row described it.
    const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(cell.device.category, cell.normal.outputGUID);
    if (!output)
        return;
    cell.device.id = output->GetDeviceGUID();
    cell.SetName(output->GetMonitorName());
}

}  // namespace

using Monitors = CVideoMonitorDataMgr::Monitors;
using Found = CVideoMonitorDataMgr::Found;

Fundal::CRefPtr<CVideoMonitorData> CVideoMonitorDataMgr::CreateMonitorData(const VideoMonitorID& id)
{
    auto data = Fundal::MakeRef<CVideoMonitorData>(id);
    const std::unique_lock lock(m_mutex);
    m_monitors.emplace(id, data);
    // Posted under the lock, so that Created and Removed are queued in the order in which the map
    // changed.
    Post(id, CVMDataMgrObserver::StateType::Created);
    return data;
}

bool CVideoMonitorDataMgr::RemoveMonitorData(const VideoMonitorID& id)
{
    // Declared before the lock, so that the data dies outside it: its destructor waits for a running notification.
    decltype(m_monitors)::node_type removed;
    const std::unique_lock lock(m_mutex);
    // The entry is taken out without being destroyed; an unknown id gives an empty node.
    removed = m_monitors.extract(id);
    if (!removed)
        return false;
    Post(id, CVMDataMgrObserver::StateType::Removed);
    return true;
}

void CVideoMonitorDataMgr::Clear()
{
    // Outlives the lock, like the node in RemoveMonitorData: locals die in reverse order, so
    // m_mutex is free when the monitors are destroyed, and a notification they wait for can still
    // use this manager.
    decltype(m_monitors) removed;
    const std::unique_lock lock(m_mutex);
    removed.swap(m_monitors);
}

Fundal::CRefPtr<CVideoMonitorData> CVideoMonitorDataMgr::GetMonitorData(const VideoMonitorID& id) const
{
    const std::shared_lock lock(m_mutex);
    const auto entry = m_monitors.find(id);
    return entry == m_monitors.end() ? nullptr : entry->second;
}

std::optional<MonitorStateStruct> CVideoMonitorDataMgr::GetMonitorState(const VideoMonitorID& id) const
{
    const auto data = GetMonitorData(id);
    return data ? std::optional(data->GetMonitorState()) : std::nullopt;
}

Monitors CVideoMonitorDataMgr::GetMonitorsOfWall(int wallID) const
{
    return Select([&](const auto& state) { return state.wallID == wallID; });
}

Monitors CVideoMonitorDataMgr::GetRoamMonitorsOfWall(int wallID) const
{
    // Hidden windows are listed too, since ResetMonitorState leaves their wall, device and number
    // as they were.
    return Select([&](const auto& state) { return state.kind == VideoMonitorType::Roam && state.wallID == wallID; });
}

Monitors CVideoMonitorDataMgr::GetMonitorsOfDevice(const DevCategoryAndID& device) const
{
    return Select([&](const auto& state) { return state.device == device; });
}

Monitors CVideoMonitorDataMgr::GetScreenCtrlOutputMonitors(const DevCategoryAndID& device) const
{
    return Select([&](const auto& state) {
        return state.areaType == VMAreaDevType::ScreenControllerOutput && state.device == device;
    });
}

Monitors CVideoMonitorDataMgr::GetVirtualLEDMonitorsOfDevice(const DevCategoryAndID& device) const
{
    return Select(
        [&](const auto& state) { return state.areaType == VMAreaDevType::VirtualLED && state.device == device; });
}

Monitors CVideoMonitorDataMgr::GetAlarmMarkedMonitors() const
{
    return Select([](const auto& state) { return std::ranges::count(state.windowStates, SubWndState::Alarm) > 0; });
}

Found CVideoMonitorDataMgr::FindNormalMonitorByCell(int wallID, int row, int column) const
{
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Normal && state.wallID == wallID && state.normal.row == row &&
               state.normal.column == column;
    });
}

Found CVideoMonitorDataMgr::FindNormalMonitorByOutputGUID(const DevCategoryAndID& device,
                                                          const std::string& outputGUID) const
{
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Normal && state.device == device &&
               state.normal.outputGUID == outputGUID;
    });
}

Found CVideoMonitorDataMgr::FindNormalMonitorByOutputNo(const DevCategoryAndID& device, int outputNo) const
{
    // Cells are bound by GUID, so the number is translated first; an unknown number finds nothing.
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, outputNo);
    return output ? FindNormalMonitorByOutputGUID(device, output->GetOutputGUID()) : std::nullopt;
}

Found CVideoMonitorDataMgr::FindMatrixMonitorByOutputGUID(VMAreaDevType::Type areaType,
                                                          const std::string& outputGUID) const
{
    if (!IsBigScreenDevCategory(areaType))
        return std::nullopt;
    // Only the category of the device is compared. If cells of two matrices have the same output
    // GUID, the lowest id wins.
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Normal && IsMatrixDevCategory(state.device.category) &&
               state.normal.outputGUID == outputGUID;
    });
}

Found CVideoMonitorDataMgr::FindConnectMonitorByCell(int wallID, int row, int column) const
{
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Connect && state.wallID == wallID && state.connect.Covers(row, column);
    });
}

Found CVideoMonitorDataMgr::FindConnectMonitorByBigScreenNo(const DevCategoryAndID& device,
                                                            std::uint32_t bigScreenNo) const
{
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Connect && state.device == device &&
               state.connect.bigScreenNo == bigScreenNo;
    });
}

Found CVideoMonitorDataMgr::FindRoamMonitorByWndNo(const DevCategoryAndID& device, std::uint32_t windowNo) const
{
    return Find([&](const auto& state) {
        return state.kind == VideoMonitorType::Roam && state.device == device && state.roam.windowNo == windowNo;
    });
}

Found CVideoMonitorDataMgr::FindBaseMapMonitor(const DevCategoryAndID& device, std::uint32_t pictureNo) const
{
    // After SetBaseMapPicNo the window is found by its new number only.
    return Find([&](const auto& state) {
        return state.areaType == VMAreaDevType::BaseMap && state.device == device &&
               state.baseMap.pictureNo == pictureNo;
    });
}

Found CVideoMonitorDataMgr::FindVirtualLEDMonitor(const DevCategoryAndID& device, std::uint32_t ledNo) const
{
    return Find([&](const auto& state) {
        return state.areaType == VMAreaDevType::VirtualLED && state.device == device && state.virtualLED.ledNo == ledNo;
    });
}

// Makes up to three passes, from the best match to any hidden monitor of the kind. Say roam window
// 5 of device A is wanted, and the hidden ones are id 3 (device B, window 5), id 7 (device A,
// window 2) and id 9 (device A, window 5). The result is 9; without 9 it is 7, and without both it
// is 3.
Fundal::CRefPtr<CVideoMonitorData> CVideoMonitorDataMgr::FindReusableMonitor(const MonitorStateStruct& wanted) const
{
    const Test hidden = [&](const auto& state) { return state.kind == wanted.kind && !state.shown; };
    // False for every kind but Roam, so for the others the first two passes find nothing and the
    // last one decides.
    const Test sameDevice = [&](const auto& state) {
        return wanted.kind == VideoMonitorType::Roam && hidden(state) && state.device == wanted.device;
    };
    const Test sameWindow = [&](const auto& state) {
        return sameDevice(state) && state.roam.windowNo == wanted.roam.windowNo;
    };

    for (const Test& preference : {sameWindow, sameDevice, hidden}) {
        if (const Found id = Find(preference))
            return GetMonitorData(*id);
    }
    return nullptr;
}

std::vector<MonitorStateStruct> CVideoMonitorDataMgr::LoadWallMonitors(int wallID) const
{
    std::vector<MonitorStateStruct> cells;
    for (const SingleMonitorInfo& row : SelectSingleMonitorsOfWall(wallID)) {
        // The reference holds only until the next emplace_back, which may move the cells.
        MonitorStateStruct& cell = cells.emplace_back(CellOfRow(row));
        if (cell.device.id.empty() && !cell.normal.outputGUID.empty())
            FillInOwnerOfOutput(cell);
    }
    return cells;
}

bool CVideoMonitorDataMgr::SaveWallMonitors(int wallID) const
{
    // The database lock comes before m_mutex, and GetWall below takes the mutex of CTVWallMgr
    // last. Since that class also locks the database first, the two cannot block each other.
    const auto database = CTVWallDBConn::Instance()->Lock();
    // Shared is enough, as the map is only read, and it keeps monitors from being added or removed
    // until the rows are stored.
    const std::shared_lock lock(m_mutex);
    std::vector<SingleMonitorInfo> rows;
    for (const auto& [id, data] : m_monitors) {
        const MonitorStateStruct state = data->GetMonitorState();
        if (state.kind == VideoMonitorType::Normal && state.wallID == wallID)
            rows.push_back(RowOfCell(state));
    }
    // Moves the rows out, so it can be called only once.
    const auto storeCells = [&] { return ReplaceSingleMonitorsOfWall(wallID, std::move(rows)); };
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(wallID);
    // For a wall that is not registered, the cells are stored on their own.
    return wall ? wall->StoreWithCells(storeCells) : storeCells();
}

Monitors CVideoMonitorDataMgr::Select(const Test& test) const
{
    const std::shared_lock lock(m_mutex);
    Monitors matches;
    // The order of the map makes the list ascend by id. States are tested one at a time, so other
    // monitors may change during the walk.
    for (const auto& [id, data] : m_monitors) {
        if (data->Matches(test))
            matches.push_back(id);
    }
    return matches;
}

Found CVideoMonitorDataMgr::Find(const Test& test) const
{
    // The whole map is searched, even after a match. With matches 4 and 9 the result is 4.
    const Monitors matches = Select(test);
    return matches.empty() ? std::nullopt : Found(matches.front());
}

void CVideoMonitorDataMgr::Post(VideoMonitorID id, CVMDataMgrObserver::StateType state)
{
    Fundal::CMessageLoopForNotify::Instance()->PostTask(
        m_methodFactory.NewRunnableMethod(&CVideoMonitorDataMgr::NotifyObservers, id, state));
}

void CVideoMonitorDataMgr::NotifyObservers(VideoMonitorID id, CVMDataMgrObserver::StateType state)
{
    // m_mutex is not held here, so an observer may call the manager. By then the id may no longer
    // find anything, even after Created.
    m_observers.Notify(&CVMDataMgrObserver::UpdateState, id, state);
}

}  // namespace Vorlane
