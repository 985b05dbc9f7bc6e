/*
 * Runs the tool bar of the video wall: it shows and enables the buttons and turns their clicks
 * into saved scenes, divided windows and decoding started, stopped or refreshed. InitToolBar must
 * come first, since the other methods use the buttons without testing them. A save goes from
 * PrepareSave, which fixes the wall and its devices in a job, through RunSave to ReportSave, which
 * reads the outcome that RunSave left in the members. A division goes from the counts offered by
 * UpdateCutMoreBtn, through the popup, to OnCutWnd, which has the device divide the window or
 * covers its place with several windows.
 */
#include "Vorlane/ui/VWMainToolBar.h"

#include "Fundal/Log.h"
#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/BackGroundCfg.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/Dialogs/SaveLayoutAs.h"
#include "Vorlane/ui/Dialogs/ScreenCfg.h"
#include "Vorlane/ui/Dialogs/SelectCutNum.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace Vorlane {

namespace {

using Quintar::CPublicClientController;
using zelvokorr::LogElement;
using zelvokorr::LogType;
using zelvokorr::Device::OutputType;

void ShowMessage(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

// Both kinds of save share this loop, so their log records and refusal lines look the same.
CSceneDeviceLoop SaveLoop()
{
    return {LogType::SaveScene, "save"};
}

// The scene number is captured by value because the step is used after this call has returned.
CSceneDeviceLoop::Step SaveLayoutInto(int sceneNo)
{
    return [sceneNo](CDisplayDevData& display) {
        return display.GetSceneData().SceneControl(static_cast<std::uint32_t>(sceneNo), Ortelink::SceneCommand::Save);
    };
}

/// Stands for an interface type the device lists no windows for.
constexpr auto UnknownOutputType = static_cast<OutputType>(-1);
/// The divisions of a roam window of a decoder that cannot divide it itself.
const std::vector<std::uint32_t> RoamWindowCounts{4, 9, 16};

/// What a matrix's roam window shows, as its source type tells, decides the windows it may be divided into.
namespace RoamSource {
// The values are compared with the plain int from GetSourceType and must agree with it. OneWindow
// has no row in the table below, as SupportedWndNums answers it before the table is asked.
enum Type { Analog = 1, Digital = 2, OneWindow = 3, Vga = 4, Hdmi = 5, Dvi = 6 };
}

struct RoamSourceOutput {
    RoamSource::Type source;
    OutputType type;
};

constexpr RoamSourceOutput RoamSourceOutputs[] = {
    {RoamSource::Analog, OutputType::BNC}, {RoamSource::Digital, OutputType::SDI}, {RoamSource::Vga, OutputType::VGA},
    {RoamSource::Hdmi, OutputType::HDMI},  {RoamSource::Dvi, OutputType::DVI},
};

// A source that is not in the table, such as the 0 used when the widget is no roam window, gives
// UnknownOutputType.
OutputType OutputTypeOfRoamSource(int sourceType)
{
    for (const RoamSourceOutput& entry : RoamSourceOutputs) {
        if (entry.source == sourceType)
            return entry.type;
    }
    return UnknownOutputType;
}

// Finds the window counts that a monitor may be divided into. An empty list means that it cannot
// be divided, and UpdateCutMoreBtn then disables the button. The resource describes the device,
// the state tells which kind of area the monitor is, and the widget is needed for what only the
// page knows: the roam window's source and its lock.
std::vector<std::uint32_t> SupportedWndNums(const CVideoMonitorBase& widget, const MonitorStateStruct& state,
                                            const CBaseResource& resource)
{
    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput: {
        // A list that the resource gives for the whole device wins; the single output is looked up
        // only without one.
        if (auto counts = resource.GetSupportedWndNums())
            return *counts;
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        if (!output)
            return {};
        const OutputType listed = output->GetOutputType();
        // Types outside the range from BNC to DVI are folded into the unknown type before the
        // resource is asked.
        const OutputType type = listed >= OutputType::BNC && listed <= OutputType::DVI ? listed : UnknownOutputType;
        return resource.GetWndModesOfOutput(static_cast<std::uint32_t>(output->GetOutputNo()), type);
    }
    case VMAreaDevType::RoamWindow: {
        if (IsMatrixDevCategory(state.device.category)) {
            const auto* roam = qobject_cast<const CVideoMonitorRoam*>(&widget);
            const int source = roam ? roam->GetSourceType() : 0;
            // The answer is a list of one count, not an empty list, so the button stays enabled.
            if (source == RoamSource::OneWindow)
                return {1};
            return resource.GetOutputNosByType(OutputTypeOfRoamSource(source));
        }
        // This stands before the lock test, so a locked window of such a decoder still gets its
        // counts, while a locked window of the decoders below gets none.
        if (resource.GetDevType() == DevType::DividingWallDecoder)
            return resource.GetSupportedWndNums().value_or(std::vector<std::uint32_t>{});
        if (widget.IsLocked())
            return {};
        return RoamWindowCounts;
    }
    default:
        return {};
    }
}

}  // namespace

