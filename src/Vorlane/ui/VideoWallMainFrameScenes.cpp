// Scene operations of the page: call, clear or delete, and rename a scene on the devices of the current wall.
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/WaitWatcher.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"
#include "Vorlane/ui/Dialogs/StoredName.h"
#include "Vorlane/ui/MainFrame/WallReload.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/SceneDeviceLoop.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"

#include <QDialog>

#include <algorithm>
#include <iterator>

namespace Vorlane {

namespace {

using zelvokorr::LogType;

CSceneDeviceLoop::Step SceneControlStep(std::uint32_t sceneNo, Ortelink::SceneCommand command)
{
    return
        [sceneNo, command](CDisplayDevData& display) { return display.GetSceneData().SceneControl(sceneNo, command); };
}

/// The devices of the current wall: its screen controller, or every logged-in wall decoder.
std::vector<DevCategoryAndID> SceneDevices(bool bScreenController)
{
    if (bScreenController)
        return {CVideoWallTab::ScreenControllerKey()};
    return CVWMainToolBar::GetDecodeDevices();
}

/// The success text only when a device took the action and none refused: a scene that no device took has not been
/// called, cleared or deleted.
void ShowSceneReport(const CVideoWallMainFrame* page, const SceneLoopResult& result, const QString& success,
                     const QString& failure)
{
    const bool bSucceeded = result.failed.empty() && result.AnyAccepted();
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        bSucceeded ? success : FailedDevicesText(failure, result.failed), page);
}

void ResetSceneMonitorsOfWall(const CVideoWallMainFrame& page, int wallID,
                              const std::vector<DevCategoryAndID>& readBack = {})
{
    const CVideoWallScene* scene = page.GetWallSceneByID(wallID);
    if (CVideoMonitorFrame* frame = scene ? scene->GetFrame(0) : nullptr)
        frame->ResetSceneMonitors(readBack);
}

/// Every wall of decoders, or every wall. What the decoders read back afterwards show, and the wall encoders whose
/// windows are read back with them, is left to their read-backs.
void ResetSceneMonitorsOfWalls(const CVideoWallMainFrame& page, bool bDecoderWallsOnly,
                               const std::vector<DevCategoryAndID>& readBackDecoders)
{
    std::vector<DevCategoryAndID> readBack = readBackDecoders;
    std::ranges::copy(GetLoggedInWallDevices(DeviceCategory::Encoder), std::back_inserter(readBack));
    for (const Fundal::CRefPtr<CTVWall>& wall : CTVWallMgr::Instance()->GetAllWalls()) {
        if (!bDecoderWallsOnly || wall->GetDeviceID() == DecoderWallDeviceID)
            ResetSceneMonitorsOfWall(page, wall->GetID(), readBack);
    }
}

/// What a call takes off the scene before it asks the devices: its windows may not come back with it, and a mark or a
/// lock left behind would go to the next window of its number.
struct TakenSceneMarks {
    std::optional<AlarmWndInfo> alarm;
    std::vector<RoamWndLockMonitorInfo> locks;
};

/// The scene's own alarm mark and the lock rows of these devices in it, all or none; none when the database refused,
/// and the call must then not go on.
std::optional<TakenSceneMarks> TakeSceneMarks(int sceneNo, const std::vector<DevCategoryAndID>& lockDevices)
{
    TakenSceneMarks taken;
    const bool bTaken = CTVWallDBConn::Instance()->Transaction([&] {
        auto locks = TakeRoamWndLockMonitorsByScene(lockDevices, sceneNo);
        if (!locks || !CAlarmWndMgr::Instance()->TakeSceneAlarmWnd(sceneNo, taken.alarm))
            return false;
        taken.locks = std::move(*locks);
        return true;
    });
    return bTaken ? std::optional(std::move(taken)) : std::nullopt;
}

/// The taken lock rows that are these devices'.
std::vector<RoamWndLockMonitorInfo> LocksOf(const std::vector<DevCategoryAndID>& devices,
                                            const std::vector<RoamWndLockMonitorInfo>& taken)
{
    std::vector<RoamWndLockMonitorInfo> rows;
    std::ranges::copy_if(taken, std::back_inserter(rows), [&devices](const RoamWndLockMonitorInfo& row) {
        return std::ranges::any_of(
            devices, [&row](const DevCategoryAndID& device) { return IsRoamWndLockMonitorOf(row, device); });
    });
    return rows;
}

/// Stores again the taken lock rows of the device, whose windows the page goes on showing as it did.
bool PutBackLocksOf(const DevCategoryAndID& device, const std::vector<RoamWndLockMonitorInfo>& taken)
{
    return PutBackRoamWndLockMonitors(LocksOf({device}, taken));
}

}  // namespace

