/*
 * Brings a monitor's menu and tool bar in line with one of its windows. UpdateMonitorMenu settles
 * which monitor and window are meant, collects them with their device data in a MenuTarget, and
 * ends with SetActionStates, which enables and checks the entries. For matrix roam windows
 * ReadMatrixRoamFlags has to run in between, since it stores flags from the device on the monitor
 * that SetActionStates then reads back. PopupCurrentMenu does this update before it opens the
 * menu, while the tool bar is updated on a path of its own.
 */
#include "Vorlane/ui/VideoWallScene/MonitorMenuState.h"

#include "Vistrel/Action.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCursor>

namespace Vorlane {

namespace {

using Action = CVideoMonitorMenuMgr::MenuActionType;

}  // namespace

/// One window of one monitor, with all that its menu state is made of.
struct CMonitorMenuState::MenuTarget {
    // Id and window start as the caller's values and are replaced by the selection when
    // WholeMonitor was asked for.
    VideoMonitorID id;
    int window = 0;
    Fundal::CRefPtr<CVideoMonitorBase> monitor;
    // Taken from the monitor, which is held by a counted reference beside it. It is not null once
    // the target is handed on.
    CVideoMonitorMenuMgr* menu = nullptr;
    MonitorOutputData data;

    CWallWindowData& Wall() const { return data.device->GetWallWindowData(data.state.devWallNo); }
    std::uint32_t WindowNo() const { return data.state.roam.windowNo; }
    // The device's number for the window, derived from its category. Delay and zoom are asked with
    // this number, the marks on the monitor with the plain index.
    std::uint32_t Selector() const { return GetSubWndNoByCategory(data.state.device.category, window); }
};

// WholeMonitor as the window stands for the selected monitor and its selected window; the id
// passed in then plays no part. When something needed is missing, the update ends early and the
// entries keep their former state.
void CMonitorMenuState::UpdateMonitorMenu(const VideoMonitorID& id, int window)
{
    MenuTarget target{.id = id, .window = window};
    const bool current = window == WholeMonitor;
    if (current) {
        const auto selected = CVideoMonitorMgr::Instance()->GetCurrent();
        if (!selected.monitor)
            return;
        target.id = selected.monitor->GetVideoMonitorID();
        target.window = selected.window;
    }
    target.monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(target.id);
    // The assignment inside the condition fills the target and at the same time ends the update
    // for a monitor that has no menu.
    if (!target.monitor || !(target.menu = target.monitor->GetMenuMgr()))
        return;
    auto found = CVideoWallCenter::Instance()->GetMonitorOutputInfo(target.id);
    if (!found)
        return;
    // The contents of found are moved, so only target.data may be used from here on.
    target.data = std::move(*found);

    // The selected window's state was read when it was selected; the menu of any other reads the device.
    const auto decoding = current ? std::optional(CVideoWallState::Instance()->GetCurWndDecodeState())
                                  : target.data.device->GetDecChanInfo(target.data.state, target.window);
    if (!decoding)
        return;

    const auto& state = target.data.state;
    // Handles what depends on the kind of monitor, before the steps that are common to them.
    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput: {
        const int devType = CVideoWallCenter::Instance()->GetDeviceType(state.device);
        const auto outputType =
            target.data.output ? target.data.output->GetOutputType() : zelvokorr::Device::OutputType{};
        // Device type and output type decide together; without an output, a default output type is
        // used for the test.
        if (!IsSoundSupportedDevType(devType, outputType))
            target.menu->SetActionVisible(Action::OpenSound, false);
        break;
    }
    case VMAreaDevType::RoamWindow:
        if (IsMatrixDevCategory(state.device.category))
            ReadMatrixRoamFlags(target);
        break;
    default:
        break;
    }
    // Comes last because it reads the marks that ReadMatrixRoamFlags may just have set.
    SetActionStates(target, *decoding);
}

