#include "Corvina/ui/BasePlayDisplayWnd.h"

#include "Corvina/controller/Playback/AbstractPlaybackController.h"
#include "Corvina/ui/AbstractDrawDelegate.h"
#include "Corvina/ui/PlaybackMenuManager.h"

#include <QCursor>

namespace Corvina {
namespace {

constexpr float WholePicture = -1;

}  // namespace

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void CBasePlayDisplayWnd::SetDisplaySize(int width, int height)
{
    m_displayWidth = width;
    m_displayHeight = height;
    emit SignalPlaybackDisplayWndSizeChanged();
}

bool CBasePlayDisplayWnd::AddDrawDelegate(CAbstractDrawDelegate* delegate)
{
    if (!delegate)
        return false;
    if (m_drawDelegates.contains(delegate))
        return true;
    m_drawDelegates.append(delegate);
    if (delegate->GetType() == CAbstractDrawDelegate::DigitalZoom) {
        connect(delegate, &CAbstractDrawDelegate::SignalDigitalZoomRegion, this,
                &CBasePlayDisplayWnd::OnSetDisplayRegion);
        connect(delegate, &CAbstractDrawDelegate::SignalDigitalZoomChanged, this,
                &CBasePlayDisplayWnd::OnDigitalZoomChanged);
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::FindDrawDelegate(int type) const
{
    for (const QPointer<CAbstractDrawDelegate>& delegate : m_drawDelegates)
        if (delegate && delegate->GetType() == type)
            return delegate;
    return nullptr;
}

bool CBasePlayDisplayWnd::StartDrawDelegate(int type)
{
    if (!m_pController)
        return false;
    OnCloseAllDraw();
    CAbstractDrawDelegate* delegate = FindDrawDelegate(type);
    if (!delegate)
        return false;
    m_pController->RegisterDrawFun(&CAbstractDrawDelegate::DrawCallback, delegate);
    return delegate->StartDraw(this);
}

void CBasePlayDisplayWnd::OpenDrawDelegate(int type)
{
    StartDrawDelegate(type);
    if (CAbstractDrawDelegate* delegate = FindDrawDelegate(type))
        delegate->Show();
}

void CBasePlayDisplayWnd::CloseDrawDelegate(int type)
{
    if (m_pController)
        m_pController->RegisterDrawFun(nullptr, nullptr);
    if (CAbstractDrawDelegate* delegate = FindDrawDelegate(type))
        delegate->StopDraw();
}

void CBasePlayDisplayWnd::ResetDrawDelegate(int type)
{
    if (CAbstractDrawDelegate* delegate = FindDrawDelegate(type))
        delegate->Reset();
}

bool CBasePlayDisplayWnd::IsDrawDelegateActive(int type) const
{
    const CAbstractDrawDelegate* delegate = FindDrawDelegate(type);
    return delegate && delegate->IsDrawing();
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    for (const QPointer<CAbstractDrawDelegate>& delegate : std::as_const(m_drawDelegates)) {
        if (!delegate)
            continue;
        if (m_pController)
            m_pController->RegisterDrawFun(nullptr, nullptr);
        delegate->StopDraw();
    }
}

void CBasePlayDisplayWnd::OnResetEagleState(bool bState)
{
    emit SignalPlaybackEagleStateChanged(bState);
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (m_pPopupMenu)
        m_pPopupMenu->ExecAt(QCursor::pos());
}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (!m_pController || m_pController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer))
        return;
    ResetDrawDelegate(CAbstractDrawDelegate::DigitalZoom);
    m_pController->SetDisplayRegion(WholePicture, WholePicture, WholePicture, WholePicture);
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (auto* menu = qobject_cast<CPlaybackMenuManager*>(m_pPopupMenu.data()))
        menu->SetDigitalZoomState(bOpened);
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    ResetDrawDelegate(CAbstractDrawDelegate::DigitalZoom);
}

}  // namespace Corvina

#include "moc_BasePlayDisplayWnd.cpp"