CVWMainToolBar::CVWMainToolBar(CVideoWallMainFrame* mainFrame)
    : m_pMainFrame(mainFrame)
{
}

CVWMainToolBar::~CVWMainToolBar() = default;

// Takes over the buttons, which must not be null, and wires them and the two popups to the slots.
// It is meant to run once: a second call would make new popups, and on the same buttons it would
// connect each click twice.
bool CVWMainToolBar::InitToolBar(QPushButton* baseMap, QPushButton* cutMore, QPushButton* saveLayout,
                                 QPushButton* saveLayoutAsCtrl, QPushButton* play, QPushButton* stop,
                                 QPushButton* closeRoam, QPushButton* refresh, QPushButton* screenCtrl)
{
    // The button stays hidden: backgrounds are set elsewhere.
    m_pBtnBaseMap = baseMap;
    m_pBtnBaseMap->hide();
    m_pBtnBaseMap->setToolTip(tr("Background Settings"));
    connect(m_pBtnBaseMap, &QPushButton::clicked, this, &CVWMainToolBar::OnBackGround);

    m_pBtnCutMore = cutMore;
    connect(m_pBtnCutMore, &QPushButton::clicked, this, &CVWMainToolBar::OnCutMoreBtnClicked);
    m_pBtnCutMore->setToolTip(tr("Decoding Screen Layout"));
    // Disabled until UpdateCutMoreBtn finds a current window with counts to offer.
    m_pBtnCutMore->setEnabled(false);
    m_pSelectCutNum = new CSelectCutNum(m_pBtnCutMore);
    m_pSelectCutNum->setObjectName("m_pSelectCutNum");
    m_pSelectCutNum->UpdateBtnToolTips();
    // Both popups report their hiding to the same slot, which clears the record of the open one
    // kept by TogglePopup.
    connect(m_pSelectCutNum, &CSelectCutNum::SignalHide, this, &CVWMainToolBar::OnWindowHide);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CVWMainToolBar::OnCutWnd);

    m_pBtn_SaveLayout = saveLayout;
    connect(m_pBtn_SaveLayout, &QPushButton::clicked, this, &CVWMainToolBar::OnSaveLayout);
    m_pBtn_SaveLayout->setToolTip(tr("Save Scene"));

    m_pBtnSaveLayoutAsCtrl = saveLayoutAsCtrl;
    connect(m_pBtnSaveLayoutAsCtrl, &QPushButton::clicked, this, &CVWMainToolBar::OnSaveLayoutAsBtnCtrlClicked);
    m_pSaveLayoutAs = new CSaveLayoutAs(m_pBtnSaveLayoutAsCtrl);
    m_pSaveLayoutAs->setObjectName("m_pSaveLayoutAs");
    connect(m_pSaveLayoutAs, &CSaveLayoutAs::SignalHide, this, &CVWMainToolBar::OnWindowHide);
    connect(m_pSaveLayoutAs, &CSaveLayoutAs::SignalClickedSaveAsBtn, this, &CVWMainToolBar::OnSaveLayoutTo);

    m_pBtn_Play = play;
    connect(m_pBtn_Play, &QPushButton::clicked, this, &CVWMainToolBar::OnAllStartPlay);
    m_pBtn_Play->setToolTip(tr("Start all decoding"));
    m_pBtn_Stop = stop;
    connect(m_pBtn_Stop, &QPushButton::clicked, this, &CVWMainToolBar::OnAllStopPlay);
    m_pBtn_Stop->setToolTip(tr("Stop all decoding"));
    m_pBtnCloseRoam = closeRoam;
    connect(m_pBtnCloseRoam, &QPushButton::clicked, this, &CVWMainToolBar::OnCloseAllRoam);
    m_pBtnCloseRoam->setToolTip(tr("Close All Roaming Windows"));
    m_pBtnRefresh = refresh;
    connect(m_pBtnRefresh, &QPushButton::clicked, this, &CVWMainToolBar::OnRefresh);
    m_pBtnRefresh->setToolTip(tr("Refresh all decoding"));
    m_pBtnScreenCtrl = screenCtrl;
    connect(m_pBtnScreenCtrl, &QPushButton::clicked, this, &CVWMainToolBar::OnScreenCtrl);
    m_pBtnScreenCtrl->setToolTip(tr("Control all screens"));
    // Hidden until SetOperateMode or SetScreenControllerWall finds a reason to show it.
    m_pBtnScreenCtrl->hide();

    m_pBtn_Play->setEnabled(true);
    m_pBtn_Stop->setEnabled(true);
    return true;
}