// Copies what the device knows about Tessin, logo and zoom to marks on the monitor. A failed read
// leaves the mark in question as it was.
void CMonitorMenuState::ReadMatrixRoamFlags(const MenuTarget& target) const
{
    auto& menu = *target.menu;
    // Starting from hidden and disabled means that the entry appears only if the source test below
    // succeeds, whatever an earlier update left behind.
    menu.SetActionVisible(Action::EnableTessin, false);
    menu.SetActionEnabled(Action::EnableTessin, false);
    const auto resource = CResourceMgr::Instance()->GetResource(target.data.state.device);
    const auto* roam = dynamic_cast<const CVideoMonitorRoam*>(target.monitor.get());
    // The cast gives null for a monitor of another class, and the entry then stays hidden.
    if (roam && roam->GetSourceType() == CVideoMonitorRoam::FluencySource) {
        menu.SetActionVisible(Action::EnableTessin, true);
        if (const auto tessin = target.Wall().IsTessinEnabled(target.WindowNo()))
            target.monitor->SetSubAreaTessinEnabled(target.window, *tessin);
        // Without a resource the entry stays visible but disabled, as the size of a screen is not
        // known.
        if (resource)
            menu.SetActionEnabled(Action::EnableTessin, LiesOnWholeScreens(target));
    }
    if (!resource)
        return;
    if (resource->IsLogoSupported()) {
        const auto logo = target.data.device->GetWallLogoCfg(target.data.state, target.window);
        if (logo && logo->enabled == 1)
            target.monitor->SetSubAreaLogoShown(target.window, true);
    }
    if (resource->IsEZoomSupported()) {
        const auto zoom = target.Wall().GetEZoomCfg(target.WindowNo(), target.Selector());
        // The mark is only set here and not cleared. ToggleZoom marks a window before its part is
        // drawn, while the device still reports no zoom, and clearing it now would lose that.
        if (zoom && zoom->enabled == 1)
            target.monitor->SetSubAreaZoomed(target.window, true);
    }
}

// True when the window starts on a screen boundary and spans whole screens in both directions.
// Anything that cannot be read gives false, which leaves the Tessin entry disabled.
bool CMonitorMenuState::LiesOnWholeScreens(const MenuTarget& target) const
{
    const auto resource = CResourceMgr::Instance()->GetResource(target.data.state.device);
    const auto unit = resource ? resource->GetUnitScreenSize() : std::nullopt;
    const auto window = target.Wall().GetWallWindowCfg(target.WindowNo());
    // Zero sizes are refused together with missing ones, because onGrid divides by them.
    if (!unit || unit->width == 0 || unit->height == 0 || !window)
        return false;
    const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(m_frame.GetWallID()));
    // Positions are measured from the wall's start on the device; without a wall the origin is 0,
    // 0.
    const QPoint origin = wall ? wall->GetWallStartDev() : QPoint();
    const auto& rect = window->rect;
    // With screens 1920 wide and the wall starting at 1920, a window at 3840 has the offset 1920
    // and fits, while a width of 2000 leaves 80 and does not. The cast keeps the division signed,
    // so an offset of -1920 fits as well instead of turning into a huge unsigned number.
    const auto onGrid = [](int offset, std::uint32_t unitSize) { return offset % static_cast<int>(unitSize) == 0; };
    return onGrid(rect.x - origin.x(), unit->width) && onGrid(rect.width, unit->width) &&
           onGrid(rect.y - origin.y(), unit->height) && onGrid(rect.height, unit->height);
}

