#include "Corvina/ui/PlaybackMenuManager.h"

#include "Vistrel/Action.h"

#include <QIcon>

namespace Corvina {
namespace {

const QString IconFolder = QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/");

Vistrel::CAction* FindIn(const QMenu* menu, std::uint32_t type)
{
    for (QAction* action : menu->actions()) {
        auto* entry = qobject_cast<Vistrel::CAction*>(action);
        if (entry && entry->GetPairData(CPlaybackMenuManager::ActionTypeKey).toUInt() == type)
            return entry;
        if (action->menu())
            if (auto* found = FindIn(action->menu(), type))
                return found;
    }
    return nullptr;
}

}  // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent)
    : Vistrel::CMenu(parent)
{
    AddAction(SequencePlay, tr("Sequence Play"), "PlaySmall.png");
    AddAction(Pause, tr("Pause"), "PauseSmall.png");
    AddAction(Stop, tr("Stop"), "StopSmall.png");
    AddAction(Snapshot, tr("Snapshot"), "SnapshotSmall.png");
    AddAction(Recording, tr("Start Recording"), "Record.png");
}

Vistrel::CAction* CPlaybackMenuManager::GetAction(PlaybackActionType type) const
{
    return FindIn(this, type);
}

void CPlaybackMenuManager::AddAction(PlaybackActionType type, const QString& text, const QString& icon)
{
    auto* action = new Vistrel::CAction(QIcon(IconFolder + icon), text, this);
    action->InsertPairData(ActionTypeKey, static_cast<std::uint32_t>(type));
    addAction(action);
}

}  // namespace Corvina

#include "moc_PlaybackMenuManager.cpp"
