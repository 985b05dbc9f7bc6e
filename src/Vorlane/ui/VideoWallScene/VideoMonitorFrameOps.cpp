#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/DecodeDrops.h"
#include "Vorlane/ui/VideoWallScene/FloatingWindowArrange.h"
#include "Vorlane/ui/VideoWallScene/FrameDecoding.h"
#include "Vorlane/ui/VideoWallScene/FrameWindowOps.h"
#include "Vorlane/ui/VideoWallScene/MonitorMenuState.h"

#include <QContextMenuEvent>

namespace Vorlane {

CFrameDecoding& CVideoMonitorFrame::Decoding()
{
    if (!m_pDecoding)
        m_pDecoding = std::make_shared<CFrameDecoding>(*this);
    return *m_pDecoding;
}

CMonitorMenuState& CVideoMonitorFrame::MenuState()
{
    if (!m_pMenuState)
        m_pMenuState = std::make_shared<CMonitorMenuState>(*this);
    return *m_pMenuState;
}

CFrameWindowOps& CVideoMonitorFrame::WindowOps()
{
    if (!m_pWindowOps)
        m_pWindowOps = std::make_shared<CFrameWindowOps>(*this);
    return *m_pWindowOps;
}

CFloatingWindowArrange& CVideoMonitorFrame::WindowArrange()
{
    if (!m_pWindowArrange)
        m_pWindowArrange = std::make_shared<CFloatingWindowArrange>(*this);
    return *m_pWindowArrange;
}

CDecodeDrops& CVideoMonitorFrame::DecodeDrops()
{
    if (!m_pDecodeDrops)
        m_pDecodeDrops = std::make_shared<CDecodeDrops>(*this);
    return *m_pDecodeDrops;
}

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
    UpdateMonitorMenu({}, WholeMonitor);
}

void CVideoMonitorFrame::UpdateMonitorToolBar(const VideoMonitorID& id, int window)
{
    MenuState().UpdateMonitorToolBar(id, window);
}

void CVideoMonitorFrame::UpdateCurrentMonitorToolBar() {}

std::optional<bool> CVideoMonitorFrame::IsAudioOpen(const VideoMonitorID&, int)
{
    return std::nullopt;
}

bool CVideoMonitorFrame::OpenAudio(const VideoMonitorID&, int, bool)
{
    return false;
}

bool CVideoMonitorFrame::SwitchLogo(const VideoMonitorID&, int, bool)
{
    return false;
}

void CVideoMonitorFrame::contextMenuEvent(QContextMenuEvent* event)
{
    MenuState().PopupCurrentMenu(event->globalPos());
}

std::vector<int> CVideoMonitorFrame::ParseGroupStreamPayload(const QString& payload)
{
    return DecodeDrops().ParseGroupStreamPayload(payload);
}

std::vector<SignalInputDropRecord> CVideoMonitorFrame::ParseSignalInputPayload(const QString& payload)
{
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

void CVideoMonitorFrame::OnSignalMonitorAreaClick(VideoMonitorID struVMID, int iSubAreaIndex, bool bGetState)
{
    WindowOps().OnAreaClick(struVMID, iSubAreaIndex, bGetState);
}

void CVideoMonitorFrame::OnSignalVMMenuNeedUpdate(VideoMonitorID struVMID, int iSubAreaIndex)
{
    WindowOps().OnMenuNeedUpdate(struVMID, iSubAreaIndex);
}

void CVideoMonitorFrame::OnSignalMonitorCloseBtnClick(VideoMonitorID iMonitorID)
{
    m_bLastCloseResult = WindowOps().OnCloseBtnClick(iMonitorID);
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

void CVideoMonitorFrame::RefreshAllMonitors()
{
    WindowOps().RefreshAllMonitors();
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

}  // namespace Vorlane
