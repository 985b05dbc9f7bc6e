#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"

#include "Corvina/ui/PlaybackMenuManager.h"

#include <QLabel>

namespace {

constexpr int StateWidgetsTop = 2;

}  // namespace

CWallVideoPlayWnd::CWallVideoPlayWnd(QWidget* parent)
    : QWidget(parent)
    , m_pPlaybackMenu(new Corvina::CPlaybackMenuManager(this))
    , m_pStateWidgets(new QLabel(this))
{
    setObjectName("CWallVideoPlayWnd");
    m_pStateWidgets->setObjectName("m_pLabelSpeed");
    m_pStateWidgets->hide();
    using Type = Corvina::CPlaybackMenuManager::PlaybackActionType;
    m_pPlaybackMenu->AddActions(
        {Type::SequencePlay, Type::Pause, Type::Stop, Type::Fast, Type::Slow, Type::Snapshot, Type::Recording});
}

CWallVideoPlayWnd::~CWallVideoPlayWnd() = default;

void CWallVideoPlayWnd::SetRightMargin(int margin)
{
    if (margin == m_rightMargin)
        return;
    m_rightMargin = margin;
    LayoutStateWidgets();
}

void CWallVideoPlayWnd::StopPlay()
{
    m_bPlaying = false;
    m_cameraID = -1;
    LayoutStateWidgets();
}

void CWallVideoPlayWnd::LayoutStateWidgets()
{
    const QSize size = m_pStateWidgets->sizeHint();
    m_pStateWidgets->move(width() - m_rightMargin - size.width(), StateWidgetsTop);
    m_pStateWidgets->setVisible(m_bPlaying);
}

#include "moc_WallVideoPlayWnd.cpp"
