#include "Corvina/ui/StreamPlayToolBar.h"

#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* liveViewMenu, Corvina::CPlaybackMenuManager* playbackMenu,
                                       QWidget* parent)
    : Vistrel::CPlayWndToolBar(parent)
    , m_pLiveViewMenu(liveViewMenu)
    , m_pPlaybackMenu(playbackMenu)
{
}

CStreamPlayToolBar::~CStreamPlayToolBar() = default;

void CStreamPlayToolBar::UpdateButtons(int, bool) {}

void CStreamPlayToolBar::SetToolbarStruct(const ToolbarStruct& config)
{
    m_config = config;
}

void CStreamPlayToolBar::HideAllActions() {}

void CStreamPlayToolBar::SetThermometryVisible(bool bVisible)
{
    m_bThermometryVisible = bVisible;
}

void CStreamPlayToolBar::SetUnlockDoorVisible(bool bVisible)
{
    m_bUnlockDoorVisible = bVisible;
}

void CStreamPlayToolBar::SetDoorButtonsVisible(bool bVisible)
{
    m_bDoorButtonsVisible = bVisible;
}

void CStreamPlayToolBar::SetLockButtonsVisible(bool bVisible)
{
    m_bLock1Visible = bVisible;
    m_bLock2Visible = bVisible;
}

void CStreamPlayToolBar::SetRecordButtonVisible(bool) {}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu() {}

void CStreamPlayToolBar::OnShowManualThermometryMenu() {}

bool CStreamPlayToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit SignalToolButtonPressed();
    return Vistrel::CPlayWndToolBar::eventFilter(watched, event);
}

#include "moc_StreamPlayToolBar.cpp"
