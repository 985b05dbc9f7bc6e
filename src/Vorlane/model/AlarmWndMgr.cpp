/*
 * Stores which window receives alarm video in database rows, and mirrors that choice as a
 * sub-window state on the monitors. One global row holds in every scene, and a scene's own row
 * counts only while the global one has no mark. A row is resolved to a present monitor each time
 * it is read, so a mark may exist and still yield no window. Changes take the database lock first
 * and write the rows before the monitors; the refresh methods bring the two together again after
 * monitors were rebuilt.
 */
#include "Vorlane/model/AlarmWndMgr.h"

#include "Vorlane/controller/DBOperation/AlarmWndTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Vorlane {

namespace {

// The row of the mark that holds in every scene.
constexpr int GlobalRowID = 1;
constexpr int EveryScene = -1;

// Ties the window type stored in a row to the device category and the kind of monitor it stands
// for.
struct WindowKind {
    AlarmWindowType type;
    DeviceCategory category;
    VideoMonitorType::Type monitor;
};

// Each type occurs once, so a row's type leads to one entry. A category can occur several times,
// as Decoder does, but only once together with Roam.
constexpr std::array<WindowKind, 6> WindowKinds{{
    {AlarmWindowType::DecoderOutput, DeviceCategory::Decoder, VideoMonitorType::Normal},
    {AlarmWindowType::JoinedScreen, DeviceCategory::Decoder, VideoMonitorType::Connect},
    {AlarmWindowType::DecoderRoam, DeviceCategory::Decoder, VideoMonitorType::Roam},
    {AlarmWindowType::MatrixRoam, DeviceCategory::Matrix, VideoMonitorType::Roam},
    {AlarmWindowType::ScreenControllerRoam, DeviceCategory::ScreenController, VideoMonitorType::Roam},
    {AlarmWindowType::EncoderRoam, DeviceCategory::Encoder, VideoMonitorType::Roam},
}};

const WindowKind* KindOf(const AlarmWndInfo& row)
{
    // A stored type that is not in the table gives null. Such a row then finds no monitor and
    // belongs to no device.
    const auto kind = std::ranges::find(WindowKinds, row.windowType, &WindowKind::type);
    return kind == WindowKinds.end() ? nullptr : &*kind;
}

AlarmWindowType RoamTypeOf(DeviceCategory category)
{
    // The category alone is not enough: for Decoder the first entry is DecoderOutput, and only the
    // Roam condition leads on to DecoderRoam. A category without a roam entry also gets
    // DecoderRoam.
    const auto kind = std::ranges::find_if(WindowKinds, [category](const WindowKind& candidate) {
        return candidate.monitor == VideoMonitorType::Roam && candidate.category == category;
    });
    return kind == WindowKinds.end() ? AlarmWindowType::DecoderRoam : kind->type;
}

std::optional<VideoMonitorID> FindMonitor(const AlarmWndInfo& row)
{
    const WindowKind* kind = KindOf(row);
    if (!kind)
        return std::nullopt;

    const auto* monitors = CVideoMonitorDataMgr::Instance();
    const DevCategoryAndID device{kind->category, row.deviceGUID};
    // The kind decides which column identifies the monitor. A cell goes by its output GUID, while
    // joined screens and roam windows share windowID, which means a big screen number for one and
    // a window number for the other.
    switch (kind->monitor) {
    case VideoMonitorType::Normal:
        return monitors->FindNormalMonitorByOutputGUID(device, row.outputGUID);
    case VideoMonitorType::Connect:
        return monitors->FindConnectMonitorByBigScreenNo(device, row.windowID);
    default:
        return monitors->FindRoamMonitorByWndNo(device, row.windowID);
    }
}

std::optional<AlarmWndInfo> CurrentSceneRow()
{
    return SelectAlarmWndByScene(CVideoWallState::Instance()->GetCurSceneNo());
}

bool HasMark(const std::optional<AlarmWndInfo>& row)
{
    return row && row->isAlarm;
}

bool IsOfDevice(const AlarmWndInfo& row, const DevCategoryAndID& device)
{
    // The category is derived from the window type, so a device of another category with the same
    // ID does not match.
    const WindowKind* kind = KindOf(row);
    return kind && kind->category == device.category && row.deviceGUID == device.id;
}

void ClearMark(std::optional<AlarmWndInfo> row)
{
    if (!HasMark(row))
        return;
    // Only the flag changes; the rest of the row still names the window it last stood for.
    row->isAlarm = false;
    UpdateAlarmWnd(*row);
}

bool EnsureGlobalRow()
{
    // The global row is created on first use, since the update that follows it can only change a
    // row that exists.
    return SelectAlarmWnd(GlobalRowID) || InsertAlarmWnd({.id = GlobalRowID, .sceneNo = EveryScene});
}

bool WriteGlobalRow(const MonitorStateStruct& state, int subWnd, bool alarm)
{
    // Built afresh rather than read, so nothing of the previous window survives. For a cell the
    // window type stays at the default of AlarmWndInfo.
    AlarmWndInfo row{
        .id = GlobalRowID, .subWndID = subWnd, .sceneNo = EveryScene, .isAlarm = alarm, .deviceGUID = state.device.id};
    if (IsDecodeDevCategory(state.areaType)) {
        row.outputGUID = state.normal.outputGUID;
    } else if (IsBigScreenDevCategory(state.areaType)) {
        row.windowType = AlarmWindowType::JoinedScreen;
        row.windowID = state.connect.bigScreenNo;
    }
    return EnsureGlobalRow() && UpdateAlarmWnd(row);
}

bool WriteSceneRow(const MonitorStateStruct& state, int subWnd, bool alarm)
{
    // A scene without a row can keep no mark, and has none to lose.
    std::optional<AlarmWndInfo> row = CurrentSceneRow();
    if (!row)
        return !alarm;
    // A global mark whose monitor is gone would hide the new one.
    if (alarm)
        ClearMark(SelectAlarmWnd(GlobalRowID));

    // The row's ID, scene number and output GUID stay as they were read; the other columns now
    // describe this window.
    row->windowType = RoamTypeOf(state.device.category);
    row->windowID = state.roam.windowNo;
    row->subWndID = subWnd;
    row->deviceGUID = state.device.id;
    row->isAlarm = alarm;
    return UpdateAlarmWnd(*row);
}

std::optional<MonitorWindow> MarkedWindow(const std::optional<AlarmWndInfo>& row)
{
    // An empty result means either that there is no mark or that its monitor was not found.
    // Callers that must tell these apart look at the row itself.
    if (!HasMark(row))
        return std::nullopt;
    const std::optional<VideoMonitorID> monitor = FindMonitor(*row);
    return monitor ? std::optional(MonitorWindow{*monitor, row->subWndID}) : std::nullopt;
}

/// The scene's own mark behind one that holds in every scene would come back on the next window of its number once
/// that one goes, so it goes when its window has gone; only for a window of that device, when one is given.
void DropHiddenMarkWithoutWindow(const std::optional<DevCategoryAndID>& device = std::nullopt)
{
    const std::optional<AlarmWndInfo> hidden = CurrentSceneRow();
    if (HasMark(hidden) && (!device || IsOfDevice(*hidden, *device)) && !FindMonitor(*hidden))
        ClearMark(hidden);
}

/// Takes the mark off every window but the one kept, such as the windows of the scene before that a device would not
/// read back and so still stand as they were.
void ClearMarksDrawnElsewhere(const std::optional<MonitorWindow>& kept)
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : monitors->GetAlarmMarkedMonitors()) {
        const auto data = monitors->GetMonitorData(id);
        if (!data)
            continue;
        // This is a copy, so the changes reach the monitor only through SaveMonitorState, which is
        // called just when a mark was removed.
        MonitorStateStruct state = data->GetMonitorState();
        bool bCleared = false;
        for (int index = 0; index < MaxSubWindows; ++index) {
            SubWndState::Type& window = state.windowStates[static_cast<std::size_t>(index)];
            // Compared by monitor and index together: if windows 0 and 1 of one monitor are marked
            // and window 1 is kept, window 0 becomes Normal and window 1 is left alone.
            if (window != SubWndState::Alarm || kept == MonitorWindow{id, index})
                continue;
            window = SubWndState::Normal;
            bCleared = true;
        }
        if (bCleared)
            data->SaveMonitorState(state);
    }
}

}  // namespace

