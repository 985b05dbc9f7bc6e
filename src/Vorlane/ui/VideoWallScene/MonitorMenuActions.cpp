/*
 * Runs the entry picked in a monitor's menu on the current window of the canvas. Trigger gathers a
 * Context first, a snapshot of the monitor, window, decode state and device, and then either calls
 * the device itself or passes the snapshot to a handler; without a context nothing happens. The
 * toggles work out the new state from the snapshot, the device or marks kept on the monitor, and
 * apart from zooming in they change a mark only once the call behind it has succeeded. Refused
 * device calls mostly end in a message over the canvas through Check, and some handlers then
 * refresh parts of the main frame.
 */
#include "Vorlane/ui/VideoWallScene/MonitorMenuActions.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/BackGroundShow.h"
#include "Vorlane/ui/Dialogs/DecChannelState.h"
#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/Dialogs/UpdateLogo.h"
#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <chrono>
#include <thread>

namespace Vorlane {
namespace {

using Quintar::CPublicClientController;
using namespace std::chrono_literals;

/// The device needs a moment between stopping one picture preview and starting another.
constexpr auto PreviewSwitchPause = 1000ms;
/// Zooming out: the window's whole picture, in the device's thousandths.
constexpr Ortelink::WallPoint WholePictureFrom{1000, 1000};
// The far corner is the start and the origin the end, and ToggleZoom passes the two in this order
// to zoom out.
constexpr Ortelink::WallPoint WholePictureTo{0, 0};

// Logo sizes when the device reports none.
constexpr std::uint32_t DefaultMinLogoWidth = 32;
// Width and height fall back separately, so one default pair can be used beside a range that the
// device did report.
constexpr std::uint32_t DefaultMaxLogoWidth = 256;
constexpr std::uint32_t DefaultMinLogoHeight = 32;
constexpr std::uint32_t DefaultMaxLogoHeight = 128;

// The parameter of a checked entry. Any other value reads as off, the -1 of entries without a
// parameter included.
constexpr int On = 1;

// Masks of main-frame parts, combined so that one call to UpdateCurMonitorMainFrameState covers
// them together.
const std::uint32_t CycleRefresh =
    MainFrameView::SidePanelAndCamera | MainFrameView::CycleButton | MainFrameView::LocalPreview;
// The window may show another camera than before, which the PTZ pad follows too.
const std::uint32_t DecodeRefresh = MainFrameView::SidePanelAndCamera | MainFrameView::CycleButton |
                                    MainFrameView::LocalPreview | MainFrameView::CaptureStateOnce |
                                    MainFrameView::ControlState;

// The result can be null, and a null resource is treated as a device without the feature in
// question. UploadLogo and ToggleLogo use it untested only after HasWallLogos has found one.
Fundal::CRefPtr<CBaseResource> ResourceOf(const MonitorStateStruct& state)
{
    return CResourceMgr::Instance()->GetResource(state.device);
}

/// The login of the host's device, when the host knows it.
std::optional<Ortelink::LoginID> HostLogin(const std::string& deviceGUID)
{
    const auto* device = CPublicClientController::Instance()->GetIDeviceByGUID(deviceGUID);
    return device ? std::optional(device->GetLoginID()) : std::nullopt;
}

}  // namespace

// Only a reference is kept, so the frame must outlive this object.
CMonitorMenuActions::CMonitorMenuActions(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

// Looked up on each call by the wall number of the snapshot. The context holds a counted reference
// to the device, which keeps it alive while a handler works with the result.
CWallWindowData& CMonitorMenuActions::Context::Wall() const
{
    return device->GetWallWindowData(state.devWallNo);
}

// Derived from the window index and the device category. Calls that address a window within a roam
// window take this number, while calls on the monitor or its canvas take the plain index.
std::uint32_t CMonitorMenuActions::Context::SubWindow() const
{
    return GetSubWndNoByCategory(state.device.category, window);
}

// Everything is read up front, so a handler decides on the state from before its own device calls.
// An empty result means that there is nothing to act on, and Trigger then stays silent.
std::optional<CMonitorMenuActions::Context> CMonitorMenuActions::GatherContext() const
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    // The range is tested once here for the handlers: SetAlarmWindow, for one, indexes
    // windowStates with this number without a test of its own.
    if (!current.monitor || current.window < 0 || current.window >= MaxSubWindows)
        return std::nullopt;
    auto* center = CVideoWallCenter::Instance();
    // Has to come before GetCurWndDecodeState is read below, so that the decode and cycle toggles
    // start from a fresh state and not from the one stored at an earlier moment.
    center->RefreshCurrentWindowState();
    const VideoMonitorID id = current.monitor->GetVideoMonitorID();
    auto info = center->GetMonitorOutputInfo(id);
    if (!info || !info->device)
        return std::nullopt;
    // The members of info are moved out, so info must not be used after this. The output may be
    // empty, which ToggleFullWindow tests before using it.
    return Context{.monitor = current.monitor,
                   .id = id,
                   .window = current.window,
                   .decodeState = CVideoWallState::Instance()->GetCurWndDecodeState(),
                   .state = std::move(info->state),
                   .device = std::move(info->device),
                   .output = std::move(info->output)};
}

// The parameter matters only to the entries that set a level or a check state; the toggles ignore
// it and find the new state themselves.
void CMonitorMenuActions::Trigger(ActionType type, int param)
{
    auto context = GatherContext();
    if (!context)
        return;
    // The context lives until the handler returns, so its references to monitor and device also
    // hold while a modal dialog is open.
    const Context& c = *context;
    auto* center = CVideoWallCenter::Instance();
    const QString operateFailed = CVideoMonitorFrame::tr("Operate failed!");
    switch (type) {
    case ActionType::StartDecode:
        return ToggleDecode(c);
    case ActionType::StartCycling:
        return ToggleCycle(c);
    case ActionType::OpenSound:
        return ToggleSound(c);
    case ActionType::OpenZoom:
        return ToggleZoom(c);
    case ActionType::FullWindow:
        return ToggleFullWindow(c);
    case ActionType::StartPictureView:
        return TogglePictureView(c);
    case ActionType::DecodeCameraState:
        return ShowDecodeState(c);
    case ActionType::OutputConfig:
        return ConfigureOutput(c);
    case ActionType::UploadLogo:
        return UploadLogo(c);
    case ActionType::ShowLogo:
        return ToggleLogo(c);
    case ActionType::Transparency:
        // The level must lie between 0 and 255, since the cast to a byte would turn -1 into 255.
        Check(c.Wall().SetTransparencyLevel(c.RoamWindowNo(), static_cast<std::uint8_t>(param)), operateFailed);
        return;
    case ActionType::EnableTransparency:
        Check(c.Wall().SetTransparencyEnable(c.RoamWindowNo(), param == On), operateFailed);
        return;
    case ActionType::DecodeDelay:
        // Unlike the transparency, the delay belongs to one window inside the roam window, so the
        // sub-window number goes along. The level is narrowed to a byte here too.
        Check(c.Wall().SetDecodeDelay(c.RoamWindowNo(), c.SubWindow(), static_cast<std::uint8_t>(param)),
              operateFailed);
        return;
    case ActionType::GotoPlayback:
        return center->UpdateCurMonitorMainFrameState(MainFrameView::WallPlayback);
    case ActionType::SetAlarmWindow:
        return SetAlarmWindow(c, param == On);
    case ActionType::EnableTessin:
        return ToggleTessin(c);
    case ActionType::MoveToTop:
        return m_frame.MoveMonitorToTop(c.id);
    case ActionType::MoveToBottom:
        return m_frame.MoveMonitorToBottom(c.id);
    case ActionType::Lock:
        return ToggleLock(c);
    case ActionType::Refresh:
        return Refresh(c);
    case ActionType::BackGroundControl:
        return ControlBackground(c);
    default:
        // Snapshot, the entries that only open sub-menus, and their levels, which arrive under their menu's type.
        return;
    }
}

// Starting needs one call; stopping may first have to end a picture preview in the same window.
void CMonitorMenuActions::ToggleDecode(const Context& c)
{
    if (!c.decodeState.IsDecChanEnabled()) {
        Check(m_frame.StartDecode(c.id, c.window, -1, -1, {}), CVideoMonitorFrame::tr("Starting decoding failed."));
        return;
    }
    VideoMonitorSubArea* window = c.monitor->GetSubArea(c.window);
    // TogglePicturePreview serves as a stop here because the preview was just found running. When
    // the host has no login for the device, this step is left out and the decoding is stopped all
    // the same.
    if (c.id.type == VideoMonitorType::Roam && window && window->IsPicturePreviewing()) {
        if (const auto login = HostLogin(c.state.device.id))
            window->TogglePicturePreview(*login, c.RoamWindowNo());
    }
    Check(m_frame.StopDecode(c.id, c.window), CVideoMonitorFrame::tr("Failed to stop decoding."));
}

void CMonitorMenuActions::ToggleCycle(const Context& c)
{
    const bool running = c.decodeState.IsLoopDecodeRunning();
    // The request is the opposite of the gathered state: a running cycle sends false and shows the
    // stop text if that is refused, an idle one sends true and shows the start text.
    Check(c.device->SetLoopDecChanEnable(c.state, c.window, !running),
          running ? CVideoMonitorFrame::tr("Stop cycle decoding failed.")
                  : CVideoMonitorFrame::tr("Start cycle decoding failed."));
    // Both refreshes run after a refusal as well, so the button and the window view are brought up
    // to date whatever the device answered.
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(CycleRefresh);
    m_frame.RefreshCurrentWindowView();
}

void CMonitorMenuActions::ToggleSound(const Context& c)
{
    const QString failure = CVideoMonitorFrame::tr("Operate failed!");
    const auto open = CVideoMonitorFrame::IsAudioOpen(c.id, c.window);
    // The short circuit matters: an unreadable sound state shows its message and leaves before
    // open is dereferenced. Only a switch that succeeded gets as far as the log entry below.
    if (!Check(open.has_value(), failure) || !Check(CVideoMonitorFrame::OpenAudio(c.id, c.window, !*open), failure))
        return;
    const std::string name = Vistrel::ConvertFromUnicode(Vistrel::ConvertToUnicode(c.state.name));
    // The value of open is still the one from before the switch, so true here means that the sound
    // has just been closed.
    CPublicClientController::Instance()->WriteTVWallOprateLog(
        *open ? zelvokorr::LogType::CloseSound : zelvokorr::LogType::OpenSound, {}, c.state.device.category, name,
        zelvokorr::LogElement::Output);
}

void CMonitorMenuActions::ToggleZoom(const Context& c)
{
    // The zoomed part is drawn with the mouse afterwards; only zooming out reaches the device here. A window that the
    // device keeps zoomed stays marked so, and the operator can close its zoom again. A device without the zoom has
    // none to keep and refuses every zoom-out, which would leave the mark for good.
    if (!c.monitor->IsSubAreaZoomed(c.window)) {
        c.monitor->SetSubAreaZoomed(c.window, true);
        return;
    }
    const auto resource = ResourceOf(c.state);
    // The call stands first in the condition, so the device is asked and a refusal shown even
    // where the missing zoom support then clears the mark. A device without a resource counts as
    // one without the zoom.
    if (Check(c.Wall().ZoomInWindow(c.RoamWindowNo(), c.SubWindow(), WholePictureFrom, WholePictureTo),
              CVideoMonitorFrame::tr("Electronic zooming failed.")) ||
        !resource || !resource->IsEZoomSupported())
        c.monitor->SetSubAreaZoomed(c.window, false);
}

void CMonitorMenuActions::ToggleFullWindow(const Context& c)
{
    // Enlarging is an operation of a display output, so a monitor without one has nothing to
    // switch.
    if (!c.output)
        return;
    const QString failure = CVideoMonitorFrame::tr("Operate failed!");
    const auto outputNo = static_cast<std::uint32_t>(c.output->GetOutputNo());
    CDisplayChanData& outputs = c.device->GetDisplayChanData();
    const auto enlarged = outputs.GetEnlargeState(outputNo);
    // Without the present state the direction of the toggle is unknown, so nothing is sent.
    if (!Check(enlarged.has_value(), failure))
        return;
    // An output can be enlarged on a different window. With window 2 enlarged and the menu opened
    // on window 0, this is false, so the call asks to enlarge window 0 rather than to end the
    // enlargement; only with window 0 enlarged does it ask for the end.
    const bool thisEnlarged = enlarged->enlarged && enlarged->window == c.window;
    Check(outputs.DisplayControl(outputNo, c.window, !thisEnlarged), failure);
}

// Before the chosen window is toggled, a preview on another monitor of the same device is stopped,
// so the two do not run side by side.
void CMonitorMenuActions::TogglePictureView(const Context& c)
{
    auto* center = CVideoWallCenter::Instance();
    const auto other = center->FindPreviewingMonitorOfDevice(c.state.device);
    // The chosen monitor itself is left out: stopping it here would make the toggle further down
    // start its preview again.
    if (other && other.get() != c.monitor.get()) {
        const auto otherInfo = center->GetMonitorOutputInfo(other->GetVideoMonitorID());
        if (!otherInfo)
            return;
        // A preview on the other monitor is reached through its first window, and with the login
        // and roam-window number of that monitor, not those of the context.
        VideoMonitorSubArea* otherWindow = other->GetSubArea(0);
        const auto login = HostLogin(otherInfo->state.device.id);
        if (login && otherWindow) {
            otherWindow->TogglePicturePreview(*login, otherInfo->state.roam.windowNo);
            // The pause is made only after a stop has been sent, so a start with no other preview
            // running is not delayed.
            std::this_thread::sleep_for(PreviewSwitchPause);
        }
    }

    const auto login = HostLogin(c.state.device.id);
    VideoMonitorSubArea* window = c.monitor->GetSubArea(c.window);
    // A successful toggle returns here as well; only a failed one goes on to the message.
    if (!login || !window || window->TogglePicturePreview(*login, c.RoamWindowNo()))
        return;
    // A failed toggle leaves the window as it was, so a preview that still runs means that the
    // stop failed, and none means that the start did.
    ShowFailure(window->IsPicturePreviewing() ? CVideoMonitorFrame::tr("Stop Picture View Failed")
                                              : CVideoMonitorFrame::tr("Start Picture View Failed"));
}

void CMonitorMenuActions::ShowDecodeState(const Context& c)
{
    CCanvasDialog<CDecChannelState> dialog(m_frame, c.id, c.window);
    // The state is read before the dialog opens, so a failed read shows a message instead of an
    // empty dialog.
    if (!dialog->Init()) {
        ShowFailure(CVideoMonitorFrame::tr("Get Decoder Status Failed."));
        return;
    }
    dialog.Exec();
}

// A joined screen and a single output share one dialog class, told apart by the last two
// constructor arguments: the big screen's number with true, or SingleOutput with false.
void CMonitorMenuActions::ConfigureOutput(const Context& c)
{
    const int category = static_cast<int>(c.state.device.category);
    if (c.state.areaType == VMAreaDevType::JoinedScreen) {
        // A joined screen is configured through the output of its first screen.
        const std::uint32_t bigScreenNo = c.state.connect.bigScreenNo;
        const auto cfg = c.device->GetBigScreenData().GetBigScreenCfg(bigScreenNo).value_or(Ortelink::BigScreenCfg{});
        const auto first =
            CDisplayDevDataMgr::Instance()->GetDecOutputChannel(c.state.device, cfg.screens.front().outputNo);
        // Without a channel for the first screen there is no output GUID to open the dialog with.
        if (!first)
            return;
        CCanvasDialog<CTVWallDecOut> dialog(m_frame, category, first->GetOutputGUID(), static_cast<int>(bigScreenNo),
                                            true);
        if (dialog->InitFromDevice())
            dialog.Exec();
        return;
    }
    CCanvasDialog<CTVWallDecOut> dialog(m_frame, category, c.state.normal.outputGUID, CTVWallDecOut::SingleOutput,
                                        false);
    // The dialog is filled from the device before it is shown. A failed read or a dialog that was
    // not confirmed ends here, so the notice below is not sent.
    if (!dialog->InitFromDevice() || !dialog.Exec())
        return;
    // Sent after each confirmed dialog on a screen controller's output, as nothing here compares
    // the resolution before and after.
    if (c.state.areaType == VMAreaDevType::ScreenControllerOutput)
        CVideoWallCenter::Instance()->NotifyScreenControllerResolutinChanged(c.state.device);
}

// Uploading and showing both ask this, so they take the same way for a given window: the wall's
// logo dialogs when it holds, the plain logo calls otherwise. A missing resource counts as no
// support.
bool CMonitorMenuActions::HasWallLogos(const Context& c)
{
    const auto resource = ResourceOf(c.state);
    return c.state.areaType == VMAreaDevType::RoamWindow && resource && resource->IsLogoSupported();
}

void CMonitorMenuActions::UploadLogo(const Context& c)
{
    if (!HasWallLogos(c)) {
        CCanvasDialog<CUpdateLogo>(m_frame, c.id, c.window).Exec();
        return;
    }
    const auto resource = ResourceOf(c.state);
    const Tarvex::LogoSizeRanges sizes = resource->GetLogoSizeRanges();
    // The limits are set between construction and Exec, so they are in place before the operator
    // can choose a file.
    CCanvasDialog<CUpdateLogoEx> dialog(m_frame, c.state, c.window);
    dialog->m_nMaxFileSize = resource->GetLogoAreaCount();
    // A device that reports 64 to 512 for the width and nothing for the height gives 64, 512, 32
    // and 128.
    dialog->m_nMinWidth = static_cast<int>(sizes.width ? sizes.width->first : DefaultMinLogoWidth);
    dialog->m_nMaxWidth = static_cast<int>(sizes.width ? sizes.width->last : DefaultMaxLogoWidth);
    dialog->m_nMinHeight = static_cast<int>(sizes.height ? sizes.height->first : DefaultMinLogoHeight);
    dialog->m_nMaxHeight = static_cast<int>(sizes.height ? sizes.height->last : DefaultMaxLogoHeight);
    dialog.Exec();
}

void CMonitorMenuActions::ToggleLogo(const Context& c)
{
    // Taken from the mark on the monitor, not from the device. For matrix roam windows
    // CMonitorMenuState sets that mark when it reads an enabled logo.
    const bool show = !c.monitor->IsSubAreaLogoShown(c.window);
    if (!HasWallLogos(c)) {
        if (Check(CVideoMonitorFrame::SwitchLogo(c.id, c.window, show), CVideoMonitorFrame::tr("Operate failed!")))
            c.monitor->SetSubAreaLogoShown(c.window, show);
        return;
    }
    bool done = false;
    if (show) {
        // HasWallLogos held just above, which is why the resource is used without a test.
        const Tarvex::LogoSizeLimits limits = ResourceOf(c.state)->GetLogoSizeLimits();
        CCanvasDialog<CShowLogoDlg> dialog(m_frame, c.state, c.window, limits.flash, limits.translucent);
        // Leaving the dialog unconfirmed returns at once and keeps the mark.
        if (!dialog.Exec())
            return;
        // A confirmed dialog is not enough to change the mark; its own success flag decides.
        done = dialog->m_bSucceeded;
    } else {
        done = HideWallLogo(c);
    }
    if (done)
        c.monitor->SetSubAreaLogoShown(c.window, show);
}

// Reads the logo settings of the window, switches them off and writes the whole block back, so
// position and numbering stay as the device had them.
bool CMonitorMenuActions::HideWallLogo(const Context& c)
{
    // Without the window's own block there is nothing to write back: a zeroed one would move and renumber the logo.
    auto cfg = c.device->GetWallLogoCfg(c.state, c.window);
    // The false result keeps ToggleLogo from clearing the mark, so the menu goes on showing the
    // logo as on.
    if (!cfg)
        return false;
    cfg->enabled = 0;
    return c.device->SetWallLogoCfg(c.state, c.window, *cfg);
}

void CMonitorMenuActions::SetAlarmWindow(const Context& c, bool set)
{
    const bool noChannel = c.state.windowStates[static_cast<std::size_t>(c.window)] == SubWndState::NoChannel;
    // The missing channel rules out an alarm window only for the decoding kinds of monitor; others
    // go straight on to the alarm manager.
    if (IsDecodeDevCategory(c.state.areaType) && noChannel) {
        ShowMessage(CVideoMonitorFrame::tr("Operate failed!") +
                    CVideoMonitorFrame::tr("No available decoding channels."));
        return;
    }
    if (!CAlarmWndMgr::Instance()->SetAlarmWnd(c.id, c.window, set))
        ShowMessage(CVideoMonitorFrame::tr("Operate failed!"));
}

void CMonitorMenuActions::ToggleTessin(const Context& c)
{
    // The mark and the movability are kept for matrix roam windows only, so other kinds leave
    // before the device is asked.
    if (c.state.areaType != VMAreaDevType::RoamWindow || !IsMatrixDevCategory(c.state.device.category))
        return;
    const bool enable = !c.monitor->IsSubAreaTessinEnabled(c.window);
    if (!Check(c.Wall().SetTessinEnable(c.RoamWindowNo(), enable), CVideoMonitorFrame::tr("Operate failed!")))
        return;
    // Mark and movability change together and only after the device agreed; a refusal leaves the
    // window as movable as before.
    c.monitor->SetSubAreaTessinEnabled(c.window, enable);
    // The device keeps a window with Tessin where it is.
    c.monitor->SetMovable(!enable);
}

void CMonitorMenuActions::ToggleLock(const Context& c)
{
    // SetLock can refuse, and the division buttons are refreshed only when the lock has really
    // changed.
    if (!c.monitor->SetLock(!c.monitor->IsLocked())) {
        ShowMessage(CVideoMonitorFrame::tr("Operate failed!"));
        return;
    }
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(MainFrameView::DivisionButtons);
}

void CMonitorMenuActions::Refresh(const Context& c)
{
    const auto refreshed = c.device->RefreshDecChanInfo(c.state, c.window);
    if (!refreshed)
        return;
    // Must be stored before the updates below: the menu of the selected window takes its decode
    // state from CVideoWallState and would otherwise show the old one.
    CVideoWallState::Instance()->SetCurWndDecodeState(*refreshed);
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(DecodeRefresh);
    m_frame.UpdateCurrentMonitorMenu();
    m_frame.RefreshCurrentWindowView();
}

void CMonitorMenuActions::ControlBackground(const Context& c)
{
    CCanvasDialog<CBackGroundShow> dialog(m_frame, c.state.device, static_cast<int>(c.state.baseMap.windowNo));
    // Only the part of the name before the first colon is passed on: "A:1" gives "A", and a name
    // without a colon is passed whole.
    dialog->SetMatrixName(Vistrel::ConvertToUnicode(c.state.name).section(':', 0, 0));
    if (!dialog.Exec())
        return;
    // Only a picture that the window shows is stored; one hidden in the dialog leaves the stored picture.
    const int chosen = dialog->GetPictureNo();
    const auto shown = static_cast<std::uint32_t>(chosen);
    // Zero and negative numbers leave by the first test, so the unsigned copy made above is never
    // used for them. Choosing the stored picture again saves nothing and refreshes nothing.
    if (chosen <= 0 || shown == c.state.baseMap.pictureNo)
        return;
    // The context is read-only, so a copy carries the new number, and the other fields are saved
    // unchanged.
    MonitorStateStruct state = c.state;
    state.baseMap.pictureNo = shown;
    if (const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(c.id))
        data->SaveMonitorState(state);
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(MainFrameView::SidePanelAndCamera);
}

// The result is passed through, so a call can be tested and reported in one condition. It should
// wrap the device call directly, because the message takes the last error, which a further call
// could replace.
bool CMonitorMenuActions::Check(bool succeeded, const QString& failure) const
{
    if (!succeeded)
        ShowFailure(failure);
    return succeeded;
}

// For refusals where the host's last error would say nothing useful, such as a missing channel or
// a refused lock.
void CMonitorMenuActions::ShowMessage(const QString& text) const
{
    CanvasMessage::Show(&m_frame, text);
}

void CMonitorMenuActions::ShowFailure(const QString& text) const
{
    CanvasMessage::Show(&m_frame, CanvasMessage::WithLastError(text));
}

}  // namespace Vorlane