// Sets visibility only; whether a button is enabled is decided by UpdateCutMoreBtn and
// SetScreenControllerWall. Saving needs a device with scenes, and closing roam windows one with
// wall windows. The background button stays hidden in either mode.
void CVWMainToolBar::SetOperateMode(bool bOperate, bool bSceneDevice, bool bWallWindowDevice, bool /*unused*/)
{
    for (QPushButton* button : {m_pBtnRefresh, m_pBtnCutMore, m_pBtn_Play, m_pBtn_Stop})
        button->setVisible(bOperate);
    m_pBtn_SaveLayout->setVisible(bOperate && bSceneDevice);
    m_pBtnSaveLayoutAsCtrl->setVisible(bOperate && bSceneDevice);
    m_pBtnCloseRoam->setVisible(bOperate && bWallWindowDevice);
    m_pBtnBaseMap->hide();
    m_pBtnScreenCtrl->setVisible(bOperate && !CVideoWallState::Instance()->GetScreenControllerID().empty());
}

void CVWMainToolBar::SetScreenControllerWall(int iDeviceID, bool bOperate)
{
    // Outside operate mode the visibility is left as SetOperateMode set it, so the button does not
    // appear there.
    if (bOperate)
        m_pBtnScreenCtrl->setVisible(iDeviceID != DecoderWallDeviceID);
    // Starting and stopping all decoding is offered on the decoders' wall and disabled on a screen
    // controller's.
    m_pBtn_Play->setEnabled(iDeviceID == DecoderWallDeviceID);
    m_pBtn_Stop->setEnabled(iDeviceID == DecoderWallDeviceID);
}

// Popups

void CVWMainToolBar::TogglePopup(QWidget* popup, QWidget* button, QWidget* anchor)
{
    // The open popup is remembered by its button, so a second click on that button closes it
    // instead of showing it again.
    if (m_pOpenPopupBtn == button) {
        m_pOpenPopupBtn = nullptr;
        popup->hide();
        return;
    }
    popup->setFocusPolicy(Qt::StrongFocus);
    // Shown before it is placed, because a widget that has not been shown yet may not have its
    // final height, and the position depends on it.
    popup->show();
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
    // The popup sits on top of the anchor with left edges aligned: an anchor at y = 900 and a
    // popup 200 high give y = 700.
    popup->move(corner.x(), corner.y() - popup->height());
    m_pOpenPopupBtn = button;
}

void CVWMainToolBar::OnCutMoreBtnClicked()
{
    TogglePopup(m_pSelectCutNum, m_pBtnCutMore, m_pBtnCutMore);
}

void CVWMainToolBar::OnSaveLayoutAsBtnCtrlClicked()
{
    // The popup is placed over the save button, but its own button is what marks it as open.
    TogglePopup(m_pSaveLayoutAs, m_pBtnSaveLayoutAsCtrl, m_pBtn_SaveLayout);
}

void CVWMainToolBar::OnWindowHide()
{
    // Without this reset, a popup that closed by itself would still count as open, and the next
    // click on its button would hide it instead of showing it.
    m_pOpenPopupBtn = nullptr;
}

// Devices

std::vector<DevCategoryAndID> CVWMainToolBar::GetDecodeDevices()
{
    return GetLoggedInWallDevices(DeviceCategory::Decoder);
}

CVideoMonitorFrame* CVWMainToolBar::CurrentFrame() const
{
    // May be null, so the callers test the frame before they use it.
    return m_pMainFrame->GetCurrentMonitorFrame(0);
}

// Saving scenes

