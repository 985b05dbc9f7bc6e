/*
 * Carries out changes that concern a whole device or wall: on the device, on the canvas, or on
 * both. Some methods only pass commands to the device by window or output number; others go
 * through the monitors of the data manager and remove, empty or rename them. Where both sides
 * change, the alarm marks are taken first, then the device or the database is asked, and the
 * monitors go only after it agreed; a refusal puts the marks back.
 */
#include "Vorlane/ui/VideoWallScene/DeviceSweeps.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndRelease.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/OutputPosition.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/WallWindowNames.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <set>

namespace Vorlane {

namespace {

/// The device closes the windows of its wall 1 when told to close all.
constexpr std::uint32_t CloseAllWallNo = 1;

Fundal::CRefPtr<CDisplayDevData> DisplayDevice(const DevCategoryAndID& device)
{
    return CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
}

// The device is captured by value, so the test does not depend on the caller's reference. A
// monitor without a state does not match.
CAlarmWndRelease::Goes IsRoamWindowOf(const DevCategoryAndID& device)
{
    return [device](const VideoMonitorID& id) {
        const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
        return state && state->kind == VideoMonitorType::Roam && state->device == device;
    };
}

bool IsNewerWallCommands(const DevCategoryAndID& device)
{
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    return resource && resource->IsVideoWallCmdSupported();
}

/// Lets the canvas repaint while many windows go, without taking the operator's input.
void Repaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

/// A cell whose changed row the database refuses stays as it is stored; changed on the page alone, it would come back
/// as it was at the next start, which the operator never saw. False when it stays.
bool ChangeCellAsStored(CVideoMonitorData& cell, const std::function<bool(CVideoMonitorData&)>& change)
{
    // Copied before the change runs, because a change that returns false may already have altered
    // the cell in memory.
    const MonitorStateStruct before = cell.GetMonitorState();
    if (change(cell))
        return true;
    KeepingLastError([&] { cell.SetMonitorState(before); });
    return false;
}

void ResetCellAsStored(CVideoMonitorData& cell)
{
    ChangeCellAsStored(cell, [](CVideoMonitorData& changed) { return changed.ResetMonitorState(); });
}

}  // namespace

void CDeviceSweeps::CloseBaseMapWindows(const DevCategoryAndID& device, const Numbers& wndNos) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    for (const std::uint32_t no : wndNos)
        display->GetBaseMapWindows().CloseBaseMapWnd(no);
}

// The numbers come without a wall, and device wall 0 is used for all of them. Which close command
// is sent is settled once per call, from what the device supports.
void CDeviceSweeps::CloseRoamWindows(const DevCategoryAndID& device, const Numbers& wndNos) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    const bool newer = IsNewerWallCommands(device);
    CWallWindowData& wall = display->GetWallWindowData(0);
    for (const std::uint32_t no : wndNos) {
        if (newer)
            wall.CloseWindowEx(no);
        else
            wall.CloseWindow(no);
    }
}

// An empty result means that no output stayed bound. Without display data nothing can be unbound,
// so all the numbers come back as kept.
CDeviceSweeps::Numbers CDeviceSweeps::UnbindOutputs(const DevCategoryAndID& device, const Numbers& outputNos) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return outputNos;
    Numbers kept;
    for (const std::uint32_t no : outputNos) {
        const auto bytes = SplitOutputNo(no);
        // A refusal is noted and the loop goes on: with outputs 5, 6 and 7 and a refusal for 6,
        // the result holds just 6.
        if (!COutputPosition::Clear(*display, no, {0, bytes[1], bytes[2], 0}))
            kept.push_back(no);
    }
    return kept;
}

void CDeviceSweeps::CloseVirtualLEDWindows(const DevCategoryAndID& device, const Numbers& ledNos) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    for (const std::uint32_t no : ledNos)
        display->GetVirtualLEDData().CloseVirtualLED(no);
}

