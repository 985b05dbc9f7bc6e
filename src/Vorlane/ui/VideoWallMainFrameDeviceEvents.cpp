// How the page follows the host's devices: logins, removals and renames, and what screen controllers report.
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/MainFrame/WallReload.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <chrono>
#include <functional>
#include <vector>

namespace Vorlane {

namespace {

using zelvokorr::Device::DeviceState;

/// What a screen controller reports about its windows and scenes.
namespace ScreenControllerAlarm {
enum Type : std::int32_t {
    WindowClosed = 2002,
    DeviceException = 2004,
    WindowsClosed = 2005,
    SceneChanged = 2007,
    WindowsRebuilt = 2008,
};
}

/// The kinds of device exception that the device's own data handles.
constexpr int HandledExceptions[] = {2, 3, 6};

/// A screen controller needs this long after changing its scene before its windows can be read.
constexpr std::chrono::milliseconds SceneSettleTime{500};

/// The devices of the host that can drive a wall, logged in or not.
std::vector<zelvokorr::DeviceInfoStruct> WallDeviceRecords()
{
    std::vector<zelvokorr::DeviceInfoStruct> records;
    const auto* deviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!deviceManager)
        return records;
    for (zelvokorr::DeviceInfoStruct& record : deviceManager->GetDeviceList()) {
        if (record.category == DeviceCategory::Encoder || record.category == DeviceCategory::Decoder)
            records.push_back(std::move(record));
    }
    return records;
}

constexpr bool IsLoggedIn(const zelvokorr::DeviceInfoStruct& record)
{
    return record.loginID != zelvokorr::NoLoginID;
}

bool OffersSignalInputs(const Fundal::CRefPtr<CBaseResource>& resource)
{
    return resource && resource->IsSignalInputSupported();
}

/// The signal inputs of an encoding device are its own; the others show those of every decoding device.
std::string SignalInputOwner(const DevCategoryAndID& device)
{
    return IsEncodeDevCategory(device.category) ? device.id : std::string();
}

/// The windows that a login reads in a step of their own, which replaces them only once the device has told.
std::vector<VideoMonitorType::Type> KindsReadOnTheirOwn(int devType, const Fundal::CRefPtr<CBaseResource>& resource)
{
    std::vector<VideoMonitorType::Type> kinds;
    if (IsBigScreenDevType(devType))
        kinds.push_back(VideoMonitorType::Connect);
    if (resource && resource->IsBaseMapSupported())
        kinds.push_back(VideoMonitorType::BaseMap);
    if (IsVirtualLEDDevType(devType))
        kinds.push_back(VideoMonitorType::VirtualLED);
    return kinds;
}

/// While a task runs behind the progress dialog, the events that its loop delivers wait until it has returned, so
/// that they do not change what the task reads.
bool DeferWhileTaskRuns(CVideoWallMainFrame* page, std::function<void(CVideoWallMainFrame&)> handle)
{
    Vistrel::CWaitWatcher& watcher = *Vistrel::CWaitWatcher::Instance();
    if (!watcher.IsRunning())
        return false;
    watcher.RunWhenIdle([page = QPointer(page), handle = std::move(handle)] {
        if (page)
            handle(*page);
    });
    return true;
}

}  // namespace

void CVideoWallMainFrame::ReplayDeviceLogins()
{
    for (const zelvokorr::DeviceInfoStruct& record : WallDeviceRecords()) {
        m_bWallWndDevice = m_bWallWndDevice || IsWallWndDevType(record.deviceType);
        m_bSceneDevice = m_bSceneDevice || IsSceneDevType(record.deviceType);
        if (IsLoggedIn(record))
            OnDeviceLogin({record.category, record.guid});
    }
    CAlarmWndMgr::Instance()->RefreshCurSceneAlarmWnd();
    UpdateSceneButtons();
}

