#pragma once

#include "Fundal/Markers.h"
#include "Fundal/RefPtr.h"
#include "Fundal/Singleton.h"
#include "Quintar/OuterDevice.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "zelvokorr/Device.h"

#include <QFrame>
#include <boost/thread/shared_mutex.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vorlane {

class CVideoMonitorBase;

/// The selected monitor and window. The window is -1 when nothing is selected; it outlives a removed monitor.
struct CurrentMonitorWindow {
    Fundal::CRefPtr<CVideoMonitorBase> monitor;
    int window = -1;
};

/// Keeps the widget of every monitor of every wall, issues their ids and holds the selection. Whenever the selection
/// changes, the host learns which window its keyboards and joysticks steer. GUI thread only, but for UpdateState().
class CVideoMonitorMgr : public QFrame,
                         public CVMDataMgrObserver,
                         public Fundal::CSingleton<CVideoMonitorMgr>,
                         Fundal::CNonThreadSafe {
    Q_OBJECT

public:
    CVideoMonitorMgr();
    ~CVideoMonitorMgr() override;

    /// Gives the widget a new id and keeps it. Null for a kind that does not exist.
    Fundal::CRefPtr<CVideoMonitorBase> CreateVideoMonitor(const VideoMonitorCreateParam& param);
    /// Forgets the widget, and the selection of it. False when it is unknown.
    bool RemoveVideoMonitor(const VideoMonitorID& id);
    bool RemoveAll();

    Fundal::CRefPtr<CVideoMonitorBase> GetVideoMonitor(const VideoMonitorID& id) const;
    std::vector<VideoMonitorID> GetAllVideoMonitorIDs() const;
    /// The windows that play the camera's recordings in the module itself.
    std::vector<MonitorWindow> FindLocalPlaysOfCamera(zelvokorr::ID cameraID) const;
    int GetLocalPlayCount() const;

    CurrentMonitorWindow GetCurrent() const;
    /// Empty when no monitor is selected.
    std::optional<MonitorWindow> GetCurrentID() const;
    /// Empty unless several monitors are selected.
    std::vector<VideoMonitorID> GetSelection() const { return m_selection; }
    bool IsMultiSelection() const { return m_bMultiSelection; }
    /// Selects the window in each monitor; the first monitor becomes the current one.
    void SetSelection(const std::vector<VideoMonitorID>& ids, int window);
    void ClearSelection();

    /// Called on the notify loop's thread.
    void UpdateState(VideoMonitorID id, StateType state) override;

signals:
    void SignalUpdateState(Vorlane::VideoMonitorID VMID, Vorlane::CVMDataMgrObserver::StateType enumState);

private slots:
    void OnUpdateState(Vorlane::VideoMonitorID id, Vorlane::CVMDataMgrObserver::StateType state);

private:
    Fundal::CRefPtr<CVideoMonitorBase> Build(const VideoMonitorID& id, const VideoMonitorCreateParam& param) const;
    void ReportSteeredWindow(const VideoMonitorID& id, int window) const;

    std::map<VideoMonitorID, Fundal::CRefPtr<CVideoMonitorBase>> m_monitors;
    mutable boost::shared_mutex m_mutex;
    Fundal::CRefPtr<CVideoMonitorBase> m_pCurrent;
    int m_currentWindow = -1;
    bool m_bMultiSelection = false;
    std::vector<VideoMonitorID> m_selection;
    /// The last id given; ids are never given twice.
    std::int32_t m_lastID = 0;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::CVMDataMgrObserver::StateType)
