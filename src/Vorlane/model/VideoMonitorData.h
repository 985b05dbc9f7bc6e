#pragma once

#include "Fundal/ScopedRunnableMethodFactory.h"
#include "Vorlane/model/Entity.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/ObserverList.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "zelvokorr/IBaseObserver.h"

#include <cstdint>
#include <functional>
#include <mutex>

namespace Vorlane {

class CVMDataObserver : public zelvokorr::IBaseObserver {
public:
    /// Called on the notify loop's thread with VMUpdateFlag values. Index 0 speaks of the whole monitor and its first
    /// window; any other index only says that this window's state has changed.
    virtual void UpdateState(int subAreaIndex, std::uint32_t flags) = 0;
};

/// The state of one monitor, which tells its observers what has changed. Any thread may use it.
class CVideoMonitorData : public CEntity {
public:
    explicit CVideoMonitorData(const VideoMonitorID& id);

    VideoMonitorID GetVideoMonitorID() const { return m_id; }
    MonitorStateStruct GetMonitorState() const;
    /// Tests the state without copying it.
    bool Matches(const std::function<bool(const MonitorStateStruct&)>& test) const;

    void SetMonitorState(const MonitorStateStruct& state);
    /// Sets the state, and stores it if the monitor is a cell that is empty or decodes by itself. False when the row
    /// could not be stored, with the last error cleared; the state is set all the same.
    bool SaveMonitorState(const MonitorStateStruct& state);
    /// Hides a roam window and clears any other monitor. A cell keeps its place, and its stored binding goes. False
    /// when the row could not be stored, as SaveMonitorState.
    bool ResetMonitorState();
    /// For a base-map window only. Observers are not told.
    void SetBaseMapPicNo(std::uint32_t pictureNo);

    bool AddObserver(CVMDataObserver* observer) { return m_observers.AddObserver(observer); }
    void RemoveObserver(CVMDataObserver* observer) { m_observers.RemoveObserver(observer); }

private:
    void Post(int subAreaIndex, std::uint32_t flags);
    void NotifyObservers(int subAreaIndex, std::uint32_t flags);

    const VideoMonitorID m_id;
    mutable std::mutex m_mutex;
    MonitorStateStruct m_state;
    CObserverList<CVMDataObserver> m_observers;
    Fundal::CScopedRunnableMethodFactory<CVideoMonitorData> m_methodFactory{this};
};

}  // namespace Vorlane