void CVideoWallMainFrame::OnDeviceLogin(DevCategoryAndID DevCID)
{
    if (DeferWhileTaskRuns(this, [DevCID](CVideoWallMainFrame& page) { page.OnDeviceLogin(DevCID); }))
        return;
    if (IsScreenControllerDevCategory(DevCID.category))
        m_pWallTab->OnScreenControllerLogin(DevCID);
    const int type = CVideoWallCenter::Instance()->GetDeviceType(DevCID);
    if (type == 0)
        return;
    const bool sceneType = IsSceneDevType(type);
    const bool wallWndType = IsWallWndDevType(type);
    if (sceneType) {
        m_bSceneDevice = true;
        m_bWallWndDevice = true;
        UpdateSceneButtons();
    }

    // A new login of the same device starts again from what the device shows now, once it has joined the wall's
    // scene. The cells that this rewrites are committed together, not each on its own.
    const auto resource = CResourceMgr::Instance()->GetResource(DevCID);
    const CWallReload reload(*this);
    CTVWallDBConn::Instance()->Batch([&] {
        reload.ReloadOutputDivisions(DevCID);
        if (sceneType)
            reload.ReloadScenes(DevCID);
        if (wallWndType) {
            // The windows are shown as the device has them; a lock row that stays of one it has closed would lock
            // the next window of its number.
            const bool bLocksStored = reload.ReloadDeviceWall(DevCID, [&] {
                CVideoWallCenter::Instance()->ResetMonitorsOfDevice(DevCID, KindsReadOnTheirOwn(type, resource));
            });
            if (!bLocksStored)
                Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
                    tr("The locks of the roaming windows of %1 could not be stored.")
                        .arg(QString::fromStdString(CVideoWallCenter::Instance()->GetDeviceName(DevCID))),
                    this);
            m_bWallWndDevice = true;
            UpdateSceneButtons();
        }
        if (IsScreenControllerDevType(type))
            reload.ReloadPlans(DevCID);
        if (IsBigScreenDevType(type))
            reload.ReloadBigScreens(DevCID);
        if (resource) {
            if (resource->IsBaseMapSupported())
                reload.ReloadBaseMapWnds(DevCID);
            if (OffersSignalInputs(resource)) {
                CVideoWallState::Instance()->SetHasSignalInputs(true);
                m_pOpeTree->ShowSignalInputSection(true, SignalInputOwner(DevCID),
                                                   IsEncodeDevCategory(DevCID.category));
            }
        }
        if (IsVirtualLEDDevType(type))
            reload.ReloadVirtualLEDs(DevCID);
        // The reload rebuilt the device's monitors without their mark.
        CAlarmWndMgr::Instance()->RefreshDeviceAlarmWnd(DevCID);
    });
    // Marks shown while the device could not be asked, or before it logged out, need not be what it decodes now.
    for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfDevice(DevCID)) {
        if (const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id))
            monitor->ReadDecodingMarks();
    }
    if (IsScreenControllerDevCategory(DevCID.category))
        OnUpdateScreenControllerSwitch();
}

void CVideoWallMainFrame::OnDeviceAdded(DevCategoryAndID /*DevCID*/)
{
    // The device shows nothing before it logs in.
}

void CVideoWallMainFrame::OnDeviceRemoved(DevCategoryAndID DevCID)
{
    // Asked now: by the time a deferred removal runs, the wall may be on again.
    TakeDeviceAway(DevCID, !CDisplayDevDataMgr::Instance()->IsWallSwitchedOff(DevCID));
}

void CVideoWallMainFrame::TakeDeviceAway(const DevCategoryAndID& DevCID, bool bForGood)
{
    if (DeferWhileTaskRuns(this,
                           [DevCID, bForGood](CVideoWallMainFrame& page) { page.TakeDeviceAway(DevCID, bForGood); }))
        return;

    // What the remaining devices offer. A device taken out of service is still listed, but no longer counts.
    m_bSceneDevice = false;
    m_bWallWndDevice = false;
    bool signalInputs = false;
    for (const zelvokorr::DeviceInfoStruct& record : WallDeviceRecords()) {
        if (record.guid == DevCID.id)
            continue;
        m_bWallWndDevice = m_bWallWndDevice || IsWallWndDevType(record.deviceType);
        m_bSceneDevice = m_bSceneDevice || IsSceneDevType(record.deviceType);
        signalInputs =
            signalInputs || OffersSignalInputs(CResourceMgr::Instance()->GetResource({record.category, record.guid}));
    }
    CVideoWallState& wallState = *CVideoWallState::Instance();
    wallState.SetHasSignalInputs(signalInputs);

    if (wallState.GetSceneDevice().id == DevCID.id) {
        DevCategoryAndID next = CVideoWallCenter::Instance()->PickSceneDevice();
        if (next.id == DevCID.id)
            next = {};
        if (next.id.empty())
            m_pOpeTree->ClearLayouts();
        wallState.SetSceneDevice(next);
    }
    UpdateSceneButtons();
    m_form.m_pBtnBaseMap->hide();
    if (wallState.GetScreenControllerID().empty())
        m_pOpeTree->ShowSignalInputSection(signalInputs, SignalInputOwner(DevCID),
                                           IsEncodeDevCategory(DevCID.category));

    // A wall switched off is as a logout: the cells, windows and rows of the device stay, and its login shows them
    // again with what the device holds once the wall is switched on.
    if (bForGood && !ClearDeviceFromWalls(DevCID))
        return;
    // The selected window may be one that the removal emptied, or one of a device that the page can no longer reach;
    // the panels no longer offer what it showed.
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(MainFrameView::All);
}