CVWMainToolBar::SaveJob CVWMainToolBar::PrepareSave() const
{
    // Copies what the save needs out of the members and the frame. The tasks are static and get
    // nothing but this job, so a later change of the tool bar or of the shown wall does not reach
    // a save under way.
    SaveJob job;
    job.curSceneNo = m_iCurSceneNo;
    job.saveToSceneNo = m_iSaveToSceneNo;
    job.bNewScene = m_bNewScene;
    job.newSceneName = m_strNewSceneName.toStdString();
    job.wallID = m_pMainFrame->GetCurrentWallID();
    const auto wall = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(job.wallID));
    // An unknown wall leaves the job without devices. Nothing is then accepted, and ReportSave
    // shows a failure.
    if (!wall)
        return job;
    // A wall that is not the decoders' belongs to the screen controller, which is then the one
    // device to ask. The decoders' wall asks each logged-in decoder with wall windows.
    if (wall->deviceID != DecoderWallDeviceID) {
        job.bScreenController = true;
        job.devices.push_back(CVideoWallTab::ScreenControllerKey());
    } else {
        job.devices = GetDecodeDevices();
    }
    return job;
}

bool CVWMainToolBar::IsWallOfJobCurrent(const SaveJob& job) const
{
    // Both tests are needed: the operator's frame may show another wall by now, or the wall may
    // still be shown by its number although its record is gone.
    return m_pMainFrame->GetCurrentWallID() == job.wallID &&
           CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(job.wallID)).has_value();
}

CVWMainToolBar::SaveOutcome CVWMainToolBar::DoSaveLayout(const SaveJob& job)
{
    // Saves the current scene over itself. The rows for locks and the alarm window are under this
    // number already, so nothing is copied, and no new scene is reported.
    return {SaveLoop().Run(job.devices, job.curSceneNo, SaveLayoutInto(job.curSceneNo)), std::nullopt};
}

CVWMainToolBar::SaveOutcome CVWMainToolBar::SaveNewScene(const SaveJob& job)
{
    // A screen controller's wall has that one device. It names the new scene's number before the loop asks it.
    std::optional<std::uint32_t> sceneNo;
    // The caller has made sure that there is a device, so front() is valid. If the layer does not
    // hold it, no number is found here, and the loop below records the refusal with its error.
    if (const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(job.devices.front())) {
        sceneNo = display->GetSceneData().GetFreeSceneNo();
        // Without a free number nothing is saved, and the save is reported as failed.
        if (!sceneNo)
            return {};
    }
    Ortelink::SceneCfg scene{};
    Fundal::StringUtil::SetFieldText(scene.name, job.newSceneName);
    scene.enabled = 1;
    scene.sceneNo = static_cast<std::uint8_t>(sceneNo.value_or(0));
    // Capturing by reference is enough, since Run has finished with the step before these locals
    // end.
    const auto save = [&](CDisplayDevData& display) { return display.GetSceneData().SaveToScene(*sceneNo, scene); };
    SaveOutcome outcome{SaveLoop().Run(job.devices, sceneNo ? static_cast<int>(*sceneNo) : NoScene, save),
                        std::nullopt};
    // A filled newScene is what makes OnSaveLayoutTo add the scene to the tree.
    if (outcome.devices.AnyAccepted())
        outcome.newScene = scene;
    // A controller that refused the save and would not have its previous record back keeps the new one, and the list
    // shows what it keeps.
    else if (const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(job.devices.front());
             display && sceneNo)
        outcome.newScene = display->GetSceneData().GetScene(*sceneNo);
    return outcome;
}

// Gives the target scene the roam-window locks of the source scene for the devices named, and its
// alarm window. It all runs inside one transaction, and the first step that fails ends it with
// false: the remaining devices and the alarm window are then not tried.
bool CVWMainToolBar::CopySceneRows(const std::vector<DevCategoryAndID>& devices, int fromSceneNo, int toSceneNo)
{
    const auto copyLocks = [=](const DevCategoryAndID& device) {
        // The target's old locks go first. If the source has two locks and the target had three,
        // the target ends with two, not five.
        if (!DeleteRoamWndLockMonitorsByScene(device, toSceneNo))
            return false;
        // Each row is a copy, so it can be given the new scene number and appended while the
        // source's row stays as it is.
        for (RoamWndLockMonitorInfo row : SelectRoamWndLockMonitorsByScene(device, fromSceneNo)) {
            row.sceneNo = toSceneNo;
            if (!AppendRoamWndLockMonitor(row))
                return false;
        }
        return true;
    };
    return CTVWallDBConn::Instance()->Transaction([&] {
        return std::ranges::all_of(devices, copyLocks) &&
               CAlarmWndMgr::Instance()->CopySceneAlarmWnd(fromSceneNo, toSceneNo);
    });
}

