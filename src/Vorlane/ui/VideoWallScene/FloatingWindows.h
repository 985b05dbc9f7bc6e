#pragma once

#include "Fundal/RefPtr.h"
#include "Ortelink/Rect.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/VirtualLEDMove.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

class QEvent;
class QMouseEvent;
class QObject;

namespace Vorlane {

class CDisplayDevData;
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
    /// Places every floating window of the wall again where its device has it.
    void UpdateRects();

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

    /// Where a device has a roam window, in the rectangle of the command generation that the device speaks.
    struct RoamRecord {
        std::uint32_t windowNo = 0;  ///< as the device's record names it
        std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> rect;
        std::optional<Ortelink::tagNET_DVR_RECTCFG> rect16;

        bool operator==(const RoamRecord&) const = default;
        void ApplyTo(CVideoMonitorBase& window) const;
    };
    static std::optional<RoamRecord> FindRoamRecord(const MonitorStateStruct& state, CDisplayDevData& device);

    /// Makes a floating window a child of this canvas; one that another canvas had is unwired from that one first.
    void TakeOver(CVideoMonitorBase& window) const;

private:
    /// The window of an older device found hidden, maybe on another canvas, and taken over; else null.
    Fundal::CRefPtr<CVideoMonitorBase> ReuseRoamWindow(const MonitorStateStruct& state);
    /// A window of that kind made by the centre, placed at the device's rectangle and shown; null when the centre made
    /// no widget of the class the kind needs.
    Fundal::CRefPtr<CVideoMonitorBase> CreatePlaced(VideoMonitorType::Type kind, const MonitorStateStruct& state,
                                                    const Ortelink::tagNET_DVR_RECTCFG_EX& rect,
                                                    bool (*isOfClass)(const CVideoMonitorBase*));
    /// Shows a window that has its place, in the canvas's mode.
    void Show(CVideoMonitorBase& window) const;
    void MarkAlarmWindow(CVideoMonitorBase& window, bool bOlderRecord) const;

    void OnPress(CVideoMonitorBase& window, QMouseEvent* event);
    void OnMove(CVideoMonitorBase& window, QMouseEvent* event);
    void OnRelease(CVideoMonitorBase& window);
    void FinishVirtualLEDMove(CVideoMonitorBase& window);
    bool MayMove() const;

    CVideoMonitorFrame& m_frame;
    QPoint m_dragOrigin;  ///< global position of the press
    QPoint m_moved;       ///< of the mouse, not of the window, during the current drag
    QPoint m_resized;
    /// What the task of an LED window's move writes, and what the device took of it.
    std::optional<VirtualLEDMove> m_ledMove;
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> m_ledMoved;
};

}  // namespace Vorlane