std::optional<MonitorWindow> CAlarmWndMgr::GetCurSceneAlarmWnd() const
{
    std::optional<AlarmWndInfo> row = SelectAlarmWnd(GlobalRowID);
    // The choice falls on the mark, not on whether its window exists. A global mark whose monitor
    // is missing yields no window here, even if the scene's own mark has one.
    if (!HasMark(row))
        row = CurrentSceneRow();
    return MarkedWindow(row);
}

std::optional<MonitorWindow> CAlarmWndMgr::GetSceneOwnAlarmWnd() const
{
    return MarkedWindow(CurrentSceneRow());
}

bool CAlarmWndMgr::IsAlarmWnd(const VideoMonitorID& id, int subWnd) const
{
    return GetCurSceneAlarmWnd() == MonitorWindow{id, subWnd};
}

bool CAlarmWndMgr::SetAlarmWnd(const VideoMonitorID& id, int subWnd, bool marked)
{
    const MonitorWindow window{id, subWnd};
    // Held from reading the current mark until the monitors are updated, so no other thread that
    // takes this lock can move the mark in between.
    const auto lock = CTVWallDBConn::Instance()->Lock();
    const std::optional<MonitorWindow> current = GetCurSceneAlarmWnd();
    if (!marked && !current)
        return true;
    if (marked && current == window)
        return true;
    // The old mark goes only along with the new one, and the monitors show only what is stored.
    const bool bMovesMark = marked && current;
    // The old mark has to be cleared first, because both may use the same row. Moving from cell A
    // to cell B writes the global row twice, first as A without a mark and then as B with one; in
    // the other order the row would end as A, unmarked. The transaction undoes the first write if
    // the second fails.
    const bool bStored = CTVWallDBConn::Instance()->Transaction(
        [&] { return (!bMovesMark || WriteAlarmWndRow(*current, false)) && WriteAlarmWndRow(window, marked); });
    if (!bStored)
        return false;
    if (bMovesMark)
        SetMonitorAlarmFlag(*current, false);
    SetMonitorAlarmFlag(window, marked);
    // A cleared mark that held in every scene may uncover the scene's own, where alarms go from now on.
    if (const std::optional<MonitorWindow> uncovered = marked ? std::nullopt : GetCurSceneAlarmWnd())
        SetMonitorAlarmFlag(*uncovered, true);
    return true;
}

