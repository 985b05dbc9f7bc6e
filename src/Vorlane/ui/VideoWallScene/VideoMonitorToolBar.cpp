#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"

#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include <QEvent>
#include <QToolButton>

namespace Vorlane {
namespace {

constexpr int ButtonSize = 25;

using Playback = Corvina::CPlaybackMenuManager::PlaybackActionType;
/// The playback actions of the five playback buttons, in their order.
constexpr std::array<Playback, 5> PlaybackActions{Playback::SequencePlay, Playback::Pause, Playback::Stop,
                                                  Playback::Snapshot, Playback::Recording};
/// Those of them that go to the left end of the bar.
constexpr int LeftPlaybackButtons = 3;

}  // namespace

CVideoMonitorToolBar::CVideoMonitorToolBar(CVideoMonitorMenuMgr* menu, QWidget* parent)
    : Vistrel::CPlayWndToolBar(parent)
    , m_pMenuMgr(menu)
{
    setObjectName("CVideoMonitorToolBar");
    MakeMenuButtons();
    for (std::size_t i = 0; i < m_playbackButtons.size(); ++i)
        m_playbackButtons[i] = MakeButton(QString("m_pBtnPlayback%1").arg(i));
    LayoutButtons();
}

QToolButton* CVideoMonitorToolBar::MakeButton(const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    button->installEventFilter(this);
    button->hide();
    return button;
}

void CVideoMonitorToolBar::MakeMenuButtons()
{
    if (!m_pMenuMgr)
        return;
    const auto linked = [this](CVideoMonitorMenuMgr::MenuActionType type, const char* objectName) -> QToolButton* {
        Vistrel::CAction* action = m_pMenuMgr->GetAction(type);
        if (!action)
            return nullptr;
        QToolButton* button = MakeButton(objectName);
        action->SetLinkButton(button);
        button->hide();
        return button;
    };
    m_pBtnStartDecode = linked(CVideoMonitorMenuMgr::StartDecode, "m_pBtnStartDecode");
    m_pBtnRefresh = linked(CVideoMonitorMenuMgr::Refresh, "m_pBtnRefresh");
    m_pBtnGotoPlayback = linked(CVideoMonitorMenuMgr::GotoPlayback, "m_pBtnGotoPlayback");
    m_pBtnBackGroundControl = linked(CVideoMonitorMenuMgr::BackGroundControl, "m_pBtnBackGroundControl");
}

QList<QToolButton*> CVideoMonitorToolBar::AllButtons() const
{
    QList<QToolButton*> buttons{m_pBtnGotoPlayback, m_pBtnStartDecode, m_pBtnRefresh};
    buttons.append(QList<QToolButton*>(m_playbackButtons.begin(), m_playbackButtons.end()));
    buttons.append(m_pBtnBackGroundControl);
    buttons.removeAll(nullptr);
    return buttons;
}

void CVideoMonitorToolBar::SetMode(int mode)
{
    m_mode = mode;
    LayoutButtons();
}

void CVideoMonitorToolBar::LinkPlaybackMenu(Corvina::CPlaybackMenuManager* menu)
{
    if (!menu)
        return;
    DropPlaybackLinks();
    m_pPlaybackMenu = menu;
    for (std::size_t i = 0; i < PlaybackActions.size(); ++i)
        if (Vistrel::CAction* action = menu->GetAction(PlaybackActions[i]))
            action->SetLinkButton(m_playbackButtons[i]);
}

void CVideoMonitorToolBar::DropPlaybackLinks()
{
    if (!m_pPlaybackMenu)
        return;
    for (Playback type : PlaybackActions)
        if (Vistrel::CAction* action = m_pPlaybackMenu->GetAction(type))
            action->ClearLinkButton();
    m_pPlaybackMenu = nullptr;
}

void CVideoMonitorToolBar::LayoutButtons()
{
    HideExtendWidget();
    for (QToolButton* button : AllButtons())
        button->hide();

    QWidgetList left;
    QWidgetList right;
    const auto put = [](QWidgetList& list, QToolButton* button) {
        if (!button)
            return;
        list.append(button);
        button->show();
    };

    if (m_mode == MonitorMode) {
        DropPlaybackLinks();
        put(right, m_pBtnStartDecode);
        put(right, m_pBtnRefresh);
        Vistrel::CAction* playback = m_pMenuMgr ? m_pMenuMgr->GetAction(CVideoMonitorMenuMgr::GotoPlayback) : nullptr;
        m_bPlaybackOffered = playback && playback->isVisible();
    } else if (m_mode == BaseMapMode) {
        put(right, m_pBtnBackGroundControl);
    } else {
        for (int i = 0; i < static_cast<int>(m_playbackButtons.size()); ++i)
            put(i < LeftPlaybackButtons ? left : right, m_playbackButtons[i]);
    }
    if ((m_mode == MonitorMode && m_bPlaybackOffered) || (m_mode != MonitorMode && m_mode != BaseMapMode))
        put(right, m_pBtnGotoPlayback);

    DeleteWidgets();
    AddWidgets(left, right);
    LayoutAll();
}

bool CVideoMonitorToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && AllButtons().contains(qobject_cast<QToolButton*>(watched)))
        emit SignalBtnPressed();
    return Vistrel::CPlayWndToolBar::eventFilter(watched, event);
}

}  // namespace Vorlane

#include "moc_VideoMonitorToolBar.cpp"