SceneLoopResult CVideoWallMainFrame::DoSwitchScence(const std::vector<DevCategoryAndID>& devices, int sceneNo)
{
    return CSceneDeviceLoop(LogType::CallScene, "swtich")
        .Run(devices, sceneNo, SceneControlStep(static_cast<std::uint32_t>(sceneNo), Ortelink::SceneCommand::Call));
}

FailedDeviceMap CVideoWallMainFrame::ReadBackSceneWalls(const std::vector<DevCategoryAndID>& decoders,
                                                        const std::vector<RoamWndLockMonitorInfo>& takenLocks)
{
    const CWallReload reload(*this, takenLocks);
    struct ReadBack {
        bool bShown = false;
        bool bLocksKept = false;
    };
    // Windows that the device would not name stay as the page showed them, and so do their locks.
    const auto readBackWindows = [&](const DevCategoryAndID& device) {
        const SceneWindows windows = reload.ReloadSceneRoamWnds(device);
        ReadBack readBack{windows == SceneWindows::Shown, windows != SceneWindows::ShownWithoutTheirLocks};
        if (windows == SceneWindows::Unread)
            KeepingLastError([&] { readBack.bLocksKept = PutBackLocksOf(device, takenLocks); });
        return readBack;
    };
    const auto unbound = reload.ReloadSceneOutputBindings(decoders);
    FailedDeviceMap unread;
    const auto fail = [&unread](const DevCategoryAndID& device, Fundal::Error::ErrorCode reason) {
        unread.try_emplace(QString::fromStdString(CVideoWallCenter::Instance()->GetDeviceName(device)), reason);
    };
    for (const DevCategoryAndID& device : decoders) {
        // The windows are read even where the outputs were not; the first refusal is the reason.
        const auto bindingError = unbound.find(device);
        const bool bBound = bindingError == unbound.end();
        if (readBackWindows(device).bShown && bBound)
            continue;
        fail(device, bBound ? Fundal::Error::GetLastError() : bindingError->second);
    }
    // A scene may have moved the windows of wall encoders too, which hold no scenes; only their locks are told.
    for (const DevCategoryAndID& encoder : GetLoggedInWallDevices(DeviceCategory::Encoder)) {
        if (!readBackWindows(encoder).bLocksKept)
            fail(encoder, Fundal::Error::GetLastError());
    }
    return unread;
}