void CAlarmWndMgr::RefreshCurSceneAlarmWnd()
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    const std::optional<MonitorWindow> current = GetCurSceneAlarmWnd();
    // Runs before the current window is marked, and with no current window it removes the mark
    // from all sub-windows that have one.
    ClearMarksDrawnElsewhere(current);
    if (current) {
        // The stored row is what counts, and a rebuilt monitor may have come back without the
        // state.
        SetMonitorAlarmFlag(*current, true);
        DropHiddenMarkWithoutWindow();
        return;
    }
    // No window was found for the choice, so neither row may keep a mark that a later window of
    // the same number could pick up.
    ClearMark(SelectAlarmWnd(GlobalRowID));
    ClearMark(CurrentSceneRow());
}

void CAlarmWndMgr::RefreshDeviceAlarmWnd(const DevCategoryAndID& device)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    if (const std::optional<MonitorWindow> current = GetCurSceneAlarmWnd()) {
        // Unlike the full refresh, this leaves marks drawn on other monitors as they are.
        SetMonitorAlarmFlag(*current, true);
        DropHiddenMarkWithoutWindow(device);
        return;
    }
    for (std::optional<AlarmWndInfo> row : {SelectAlarmWnd(GlobalRowID), CurrentSceneRow()}) {
        // Finding no monitor proves nothing for a row of another device, so only rows of this one
        // lose their mark.
        if (row && IsOfDevice(*row, device))
            ClearMark(row);
    }
}

