/*
 * Shows one live camera in a framed label and turns menu, tool bar, mouse and keyboard input into
 * calls on the live-view controller. CreateController() must come before a preview can start;
 * until then the queries and actions just report failure or nothing. StartPreview() remembers the
 * camera and StopPreview() forgets it, and the menu goes by that remembered ID. Full screen is not
 * done by the window itself but by its parent, if that is a full-screen container. The label and
 * the tool bar are watched through an event filter, since they lie over the window and receive the
 * mouse first.
 */
#include "Vorlane/ui/Preview/VideoPreviewWnd.h"

#include "Corvina/controller/LiveView/LiveViewController.h"
#include "Corvina/ui/BasePlayWnd.h"
#include "Corvina/ui/StreamPlayToolBar.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Action.h"
#include "Vistrel/FullScreenWidget.h"
#include "Vorlane/ui/Preview/VideoPreviewPlugin.h"
#include "zelvokorr/ICamera.h"

#include <QKeyEvent>
#include <QLabel>

using Vorlane::CVideoPreviewPlugin;

namespace {

using ActionType = CLiveViewMenuMgr::LiveViewActionType;

constexpr std::uint32_t NoCamera = 0;
constexpr std::uint32_t AllBits = 0xFFFFFFFF;
constexpr int ToolBarHeight = 26;
constexpr int Border = 1;
constexpr char WindowStyle[] = "CVideoPreviewWnd{border: 1px solid; border-color: rgb(35, 35, 35); "
                               "background-color: rgb(49, 49, 49);}";
constexpr char FullScreenIcon[] = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/FullScreenSmall.png";

/// 0 and the identifier with all bits set both stand for none.
bool IsSet(std::uint32_t id)
{
    // Both values occur here: m_signalInputID starts with all bits set, while StopPreview() resets
    // it to 0.
    return id != NoCamera && id != AllBits;
}

/// A camera that an auxiliary device offers without the channel that feeds it has nothing to show.
bool IsUnfedAuxiliaryCamera(const zelvokorr::ICamera& camera)
{
    const zelvokorr::CameraStruct record = camera.GetCameraStruct();
    return record.category == zelvokorr::Device::DeviceCategory::Auxiliary && record.linkedID == zelvokorr::NoID;
}

}  // namespace

CVideoPreviewWnd::CVideoPreviewWnd(QWidget* parent)
    : QFrame(parent)
    , m_pDisplay(new QLabel(this))
{
    m_pDisplay->move(Border, Border);
    m_pDisplay->setStyleSheet("border: none;");
    m_pDisplay->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pDisplay->setMouseTracking(true);
    m_pDisplay->raise();
    m_pDisplay->installEventFilter(this);

    m_pMenu = new CLiveViewMenuMgr(this);
    m_pMenu->InitMenu({ActionType::StopPreview, ActionType::Snapshot, ActionType::OtherSnapshot,
                       ActionType::StartRecording, ActionType::FullScreen});
    // The tool bar takes the menu, so the menu has to exist and be filled first.
    m_pToolBar = new CStreamPlayToolBar(m_pMenu, nullptr, this);
    m_pToolBar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    m_pToolBar->installEventFilter(this);
    m_pToolBar->setMouseTracking(true);
    m_pToolBar->hide();

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setStyleSheet(WindowStyle);
    connect(this, &QWidget::customContextMenuRequested, this, &CVideoPreviewWnd::OnShowMenu);
    connect(m_pMenu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CVideoPreviewWnd::OnLiveViewActionTriggered);

    m_pFullScreenAction = new Vistrel::CAction(QIcon(FullScreenIcon), tr("Full Screen"), this);
    m_pFullScreenAction->setEnabled(true);
    m_pMenu->SetExtraAction(m_pFullScreenAction);
    connect(m_pFullScreenAction, &QAction::triggered, this, &CVideoPreviewWnd::OnFullScreenActionTriggered);
}

CVideoPreviewWnd::~CVideoPreviewWnd()
{
    // Needs the controller, so it runs before the delete. The plugin is a member and is freed only
    // after this body, when nothing asks it any more.
    StopPreview();
    // The controller asks the camera lookup until it is gone, so it goes first.
    delete m_pController;
    m_pController = nullptr;
}

void CVideoPreviewWnd::CreateController(Quintar::CLogicModel* groupModel)
{
    // A second call changes nothing: the first controller and its group model stay.
    if (m_pController)
        return;
    // The controller gets only a raw pointer; m_pPlugin keeps the ownership and must outlive it.
    m_pPlugin = std::make_unique<CVideoPreviewPlugin>(groupModel);
    m_pController = new CLiveViewController(this, m_pDisplay, m_pMenu, m_pPlugin.get());
}

