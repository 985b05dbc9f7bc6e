/*
 * Creates, keeps and removes the monitor widgets, and tracks which monitor and window are
 * selected. CreateVideoMonitor() issues an id, builds the widget by its kind and enters it in the
 * map that the lookups and searches read. SetSelection() starts from ClearSelection(), marks the
 * window in each monitor and then reports one window to the host as the one to steer. State
 * changes arrive through UpdateState() and pass by signal to OnUpdateState(), which drops a
 * removed monitor.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBaseMap.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorConnect.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorNormal.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"

#include <mutex>
#include <shared_mutex>

namespace Vorlane {

using Quintar::OuterDeviceControlWndType;

namespace {

/// A window of a divided monitor is reported as the monitor's place, plus one, in hundreds, and the window after it.
constexpr int WindowIndexBase = 100;

}  // namespace

CVideoMonitorMgr::CVideoMonitorMgr()
    : QFrame(nullptr, Qt::WindowFlags())
{
    // UpdateState() emits from another thread, and Qt queues such a signal with copies of its
    // arguments. It can do so only for types known to its meta-type system.
    qRegisterMetaType<VMAreaDevType::Type>("VMAreaDevType::Type");
    qRegisterMetaType<VideoMonitorID>("VideoMonitorID");
    qRegisterMetaType<CVMDataMgrObserver::StateType>("StateType");
    connect(this, &CVideoMonitorMgr::SignalUpdateState, this, &CVideoMonitorMgr::OnUpdateState);
}

CVideoMonitorMgr::~CVideoMonitorMgr()
{
    // The current monitor is a reference of its own, so it is let go before the map releases the
    // widgets.
    m_selection.clear();
    m_pCurrent = nullptr;
    m_monitors.clear();
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorMgr::CreateVideoMonitor(const VideoMonitorCreateParam& param)
{
    // The id is tentative: m_lastID moves on only after Build() has succeeded, so an unknown kind
    // uses up no number. With a last id of 7, a failed call leaves 7 and the next widget still
    // gets 8.
    const VideoMonitorID id{m_lastID + 1, param.type};
    auto monitor = Build(id, param);
    if (!monitor)
        return nullptr;
    m_lastID = id.id;
    // The widget is set up before it enters the map, so GetVideoMonitor() cannot find it by this
    // id yet.
    monitor->InitUI();

    const std::unique_lock lock(m_mutex);
    m_monitors.try_emplace(id, monitor);
    return monitor;
}

bool CVideoMonitorMgr::RemoveVideoMonitor(const VideoMonitorID& id)
{
    Fundal::CRefPtr<CVideoMonitorBase> removed;
    {
        const std::unique_lock lock(m_mutex);
        const auto found = m_monitors.find(id);
        if (found == m_monitors.end())
            return false;
        // This is a second reference to the widget. Left set, it would keep the removed monitor
        // alive and current.
        if (m_pCurrent == found->second)
            m_pCurrent = nullptr;
        removed = std::move(found->second);
        m_monitors.erase(found);
    }
    // The widget may go with this last reference, which must not happen under the lock.
    return true;
}

bool CVideoMonitorMgr::RemoveAll()
{
    std::map<VideoMonitorID, Fundal::CRefPtr<CVideoMonitorBase>> removed;
    {
        const std::unique_lock lock(m_mutex);
        removed.swap(m_monitors);
        m_pCurrent = nullptr;
    }
    return true;
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorMgr::GetVideoMonitor(const VideoMonitorID& id) const
{
    const std::shared_lock lock(m_mutex);
    const auto found = m_monitors.find(id);
    // The reference is copied while the lock is held, so the caller's widget stays alive even if
    // it leaves the map afterwards.
    return found == m_monitors.end() ? nullptr : found->second;
}

std::vector<VideoMonitorID> CVideoMonitorMgr::GetAllVideoMonitorIDs() const
{
    // No lock is taken: the map changes on the GUI thread only, and this runs there too.
    std::vector<VideoMonitorID> ids;
    ids.reserve(m_monitors.size());
    for (const auto& [id, monitor] : m_monitors)
        ids.push_back(id);
    return ids;
}

std::vector<MonitorWindow> CVideoMonitorMgr::FindLocalPlaysOfCamera(zelvokorr::ID cameraID) const
{
    std::vector<MonitorWindow> windows;
    for (const auto& [id, monitor] : m_monitors)
        for (const int window : monitor->FindLocalPlayWindowsOfCamera(cameraID))
            windows.push_back({id, window});
    return windows;
}

int CVideoMonitorMgr::GetLocalPlayCount() const
{
    int count = 0;
    for (const auto& [id, monitor] : m_monitors)
        count += monitor->CountLocalPlayingWindows();
    return count;
}

CurrentMonitorWindow CVideoMonitorMgr::GetCurrent() const
{
    return {m_pCurrent, m_currentWindow};
}

std::optional<MonitorWindow> CVideoMonitorMgr::GetCurrentID() const
{
    // The monitor decides, not the window: after the current monitor is removed, m_currentWindow
    // may still be 2, yet the result is empty.
    if (!m_pCurrent)
        return std::nullopt;
    return MonitorWindow{m_pCurrent->GetVideoMonitorID(), m_currentWindow};
}

void CVideoMonitorMgr::SetSelection(const std::vector<VideoMonitorID>& ids, int window)
{
    // This also serves the empty list: the host has then been told None, and the early return
    // below leaves it at that.
    ClearSelection();
    window = std::max(window, 0);
    const bool several = ids.size() > 1;
    for (const auto& id : ids) {
        if (const auto monitor = GetVideoMonitor(id))
            monitor->SelectSubArea(window, several);
    }
    m_bMultiSelection = several;
    if (ids.empty())
        return;

    m_pCurrent = GetVideoMonitor(ids.front());
    m_currentWindow = window;
    if (several)
        m_selection = ids;
    ReportSteeredWindow(ids.front(), window);
}

void CVideoMonitorMgr::ClearSelection()
{
    for (const auto& [id, monitor] : m_monitors)
        monitor->UnselectAllSubAreas();
    m_pCurrent = nullptr;
    m_currentWindow = -1;
    m_selection.clear();
    Quintar::CPublicClientController::Instance()->SetControlWindowIndex(OuterDeviceControlWndType::None, -1);
}

void CVideoMonitorMgr::UpdateState(VideoMonitorID id, StateType state)
{
    emit SignalUpdateState(id, state);
}

void CVideoMonitorMgr::OnUpdateState(VideoMonitorID id, CVMDataMgrObserver::StateType state)
{
    if (state == StateType::Removed)
        RemoveVideoMonitor(id);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorMgr::Build(const VideoMonitorID& id,
                                                           const VideoMonitorCreateParam& param) const
{
    switch (param.type) {
    case VideoMonitorType::Normal:
        return new CVideoMonitorNormal(id, param);
    case VideoMonitorType::Roam:
        return new CVideoMonitorRoam(id, param);
    case VideoMonitorType::Connect:
        return new CVideoMonitorConnect(id, param);
    case VideoMonitorType::BaseMap:
        return new CVideoMonitorBaseMap(id, param);
    case VideoMonitorType::VirtualLED:
        return new CVideoMonitorVirtualLED(id, param);
    }
    return nullptr;
}

void CVideoMonitorMgr::ReportSteeredWindow(const VideoMonitorID& id, int window) const
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    const auto wall = data ? CTVWallMgr::Instance()->GetWallInfo(data->wallID) : std::nullopt;
    // Nothing is reported here, so the host stays at the None that ClearSelection() sent at the
    // start of SetSelection().
    if (!data || !wall || !m_pCurrent)
        return;

    OuterDeviceControlWndType type = OuterDeviceControlWndType::MonitorWindow;
    int index = -1;
    switch (m_pCurrent->GetType()) {
    case VideoMonitorType::Normal:
        // Cells are counted row by row: on a wall of 4 columns, row 1 and column 2 give 4 * 1 + 2
        // = 6.
        index = wall->column * data->normal.row + data->normal.column;
        break;
    case VideoMonitorType::Connect:
        index = wall->column * data->connect.startRow + data->connect.startColumn;
        break;
    case VideoMonitorType::Roam:
        type = OuterDeviceControlWndType::RoamWindow;
        index = static_cast<int>(data->roam.windowNo);
        break;
    default:
        type = OuterDeviceControlWndType::None;
        break;
    }
    // Window 3 of a divided monitor at index 6 is reported as (6 + 1) * 100 + 3 + 1 = 704.
    if (type != OuterDeviceControlWndType::None && m_pCurrent->GetWindowCount() > 1 && window > 0)
        index = (index + 1) * WindowIndexBase + window + 1;
    Quintar::CPublicClientController::Instance()->SetControlWindowIndex(type, index);
}

}  // namespace Vorlane

#include "moc_VideoMonitorMgr.cpp"