bool CVideoWallMainFrame::ClearDeviceFromWalls(const DevCategoryAndID& DevCID)
{
    switch (DevCID.category) {
    case DeviceCategory::Encoder:
    case DeviceCategory::Decoder:
    case DeviceCategory::Matrix:
    case DeviceCategory::ScreenController:
        // The device is gone for good: nothing of it stays on the walls, in this scene or any other.
        CAlarmWndMgr::Instance()->ClearDeviceAlarmWnds(DevCID);
        // Its windows go from the walls all the same, and the host no longer names it; a lock row left behind would
        // lock a window of its number when the device comes back.
        if (!DeleteRoamWndLockMonitorsByDevice(DevCID))
            Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr("The locks of the roaming windows of the removed device could not be deleted."), this);
        CVideoWallCenter::Instance()->ResetMonitorsOfDevice(DevCID);
        m_pWallTab->RemoveScreenControllerWall(DevCID);
        if (const auto wall = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(GetCurrentWallID())))
            m_pCfgTree->FilterByScreenController(wall->deviceID);
        return true;
    case DeviceCategory::MatrixOutput:
        CVideoWallCenter::Instance()->ResetMonitorsOfDevice(DevCID);
        return true;
    default:
        return false;
    }
}

void CVideoWallMainFrame::OnUpdateAbstractRuzoDeviceState(DevCategoryAndID struDevID,
                                                          zelvokorr::IAbstractRuzoDeviceObserver::State enumState)
{
    // A device taken out of service reaches the page as a removal; the other states change nothing here.
    if (enumState != DeviceState::Renamed)
        return;
    if (DeferWhileTaskRuns(this, [struDevID, enumState](CVideoWallMainFrame& page) {
            page.OnUpdateAbstractRuzoDeviceState(struDevID, enumState);
        }))
        return;
    if (CVideoWallCenter::Instance()->RenameMonitorsOfDevice(struDevID))
        return;
    const std::string name = CVideoWallCenter::Instance()->GetDeviceName(struDevID);
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("Failed to save the new name of %1.").arg(QString::fromStdString(name)), this);
}

void CVideoWallMainFrame::ReloadEncoderDevices()
{
    const CWallReload reload(*this);
    for (const zelvokorr::DeviceInfoStruct& record : WallDeviceRecords()) {
        if (record.category != DeviceCategory::Encoder)
            continue;
        m_bWallWndDevice = m_bWallWndDevice || IsWallWndDevType(record.deviceType);
        const DevCategoryAndID key{record.category, record.guid};
        const auto resource = CResourceMgr::Instance()->GetResource(key);
        if (!IsLoggedIn(record) || !resource)
            continue;
        if (resource->IsBaseMapSupported())
            reload.ReloadBaseMapWnds(key);
        if (OffersSignalInputs(resource)) {
            CVideoWallState::Instance()->SetHasSignalInputs(true);
            m_pOpeTree->ShowSignalInputSection(true, key.id, true);
        }
    }
}