void CVideoPreviewWnd::SetSignalInputModel(Vorlane::CSignalInputModel*) {}

bool CVideoPreviewWnd::StartPreview(std::uint32_t cameraID, int streamType)
{
    // Remembered before the checks, so that after a refused start the menu can still offer this
    // camera for another try.
    m_cameraID = cameraID;
    const auto id = static_cast<zelvokorr::ID>(cameraID);
    const zelvokorr::ICamera* camera = Quintar::CPublicClientController::Instance()->GetICameraByID(id);
    // A camera unknown to the client controller is not refused here; the live-view controller
    // decides about it.
    if (camera && IsUnfedAuxiliaryCamera(*camera))
        return false;
    return m_pController && m_pController->StartPreview(id, static_cast<Livora::StreamType>(streamType));
}

void CVideoPreviewWnd::StopPreview()
{
    // Asks for a running preview, not a playing one, because IsPreviewing() is false during a
    // reconnect and the stop would be skipped.
    if (IsPreviewRunning()) {
        m_pController->StopPreview();
        m_pDisplay->update();
    }
    m_cameraID = NoCamera;
    m_signalInputID = NoCamera;
}

bool CVideoPreviewWnd::StartSignalInputPreview(std::uint32_t)
{
    return false;
}

bool CVideoPreviewWnd::IsPreviewing() const
{
    // The running check comes first and also proves that the controller exists.
    return IsPreviewRunning() && !m_pController->IsReconnecting();
}

bool CVideoPreviewWnd::IsPreviewRunning() const
{
    return m_pController && m_pController->IsPreview();
}

bool CVideoPreviewWnd::IsRecording() const
{
    return m_pController && m_pController->IsRecording();
}

std::optional<QSize> CVideoPreviewWnd::GetPictureSize() const
{
    if (!m_pController)
        return std::nullopt;
    return m_pController->GetPictureSize();
}

bool CVideoPreviewWnd::IsReconnecting() const
{
    return m_pController && m_pController->IsReconnecting();
}

bool CVideoPreviewWnd::Snapshot()
{
    return m_pController && m_pController->Snapshot();
}

bool CVideoPreviewWnd::PrintSnapshot()
{
    return m_pController && m_pController->PrintSnapshot();
}

bool CVideoPreviewWnd::EmailSnapshot()
{
    return m_pController && m_pController->EmailSnapshot();
}

bool CVideoPreviewWnd::StartRecord()
{
    return m_pController && m_pController->StartRecord();
}

bool CVideoPreviewWnd::StopRecord()
{
    if (!m_pController)
        return false;
    // The result tells only that there is a controller, not that a recording was running.
    m_pController->StopRecord();
    return true;
}

void CVideoPreviewWnd::RemoveCamera(std::uint32_t cameraID)
{
    if (m_pController)
        m_pController->RemoveCamera(static_cast<zelvokorr::ID>(cameraID));
}

Vistrel::CFullScreenWidget* CVideoPreviewWnd::FullScreenContainer() const
{
    // Only the direct parent counts; with any other parent this is null and full screen is
    // unavailable.
    return qobject_cast<Vistrel::CFullScreenWidget*>(parentWidget());
}

bool CVideoPreviewWnd::IsFullScreen() const
{
    const Vistrel::CFullScreenWidget* container = FullScreenContainer();
    return container && container->IsFullScreen();
}

void CVideoPreviewWnd::SetFullScreen(bool bFullScreen)
{
    Vistrel::CFullScreenWidget* container = FullScreenContainer();
    if (!container)
        return;
    if (bFullScreen)
        container->EnterFullScreen();
    else
        container->ExitFullScreen();
    // The text follows the requested state. UpdateFullScreenText() instead asks the container, for
    // changes made elsewhere.
    SetFullScreenText(bFullScreen);
}

void CVideoPreviewWnd::UpdateFullScreenText()
{
    SetFullScreenText(IsFullScreen());
}