// A wall ID that is not known counts as closed. A device that fails makes the result false but
// does not stop the others, so some windows may be gone even when this returns false.
bool CDeviceSweeps::CloseAllRoamWindows(int wallID) const
{
    if (!CTVWallMgr::Instance()->GetWallInfo(wallID))
        return true;
    CVideoMonitorMgr::Instance()->ClearSelection();
    m_centre.UpdateCurMonitorMainFrameState(MainFrameView::All);

    // Each device with a window here gets the command, on the device wall of its first window.
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    // Gathered before the first close, as removing monitors changes what the data manager lists.
    // try_emplace keeps the first entry: a device whose windows report device walls 2 and then 3
    // is stored with 2.
    std::map<DevCategoryAndID, std::uint32_t> devices;
    for (const auto& id : monitors->GetRoamMonitorsOfWall(wallID)) {
        if (const auto state = monitors->GetMonitorState(id))
            devices.try_emplace(state->device, state->devWallNo);
    }

    bool allClosed = true;
    // Read once before the loop, so the lock rows of all devices are deleted for the same scene
    // although events are processed between removals.
    const int sceneNo = CVideoWallState::Instance()->GetCurSceneNo();
    for (const auto& [device, devWallNo] : devices) {
        const auto display = DisplayDevice(device);
        CAlarmWndRelease alarm;
        if (!display || !alarm.Take(IsRoamWindowOf(device))) {
            allClosed = false;
            continue;
        }
        // The windows' lock rows go with them, or the next window of a number in the scene would take its lock: a
        // database that refuses stops the close before the device is told, and a refused close keeps them.
        const bool bClosed = CTVWallDBConn::Instance()->Transaction([&] {
            return DeleteRoamWndLockMonitorsByScene(device, sceneNo) &&
                   display->GetWallWindowData(devWallNo).CloseAllWindows(CloseAllWallNo);
        });
        if (!bClosed) {
            alarm.PutBack();
            allClosed = false;
            continue;
        }
        // The device has closed its windows on every wall of the canvas.
        RemoveMonitorsOfDevice(
            device, [](const MonitorStateStruct& state) { return state.kind == VideoMonitorType::Roam; }, true);
    }
    return allClosed;
}

void CDeviceSweeps::RemoveMonitorsOfDevice(const DevCategoryAndID& device,
                                           const std::vector<VideoMonitorType::Type>& kinds) const
{
    RemoveMonitorsOfDevice(
        device, [&kinds](const MonitorStateStruct& state) { return std::ranges::count(kinds, state.kind) > 0; }, false);
}

void CDeviceSweeps::RemoveMonitorsOfDevice(const DevCategoryAndID& device, const StateTest& test, bool repaint) const
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const auto& id : monitors->GetMonitorsOfDevice(device)) {
        // Asked anew for each ID, since an earlier removal, or an event handled in Repaint, may
        // already have taken this monitor away.
        const auto state = monitors->GetMonitorState(id);
        if (!state || !test(*state))
            continue;
        m_centre.RemoveMonitor(id);
        if (repaint)
            Repaint();
    }
}

void CDeviceSweeps::ResetScreenCtrlOutputMonitorsOfDevice(const DevCategoryAndID& device) const
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const auto& id : monitors->GetScreenCtrlOutputMonitors(device)) {
        if (const auto data = monitors->GetMonitorData(id))
            data->ResetMonitorState();
    }
}

// Normal cells are emptied in place; other monitors are removed unless their type is in the kept
// list. With Connect as the one kept type, a roam window goes and a Connect monitor stays as it
// is. Listing Normal would not spare a cell, as that type is checked first.
void CDeviceSweeps::ResetMonitorsOfDevice(const DevCategoryAndID& device,
                                          const std::vector<VideoMonitorType::Type>& kept) const
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    std::vector<VideoMonitorID> concerned;
    if (device.category == DeviceCategory::MatrixOutput) {
        // The host reports a matrix output as a device of its own; only the cell bound to it is concerned.
        const auto cell = monitors->FindMatrixMonitorByOutputGUID(VMAreaDevType::JoinedScreen, device.id);
        if (!cell)
            return;
        concerned.push_back(*cell);
    } else {
        concerned = monitors->GetMonitorsOfDevice(device);
    }

    for (const auto& id : concerned) {
        const auto data = monitors->GetMonitorData(id);
        if (!data)
            continue;
        if (id.type == VideoMonitorType::Normal)
            ResetCellAsStored(*data);
        else if (std::ranges::count(kept, id.type) == 0)
            m_centre.RemoveMonitor(id);
    }
}

