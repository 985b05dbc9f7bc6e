/*
 * Forwards the canvas's calls, slots and context menu event to five helper objects, and audio and
 * logo switching straight to the device behind a monitor. The helper accessors share one template
 * that creates the object at first use and keeps it in a member of the frame. Audio and logo calls
 * look the monitor up in CVideoWallCenter each time and keep nothing between calls. The two
 * updates for the current monitor differ: the menu one passes on a default-built id, the tool bar
 * one looks the current id up first.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/DecodeDrops.h"
#include "Vorlane/ui/VideoWallScene/FloatingWindowArrange.h"
#include "Vorlane/ui/VideoWallScene/FrameDecoding.h"
#include "Vorlane/ui/VideoWallScene/FrameWindowOps.h"
#include "Vorlane/ui/VideoWallScene/MonitorMenuState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QContextMenuEvent>

namespace Vorlane {

namespace {

// The pointer is taken by reference, so the new object lands in the frame's own member and later
// calls return that same object. A concern needs a constructor that takes the frame. The test and
// the assignment are separate steps without a lock, so the accessors belong on the GUI thread. A
// shared_ptr records how to delete its object when it is made, so the code that destroys the frame
// does not need the concern's full type.
template <class Concern>
Concern& MadeOnFirstUse(std::shared_ptr<Concern>& concern, CVideoMonitorFrame& frame)
{
    if (!concern)
        concern = std::make_shared<Concern>(frame);
    return *concern;
}

}  // namespace

CFrameDecoding& CVideoMonitorFrame::Decoding()
{
    return MadeOnFirstUse(m_pDecoding, *this);
}

CMonitorMenuState& CVideoMonitorFrame::MenuState()
{
    return MadeOnFirstUse(m_pMenuState, *this);
}

CFrameWindowOps& CVideoMonitorFrame::WindowOps()
{
    return MadeOnFirstUse(m_pWindowOps, *this);
}

CFloatingWindowArrange& CVideoMonitorFrame::WindowArrange()
{
    return MadeOnFirstUse(m_pWindowArrange, *this);
}

CDecodeDrops& CVideoMonitorFrame::DecodeDrops()
{
    return MadeOnFirstUse(m_pDecodeDrops, *this);
}

// Decoding and the state of tool bars and menus.

bool CVideoMonitorFrame::StartDecode(const VideoMonitorID& id, int window, int cameraID, int extraID,
                                     const std::string& source)
{
    return Decoding().StartDecode(id, window, cameraID, extraID, source);
}

bool CVideoMonitorFrame::StopDecode(const VideoMonitorID& id, int window)
{
    return Decoding().StopDecode(id, window);
}

void CVideoMonitorFrame::EnableAllDecoding(bool bEnable)
{
    Decoding().EnableAllDecoding(bEnable);
}

void CVideoMonitorFrame::RefreshCurrentWindowView()
{
    Decoding().RefreshCurrentWindowView();
}

void CVideoMonitorFrame::RefreshWindowState(const VideoMonitorID& id, int window)
{
    Decoding().RefreshWindowState(id, window);
}

void CVideoMonitorFrame::UpdateMonitorMenu(const VideoMonitorID& id, int window)
{
    MenuState().UpdateMonitorMenu(id, window);
}

void CVideoMonitorFrame::UpdateCurrentMonitorMenu()
{
    // Unlike the tool bar update below, this one does not ask which monitor is current; the
    // default-built id and WholeMonitor go to MenuState as they are.
    UpdateMonitorMenu({}, WholeMonitor);
}

void CVideoMonitorFrame::UpdateMonitorToolBar(const VideoMonitorID& id, int window)
{
    MenuState().UpdateMonitorToolBar(id, window);
}

void CVideoMonitorFrame::UpdateCurrentMonitorToolBar()
{
    // With no current window there is nothing to describe, and the tool bar keeps the state it
    // had.
    if (const auto current = CVideoMonitorMgr::Instance()->GetCurrentID())
        UpdateMonitorToolBar(current->monitor, current->index);
}

void CVideoMonitorFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // A popup is placed in screen coordinates, hence globalPos() and not pos(). The base class
    // handler is not called, so the widget's default context menu handling does not run.
    MenuState().PopupCurrentMenu(event->globalPos());
}

std::optional<bool> CVideoMonitorFrame::IsAudioOpen(const VideoMonitorID& id, int window)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    // The result has three values: open, closed, or none when the monitor is not found or the
    // device itself gives none. Testing the optional alone asks whether the state is known, not
    // whether the sound is on.
    return found ? found->device->IsAudioOpen(found->state, window) : std::nullopt;
}

bool CVideoMonitorFrame::OpenAudio(const VideoMonitorID& id, int window, bool bOpen)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    // The && keeps the device from being touched when the lookup fails. False therefore means
    // either an unknown monitor or a device call that returned false.
    return found && found->device->OpenAudio(found->state, window, bOpen);
}

bool CVideoMonitorFrame::SwitchLogo(const VideoMonitorID& id, int window, bool bShow)
{
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(id);
    return found && found->device->SwitchLogo(found->state, window, bShow);
}

// Drops that decode.

std::vector<int> CVideoMonitorFrame::ParseGroupStreamPayload(const QString& payload)
{
    return DecodeDrops().ParseGroupStreamPayload(payload);
}

std::vector<SignalInputDropRecord> CVideoMonitorFrame::ParseSignalInputPayload(const QString& payload)
{
    // This parser is a static member, so it runs without creating the DecodeDrops object, unlike
    // the group stream parser above.
    return CDecodeDrops::ParseSignalInputPayload(payload);
}

bool CVideoMonitorFrame::DecodeOnWindow(int deviceID, int cameraID, const VideoMonitorID& target, int window,
                                        QString& error, const std::string& source)
{
    return DecodeDrops().DecodeOnWindow(deviceID, cameraID, target, window, error, source);
}

void CVideoMonitorFrame::DropDecoderInput(const std::vector<SignalInputDropRecord>& records)
{
    DecodeDrops().DropDecoderInput(records);
}

void CVideoMonitorFrame::DropEncoderInput(const std::vector<SignalInputDropRecord>& records)
{
    DecodeDrops().DropEncoderInput(records);
}

void CVideoMonitorFrame::DropScreenControllerInputs(const std::vector<SignalInputDropRecord>& records)
{
    DecodeDrops().DropScreenControllerInputs(records);
}

void CVideoMonitorFrame::OnSignalGroupStreamMonitorDrop(const QString& strGroupStream)
{
    DecodeDrops().OnGroupStreamDrop(strGroupStream);
}

void CVideoMonitorFrame::OnSignalThirdStreamMonitorDrop(int iDeviceId, int iStreamId)
{
    DecodeDrops().OnThirdStreamDrop(iDeviceId, iStreamId);
}

void CVideoMonitorFrame::OnSignalSignalInputMonitorDrop(const QString& strSignalInput)
{
    DecodeDrops().OnSignalInputDrop(strSignalInput);
}

// Window operations.

void CVideoMonitorFrame::OnSignalMonitorAreaClick(VideoMonitorID struVMID, int iSubAreaIndex, bool bGetState)
{
    // MoveSelectWnd ends in this slot too, with bGetState true, so a selection moved by keyboard
    // or joystick takes the same path as a click. A change here affects both.
    WindowOps().OnAreaClick(struVMID, iSubAreaIndex, bGetState);
}

void CVideoMonitorFrame::OnSignalVMMenuNeedUpdate(VideoMonitorID struVMID, int iSubAreaIndex)
{
    WindowOps().OnMenuNeedUpdate(struVMID, iSubAreaIndex);
}

void CVideoMonitorFrame::OnSignalMonitorCloseBtnClick(VideoMonitorID iMonitorID)
{
    WindowOps().OnCloseBtnClick(iMonitorID);
}

void CVideoMonitorFrame::OnBtnJoint()
{
    WindowOps().OnJoint();
}

void CVideoMonitorFrame::OpenWindowAndDecode(int cameraID, const VideoMonitorID& target, int window,
                                             const std::string& source)
{
    WindowOps().OpenWindowAndDecode(cameraID, target, window, source);
}

bool CVideoMonitorFrame::OpenWindowAndCycle(const std::vector<int>& cameras, int interval)
{
    return WindowOps().OpenWindowAndCycle(cameras, interval);
}

void CVideoMonitorFrame::OpenDrawnWindow(const QRect& band)
{
    WindowOps().OpenDrawnWindow(band);
}

void CVideoMonitorFrame::ZoomByRectangle(const QPoint& from, const QPoint& to)
{
    WindowOps().ZoomByRectangle(from, to);
}

QRect CVideoMonitorFrame::SnapRect(const CVideoMonitorBase& window)
{
    return WindowArrange().SnapRect(window);
}

void CVideoMonitorFrame::ToggleRoamFill(const VideoMonitorID& id)
{
    WindowArrange().ToggleRoamFill(id);
}

void CVideoMonitorFrame::MoveMonitorToTop(const VideoMonitorID& id)
{
    WindowArrange().MoveMonitorToTop(id);
}

void CVideoMonitorFrame::MoveMonitorToBottom(const VideoMonitorID& id)
{
    WindowArrange().MoveMonitorToBottom(id);
}

void CVideoMonitorFrame::RefreshAllMonitors()
{
    WindowOps().RefreshAllMonitors();
}

}  // namespace Vorlane
