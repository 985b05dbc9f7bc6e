#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Fundal/Log.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <optional>

// Keyboards and joysticks of the host move the selection from window to window. They speak of a monitor by its place
// on the wall, or of a roam window by its number; a window of a divided monitor comes in hundreds.
namespace Vorlane {

using Quintar::OuterDeviceControlWndType;

namespace {

constexpr int WindowIndexBase = 100;
/// A monitor index that selects nothing.
constexpr int NoMonitorIndex = 99;

struct Target {
    VideoMonitorID monitor;
    std::optional<int> window;  ///< none: the monitor's last window
};

int WindowCount(const VideoMonitorID& id)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    return state ? CVideoWallCenter::GetMonitorWindowCount(*state) : 0;
}

}  // namespace

void CVideoMonitorFrame::MoveSelectWnd(SelectWndMode mode, OuterDeviceControlWndType type, int index)
{
    const auto warn = [type, index] {
        LOG_WARN("CVideoMonitorFrame::MoveSelectWnd.Unhandled OuterDeviceControlWndType:%d. iWndIndex:%d.",
                 static_cast<int>(type), index);
    };
    const int wallID = static_cast<int>(GetWallID());

    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    const int currentWindow = current.window;
    int windows = 0;
    DevCategoryAndID device;
    if (current.monitor) {
        if (const auto state =
                CVideoMonitorDataMgr::Instance()->GetMonitorState(current.monitor->GetVideoMonitorID())) {
            windows = CVideoWallCenter::GetMonitorWindowCount(*state);
            device = state->device;
            // The previous and next moves step only through this canvas's wall.
            if (state->wallID != wallID)
                type = OuterDeviceControlWndType::None;
        }
    }

    int monitorIndex = index;
    std::optional<int> window;
    if (index >= WindowIndexBase) {
        monitorIndex = index / WindowIndexBase - 1;
        if (mode == WindowByIndex)
            window = index % WindowIndexBase;
    }

    const CVideoWallCenter* centre = CVideoWallCenter::Instance();
    const auto cell = [&](int at, bool wrap) { return centre->LocateNormalOrConnectVMByIndex(wallID, at, wrap); };
    const auto roam = [&](SelectWndMode by, int at) { return LocateRoamVMByIndex(device, by, at); };
    const bool isCell = type == OuterDeviceControlWndType::MonitorWindow;
    const bool isRoam = type == OuterDeviceControlWndType::RoamWindow;
    const bool isNone = type == OuterDeviceControlWndType::None;
    if (!isCell && !isRoam && !isNone) {
        warn();
        return;
    }

    Target target;
    switch (mode) {
    case WindowByIndex:
        if (monitorIndex == NoMonitorIndex)
            return;
        // Without a kind of its own, as from the canvas of another wall, the index names a cell as a whole.
        target = {isRoam ? roam(WindowByIndex, monitorIndex) : cell(monitorIndex, false),
                  isNone ? 0 : window.value_or(0)};
        break;
    case PreviousWindow:
        if (isNone)
            return;
        if (currentWindow > 0)
            target = {isRoam ? roam(WindowByIndex, monitorIndex - 1) : cell(monitorIndex, true), currentWindow - 1};
        else
            target = {isRoam ? roam(PreviousWindow, monitorIndex) : cell(monitorIndex - 1, true), std::nullopt};
        break;
    case NextWindow:
        if (isNone)
            return;
        if (currentWindow < windows - 1)
            target = {isRoam ? roam(WindowByIndex, monitorIndex - 1) : cell(monitorIndex, true), currentWindow + 1};
        else
            target = {isRoam ? roam(NextWindow, monitorIndex) : cell(monitorIndex + 1, true), 0};
        break;
    default:
        if (isNone)
            warn();
        return;
    }

    if (!target.monitor.IsValid())
        return;
    const int count = WindowCount(target.monitor);
    const int selected = target.window.value_or(count - 1);
    if (selected >= 0 && selected < count)
        OnSignalMonitorAreaClick(target.monitor, selected, true);
}

}  // namespace Vorlane