CVWMainToolBar::SaveOutcome CVWMainToolBar::DoSaveLayoutTo(const SaveJob& job)
{
    // An empty outcome has nothing accepted and is reported as a failure. The test also protects
    // front() in SaveNewScene.
    if (job.devices.empty())
        return {};
    // A new scene on a screen controller needs a free number and a record with its name. Other
    // saves, a decoder's new scene among them, go to the number chosen in the dialog.
    if (job.bScreenController && job.bNewScene)
        return SaveNewScene(job);
    SaveOutcome outcome{SaveLoop().Run(job.devices, job.saveToSceneNo, SaveLayoutInto(job.saveToSceneNo)),
                        std::nullopt};
    // The locks and the alarm window follow the layout only where a device took it: a refusing device keeps the
    // target scene as it was, and so do its rows.
    if (!outcome.devices.AnyAccepted() || CopySceneRows(outcome.devices.accepted, job.curSceneNo, job.saveToSceneNo))
        return outcome;
    // The database gives no reason of its own; each device that took the layout has lost the rows that go with it.
    for (const DevCategoryAndID& device : outcome.devices.accepted)
        outcome.devices.failed.try_emplace(QString::fromStdString(CVideoWallCenter::Instance()->GetDeviceName(device)),
                                           Fundal::Error::None);
    return outcome;
}

// Runs one of the static save tasks under the wait watcher, with a notice for the operator, and
// hands back its outcome. The task and the job are captured by value, so the task depends on
// neither the caller's job nor this object. The members are written once the result is back, and
// ReportSave must follow to show them.
CVWMainToolBar::SaveOutcome CVWMainToolBar::RunSave(SaveOutcome (*task)(const SaveJob&), const SaveJob& job)
{
    SaveOutcome outcome = Vistrel::CWaitWatcher::Instance()->RunTask([task, job] { return task(job); }, m_pMainFrame,
                                                                     tr("Processing..."));
    m_mapFailedDevice = outcome.devices.failed;
    m_bSaved = outcome.devices.AnyAccepted();
    return outcome;
}

void CVWMainToolBar::ReportSave()
{
    // Both tests matter. If one device of three refuses, m_bSaved is true, but the map names the
    // refusing device and the message is a failure. With no device at all the map is empty, but
    // m_bSaved is false, so the failure heading appears alone.
    if (m_mapFailedDevice.empty() && m_bSaved)
        ShowMessage(tr("Saving scene successfully!"), m_pMainFrame);
    else
        ShowMessage(FailedDevicesText(tr("Saving scene failed!"), m_mapFailedDevice), m_pMainFrame);
}

void CVWMainToolBar::OnSaveLayout()
{
    // PrepareSave is called at the click, so the scene goes to the wall shown at that moment.
    RunSave(&CVWMainToolBar::DoSaveLayout, PrepareSave());
    ReportSave();
}

void CVWMainToolBar::OnSaveLayoutTo()
{
    // The save belongs to the wall the dialog was opened on. Its devices are taken now: the host may take the wall's
    // screen controller away while the operator chooses, and the save must not then go to the decoders' wall.
    SaveJob job = PrepareSave();
    std::vector<Fundal::CRefPtr<CLayout>> layouts;
    m_pMainFrame->GetLayouts(layouts);
    CLayoutSaveToDlg dialog(static_cast<std::uint32_t>(m_iCurSceneNo), layouts, m_pMainFrame);
    // A cancelled dialog leaves the target scene, the new-scene flag and the name of the last
    // choice unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_iSaveToSceneNo = static_cast<int>(dialog.GetSelectedLayoutNo());
    m_bNewScene = dialog.IsNewLayout();
    m_strNewSceneName = dialog.GetNewLayoutName();
    // The dialog ran an event loop, in which the wall may have been switched or removed. The save
    // is then refused before any device is asked.
    if (!IsWallOfJobCurrent(job)) {
        ShowMessage(tr("Saving scene failed!"), m_pMainFrame);
        return;
    }
    // The job was made before the dialog, so the operator's choice has to be put into it now; its
    // wall and devices stay as they were taken.
    job.saveToSceneNo = m_iSaveToSceneNo;
    job.bNewScene = m_bNewScene;
    job.newSceneName = m_strNewSceneName.toStdString();

    // A device event during the save waits until the new scene is listed: one that reads the scenes back would list it
    // already, and it would then be listed twice.
    const Vistrel::CWaitWatcher::CBusyScope deferEvents(*Vistrel::CWaitWatcher::Instance());
    const SaveOutcome outcome = RunSave(&CVWMainToolBar::DoSaveLayoutTo, job);
    if (outcome.newScene) {
        // The scene is listed in the tree first and then gets its alarm window entry. An
        // overwritten scene skips this, being listed already.
        m_struNewScene = *outcome.newScene;
        m_pMainFrame->GetOpeTree()->AddLayout(m_struNewScene);
        CAlarmWndMgr::Instance()->EnsureSceneAlarmWnd(m_struNewScene.sceneNo);
    }
    ReportSave();
}