void CVideoWallMainFrame::OnSwitchScence(std::uint32_t sceneNo)
{
    const auto wall = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(GetCurrentWallID()));
    if (!wall)
        return;
    const bool bScreenController = wall->deviceID != DecoderWallDeviceID;
    const int n = static_cast<int>(sceneNo);
    m_pToolBar->m_iSceneNo = n;
    // A screen controller is asked again even for the scene it shows.
    if (!bScreenController && m_pToolBar->m_iCurSceneNo == n && m_bCurSceneReadBack)
        return;

    // The task gets the devices and the number as they are now; a device event during the dialog changes neither.
    // The events wait until the walls have been read back, too: a decoder that logged in meanwhile would otherwise be
    // read back before the call had ended and then cleared with the others, and join the wall in the old scene.
    const std::vector<DevCategoryAndID> devices = SceneDevices(bScreenController);
    // A screen controller's windows have no lock rows of the scene to read back.
    std::vector<DevCategoryAndID> lockDevices;
    if (!bScreenController) {
        lockDevices = devices;
        std::ranges::copy(GetLoggedInWallDevices(DeviceCategory::Encoder), std::back_inserter(lockDevices));
    }
    std::optional<TakenSceneMarks> taken = TakeSceneMarks(n, lockDevices);
    if (!taken) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Failed to call the scene."), this);
        return;
    }
    const Vistrel::CWaitWatcher::CBusyScope deferEvents(*Vistrel::CWaitWatcher::Instance());
    m_mapFailedDevice.clear();
    SceneLoopResult result = Vistrel::CWaitWatcher::Instance()->RunTask(
        [devices, n] { return DoSwitchScence(devices, n); }, this, tr("Processing..."));

    // A call that no device took leaves the old scene current, so that calling this one again is not swallowed and
    // "Save Scene" does not overwrite it.
    if (result.AnyAccepted()) {
        m_pToolBar->m_iCurSceneNo = n;
        m_pOpeTree->SetCurrentLayout(n);
        CVideoWallState::Instance()->SetCurSceneNo(n);
    }

    // The scene read back is the one called when a device took it, or when it was shown already; its windows then
    // come back with their locks. Another scene's locks go back as they were.
    const bool bCalledReadBack = result.AnyAccepted() || m_pToolBar->m_iCurSceneNo == n;
    FailedDeviceMap unread;
    if (bScreenController) {
        ResetSceneMonitorsOfWall(*this, wall->id);
        if (!ReloadRoamWnds(devices.front()))
            unread.try_emplace(QString::fromStdString(CVideoWallCenter::Instance()->GetDeviceName(devices.front())),
                               Fundal::Error::GetLastError());
    } else {
        ResetSceneMonitorsOfWalls(*this, true, devices);
        unread = ReadBackSceneWalls(devices, bCalledReadBack ? taken->locks : std::vector<RoamWndLockMonitorInfo>{});
    }
    const bool bLocksKept = bCalledReadBack || PutBackRoamWndLockMonitors(taken->locks);
    // The reset may have taken away the selected window, and with it the recording it played.
    UpdatePlaybackByCurWnd();
    // A device that took the scene but would not say what it now shows has failed: the page does not show its scene.
    if (result.AnyAccepted())
        m_bCurSceneReadBack = unread.empty();
    result.failed.merge(unread);
    m_mapFailedDevice = result.failed;
    // A mark or a lock that cannot be stored again is lost, and the call is told as failed.
    const bool bAlarmKept =
        !taken->alarm || CAlarmWndMgr::Instance()->PutBackSceneAlarmWnd(*taken->alarm, result.AnyAccepted());
    CAlarmWndMgr::Instance()->RefreshCurSceneAlarmWnd();
    if (bAlarmKept && bLocksKept)
        ShowSceneReport(this, result, tr("Succeeded to call the scene."), tr("Failed to call the scene."));
    else
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            FailedDevicesText(tr("Failed to call the scene."), result.failed), this);
}

