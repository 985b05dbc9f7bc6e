#pragma once

#include "Fundal/RefPtr.h"
#include "Fundal/ScopedRunnableMethodFactory.h"
#include "Fundal/Singleton.h"
#include "Vorlane/model/ObserverList.h"
#include "Vorlane/model/VideoMonitorData.h"
#include "zelvokorr/IBaseObserver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vorlane {

class CVMDataMgrObserver : public zelvokorr::IBaseObserver {
public:
    enum class StateType { Created = 0, Removed = 1 };

    /// Called on the notify loop's thread.
    virtual void UpdateState(VideoMonitorID id, StateType state) = 0;
};

/// The data of every monitor of every wall. Any thread may use it.
/// Lists come in the order of the ids, and a finder gives the lowest id that matches.
class CVideoMonitorDataMgr : public Fundal::CSingleton<CVideoMonitorDataMgr> {
public:
    using Monitors = std::vector<VideoMonitorID>;
    using Found = std::optional<VideoMonitorID>;

    /// An id that is already in use keeps its entry.
    Fundal::CRefPtr<CVideoMonitorData> CreateMonitorData(const VideoMonitorID& id);
    bool RemoveMonitorData(const VideoMonitorID& id);
    /// Observers are not told.
    void Clear();

    Fundal::CRefPtr<CVideoMonitorData> GetMonitorData(const VideoMonitorID& id) const;
    std::optional<MonitorStateStruct> GetMonitorState(const VideoMonitorID& id) const;

    Monitors GetMonitorsOfWall(int wallID) const;
    Monitors GetRoamMonitorsOfWall(int wallID) const;
    Monitors GetMonitorsOfDevice(const DevCategoryAndID& device) const;
    Monitors GetScreenCtrlOutputMonitors(const DevCategoryAndID& device) const;
    Monitors GetVirtualLEDMonitorsOfDevice(const DevCategoryAndID& device) const;
    /// The monitors that show one of their windows as the alarm window.
    Monitors GetAlarmMarkedMonitors() const;

    Found FindNormalMonitorByCell(int wallID, int row, int column) const;
    Found FindNormalMonitorByOutputGUID(const DevCategoryAndID& device, const std::string& outputGUID) const;
    Found FindNormalMonitorByOutputNo(const DevCategoryAndID& device, int outputNo) const;
    /// The cell of any matrix that is bound to the output. Only a joined screen's area type finds one.
    Found FindMatrixMonitorByOutputGUID(VMAreaDevType::Type areaType, const std::string& outputGUID) const;
    /// The joined screen that covers the cell.
    Found FindConnectMonitorByCell(int wallID, int row, int column) const;
    Found FindConnectMonitorByBigScreenNo(const DevCategoryAndID& device, std::uint32_t bigScreenNo) const;
    Found FindRoamMonitorByWndNo(const DevCategoryAndID& device, std::uint32_t windowNo) const;
    /// The window that shows the device's picture.
    Found FindBaseMapMonitor(const DevCategoryAndID& device, std::uint32_t pictureNo) const;
    Found FindVirtualLEDMonitor(const DevCategoryAndID& device, std::uint32_t ledNo) const;
    /// A hidden monitor of the wanted kind. Among roam windows the very same comes first, then any of that device.
    Fundal::CRefPtr<CVideoMonitorData> FindReusableMonitor(const MonitorStateStruct& wanted) const;

    /// The wall's stored cells. Creating monitors for them is up to the caller.
    std::vector<MonitorStateStruct> LoadWallMonitors(int wallID) const;
    /// Stores the wall's cells in place of its earlier ones, unless it has none, and in the same commit the change of
    /// the wall that waits for them (CTVWall::ModifyWallWithCells).
    bool SaveWallMonitors(int wallID) const;

    bool AddObserver(CVMDataMgrObserver* observer) { return m_observers.AddObserver(observer); }
    void RemoveObserver(CVMDataMgrObserver* observer) { m_observers.RemoveObserver(observer); }

private:
    using Test = std::function<bool(const MonitorStateStruct&)>;

    Monitors Select(const Test& test) const;
    Found Find(const Test& test) const;
    void Post(VideoMonitorID id, CVMDataMgrObserver::StateType state);
    void NotifyObservers(VideoMonitorID id, CVMDataMgrObserver::StateType state);

    mutable std::shared_mutex m_mutex;
    std::map<VideoMonitorID, Fundal::CRefPtr<CVideoMonitorData>> m_monitors;
    CObserverList<CVMDataMgrObserver> m_observers;
    Fundal::CScopedRunnableMethodFactory<CVideoMonitorDataMgr> m_methodFactory{this};
};

}  // namespace Vorlane