// Division

void CVWMainToolBar::UpdateCutMoreBtn()
{
    // Each link may be missing: a current window, its state, the resource of its device. Any gap
    // leaves the counts empty and so disables the button. Windows of a screen controller are not
    // divided from here, whatever their resource would allow.
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    std::vector<std::uint32_t> counts;
    if (current.monitor) {
        const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current.monitor->GetVideoMonitorID());
        const auto resource = state ? CResourceMgr::Instance()->GetResource(state->device) : nullptr;
        if (resource && state->device.category != DeviceCategory::ScreenController)
            counts = SupportedWndNums(*current.monitor, *state, *resource);
    }
    m_pBtnCutMore->setEnabled(!counts.empty());
    // The popup keeps its previous choices here, which does no harm to the operator's view because
    // its button is disabled.
    if (counts.empty())
        return;
    QVector<int> modes;
    // The popup offers divide modes, not window counts, and the mode is what comes back to
    // OnCutWnd.
    for (const std::uint32_t count : counts)
        modes.push_back(VideoWallForSDK::CVideoWallDisplay::GetDivideModeByWndNum(static_cast<int>(count)));
    m_pSelectCutNum->ShowSupportedCutNums(modes);
}

void CVWMainToolBar::OnCutWnd(int iDivideType)
{
    const std::optional<MonitorWindow> current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return;
    auto* center = CVideoWallCenter::Instance();
    const auto found = center->GetMonitorDevData(current->monitor);
    if (!found)
        return;
    const MonitorStateStruct& state = found->state;
    // Matrices and dividing wall decoders divide a roam window themselves. For another device the
    // window is split into several roam windows that together cover its place.
    if (state.areaType == VMAreaDevType::RoamWindow && !IsMatrixDevCategory(state.device.category) &&
        found->device->GetDevType() != DevType::DividingWallDecoder) {
        // A returned text means failure, even an empty one, which shows the heading without a
        // reason. No text means that there is nothing to report.
        if (const std::optional<QString> failure = SplitRoamWindow(current->monitor, iDivideType))
            ShowMessage(tr("Window division failed!") + *failure, m_pMainFrame);
        return;
    }

    const bool bDivided = center->DivideMonitor(current->monitor, static_cast<DivideModeType::Type>(iDivideType));
    if (bDivided) {
        const auto divided = CVideoMonitorDataMgr::Instance()->GetMonitorState(current->monitor);
        // The count is read again after the division, because the state now holds the new layout.
        // If the state has gone, one window is assumed.
        const int count = divided ? CVideoWallCenter::GetMonitorWindowCount(*divided) : 1;
        // With window 3 of four selected and a division into one, 3 >= 1 holds, and the selection
        // moves to window 0. An index that still exists is kept.
        if (current->index >= count)
            CVideoMonitorMgr::Instance()->SetSelection({current->monitor}, 0);
        auto* alarms = CAlarmWndMgr::Instance();
        const auto alarm = alarms->GetCurSceneAlarmWnd();
        // An alarm window whose index no longer exists is cleared; in the other cases the mark is
        // drawn again on the new layout.
        if (alarm && alarm->monitor == current->monitor && alarm->index >= count)
            alarms->SetAlarmWnd(alarm->monitor, alarm->index, false);
        else
            alarms->RefreshCurSceneAlarmWnd();
    } else {
        // The error text is fetched before the refresh below, whose device calls could replace the
        // last error.
        ShowMessage(tr("Window division failed!") + CPublicClientController::GetErrorInfo(), m_pMainFrame);
    }
    // Runs after a refusal too, since the windows may then differ from what the page shows.
    RefreshAfterDivision(current->monitor, current->index, bDivided);
}

// Brings the page in line with the device after a division, whether it succeeded or not. Each
// window first has its decoding channel read again and is then redrawn from it. If the monitor's
// data has gone, the loop is skipped, but the main frame's state is still updated.
void CVWMainToolBar::RefreshAfterDivision(const VideoMonitorID& id, int window, bool bDivided)
{
    auto* center = CVideoWallCenter::Instance();
    CVideoMonitorFrame* frame = CurrentFrame();
    const auto found = center->GetMonitorDevData(id);
    if (found) {
        const int count = CVideoWallCenter::GetMonitorWindowCount(found->state);
        for (int index = 0; index < count; ++index) {
            found->device->RefreshDecChanInfo(found->state, index);
            // A channel that the division joins to a window may be decoding already, as one does that a refused
            // put-back left off its window; the window shows what it decodes.
            if (frame)
                frame->RefreshWindowState(id, index);
            // After a successful division redrawing the window is enough here. After a refusal the
            // capture state of each window is updated as well, and for the selected one also the
            // current window state.
            if (bDivided)
                continue;
            if (index == window)
                center->RefreshCurrentWindowState();
            center->UpdateMonitorMainFrameState(id, index, MainFrameView::CaptureStateOnce);
        }
    }
    center->UpdateCurMonitorMainFrameState(MainFrameView::All);
    if (frame)
        frame->UpdateMonitorMenu(id, window);
}