void CAlarmWndMgr::EnsureSceneAlarmWnd(int sceneNo)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    // A scene that already has a row keeps it with its mark, so a repeated call changes nothing.
    if (!IsStoredSceneNo(sceneNo) || SelectAlarmWndByScene(sceneNo))
        return;
    // In an empty table the scene would take the global row's ID.
    EnsureGlobalRow();
    AppendAlarmWnd({.sceneNo = sceneNo});
}

void CAlarmWndMgr::ClearSceneAlarmWnd(int sceneNo)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    ClearMark(SelectAlarmWndByScene(sceneNo));
}

bool CAlarmWndMgr::CopySceneAlarmWnd(int sourceSceneNo, int targetSceneNo)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    std::optional<AlarmWndInfo> copy = SelectAlarmWndByScene(sourceSceneNo);
    const std::optional<AlarmWndInfo> target = SelectAlarmWndByScene(targetSceneNo);
    if (!copy || !target)
        return true;
    // The source's window and mark go into the target's row, which keeps its own identity. Copying
    // row 3 of scene 5 onto row 7 of scene 9 updates row 7, still for scene 9. An unmarked source
    // leaves the target unmarked too.
    copy->id = target->id;
    copy->sceneNo = target->sceneNo;
    copy->outputGUID = target->outputGUID;
    return UpdateAlarmWnd(*copy);
}

void CAlarmWndMgr::ClearDeviceAlarmWnds(const DevCategoryAndID& device)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    // Goes through the rows of all scenes and the global one, not just those that count in the
    // current scene.
    for (const AlarmWndInfo& row : SelectAllAlarmWnds()) {
        if (IsOfDevice(row, device))
            ClearMark(row);
    }
}

bool CAlarmWndMgr::TakeSceneAlarmWnd(int sceneNo, std::optional<AlarmWndInfo>& taken)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    // An empty result tells the caller that there is nothing to put back, so a value from an
    // earlier call must not remain.
    taken.reset();
    std::optional<AlarmWndInfo> row = SelectAlarmWndByScene(sceneNo);
    if (!HasMark(row))
        return true;
    // Copied while the flag is still set, so that storing this copy later restores the mark.
    taken = row;
    row->isAlarm = false;
    if (UpdateAlarmWnd(*row))
        return true;
    // The stored row still has its mark after a refused update, so there is nothing to restore.
    taken.reset();
    return false;
}

bool CAlarmWndMgr::PutBackSceneAlarmWnd(const AlarmWndInfo& taken, bool bShown)
{
    const auto lock = CTVWallDBConn::Instance()->Lock();
    // Leaving the mark off because its window is missing counts as success. For a scene that is
    // not shown, the present monitors say nothing about its windows, so the row is stored without
    // looking for one.
    return (bShown && !FindMonitor(taken)) || UpdateAlarmWnd(taken);
}

void CAlarmWndMgr::SetMonitorAlarmFlag(const MonitorWindow& window, bool alarm)
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(window.monitor);
    if (!data)
        return;
    MonitorStateStruct state = data->GetMonitorState();
    // An index outside 0 to MaxSubWindows - 1 has no sub-window state, so none is changed for it.
    if (window.index >= 0 && window.index < MaxSubWindows)
        state.windowStates[window.index] = alarm ? SubWndState::Alarm : SubWndState::Normal;
    data->SaveMonitorState(state);
}

bool CAlarmWndMgr::WriteAlarmWndRow(const MonitorWindow& window, bool alarm)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(window.monitor);
    if (!state)
        return true;
    // SetAlarmWnd already holds this lock when it calls here, which works because the mutex is
    // recursive.
    const auto lock = CTVWallDBConn::Instance()->Lock();
    // The area type picks the row: roam windows use the current scene's, everything else the
    // global one.
    if (IsRoamWallDevCategory(state->areaType))
        return WriteSceneRow(*state, window.index, alarm);
    return WriteGlobalRow(*state, window.index, alarm);
}

}  // namespace Vorlane
