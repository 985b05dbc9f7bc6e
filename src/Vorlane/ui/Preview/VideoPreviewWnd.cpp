#include "Vorlane/ui/Preview/VideoPreviewWnd.h"

#include "Vorlane/ui/Preview/VideoPreviewPlugin.h"

#include <QLabel>

namespace Vorlane {

CVideoPreviewWnd::CVideoPreviewWnd(QWidget* parent)
    : QFrame(parent)
    , m_pDisplay(new QLabel(this))
{
}

CVideoPreviewWnd::~CVideoPreviewWnd() = default;

void CVideoPreviewWnd::CreateController(Quintar::CLogicModel* groupModel)
{
    m_pPlugin = std::make_unique<CVideoPreviewPlugin>(groupModel);
}

void CVideoPreviewWnd::SetSignalInputModel(CSignalInputModel*) {}

bool CVideoPreviewWnd::StartPreview(std::uint32_t cameraID, int)
{
    m_cameraID = cameraID;
    return false;
}

void CVideoPreviewWnd::StopPreview()
{
    m_cameraID = 0;
    m_signalInputID = 0;
}

bool CVideoPreviewWnd::StartSignalInputPreview(std::uint32_t)
{
    return false;
}

bool CVideoPreviewWnd::IsPreviewing() const
{
    return false;
}
bool CVideoPreviewWnd::IsPreviewRunning() const
{
    return false;
}
bool CVideoPreviewWnd::IsRecording() const
{
    return false;
}
bool CVideoPreviewWnd::IsReconnecting() const
{
    return false;
}
bool CVideoPreviewWnd::Snapshot()
{
    return false;
}
bool CVideoPreviewWnd::PrintSnapshot()
{
    return false;
}
bool CVideoPreviewWnd::EmailSnapshot()
{
    return false;
}
bool CVideoPreviewWnd::StartRecord()
{
    return false;
}
bool CVideoPreviewWnd::StopRecord()
{
    return false;
}
void CVideoPreviewWnd::RemoveCamera(std::uint32_t) {}
bool CVideoPreviewWnd::IsFullScreen() const
{
    return false;
}
void CVideoPreviewWnd::SetFullScreen(bool) {}
void CVideoPreviewWnd::UpdateFullScreenText() {}
std::optional<QSize> CVideoPreviewWnd::GetPictureSize() const
{
    return std::nullopt;
}
QSize CVideoPreviewWnd::FitToAspect(QSize, QSize box)
{
    return box;
}
QWidget* CVideoPreviewWnd::GetDisplaySurface() const
{
    return m_pDisplay;
}
bool CVideoPreviewWnd::event(QEvent* event)
{
    return QFrame::event(event);
}
bool CVideoPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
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
    QFrame::paintEvent(event);
}
void CVideoPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}
void CVideoPreviewWnd::OnToolBarButtonPressed() {}
void CVideoPreviewWnd::OnShowMenu(const QPoint&) {}
void CVideoPreviewWnd::OnEZoomControl(float, float, float, float) {}
void CVideoPreviewWnd::OnRestoreMouseCursor() {}
void CVideoPreviewWnd::OnFullScreenActionTriggered() {}
Vistrel::CFullScreenWidget* CVideoPreviewWnd::FullScreenContainer() const
{
    return nullptr;
}
void CVideoPreviewWnd::ToggleFullScreen() {}

}  // namespace Vorlane

#include "moc_VideoPreviewWnd.cpp"