// Divides a roam window that its device cannot divide: the window shrinks to the first cell of a
// grid over its place, and a new roam window is opened for each other cell. Returns the text of a
// failure, possibly empty, or nothing when the work is done, is not needed or has lost its window
// on the way.
std::optional<QString> CVWMainToolBar::SplitRoamWindow(const VideoMonitorID& id, int divideMode)
{
    const auto invalid = [] { return CPublicClientController::GetErrorInfoByCode(Fundal::Error::InvalidParameter); };
    auto* center = CVideoWallCenter::Instance();
    const auto found = center->GetMonitorDevData(id);
    if (!found)
        return invalid();
    const MonitorStateStruct& state = found->state;
    const DivideRowsCols grid = CVideoWallCenter::GetDivideRowsCols(static_cast<DivideModeType::Type>(divideMode));
    // A mode without rows or columns gives no grid to split by.
    if (grid.rows < 1 || grid.columns < 1)
        return invalid();
    const auto resource = CResourceMgr::Instance()->GetResource(state.device);
    // The device has gone from under the window: there is nothing to say why.
    if (!resource)
        return QString();
    CWallWindowData& windows = found->device->GetWallWindowData(state.devWallNo);
    // Devices with the newer wall commands use the EX rectangle, others the older one. This flag
    // picks the path throughout: one pair of whole and cells is filled, the other stays empty and
    // must not be read.
    const bool bNewer = resource->IsVideoWallCmdSupported();

    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> whole;
    std::optional<Ortelink::tagNET_DVR_RECTCFG> whole16;
    std::vector<Ortelink::tagNET_DVR_RECTCFG_EX> cells;
    std::vector<Ortelink::tagNET_DVR_RECTCFG> cells16;
    if (bNewer) {
        const auto param = windows.GetWallWindowParam(state.roam.windowNo);
        const auto split = param ? CVideoWallCenter::SplitRect(param->rect, grid.rows, grid.columns) : std::nullopt;
        if (!split)
            return invalid();
        // The whole place is kept so that the window can be put back if a later cell fails.
        whole = param->rect;
        cells = *split;
    } else {
        const auto cfg = windows.GetWallWindowCfg(state.roam.windowNo);
        const auto split = cfg ? CVideoWallCenter::SplitRect16(cfg->rect, grid.rows, grid.columns) : std::nullopt;
        if (!split)
            return invalid();
        whole16 = cfg->rect;
        cells16 = *split;
    }
    const std::size_t cellCount = bNewer ? cells.size() : cells16.size();
    // A grid of one cell is the window as it stands, so the device is not asked for anything.
    if (cellCount <= 1)
        return std::nullopt;

    const auto widget = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    // The guarded pointer turns null if the widget is destroyed while events run in the loop
    // below, which is tested there after each cell.
    const QPointer<CVideoMonitorRoam> roam = qobject_cast<CVideoMonitorRoam*>(widget.get());
    if (!roam)
        return invalid();
    // The window itself becomes the first part; it takes its whole place again when a later part cannot be opened.
    const std::uint32_t window = state.roam.windowNo;
    const auto placeNewer = [&](const Ortelink::tagNET_DVR_RECTCFG_EX& rect) {
        if (!windows.MoveWindowEx(window, roam->HeldWhenMovedTo(rect)))
            return false;
        // The device may hold it larger than asked for, and the page shows what it holds.
        const auto held = windows.GetWallWindowParam(window);
        roam->SetWindowRect(held ? held->rect : rect);
        return true;
    };
    const auto placeOlder = [&](const Ortelink::tagNET_DVR_RECTCFG& rect) {
        if (!windows.MoveWindow(window, rect))
            return false;
        roam->SetWindowRect16(rect);
        return true;
    };
    // The page is changed only after the device has accepted the move, so a refusal at this point
    // leaves no new windows and nothing to put back.
    if (!(bNewer ? placeNewer(cells.front()) : placeOlder(cells16.front())))
        return CPublicClientController::GetErrorInfo();
    CVideoMonitorFrame* frame = CurrentFrame();
    if (!frame)
        return invalid();

    // Cell 0 is the original window. A grid of 2 by 2 has four cells, so three windows are opened.
    for (std::size_t cell = 1; cell < cellCount; ++cell) {
        const OpenedWindow opened = bNewer ? center->OpenWindowEx(id, frame, cells[cell], QRect())
                                           : center->OpenWindow(id, frame, cells16[cell], QRect());
        if (!opened.monitor || opened.error != OpenWindowError::None) {
            // The text is made before the window is put back, as that is a further device call.
            // Running out of window numbers has its own text; other failures take theirs from the
            // last error.
            const QString failure = opened.error == OpenWindowError::NoFreeWindowNo
                                        ? tr("No more roaming window can be opened.")
                                        : CPublicClientController::GetErrorInfo();
            // The parts opened so far stay open over it.
            KeepingLastError([&] { bNewer ? placeNewer(*whole) : placeOlder(*whole16); });
            return failure;
        }
        const VideoMonitorID newID = opened.monitor->GetVideoMonitorID();
        // Loads the new window into the page before events run, and before the next cell is
        // opened.
        if (const auto opendState = CVideoMonitorDataMgr::Instance()->GetMonitorState(newID))
            frame->LoadRoamWindows(*opendState, newID);
        // The host may take the wall's page away meanwhile, and the canvas and the window with it; a login of the
        // device takes the window off the page and shows the windows that the device holds in its place.
        if (!CanvasLoop::LetEventsRun(*frame) || !roam || !CVideoMonitorMgr::Instance()->GetVideoMonitor(id))
            return std::nullopt;
    }
    // Every cell has its window now.
    return std::nullopt;
}