void CVideoWallMainFrame::OnUpdateScreenControllerSwitch()
{
    if (DeferWhileTaskRuns(this, [](CVideoWallMainFrame& page) { page.OnUpdateScreenControllerSwitch(); }))
        return;
    const auto wall = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(GetCurrentWallID()));
    if (!wall)
        return;
    // The screen controller that the wall tabs keep for the wall; the wall state forgets it below.
    const DevCategoryAndID controller = CVideoWallTab::ScreenControllerKey();

    bool encoder = false;
    if (const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent(); current.monitor) {
        const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current.monitor->GetVideoMonitorID());
        encoder = state && IsEncodeDevCategory(state->device.category);
    }
    m_pOpeTree->SetScreenController({}, encoder);
    ReloadEncoderDevices();
    m_pCfgTree->FilterByScreenController(wall->deviceID);
    m_pToolBar->SetScreenControllerWall(wall->deviceID, IsOperateMode());
    CVideoWallState::Instance()->SetScreenControllerID({});

    DevCategoryAndID sceneDevice = CVideoWallState::Instance()->GetSceneDevice();
    if (wall->deviceID != DecoderWallDeviceID) {
        m_pOpeTree->ClearPlans();
        ReloadPlans(controller);
        sceneDevice = controller;
    }
    const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(sceneDevice);
    if (!display) {
        m_pOpeTree->ClearLayouts();
        return;
    }
    CWallReload(*this).ListScenesOf(*display);
}

void CVideoWallMainFrame::OnScreenControllerResolutionChanged(DevCategoryAndID DevCID)
{
    ReloadScreenControllerWall(DevCID, false);
}

void CVideoWallMainFrame::OnSignalScreenControllerWallMod(DevCategoryAndID DevCID)
{
    ReloadScreenControllerWall(DevCID, true);
}

void CVideoWallMainFrame::ReloadScreenControllerWall(const DevCategoryAndID& device, bool bWallModified)
{
    if (DeferWhileTaskRuns(this, [device, bWallModified](CVideoWallMainFrame& page) {
            page.ReloadScreenControllerWall(device, bWallModified);
        }))
        return;
    // A new wall also resets the outputs of the screen controller, which are then bound again.
    CVideoWallCenter::Instance()->RemoveFloatingMonitorsOfDevice(device, bWallModified);
    const CWallReload reload(*this);
    if (bWallModified)
        reload.ReloadOutputBindings(device);
    reload.ReloadRoamWnds(device);
    reload.ReloadVirtualLEDs(device);
    reload.ReloadBaseMapWnds(device);
    if (device.id.empty() || CVideoWallState::Instance()->GetScreenControllerID() != device.id)
        return;
    m_pOpeTree->ClearLayouts();
    reload.ReloadScenes(device);
    m_pOpeTree->ClearPlans();
    reload.ReloadPlans(device);
}

void CVideoWallMainFrame::OnScreenControllerAlarm(zelvokorr::ID idDevice, zelvokorr::Alarm::AlarmType enumAlarmType,
                                                  int iSubExceptType)
{
    if (idDevice == zelvokorr::NoID || CVideoWallState::Instance()->IsBusy())
        return;
    if (DeferWhileTaskRuns(this, [idDevice, enumAlarmType, iSubExceptType](CVideoWallMainFrame& page) {
            page.OnScreenControllerAlarm(idDevice, enumAlarmType, iSubExceptType);
        }))
        return;
    const DevCategoryAndID device = CVideoWallTab::ScreenControllerKey();
    const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    if (!display)
        return;
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    switch (static_cast<std::int32_t>(enumAlarmType)) {
    case ScreenControllerAlarm::WindowClosed:
    case ScreenControllerAlarm::WindowsClosed:
        centre.RemoveStaleRoamMonitors(device);
        break;
    case ScreenControllerAlarm::DeviceException:
        centre.RemoveStaleRoamMonitors(device);
        if (std::ranges::count(HandledExceptions, iSubExceptType) > 0)
            display->HandleScreenControllerAlarm(idDevice);
        break;
    case ScreenControllerAlarm::SceneChanged:
    case ScreenControllerAlarm::WindowsRebuilt: {
        centre.RemoveRoamMonitorsOfDevice(device);
        if (enumAlarmType == static_cast<zelvokorr::Alarm::AlarmType>(ScreenControllerAlarm::SceneChanged))
            QThread::msleep(static_cast<unsigned long>(SceneSettleTime.count()));
        const CWallReload reload(*this);
        reload.ReloadRoamWnds(device);
        if (CVideoWallState::Instance()->GetScreenControllerID() == device.id) {
            m_pOpeTree->ClearLayouts();
            reload.ReloadScenes(device);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace Vorlane
