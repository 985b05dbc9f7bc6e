/*
 * Builds the context menu for playback commands from one constant table and reports the user's
 * choice through a single signal, SignalPlaybackMenuTriggered. AddActions() comes first: the
 * setters look their action up by type in the menu and silently do nothing while it is missing,
 * and a state set too early is not remembered. Ordinary entries report through
 * OnActionTriggered(), whereas converting and precise positioning open forms of their own, whose
 * slots fill in the extra fields of the same parameter.
 */
#include "Corvina/ui/PlaybackMenuManager.h"

#include "Corvina/ui/ConvertPlaybackMenuWidget.h"
#include "Corvina/ui/MenuTable.h"
#include "Corvina/ui/PrecisePositionMenuWidget.h"
#include "Vistrel/Action.h"

#include <QCursor>
#include <QSet>

namespace Corvina {
namespace {

using Type = CPlaybackMenuManager::PlaybackActionType;

// The macro leaves the literal untranslated; CMenuTable::Text() translates it later under the
// context given in Table(). The two context strings must stay the same, or the translations are
// not found.
#define PLAYBACK_TEXT(text) QT_TRANSLATE_NOOP("Corvina::CPlaybackMenuManager", text)

// The row order is the menu order, and children must follow their parent. Only TemperatureDisplay
// and Preview start enabled; the other entries, children included, stay grey until they are
// enabled. Neighbouring separator rows collapse when the group between them is not wanted: without
// FishEyeExpansion and PanoramicView, the three separators after SwitchChannel leave one line
// before Preview. ConvertPlay and PrecisePosition have no subMenu flag because AddActions() gives
// them their menus.
constexpr MenuEntry Entries[]{
    {.type = Type::ReversePlay, .text = PLAYBACK_TEXT("Reverse Play"), .icon = "ReversePlaySmall.png"},
    {.type = Type::SequencePlay, .text = PLAYBACK_TEXT("Sequence Play"), .icon = "PlaySmall.png"},
    {.type = Type::Pause, .text = PLAYBACK_TEXT("Pause"), .icon = "PauseSmall.png"},
    {.type = Type::Stop, .text = PLAYBACK_TEXT("Stop"), .icon = "StopSmall.png"},
    {.type = Type::Fast, .text = PLAYBACK_TEXT("Fast"), .icon = "PlayFast.png"},
    {.type = Type::Slow, .text = PLAYBACK_TEXT("Slow"), .icon = "PlaySlow.png"},
    {.type = Type::PlaySingleFrame, .text = PLAYBACK_TEXT("Play Single Frame"), .icon = "ForwardPlay.png"},
    {.type = Type::ReverseSingleFrame, .text = PLAYBACK_TEXT("Reverse Single Frame"), .icon = "ReverseFrame.png"},
    {.type = Type::DigitalZoom,
     .text = PLAYBACK_TEXT("Open Digital Zoom"),
     .icon = "EZoom.png",
     .otherText = PLAYBACK_TEXT("Close Digital Zoom")},
    {.type = Type::TemperatureDisplay,
     .text = PLAYBACK_TEXT("Enable Temperature Display"),
     .icon = ":/ZelvoKorr/MainView/Images/MainView/temperature.png",
     .enabled = true,
     .otherText = PLAYBACK_TEXT("Disable Temperature Display")},
    {},
    {.type = Type::TagControl, .text = PLAYBACK_TEXT("Tag Control"), .icon = "ShowTagToolBar.png", .subMenu = true},
    {.type = Type::QuickAddTag,
     .text = PLAYBACK_TEXT("Quick Add Tag"),
     .icon = "QuickAddTag.png",
     .parent = Type::TagControl},
    {.type = Type::CustomAddTag,
     .text = PLAYBACK_TEXT("Custom Add Tag"),
     .icon = "CustomAddTag.png",
     .parent = Type::TagControl},
    {.type = Type::EditTag, .text = PLAYBACK_TEXT("Edit Tag"), .icon = "See.png", .parent = Type::TagControl},
    {},
    {.type = Type::ConvertPlay, .text = PLAYBACK_TEXT("Convert Play"), .icon = "ConvertPlay.png"},
    {},
    {.type = Type::PrecisePosition, .text = PLAYBACK_TEXT("Precise Position"), .icon = "PrecisePosition.png"},
    {.type = Type::Snapshot, .text = PLAYBACK_TEXT("Snapshot"), .icon = "SnapshotSmall.png"},
    {.type = Type::OtherSnapshot,
     .text = PLAYBACK_TEXT("Other Snapshot"),
     .icon = "SnapshotCustom.png",
     .subMenu = true},
    {.type = Type::PrintSnapshot, .text = PLAYBACK_TEXT("Print Snapshot"), .parent = Type::OtherSnapshot},
    {.type = Type::EmailSnapshot, .text = PLAYBACK_TEXT("Email Snapshot"), .parent = Type::OtherSnapshot},
    {.type = Type::CustomSnapshot, .text = PLAYBACK_TEXT("Custom Snapshot"), .parent = Type::OtherSnapshot},
    {.type = Type::Recording,
     .text = PLAYBACK_TEXT("Start Recording"),
     .icon = "Record.png",
     .otherText = PLAYBACK_TEXT("Stop Recording"),
     .otherIcon = "Recording.png"},
    {.type = Type::Download, .text = PLAYBACK_TEXT("Download"), .icon = "Download.png"},
    {.type = Type::Sound,
     .text = PLAYBACK_TEXT("Open Sound"),
     .icon = ":/Vistrel/Volume/Images/Volume/CloseSound.png",
     .otherText = PLAYBACK_TEXT("Close Sound"),
     .otherIcon = ":/Vistrel/Volume/Images/Volume/OpenSound.png"},
    {.type = Type::SwitchChannel, .text = PLAYBACK_TEXT("Switch Channel"), .icon = "SwitchChannel.png"},
    {},
    {.type = Type::FishEyeExpansion,
     .text = PLAYBACK_TEXT("FishEye Expansion"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/FishEyeExpansion.png"},
    {},
    {.type = Type::PanoramicView,
     .text = PLAYBACK_TEXT("Panoramic View"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/EagleExpand.png",
     .otherText = PLAYBACK_TEXT("Original View"),
     .otherIcon = ":/ZelvoKorr/Icon/Images/Public/Icon/Eagle.png"},
    {},
    {.type = Type::Preview, .text = PLAYBACK_TEXT("Preview"), .icon = "Switch.png", .enabled = true},
};

#undef PLAYBACK_TEXT

const CMenuTable& Table()
{
    // Made on first use and shared by all menus of this class. It holds no state of a single menu,
    // so sharing is harmless.
    static const CMenuTable table("Corvina::CPlaybackMenuManager",
                                  QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/"), Entries);
    return table;
}

}  // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent)
    : CBasePlayWndMenu(parent)
{
    // Registering the type lets the signal's parameter travel through queued connections.
    qRegisterMetaType<Corvina::PlaybackMenuParam>("Corvina::PlaybackMenuParam");
    // QMenu also emits triggered for actions in its sub-menus, so this one connection covers the
    // tag and snapshot children too.
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

void CPlaybackMenuManager::AddActions(const QList<PlaybackActionType>& types)
{
    // The set drops repeated types and the caller's order; the table alone decides the order. Each
    // call appends to what the menu already holds.
    const QSet<std::uint32_t> wanted(types.begin(), types.end());
    for (Vistrel::CAction* action : Table().Build(this, wanted)) {
        // The two forms hang below their entries in place of a sub-menu.
        const std::optional<std::uint32_t> type = StoredActionType(action);
        // An action without a stored type gives an empty optional, which equals neither type.
        if (type == ConvertPlay) {
            auto* widget = new CConvertPlaybackMenuWidget(this);
            connect(widget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                    &CPlaybackMenuManager::OnStartConvertPlayback);
            action->setMenu(widget);
            // Kept because SetConvertPlaybackAbility() must reach the form later; the
            // precise-position form is only heard through its signal.
            m_pConvertWidget = widget;
        } else if (type == PrecisePosition) {
            auto* widget = new CPrecisePositionMenuWidget(this);
            connect(widget, &CPrecisePositionMenuWidget::SignalDateChanged, this,
                    &CPlaybackMenuManager::OnPrecisePosition);
            action->setMenu(widget);
        }
    }
}

Vistrel::CAction* CPlaybackMenuManager::GetAction(PlaybackActionType type) const
{
    // The search also enters sub-menus, so EditTag is found below TagControl.
    return FindActionByType(this, type);
}

bool CPlaybackMenuManager::IsActionEnabled(PlaybackActionType type) const
{
    // A type that was never added counts as disabled, and likewise as invisible in
    // IsActionVisible().
    const Vistrel::CAction* action = GetAction(type);
    return action && action->isEnabled();
}

bool CPlaybackMenuManager::IsActionVisible(PlaybackActionType type) const
{
    const Vistrel::CAction* action = GetAction(type);
    return action && action->isVisible();
}

void CPlaybackMenuManager::SetActionEnabled(PlaybackActionType type, bool bEnabled)
{
    if (Vistrel::CAction* action = GetAction(type))
        action->setEnabled(bEnabled);
}

void CPlaybackMenuManager::SetActionVisible(PlaybackActionType type, bool bVisible)
{
    if (Vistrel::CAction* action = GetAction(type))
        action->setVisible(bVisible);
}

void CPlaybackMenuManager::SetAllActionsVisible(bool bVisible)
{
    // Covers the top level only. Separators and actions without a stored type keep their
    // visibility, and so do the children of TagControl and OtherSnapshot, which are out of reach
    // anyway while their parent is hidden.
    for (Vistrel::CAction* action : TypedActions(this))
        action->setVisible(bVisible);
}

void CPlaybackMenuManager::SetRecordActionState(bool bRecording)
{
    SetForm(Recording, bRecording);
}

void CPlaybackMenuManager::SetSoundActionState(bool bOpen)
{
    // The text names what a click will do and the icon shows the present state: true gives "Close
    // Sound" with OpenSound.png.
    SetForm(Sound, bOpen);
}

void CPlaybackMenuManager::SetTemperatureActionState(bool bOn)
{
    SetForm(TemperatureDisplay, bOn);
}

void CPlaybackMenuManager::SetPanoramicState(bool bPanoramic)
{
    SetForm(PanoramicView, bPanoramic);
}

void CPlaybackMenuManager::SetDigitalZoomState(bool bOpen)
{
    // This row has a second text but no second icon, so EZoom.png stays in both states. The
    // temperature entry works the same way.
    SetForm(DigitalZoom, bOpen);
}

void CPlaybackMenuManager::SetForm(PlaybackActionType type, bool bSecond)
{
    // GetAction() may return null here; the table's SetForm() ignores it.
    Table().SetForm(GetAction(type), bSecond);
}

void CPlaybackMenuManager::SetExtraAction(QAction* action)
{
    // removeAction() only takes the old action out of the menu and does not delete it. This must
    // happen before the pointer is overwritten, or the old action would stay in the menu.
    if (m_pExtraAction)
        removeAction(m_pExtraAction);
    m_pExtraAction = action;
    AddSeparatorIfNeeded();
    if (action)
        addAction(action);
}

void CPlaybackMenuManager::SetConvertPlaybackAbility(const ConvertPlaybackAbility& ability)
{
    // Has an effect only once AddActions() has made the ConvertPlay entry. Without support the
    // form keeps the resolutions it had, and the entry itself is neither disabled nor hidden.
    if (m_pConvertWidget && ability.bSupport)
        m_pConvertWidget->SetAbility(ability.resolutions);
}

void CPlaybackMenuManager::OnPopupMenu()
{
    ExecAt(QCursor::pos());
}

void CPlaybackMenuManager::OnActionTriggered(QAction* pAct)
{
    // An extra action without a stored type ends here unreported, so its owner has to connect to
    // it directly.
    const std::optional<std::uint32_t> type = StoredActionType(pAct);
    if (!type)
        return;
    PlaybackMenuParam param;
    param.actionType = *type;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnPrecisePosition(QDateTime dtPrecisePosition)
{
    PlaybackMenuParam param;
    param.actionType = PrecisePosition;
    // Only this slot fills in the time, so receivers should read it only when the action type is
    // PrecisePosition.
    param.precisePosition = dtPrecisePosition;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate)
{
    // Hidden before the signal goes out, because directly connected receivers run inside the emit
    // and would otherwise work with the menu still open.
    hide();
    // The values are matched to the struct's members by position, and the three integers would
    // swap unnoticed if those members changed order. The empty braces leave the second member at
    // its default.
    emit SignalPlaybackMenuTriggered({ConvertPlay, {}, iResolution, iBitRate, iFrameRate});
}

}  // namespace Corvina

#include "moc_PlaybackMenuManager.cpp"