// Whole wall

void CVWMainToolBar::OnBackGround()
{
    CBackGroundCfg dialog(m_pMainFrame);
    dialog.exec();
}

void CVWMainToolBar::OnScreenCtrl()
{
    // The controller is looked up at the click, since it may have gone while the button was still
    // shown.
    const std::string controller = CVideoWallState::Instance()->GetScreenControllerID();
    if (controller.empty())
        return;
    // The dialog needs the rows and columns of the controller's wall, so without that wall it is
    // not opened.
    const std::optional<TVWallInfo> wall = CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID);
    if (!wall)
        return;
    CScreenCfg dialog({DeviceCategory::ScreenController, controller}, wall->row, wall->column, m_pMainFrame);
    dialog.exec();
}

void CVWMainToolBar::OnAllStartPlay()
{
    if (CVideoMonitorFrame* frame = CurrentFrame())
        frame->EnableAllDecoding(true);
    // The refresh reads the windows again after the change, so the page shows the new decoding
    // state.
    OnRefresh();
}

void CVWMainToolBar::OnAllStopPlay()
{
    if (CVideoMonitorFrame* frame = CurrentFrame())
        frame->EnableAllDecoding(false);
    OnRefresh();
}

void CVWMainToolBar::OnCloseAllRoam()
{
    if (CVideoMonitorFrame* frame = CurrentFrame())
        frame->CloseAllRoamWindows();
}

void CVWMainToolBar::OnRefresh()
{
    CVideoMonitorFrame* frame = CurrentFrame();
    if (!frame)
        return;
    // The monitors are redrawn first; then the windows whose capture has to be renewed are
    // gathered for the main frame.
    frame->RefreshAllMonitors();
    std::vector<VideoMonitorID> monitors;
    std::vector<int> windows;
    auto* data = CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : data->GetMonitorsOfWall(static_cast<int>(m_pMainFrame->GetCurrentWallID()))) {
        const auto state = data->GetMonitorState(id);
        // A monitor without a state or without a device bound to it has no picture to capture.
        if (!state || state->device.id.empty())
            continue;
        const int count = CVideoWallCenter::GetMonitorWindowCount(*state);
        // The two lists run in parallel, one entry for each window. Monitor A with three windows
        // and monitor B with one give A, A, A, B and 0, 1, 2, 0.
        for (int window = 0; window < count; ++window) {
            monitors.push_back(id);
            windows.push_back(window);
        }
    }
    m_pMainFrame->RefreshCapture(std::move(monitors), std::move(windows), true);
    // The current window's controls are brought up to date last, after the capture refresh has
    // been asked for.
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(
        MainFrameView::SidePanelAndCamera | MainFrameView::CycleButton | MainFrameView::LocalPreview);
}

}  // namespace Vorlane

#include "moc_VWMainToolBar.cpp"
