#pragma once

#include "Fundal/Error.h"
#include "Ortelink/Display.h"
#include "Ortelink/Window.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapWindows.h"
#include "Vorlane/Logical/DisplayDevDataMgr/VirtualLEDData.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/ui/MainFrame/DevicePlacement.h"

#include <cstdint>
#include <functional>
#include <map>
#include <variant>
#include <vector>

class QWidget;

namespace Vorlane {

class CBaseResource;
class CDisplayDevData;
class CWallWindowData;
class CVideoMonitorFrame;
class CVideoWallMainFrame;
class CVideoWallOpeTree;
class CVWMainToolBar;

/// Where a device's outputs are, in the blocks of its generation of commands.
using OutputPositions =
    std::variant<std::vector<Ortelink::DisplayPositionCfgEx>, std::vector<Ortelink::DisplayPositionCfg>>;

/// What a read-back after a scene call or clear made of a device's roam windows.
enum class SceneWindows {
    /// The device would not say which it has open; the page keeps what it showed.
    Unread,
    Shown,
    /// Shown, but the database refused some of their lock rows.
    ShownWithoutTheirLocks,
};

/// Reads back from one device what the walls show of it, and rebuilds that part of the model and of the canvases:
/// how its outputs are divided and bound, its roam windows with their lock rows, joined screens, scenes, plans,
/// background pictures and LED windows. What the device placed where no wall is it closes or unbinds on the device.
///
/// Each reload stands alone: a read that fails leaves its part as it was. A window that was shown already is
/// replaced, never shown twice. GUI thread only; the device is asked synchronously.
class CWallReload {
public:
    /// For the page's panels, tool bar, canvases and mode as they are now. The lock rows that a scene call took off
    /// beforehand give the locks of the windows that come back with the scene.
    explicit CWallReload(const CVideoWallMainFrame& page, std::vector<RoamWndLockMonitorInfo> takenLocks = {});

    void ReloadOutputDivisions(const DevCategoryAndID& device) const;
    /// False when the device would not say where its outputs are, or one of them stands on a cell that would not give
    /// up what it shows.
    bool ReloadOutputBindings(const DevCategoryAndID& device) const;
    /// False when the device would not say which windows it has open.
    bool ReloadRoamWnds(const DevCategoryAndID& device) const;
    /// The bindings and the roam windows of a device that logs in. Only once it has said where its outputs and
    /// windows are do the walls forget what they showed of it; one that would not say keeps that until it does.
    /// False when the database refused the lock rows of the windows it shows.
    bool ReloadDeviceWall(const DevCategoryAndID& device, const std::function<void()>& forgetDevice) const;
    /// After a scene call or clear: the devices' outputs where they now say. A device's cells are forgotten only once
    /// it has said where its outputs are, and every device's before any is bound again, so that no cell is asked to
    /// give up a binding that the scene has ended. Gives the devices that would not say, or whose output stands on a
    /// cell that would not give way, each with the reason.
    std::map<DevCategoryAndID, Fundal::Error::ErrorCode>
    ReloadSceneOutputBindings(const std::vector<DevCategoryAndID>& devices) const;
    /// After a scene call or clear: the device's roam windows, those shown forgotten only once it has said which it
    /// has open. The reason for anything but Shown is in the last error.
    SceneWindows ReloadSceneRoamWnds(const DevCategoryAndID& device) const;
    /// For a decoder that joins its outputs, once its joined monitors are gone.
    void ReloadBigScreens(const DevCategoryAndID& device) const;
    void ReloadScenes(const DevCategoryAndID& device) const;
    /// Lists the scenes that the device holds already, and marks the one it shows.
    void ListScenesOf(CDisplayDevData& display) const;
    void ReloadPlans(const DevCategoryAndID& device) const;
    void ReloadBaseMapWnds(const DevCategoryAndID& device) const;
    void ReloadVirtualLEDs(const DevCategoryAndID& device) const;

    // Each takes from the list what lies in no wall, and has the device close or unbind it in one call.
    static void CloseBaseMapWndsOutsideWalls(const DevCategoryAndID& device, CBaseMapWindows::Windows& windows);
    static void CloseRoamWndsOutsideWalls(const DevCategoryAndID& device,
                                          std::vector<Ortelink::WallWindowParam>& windows);
    static void CloseRoamWndsOutsideWalls(const DevCategoryAndID& device,
                                          std::vector<Ortelink::WallWindowCfg>& windows);
    // These tell the operator on the page which outputs they unbound.
    static void UnbindOutputsOutsideWalls(const DevCategoryAndID& device,
                                          std::vector<Ortelink::DisplayPositionCfgEx>& positions, const QWidget* page);
    static void UnbindOutputsOutsideWalls(const DevCategoryAndID& device,
                                          std::vector<Ortelink::DisplayPositionCfg>& positions, const QWidget* page);
    static void CloseVirtualLEDsOutsideWalls(const DevCategoryAndID& device, CVirtualLEDData::Rects& leds);

    /// The device's lock rows of the current scene: one for each window, none for a window that is gone. False when
    /// the database refused one.
    bool SyncRoamWndLockRows(const DevCategoryAndID& device,
                             const std::vector<Ortelink::WallWindowParam>& windows) const;
    bool SyncRoamWndLockRows(const DevCategoryAndID& device, const std::vector<Ortelink::WallWindowCfg>& windows) const;

private:
    CVideoMonitorFrame* CanvasOfWall(int wallID) const;
    /// False when a cell would not give up its binding, and the device's output that would stand there was taken off.
    bool BindOutputPositions(const DevCategoryAndID& device, OutputPositions& positions) const;
    template <class Position>
    bool BindOutputPositions(const DevCategoryAndID& device, std::vector<Position>& positions) const;
    /// Empties the device's cells that show its outputs, as the page shows them before its scene is read back.
    static void ForgetOutputCells(const DevCategoryAndID& device);
    /// False when the cell's binding would not give way; the reason is in the last error.
    bool BindOutputAt(const DevCategoryAndID& device, std::uint32_t outputNo, DevPos pos) const;
    /// Shows the windows that the device's data has just read. False when the database refused one of their lock rows.
    bool PlaceRefreshedWindows(const DevCategoryAndID& device, CWallWindowData& windows,
                               const CBaseResource& resource) const;
    template <class Window>
    bool PlaceRoamWindows(const DevCategoryAndID& device, std::vector<Window>& windows) const;
    template <class Window>
    bool SyncLockRows(const DevCategoryAndID& device, const std::vector<Window>& windows) const;
    bool WasLocked(const DevCategoryAndID& device, int sceneNo, std::uint32_t windowNo) const;
    void ReloadScreenControllerLEDs(const DevCategoryAndID& device, CVirtualLEDData& leds) const;
    void PlaceVirtualLED(CVideoMonitorFrame& canvas, const DevCategoryAndID& device, int wallID, std::uint32_t ledNo,
                         bool bNumbered) const;

    const CVideoWallMainFrame& m_page;
    CVideoWallOpeTree& m_opeTree;
    CVWMainToolBar& m_toolBar;
    const bool m_bOperate;
    const std::vector<RoamWndLockMonitorInfo> m_takenLocks;
};

}  // namespace Vorlane
