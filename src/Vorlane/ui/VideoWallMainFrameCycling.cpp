// Cycling on the selected window, the operation panel's item actions, alarm video, and the host's keyboards and
// joysticks.
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Fundal/Log.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/LogicModel.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/CycleConfigWidget.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallCapture.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "zelvokorr/ICamera.h"

#include <QIcon>
#include <QModelIndex>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

namespace Vorlane {

namespace {

using Quintar::CPublicClientController;
using Quintar::OuterDeviceControlType;
using Quintar::OuterDeviceControlWndType;
using zelvokorr::LogType;

const char* const CycleIcon = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/Cycle.png";
const char* const CyclePauseIcon = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/CyclePause.png";

void ShowMessage(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

/// The control types that the wall leaves to others.
constexpr OuterDeviceControlType IgnoredControls[] = {
    OuterDeviceControlType::None,           OuterDeviceControlType::SwitchScreen, OuterDeviceControlType::Locate,
    OuterDeviceControlType::AuxiliaryFocus, OuterDeviceControlType::ResetLens,    OuterDeviceControlType::Menu,
    OuterDeviceControlType::Snapshot,       OuterDeviceControlType::Record,
};

/// The PTZ window's key for a control type; none for a control that is no PTZ key.
std::optional<int> PTZKeyOf(OuterDeviceControlType control)
{
    constexpr int PresetKey = 18;
    const int type = static_cast<int>(control);
    if (control >= OuterDeviceControlType::FirstPadKey && control <= OuterDeviceControlType::LastPadKey)
        return type - static_cast<int>(OuterDeviceControlType::FirstPadKey) + 1;
    if (control >= OuterDeviceControlType::FirstFunctionKey && control <= OuterDeviceControlType::LastFunctionKey)
        return type - static_cast<int>(OuterDeviceControlType::FirstFunctionKey) + 10;
    if (control == OuterDeviceControlType::GotoPreset)
        return PresetKey;
    return std::nullopt;
}

std::optional<CVideoMonitorFrame::SelectWndMode> SelectModeOf(OuterDeviceControlType control)
{
    switch (control) {
    case OuterDeviceControlType::PreviousWindow:
        return CVideoMonitorFrame::PreviousWindow;
    case OuterDeviceControlType::NextWindow:
        return CVideoMonitorFrame::NextWindow;
    case OuterDeviceControlType::SelectWindow:
        return CVideoMonitorFrame::WindowByIndex;
    default:
        return std::nullopt;
    }
}

/// The cycle button tells whether the selected window's cycle runs, and offers the other.
void ShowCycleRunning(QPushButton* button, bool bRunning)
{
    button->setIcon(QIcon(bRunning ? CyclePauseIcon : CycleIcon));
    button->setToolTip(bRunning ? CVideoWallMainFrame::tr("Stop Cycling") : CVideoWallMainFrame::tr("Start Cycling"));
}

/// The selected window, when it lies on the wall of the current tab.
std::optional<MonitorWindow> SelectedWindowOnWall(unsigned int wallID)
{
    const std::optional<MonitorWindow> current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current || wallID == 0)
        return std::nullopt;
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current->monitor);
    if (!state || state->wallID != static_cast<int>(wallID))
        return std::nullopt;
    return current;
}

/// Decodes the camera on the current scene's alarm window. The reason when there is none, or it could not.
std::optional<QString> ShowOnAlarmWindow(const CVideoWallMainFrame& page, zelvokorr::ID cameraID)
{
    const QString unconfigured =
        CVideoWallMainFrame::tr("Start decoding failed,please check the TV wall is configured with alarm types!");
    const std::optional<MonitorWindow> alarm = CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd();
    if (!alarm || alarm->monitor.id == VideoMonitorID::NoID)
        return unconfigured;
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(alarm->monitor);
    if (!state)
        return unconfigured;
    // As a drop, the alarm leaves a window that plays a recording back alone.
    if (const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(alarm->monitor);
        monitor && monitor->IsSubAreaLocalPlaying(alarm->index))
        return CVideoMonitorFrame::tr("Stop playback first.");
    const CVideoWallScene* scene = page.GetWallSceneByID(state->wallID);
    CVideoMonitorFrame* frame = scene ? scene->GetFrame(0) : nullptr;
    if (!frame || !frame->StartDecode(alarm->monitor, alarm->index, static_cast<int>(cameraID), zelvokorr::NoID, {}))
        return unconfigured;
    return std::nullopt;
}

}  // namespace