// Entries that the menu does not offer are skipped together with their device reads. Sound, delay,
// full window and zoom are enabled only while the window decodes, and their details are read only
// then.
void CMonitorMenuState::SetActionStates(const MenuTarget& target, const DecodeChanState& decoding) const
{
    auto& menu = *target.menu;
    auto& monitor = *target.monitor;
    const auto& state = target.data.state;
    const int window = target.window;
    const auto offered = [&menu](Action type) { return menu.IsOffered(type); };
    const auto* subArea = monitor.GetSubArea(window);
    bool decodingOn = decoding.IsDecChanEnabled();

    if (offered(Action::StartDecode)) {
        // A screen controller starts and stops its windows itself; the action only tells what it does.
        if (IsScreenControllerDevCategory(state.device.category)) {
            // Replaces the value from the decode state, so the entries further down that depend on
            // decoding follow this result too. Both the mode and the decode state have to match.
            decodingOn = decoding.chanInfo.mode == Ortelink::StreamMode::ByAddress &&
                         decoding.chanInfo.decodeState == Ortelink::DecodeState::Dynamic;
            menu.SetActionEnabled(Action::StartDecode, false);
        }
        menu.SetDecodeState(decodingOn);
    }
    if (offered(Action::StartCycling)) {
        // Enabling and labelling use different tests: a window set up for cycling whose cycle is
        // stopped has the entry enabled and showing that it is not running.
        menu.SetActionEnabled(Action::StartCycling, decoding.IsLoopDecoding());
        menu.SetCycleState(decoding.IsLoopDecodeRunning());
    }
    if (offered(Action::ShowLogo))
        menu.SetActionChecked(Action::ShowLogo, monitor.IsSubAreaLogoShown(window));
    if (offered(Action::OpenSound)) {
        menu.SetActionEnabled(Action::OpenSound, decodingOn);
        if (decodingOn) {
            // If the sound state cannot be read, the entry keeps the one it showed before.
            if (const auto open = CVideoMonitorFrame::IsAudioOpen(target.id, window))
                menu.SetSoundState(*open);
        }
    }
    if (offered(Action::Lock))
        menu.SetLockState(monitor.IsLocked());
    if (offered(Action::DecodeDelay)) {
        menu.SetActionEnabled(Action::DecodeDelay, decodingOn);
        // A delay that cannot be read is shown as 0.
        if (decodingOn)
            menu.SetDecodeDelay(target.Wall().GetDecodeDelay(target.WindowNo(), target.Selector()).value_or(0));
    }
    if (offered(Action::Transparency)) {
        // An unreadable setting counts as off, which unchecks the entry and disables the three
        // levels. The level itself is read only while transparency is on.
        const bool enabled = target.Wall().IsTransparencyEnabled(target.WindowNo()).value_or(false);
        menu.SetActionChecked(Action::EnableTransparency, enabled);
        for (const auto level : {Action::TransparencyHigh, Action::TransparencyMiddle, Action::TransparencyLow})
            menu.SetActionEnabled(level, enabled);
        if (enabled)
            menu.SetTransparencyLevel(target.Wall().GetTransparencyLevel(target.WindowNo()).value_or(0));
    }
    if (offered(Action::SetAlarmWindow))
        menu.SetActionChecked(Action::SetAlarmWindow, CAlarmWndMgr::Instance()->IsAlarmWnd(target.id, window));
    if (offered(Action::FullWindow)) {
        menu.SetActionEnabled(Action::FullWindow, decodingOn);
        if (decodingOn && target.data.output) {
            const auto output = static_cast<std::uint32_t>(target.data.output->GetOutputNo());
            const auto enlarge = target.data.device->GetDisplayChanData().GetEnlargeState(output);
            // The enlarged window has to be this one: with window 3 enlarged, the menu of window 0
            // still shows its own window as not enlarged.
            menu.SetFullWindowState(enlarge && enlarge->enlarged && enlarge->window == window);
        }
    }
    if (offered(Action::OpenZoom)) {
        menu.SetActionEnabled(Action::OpenZoom, decodingOn);
        if (decodingOn)
            menu.SetZoomState(monitor.IsSubAreaZoomed(window));
    }
    // The playback belongs to the sub-area, so without one the entry is left as it is.
    if (offered(Action::GotoPlayback) && subArea)
        menu.SetPlaybackState(subArea->IsLocalPlaying());
    if (offered(Action::EnableTessin) && subArea)
        menu.SetActionChecked(Action::EnableTessin, monitor.IsSubAreaTessinEnabled(window));
    if (offered(Action::StartPictureView)) {
        // The layer is compared within the window's own wall, as every other read here.
        if (const auto param = target.Wall().GetWallWindowParam(target.WindowNo()))
            menu.SetActionEnabled(Action::StartPictureView, param->layer == target.Wall().GetTopLayerEx());
        // Independent of the read above, so a running preview is still shown as such when the
        // layer is unknown.
        if (subArea)
            menu.SetPictureViewState(subArea->IsPicturePreviewing());
    }
}

void CMonitorMenuState::UpdateMonitorToolBar(const VideoMonitorID& id, int window)
{
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    if (!monitor)
        return;
    const auto* subArea = monitor->GetSubArea(window);
    const bool localPlay = subArea && subArea->IsLocalPlaying();
    // A bar made later starts in the mode of its kind, so only a playback needs one now. A wall of hundreds of
    // monitors entering operate mode so makes none.
    auto* toolBar = localPlay ? monitor->GetToolBar()
                              : monitor->findChild<CVideoMonitorToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Without a playback and without an existing bar there is nothing to switch.
    if (!toolBar)
        return;
    if (localPlay) {
        toolBar->SetMode(CVideoMonitorToolBar::PlaybackMode);
        // The playback mode is set even when there is no play window; only the link to its menu is
        // then left out.
        if (auto* playWnd = subArea->GetPlayWnd())
            toolBar->LinkPlaybackMenu(playWnd->GetPlaybackMenu());
    } else {
        toolBar->SetMode(monitor->GetType() == VideoMonitorType::BaseMap ? CVideoMonitorToolBar::BaseMapMode
                                                                         : CVideoMonitorToolBar::MonitorMode);
    }
    // Shown by the monitor itself when the mouse comes in.
    if (!monitor->geometry().contains(m_frame.mapFromGlobal(QCursor::pos())))
        monitor->SetToolBarVisible(false);
}

void CMonitorMenuState::PopupCurrentMenu(const QPoint& globalPos)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor || !current.monitor->GetMenuMgr())
        return;
    // The window is passed by its index, so unless that equals WholeMonitor the decode state is
    // read from the device and not taken from the stored one.
    UpdateMonitorMenu(current.monitor->GetVideoMonitorID(), current.window);
    // Opened after the update so that the entries are right when they appear. The update reports
    // nothing back, so the menu also opens when it ended early.
    current.monitor->GetMenuMgr()->PopupMenu(globalPos);
}

}  // namespace Vorlane