// Names are built anew from the output, or from the device and the number in the state. Other
// kinds, and Normal cells whose output is not found, keep their names without making the result
// false.
bool CDeviceSweeps::RenameMonitorsOfDevice(const DevCategoryAndID& device) const
{
    bool bAllStored = true;
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const auto& id : monitors->GetMonitorsOfDevice(device)) {
        const auto data = monitors->GetMonitorData(id);
        if (!data)
            continue;
        MonitorStateStruct state = data->GetMonitorState();
        switch (state.kind) {
        case VideoMonitorType::Normal: {
            const auto found = m_centre.GetMonitorOutputInfo(id);
            if (!found || !found->output)
                continue;
            state.SetName(found->output->GetMonitorName());
            break;
        }
        case VideoMonitorType::Roam:
            state.name = CWallWindowNames::RoamWindow(device, state.roam.windowNo);
            break;
        case VideoMonitorType::Connect:
            state.name = CWallWindowNames::JoinedScreen(device, state.connect.bigScreenNo);
            break;
        default:
            continue;
        }
        // The save stands left of the && so that it runs even after an earlier refusal; the other
        // way round, one refused name would leave all later cells without theirs.
        bAllStored = ChangeCellAsStored(
                         *data, [&state](CVideoMonitorData& renamed) { return renamed.SaveMonitorState(state); }) &&
                     bAllStored;
    }
    return bAllStored;
}

// The device's own list decides what is stale. If it reports window 1 as enabled and window 2 with
// enabled 0, the roam monitors of windows 2 and 3 go and that of window 1 stays.
void CDeviceSweeps::RemoveStaleRoamMonitors(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    const auto windows = display->GetWallWindowData(0).FetchWallWindowParams();
    // A failed fetch must not pass for an empty list, which would remove all roam monitors of the
    // device.
    if (!windows)
        return;
    std::set<std::uint32_t> present;
    for (const auto& window : *windows) {
        if (window.enabled != 0)
            present.insert(window.windowNo);
    }
    RemoveMonitorsOfDevice(
        device,
        [&present](const MonitorStateStruct& state) {
            return state.kind == VideoMonitorType::Roam && !present.contains(state.roam.windowNo);
        },
        false);
}

// An empty ID in the result means that no decoder or matrix of a fitting type had display data.
DevCategoryAndID CDeviceSweeps::PickSceneDevice()
{
    const auto* deviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!deviceManager)
        return {};

    // The device with the fewest scenes; one without scenes is taken only while no other has any.
    DevCategoryAndID chosen;
    std::size_t chosenScenes = 0;
    for (const auto& record : deviceManager->GetDeviceList()) {
        if (record.category != DeviceCategory::Decoder && record.category != DeviceCategory::Matrix)
            continue;
        if (!IsWallWndDevType(record.deviceType))
            continue;
        const DevCategoryAndID candidate{record.category, record.guid};
        const auto display = DisplayDevice(candidate);
        if (!display)
            continue;
        const std::size_t scenes = display->GetScenes().size();
        // Scene counts 0, 5, 3, 3 and 0 end with the first 3: the empty ID admits the 0, a chosen
        // count of 0 admits the 5, 3 is below 5, and neither an equal count nor a later 0 replaces
        // it. If all counts are 0, the last device is taken.
        if (chosen.id.empty() || chosenScenes == 0 || (scenes > 0 && scenes < chosenScenes)) {
            chosen = candidate;
            chosenScenes = scenes;
        }
    }
    return chosen;
}

// The marks are taken before the wall is destroyed, and its monitors leave the canvas last. When
// either of the first two steps fails, the monitors are still in place.
bool CDeviceSweeps::DeleteWall(int wallID) const
{
    // A wall whose rows could not be deleted stays stored, and so keeps its monitors and its alarm mark.
    CAlarmWndRelease alarm;
    if (!alarm.Take([wallID](const VideoMonitorID& marked) {
            const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(marked);
            return state && state->wallID == wallID;
        }))
        return false;
    if (!CTVWallMgr::Instance()->DestroyWall(wallID)) {
        alarm.PutBack();
        return false;
    }
    for (const auto& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wallID))
        m_centre.RemoveMonitor(id);
    return true;
}

}  // namespace Vorlane