void CVideoWallMainFrame::OnCirclePlay()
{
    const std::optional<MonitorWindow> current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return;
    const DecodeChanState state = CVideoWallState::Instance()->GetCurWndDecodeState();
    if (!state.IsLoopDecoding())
        return;
    const bool bRunning = state.loopEnable != 0;
    auto* center = CVideoWallCenter::Instance();
    const std::optional<MonitorDevData> found = center->GetMonitorDevData(current->monitor);
    if (!found)
        return;

    if (found->device->SetLoopDecChanEnable(found->state, current->index, !bRunning)) {
        ShowCycleRunning(m_form.m_pBtn_Circle, !bRunning);
        CPublicClientController::Instance()->WriteTVWallOprateLog(bRunning ? LogType::PauseCycle
                                                                           : LogType::ResumeCycle);
        m_pCycleConfig->SetConfigEnabled(false);
    } else {
        ShowMessage((bRunning ? tr("Stop cycle decoding failed.") : tr("Start cycle decoding failed.")) +
                        CPublicClientController::GetErrorInfo(),
                    this);
    }

    found->device->RefreshMonitorDecChanInfo(found->state);
    center->RefreshCurrentWindowState();
    UpdatePanelsByCurWnd(true);
    if (m_iMode == OperateMode) {
        UpdateCycleButton();
        m_pPreview->OnUpdateVideoDisplay();
        m_pCapture->UpdateCapture({}, -1, false);
    }
    if (CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0)) {
        frame->UpdateCurrentMonitorMenu();
        frame->RefreshCurrentWindowView();
    }
}

void CVideoWallMainFrame::UpdateCycleButton()
{
    const DecodeChanState state = CVideoWallState::Instance()->GetCurWndDecodeState();
    const bool bCycling = state.IsLoopDecoding();
    m_form.m_pBtn_Circle->setEnabled(bCycling);
    ShowCycleRunning(m_form.m_pBtn_Circle, bCycling && state.IsLoopDecodeRunning());
    // The settings are for a new cycle; one that runs or is paused keeps its own.
    m_pCycleConfig->SetConfigEnabled(!bCycling);

    if (state.chanInfo.decodeState == Ortelink::DecodeState::Loop) {
        m_pCycleConfig->SetDwellTime(state.loopInfo.dwellSeconds);
        // The widget offers only its own steps, so the canvas takes the step it chose.
        if (CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0))
            frame->SetCycleTime(static_cast<int>(m_pCycleConfig->GetDwellTime()));
    }
    m_pToolBar->UpdateCutMoreBtn();
}

void CVideoWallMainFrame::OnCirclePlayCfg()
{
    if (m_pCycleConfig->isVisible()) {
        m_pCycleConfig->hide();
        return;
    }
    m_pCycleConfig->SetDwellTime(m_pCycleConfig->GetDwellTime());
    const QPoint corner = m_form.m_pBtnCyclePreviewCtrl->mapToGlobal(QPoint(0, 0));
    m_pCycleConfig->move(corner.x() - m_pCycleConfig->width() / 2, corner.y() - m_pCycleConfig->height());
    m_pCycleConfig->show();
}

void CVideoWallMainFrame::SetCycleTime()
{
    if (CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0))
        frame->SetCycleTime(static_cast<int>(m_pCycleConfig->GetDwellTime()));
}

void CVideoWallMainFrame::OnGroupItemCycle(const QModelIndex& index)
{
    if (index.data(Vistrel::NodeTypeRole).toInt() != Quintar::CLogicModel::GroupNode)
        return;
    const auto groupID = static_cast<zelvokorr::ID>(index.data(Vistrel::GroupIDRole).toInt());
    const std::vector<zelvokorr::ID> cameras = CVideoWallCenter::Instance()->GetGroupCameraIDs(groupID);
    if (cameras.empty()) {
        ShowMessage(tr("Please select a camera"), this);
        return;
    }
    const std::optional<MonitorWindow> current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return;
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current->monitor);
    if (!state)
        return;
    const auto resource = CResourceMgr::Instance()->GetResource(state->device);
    if (!resource)
        return;
    if (!resource->CanLoopDecode()) {
        ShowMessage(tr("This device do not support loop decode."), this);
        return;
    }

    // A camera the host no longer knows is left to the device to refuse.
    std::vector<int> usable;
    for (const zelvokorr::ID cameraID : cameras) {
        if (const auto* camera = CPublicClientController::Instance()->GetICameraByID(cameraID)) {
            const zelvokorr::CameraStruct record = camera->GetCameraStruct();
            if (record.channelKind == zelvokorr::ChannelKind::Zero && !resource->IsZeroChanDecodeSupported())
                continue;
            if (record.streamID != zelvokorr::NoID && !resource->IsStreamIDDecodeSupported())
                continue;
        }
        usable.push_back(static_cast<int>(cameraID));
    }
    CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0);
    if (!frame)
        return;
    if (usable.empty())
        ShowMessage(tr("Please select a camera"), this);
    else if (usable.size() == 1)
        frame->StartDecode(current->monitor, current->index, usable.front(), zelvokorr::NoID, {});
    else
        frame->OpenWindowAndCycle(usable, static_cast<int>(m_pCycleConfig->GetDwellTime()));
}

