#include "Vorlane/ui/Preview/VideoWallPreview.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Preview/PreviewDlg.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace Vorlane {

namespace {

constexpr const char* ShowButtonStyle =
    "border-image: url(:/ZelvoKorr/eMap/Images/eMap/ShowNavigation.png); border:none;";
constexpr const char* HideButtonStyle =
    "border-image: url(:/ZelvoKorr/eMap/Images/eMap/HideNavigation.png); border:none;";
/// How far the folded panel's button keeps from the panel's right edge.
constexpr int FoldedButtonGap = 5;
/// What the loop tick asks the page to refresh: the panels, the capture and the PTZ pad of the selected window, which
/// now shows another camera.
constexpr std::uint32_t LoopRefresh =
    MainFrameView::SidePanel | MainFrameView::CaptureState | MainFrameView::ControlState;

/// The first host camera that the channel decodes; none when its source names no known camera.
std::optional<zelvokorr::ID> FirstCamera(const DecodeChanState& state)
{
    const auto cameras = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(state.chanInfo);
    if (cameras.empty())
        return std::nullopt;
    return cameras.front().cameraID;
}

}  // namespace

CVideoWallPreview::CVideoWallPreview(CVideoWallMainFrame* mainFrame)
    : m_pMainFrame(mainFrame)
    , m_pLoopTimer(new QTimer(this))
{
    connect(m_pLoopTimer, &QTimer::timeout, this, &CVideoWallPreview::OnLoopTimerOut);
}

CVideoWallPreview::~CVideoWallPreview() = default;

bool CVideoWallPreview::Init(CPreviewDlg* panel, QPushButton* button, Quintar::CLogicModel* groupModel,
                             CSignalInputModel* signalInputModel)
{
    if (!panel || !button || !groupModel)
        return false;
    m_pPanel = panel;
    m_pPanel->CreateController(groupModel);
    m_pPanel->hide();
    m_pPanel->SetSignalInputModel(signalInputModel);
    m_pButton = button;
    m_pButton->setStyleSheet(ShowButtonStyle);
    connect(m_pButton, &QPushButton::clicked, this, &CVideoWallPreview::OnShowHideVideoWnd);
    if (QWidget* around = m_pPanel->parentWidget())
        around->installEventFilter(this);
    return true;
}

void CVideoWallPreview::UpdateVideoWndVisible(bool bShow, bool bHideAll)
{
    if (!m_pPanel)
        return;
    const QRect panel = m_pPanel->geometry();
    const int buttonY = panel.y() + (panel.height() - m_pButton->height()) / 2;
    m_bHiddenAll = bHideAll;
    if (bHideAll) {
        m_pButton->hide();
        m_pPanel->hide();
        // The loop goes too: its next tick would start the cycling window's camera again in the hidden panel.
        StopPreview();
    } else if (bShow) {
        OnUpdateVideoDisplay();
        m_pButton->show();
        m_pPanel->show();
        RaiseOverWall();
        m_pButton->move(panel.x() - m_pButton->width(), buttonY);
        m_pButton->setStyleSheet(HideButtonStyle);
    } else {
        m_pButton->show();
        m_pPanel->hide();
        m_pButton->move(panel.x() + panel.width() - m_pButton->width() - FoldedButtonGap, buttonY);
        m_pButton->setStyleSheet(ShowButtonStyle);
        m_pPanel->StopPreview();
    }
}

void CVideoWallPreview::StopPreview()
{
    if (m_pPanel) {
        m_pPanel->StopPreview();
        m_pPanel->ClearSignalInput();
    }
    m_pLoopTimer->stop();
}

void CVideoWallPreview::RemoveCamera(std::uint32_t cameraID)
{
    if (m_pPanel)
        m_pPanel->RemoveCamera(cameraID);
}

bool CVideoWallPreview::IsLoopTimerRunning() const
{
    return m_pLoopTimer->isActive();
}

// The picture's window makes the panel and everything beside it native windows, and those are stacked by the order
// in which the window system got them: the wall pages, made when the page first shows, would cover the panel and
// take its button's clicks. Their parent hears of its showing only after theirs.
bool CVideoWallPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pPanel && watched == m_pPanel->parentWidget() && event->type() == QEvent::Show)
        RaiseOverWall();
    return QObject::eventFilter(watched, event);
}

void CVideoWallPreview::RaiseOverWall()
{
    m_pButton->raise();
    m_pPanel->raise();
}

void CVideoWallPreview::OnShowHideVideoWnd()
{
    m_bShown = !m_bShown;
    UpdateVideoWndVisible(m_bShown, false);
}

void CVideoWallPreview::OnUpdateVideoDisplay()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    m_iFollowedWindow = current.window;
    if (!current.monitor || m_bHiddenAll) {
        StopPreview();
        return;
    }
    m_followedMonitor = current.monitor->GetVideoMonitorID();
    const VideoMonitorSubArea* window = current.monitor->GetSubArea(current.window);
    if (!window)
        return;
    const DecodeChanState state = CVideoWallState::Instance()->GetCurWndDecodeState();
    const auto camera = window->IsLocalPlaying() || !state.IsDecChanEnabled() ? std::nullopt : FirstCamera(state);
    if (!camera ||
        !Quintar::CPublicClientController::Instance()->CheckCameraOperRight(Quintar::CameraRight::Preview, *camera)) {
        StopPreview();
        return;
    }
    if (m_bShown && m_pPanel)
        m_pPanel->StartPreview(static_cast<std::uint32_t>(*camera), CPreviewDlg::PanelStreamType);
    FollowLoop(state.IsLoopDecodeRunning());
}

void CVideoWallPreview::OnLoopTimerOut()
{
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(m_followedMonitor);
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(m_followedMonitor);
    if (!monitor || !found)
        return;
    const auto state = found->device->RefreshDecChanInfo(found->state, m_iFollowedWindow);
    if (!state)
        return;
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(LoopRefresh);
    const auto camera = FirstCamera(*state);
    if (!camera) {
        if (m_pPanel)
            m_pPanel->StopPreview();
        return;
    }
    if (m_bShown && m_pPanel)
        m_pPanel->StartPreview(static_cast<std::uint32_t>(*camera), CPreviewDlg::PanelStreamType);
    if (!state->IsDecChanEnabled())
        StopPreview();
    else if (!state->IsLoopDecodeRunning())
        m_pLoopTimer->stop();
}

void CVideoWallPreview::FollowLoop(bool bLoopRunning)
{
    m_pLoopTimer->stop();
    if (bLoopRunning)
        m_pLoopTimer->start(LoopIntervalMs);
}

}  // namespace Vorlane