void CVideoPreviewWnd::SetFullScreenText(bool bFullScreen)
{
    m_pFullScreenAction->setText(bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

QSize CVideoPreviewWnd::FitToAspect(QSize picture, QSize box)
{
    // For example, a 1920 x 1080 picture in a 400 x 400 box gives 400 x 225.
    return Corvina::CBasePlayWnd::FitAspect(picture.width(), picture.height(), box.width(), box.height());
}

QWidget* CVideoPreviewWnd::GetDisplaySurface() const
{
    return m_pDisplay;
}

bool CVideoPreviewWnd::event(QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // The bar appears only over a playing picture and only if the client's setting allows it;
        // raising it puts it above the label.
        if (IsPreviewing() && Quintar::CPublicClientController::Instance()->IsShowPlayWindowToolbar()) {
            m_pToolBar->show();
            m_pToolBar->raise();
        }
    } else if (event->type() == QEvent::Leave) {
        // The bar stays while it reports the mouse as being within its own extended area.
        if (!m_pToolBar->IsMouseEnterExtend())
            m_pToolBar->hide();
    }
    return QFrame::event(event);
}

bool CVideoPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pDisplay && watched != m_pToolBar)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape is consumed even when the panel is not in full screen; other keys go on to the
        // base class.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            break;
        SetFullScreen(false);
        return true;
    case QEvent::MouseButtonDblClick:
        OnFullScreenActionTriggered();
        return true;
    case QEvent::Enter:
        // Sets the arrow again when the mouse moves onto the tool bar.
        if (watched == m_pToolBar)
            OnRestoreMouseCursor();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CVideoPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void CVideoPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void CVideoPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void CVideoPreviewWnd::paintEvent(QPaintEvent* event)
{
    // Also guards the controller call below: IsPreviewing() is false without a controller. During
    // a reconnect, neither the refresh nor the frame's own painting runs.
    if (!IsPreviewing())
        return;
    m_pController->RefreshPlay();
    QFrame::paintEvent(event);
}

void CVideoPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_iDisplayX = Border;
    m_iDisplayY = Border;
    // The border is taken off on both sides: a window of 320 x 200 gives a label of 318 x 198 at
    // (1, 1). The tool bar then spans the full width from y = 174 and covers the lower part of the
    // picture.
    m_iDisplayWidth = width() - 2 * Border;
    m_iDisplayHeight = height() - 2 * Border;
    m_pDisplay->setGeometry(m_iDisplayX, m_iDisplayY, m_iDisplayWidth, m_iDisplayHeight);
    m_pToolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);
}

void CVideoPreviewWnd::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType type, int)
{
    // The range check relies on the order of the enum's values. Types without an action in the
    // menu are dropped too.
    if (!m_pMenu || !m_pMenu->GetAction(type) || type < ActionType::StopPreview || type > ActionType::StartRecording)
        return;
    switch (type) {
    case ActionType::StopPreview:
        // A playing preview is stopped, and the camera is forgotten with it. The start below
        // therefore serves a camera that is still remembered, such as one whose start was refused
        // or one that is reconnecting.
        if (IsPreviewing())
            StopPreview();
        else if (IsSet(m_cameraID))
            StartPreview(m_cameraID, PreviewStreamType);
        // Read back after the attempt, so that the menu shows what really happened and not what
        // was asked for.
        m_pMenu->SetPreviewState(IsPreviewing());
        break;
    case ActionType::Snapshot:
        Snapshot();
        break;
    case ActionType::PrintSnapshot:
        PrintSnapshot();
        break;
    case ActionType::EmailSnapshot:
        EmailSnapshot();
        break;
    case ActionType::StartRecording:
        // One menu entry both starts and ends a recording, depending on the controller's current
        // state.
        if (IsRecording())
            StopRecord();
        else
            StartRecord();
        break;
    default:
        break;
    }
}

void CVideoPreviewWnd::OnToolBarButtonPressed() {}

void CVideoPreviewWnd::OnShowMenu(const QPoint& point)
{
    // The entry stays enabled for a remembered camera that is not playing, as it can start it
    // again. The state is refreshed on each opening because previews also start and stop outside
    // the menu.
    m_pMenu->SetActionEnabled(ActionType::StopPreview, IsSet(m_cameraID) || IsSet(m_signalInputID));
    m_pMenu->SetPreviewState(IsPreviewing());
    m_pMenu->ShowMenu(mapToGlobal(point));
}

void CVideoPreviewWnd::OnEZoomControl(float, float, float, float) {}

void CVideoPreviewWnd::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CVideoPreviewWnd::OnFullScreenActionTriggered()
{
    // Toggles the current state. Without a container this asks for full screen, which
    // SetFullScreen() then ignores, leaving the action's text alone.
    SetFullScreen(!FullScreenContainer() || !IsFullScreen());
}

#include "moc_VideoPreviewWnd.cpp"