void CVideoWallMainFrame::OnStreamItemDBClicked(zelvokorr::ID cameraID)
{
    const std::optional<MonitorWindow> current = SelectedWindowOnWall(GetCurrentWallID());
    CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0);
    if (!current || !frame)
        return;
    frame->OpenWindowAndDecode(static_cast<int>(cameraID), current->monitor, current->index, {});
}

void CVideoWallMainFrame::OnSignalItemDBClicked(LOCALINPUT input)
{
    const std::optional<MonitorWindow> current = SelectedWindowOnWall(GetCurrentWallID());
    CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0);
    if (!current || !frame)
        return;
    const DevCategoryAndID source{input.category, input.id};
    const auto areaType = CVideoWallCenter::Instance()->GetMonitorAreaDevType(current->monitor);
    if (IsDecodeDevCategory(areaType) &&
        !CVideoWallCenter::Instance()->IsInputOfMonitorDevice(current->monitor, source)) {
        ShowMessage(tr("The input must be droped into its output."), this);
        return;
    }
    frame->OpenWindowAndDecode(zelvokorr::NoID, current->monitor, current->index, source.id);
}

void CVideoWallMainFrame::OnGroupRowsAboutToBeRemoved(const QModelIndex& index)
{
    if (!index.isValid() || index.data(Vistrel::NodeTypeRole).toInt() != Quintar::CLogicModel::CameraNode)
        return;
    // The row names its camera: the host has let go of the camera itself by the time its row goes.
    const QVariant camera = index.data(Vistrel::CameraIDRole);
    if (!camera.isValid())
        return;
    const auto cameraID = static_cast<zelvokorr::ID>(camera.toUInt());
    if (cameraID == zelvokorr::NoID)
        return;

    m_pPreview->RemoveCamera(cameraID);
    m_pOpeTree->ClearCameraSelection();
    for (const MonitorWindow& playing : CVideoMonitorMgr::Instance()->FindLocalPlaysOfCamera(cameraID))
        StopPlaybackOnWall(playing.monitor, playing.index);

    CVideoWallCenter::Instance()->RefreshCurrentWindowState();
    UpdatePanelsByCurWnd(true);
    if (m_iMode == OperateMode) {
        m_pCapture->UpdateCapture({}, -1, false);
        UpdatePlaybackByCurWnd();
    }
}

// Whatever the alarm and whether it starts or ends, the camera goes onto the alarm window.
void CVideoWallMainFrame::OnAlarmVideoShow(zelvokorr::ID cameraID, zelvokorr::Alarm::AlarmType /*type*/,
                                           bool /*bStart*/, bool bManual)
{
    const std::optional<QString> failure = ShowOnAlarmWindow(*this, cameraID);
    if (failure && bManual)
        ShowMessage(*failure, this);
}

void CVideoWallMainFrame::OnAlarmVideoShow(zelvokorr::ID cameraID, zelvokorr::Alarm::AlarmType type, bool bStart)
{
    OnAlarmVideoShow(cameraID, type, bStart, true);
}

void CVideoWallMainFrame::OnJoystickKeyboardCtrl(OuterDeviceControlWndType windowType, int windowIndex,
                                                 OuterDeviceControlType control, bool bStop, int index, int speed,
                                                 bool /*unused*/)
{
    if (windowType != OuterDeviceControlWndType::MonitorWindow && windowType != OuterDeviceControlWndType::RoamWindow)
        return;
    if (std::ranges::find(IgnoredControls, control) != std::end(IgnoredControls))
        return;
    CWallPTZCtrlWnd* ptz = m_pOpeTree->GetPTZWnd();
    if (!ptz)
        return;
    // A release reaches the motion its press started, whatever the mode, the pad or the selection is now.
    if (const std::optional<int> key = PTZKeyOf(control); key && bStop && ptz->StopHeldKey(*key))
        return;
    CVideoMonitorFrame* frame = GetCurrentMonitorFrame(0);
    if (!frame || !frame->IsOperateMode())
        return;

    if (control == OuterDeviceControlType::SpeedUp || control == OuterDeviceControlType::SpeedDown) {
        ptz->ChangeSpeed(control == OuterDeviceControlType::SpeedUp);
        return;
    }
    if (const std::optional<int> key = PTZKeyOf(control)) {
        if (ptz->IsPTZEnabled())
            ptz->ControlByKey(*key, bStop, index, speed);
        return;
    }
    if (const auto mode = SelectModeOf(control)) {
        frame->MoveSelectWnd(*mode, windowType, *mode == CVideoMonitorFrame::WindowByIndex ? index : windowIndex);
        return;
    }
    LOG_WARN("VideoWall Unhandled OuterDeviceControlType:%d", static_cast<int>(control));
}

}  // namespace Vorlane