void CVideoWallMainFrame::OnInitScence(std::uint32_t sceneNo)
{
    const std::string name = m_pOpeTree->GetLayoutName(sceneNo);
    const std::string controller = CVideoWallState::Instance()->GetScreenControllerID();
    const bool bScreenController = !controller.empty();
    const QString question =
        bScreenController ? tr("Are you sure to delete the layout(%1)?") : tr("Are you sure to clear the scene(%1)?");
    if (!Vistrel::CWarningDlg::CheckMessageInfo(tr("Information"), question.arg(QString::fromStdString(name)), this))
        return;

    const int n = static_cast<int>(sceneNo);
    const QString failure =
        bScreenController ? tr("Failed to delete the scene.") : tr("Failed to initialize the scene.");
    m_mapFailedDevice.clear();
    const std::vector<DevCategoryAndID> devices = SceneDevices(bScreenController);
    // The scene's locks go before the devices are asked: a row left behind would lock the next window of its number in
    // the scene, so a database that refuses to let them go stops the clear.
    const std::optional<std::vector<RoamWndLockMonitorInfo>> taken = TakeRoamWndLockMonitorsByScene(devices, n);
    if (!taken) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(failure, this);
        return;
    }
    SceneLoopResult result;
    if (bScreenController) {
        result = CSceneDeviceLoop(LogType::ClearScene, "init").Run(devices, n, [sceneNo](CDisplayDevData& display) {
            return display.GetSceneData().DeleteScene(sceneNo);
        });
    } else {
        result = CSceneDeviceLoop(LogType::ClearScene, "init")
                     .Run(devices, n, SceneControlStep(sceneNo, Ortelink::SceneCommand::Clear));
    }
    // A device that refused still holds the scene, and so keeps its locks.
    const std::vector<RoamWndLockMonitorInfo> kept = LocksOf(result.refused, *taken);
    const bool bShown = result.AnyAccepted() && n == m_pToolBar->m_iCurSceneNo;
    if (bShown) {
        ResetSceneMonitorsOfWalls(*this, false, result.refused);
        // A device that refused still shows the scene, and its windows come back with their locks.
        result.failed.merge(ReadBackSceneWalls(result.refused, kept));
        UpdatePlaybackByCurWnd();
    } else {
        // Whatever the database takes back, the devices that kept the scene are told as failed.
        PutBackRoamWndLockMonitors(kept);
    }
    m_mapFailedDevice = result.failed;

    if (result.AnyAccepted()) {
        if (bScreenController) {
            m_pOpeTree->RemoveLayout(sceneNo);
            m_pOpeTree->RefreshPlanList(devices.front());
        }
        CAlarmWndMgr::Instance()->ClearSceneAlarmWnd(n);
        // The windows of a device that refused and would not be read back still stand, with the mark just cleared.
        if (bShown)
            CAlarmWndMgr::Instance()->RefreshCurSceneAlarmWnd();
    }
    ShowSceneReport(this, result,
                    bScreenController ? tr("Succeeded to delete the scene.") : tr("Succeeded to initialize the scene."),
                    failure);
}

void CVideoWallMainFrame::OnModifyScence(std::uint32_t sceneNo)
{
    // The devices are those of the wall the dialog was opened on: the host may take its screen controller away while
    // the operator types, and the name must not then go to the decoders' scene.
    const unsigned int wallID = GetCurrentWallID();
    const std::string controller = CVideoWallState::Instance()->GetScreenControllerID();
    const std::vector<DevCategoryAndID> devices = SceneDevices(!controller.empty());
    const std::string oldName = m_pOpeTree->GetLayoutName(sceneNo);
    const QString shownName = QString::fromStdString(oldName);
    CLayoutCfgDlg dialog(m_pOpeTree->GetLayoutModel(), sceneNo, this);
    dialog.SetLayoutName(shownName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A name in another code page than ours shows altered, may be longer in ours than the device keeps, or has blanks
    // that the dialog drops: left as shown, it is no new name.
    const std::string newName = dialog.GetLayoutName().toStdString();
    if (dialog.GetLayoutName() == StoredName(shownName, MaxSceneNameBytes) || newName == oldName)
        return;
    if (GetCurrentWallID() != wallID || CVideoWallState::Instance()->GetScreenControllerID() != controller) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Failed to rename the scene."),
                                                                                 this);
        return;
    }
    if (devices.empty())
        return;

    const auto rename = [sceneNo, &newName](CDisplayDevData& display) {
        CSceneData& scenes = display.GetSceneData();
        // Without the device's own record there is nothing to rename: a blank one would wipe its scene.
        std::optional<Ortelink::SceneCfg> scene = scenes.GetScene(sceneNo);
        if (!scene)
            return static_cast<bool>(Fundal::Error::Fail(Fundal::Error::InvalidParameter));
        Fundal::StringUtil::SetFieldText(scene->name, newName);
        return scenes.ModifyScene(sceneNo, *scene);
    };
    const SceneLoopResult result =
        CSceneDeviceLoop(LogType::RenameScene, "modify").Run(devices, static_cast<int>(sceneNo), rename);
    // The list shows the name the devices keep, and the operator learns which of them kept the old one.
    if (result.AnyAccepted())
        m_pOpeTree->ModifyLayoutName(sceneNo, QString::fromStdString(newName));
    if (!result.failed.empty())
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            FailedDevicesText(tr("Failed to rename the scene."), result.failed), this);
}

}  // namespace Vorlane
