#pragma once

#include "Fundal/RefPtr.h"
#include "Ortelink/Rect.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

class QEvent;
class QObject;

namespace Vorlane {

class CVideoMonitorBase;
class CVideoMonitorFrame;
class CVideoMonitorRoam;

/// The windows that float above the cells of one canvas: roam, base-map and virtual-LED windows. It places them where
/// their device has them, and lets the operator move and resize them; the device learns the new place once, when the
/// mouse is released.
class CFloatingWindows {
public:
    explicit CFloatingWindows(CVideoMonitorFrame& frame);

    Fundal::CRefPtr<CVideoMonitorBase> CreateBaseMapWindow(const MonitorStateStruct& state);
    Fundal::CRefPtr<CVideoMonitorBase> CreateVirtualLEDWindow(const MonitorStateStruct& state);
    Fundal::CRefPtr<CVideoMonitorBase> LoadRoamWindows(const MonitorStateStruct& state, const VideoMonitorID& existing);

    /// Follows the mouse over a floating window.
    void FilterEvent(QObject* watched, QEvent* event);

    bool CheckCoveredOutputs(CVideoMonitorBase* window);
    void DetermineRoamSourceType(CVideoMonitorRoam* window);
    void ClearSnapHighlights();
    void DoMoveVirtualLEDWindow();
    void CloseAllRoamWindows();
    VideoMonitorID LocateRoamVMByIndex(const DevCategoryAndID& device, int mode, int index) const;
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
    GetBackgroundRectOfSelection(DeviceCategory category, const std::string& deviceGUID,
                                 const std::vector<VideoMonitorID>& cells);

private:
    CVideoMonitorFrame& m_frame;
    QPoint m_dragOrigin;  ///< global position of the press
    QPoint m_moved;       ///< of the mouse, not of the window, during the current drag
    QPoint m_resized;
    bool m_bTaskResult = false;
    CVideoMonitorBase* m_pTaskMonitor = nullptr;
};

}  // namespace Vorlane
