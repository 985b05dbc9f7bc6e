/*
 * Fills a play window's button bar from the actions of two menus. The constructor and
 * SetToolbarStruct() run the same two builders, which put a button and its action into slots: one
 * array for the configurable kinds, one for the fixed buttons. UpdateButtons() then hides the
 * slots' actions, collects the buttons of one mode into a left and a right list, and hands both
 * lists to the base class for layout. A new configuration changes slots and lists but lays nothing
 * out, so UpdateButtons() has to follow it.
 */
#include "Corvina/ui/StreamPlayToolBar.h"

#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

using Live = CLiveViewMenuMgr::LiveViewActionType;
using Playback = Corvina::CPlaybackMenuManager::PlaybackActionType;

constexpr int ButtonSize = 25;

/// The action behind each kind of button: live-view types for the live kinds, playback types for the others.
constexpr std::array<std::uint32_t, ToolbarStruct::ButtonCount> KindActions{
    Live::StopPreview,  Live::Snapshot,      Live::StartRecording,  Live::WindowPTZ,
    Live::StartTalking, Live::OpenZoom,      Live::Playback,        Live::Config,
    Playback::Snapshot, Playback::Recording, Playback::DigitalZoom, Playback::Download,
};

/// The door buttons of the live set, in their order on the bar.
constexpr std::array<Live, 7> DoorActions{Live::UnlockDoor, Live::Lock1,      Live::Lock2,       Live::OpenDoor,
                                          Live::CloseDoor,  Live::RemainOpen, Live::RemainClosed};

// Inside the members of CStreamPlayToolBar the plain name PlaybackButton means the button kind 6,
// which hides this struct.
struct PlaybackButton {
    Playback type;
    bool reverse;  ///< offered only where reverse play is allowed
};

/// The fixed buttons of the playback set, in their order on the bar; the preview button comes last, on the right.
constexpr std::array<PlaybackButton, 8> PlaybackControls{{
    {Playback::ReversePlay, true},
    {Playback::SequencePlay, false},
    {Playback::Pause, false},
    {Playback::Stop, false},
    {Playback::Slow, false},
    {Playback::Fast, false},
    {Playback::PlaySingleFrame, false},
    {Playback::ReverseSingleFrame, true},
}};

// Blocks in the menu's own event loop until the menu closes. The menu opens one pixel under the
// button: at a height of 25 the offset is (0, 26).
void ShowMenuBelow(QMenu* menu, const QToolButton* button)
{
    if (menu && button)
        menu->exec(button->mapToGlobal(QPoint(0, button->height() + 1)));
}

}  // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* liveViewMenu, Corvina::CPlaybackMenuManager* playbackMenu,
                                       QWidget* parent)
    : Vistrel::CPlayWndToolBar(parent)
    , m_pLiveViewMenu(liveViewMenu)
    , m_pPlaybackMenu(playbackMenu)
{
    setObjectName("CStreamPlayToolBar");
    // Both builders can run again later, because MakeSlot() leaves a slot alone that already has
    // its button.
    BuildLiveButtons();
    BuildPlaybackButtons();
}

CStreamPlayToolBar::~CStreamPlayToolBar()
{
    // Clears lists of plain pointers only. The buttons are children of the bar, and Qt deletes
    // them with it.
    m_leftWidgets.clear();
    m_rightWidgets.clear();
}

// The action must not be null; MakeSlot() checks that. The event filter lets the bar see a press
// before the button handles it.
QToolButton* CStreamPlayToolBar::MakeButton(Vistrel::CAction* action)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    action->SetLinkButton(button);
    button->installEventFilter(this);
    return button;
}

void CStreamPlayToolBar::MakeSlot(Slot& slot, Vistrel::CAction* action)
{
    // A slot with a button also keeps its action. A null action, from a menu without that entry,
    // leaves the slot as it is.
    if (slot.button || !action)
        return;
    slot.action = action;
    slot.button = MakeButton(action);
}

void CStreamPlayToolBar::DropButton(Slot& slot)
{
    // Emptying the slot first makes it free for MakeSlot() again, and a second call finds nothing
    // to drop.
    QToolButton* button = std::exchange(slot.button, nullptr);
    if (!button)
        return;
    // The action and both groups still know the button: they let go of it before it goes.
    if (slot.action)
        slot.action->ClearLinkButton();
    m_leftWidgets.removeAll(button);
    m_rightWidgets.removeAll(button);
    button->removeEventFilter(this);
    // The button lives on until the event loop deletes it, so it has to be hidden to vanish now.
    button->hide();
    // Later, because the button may be the one whose click led here.
    button->deleteLater();
}

void CStreamPlayToolBar::ApplyConfiguredKinds(int first, int last, const std::function<Vistrel::CAction*(int)>& find)
{
    for (int position = first; position < last; ++position) {
        const int kind = m_config.buttonIds[position];
        // The same range limits places and kinds, which also keeps the index into m_kindSlots
        // valid. In the live range, a place that holds kind 9 is skipped, because 9 is a playback
        // kind.
        if (kind < first || kind >= last)
            continue;
        Slot& slot = m_kindSlots[kind];
        // When two places hold the same kind, the later one decides: visible and then hidden ends
        // without a button, hidden and then visible ends with one.
        if (!m_config.visible[position]) {
            DropButton(slot);
            continue;
        }
        MakeSlot(slot, find(kind));
    }
}

void CStreamPlayToolBar::BuildLiveButtons()
{
    if (!m_pLiveViewMenu)
        return;
    const auto live = [this](std::uint32_t type) { return m_pLiveViewMenu->GetAction(static_cast<Live>(type)); };

    // Remembered to tell a new button from a kept one. Without the comparison, each new
    // configuration that keeps the button would connect its click again, and one click would open
    // the menu repeatedly.
    const QToolButton* relayButton = m_kindSlots[PlaybackButton].button;
    ApplyConfiguredKinds(0, ToolbarStruct::LiveButtonCount, [&](int kind) { return live(KindActions[kind]); });
    if (QToolButton* made = m_kindSlots[PlaybackButton].button; made && made != relayButton) {
        m_pRelayMenu = m_pLiveViewMenu->GetPlaybackRelayMenu();
        connect(made, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
    }

    Slot& thermometry = m_fixedSlots[ThermometryButton];
    if (!thermometry.button && live(Live::ManualThermometry)) {
        MakeSlot(thermometry, live(Live::ManualThermometry));
        m_pManualThermometryMenu = m_pLiveViewMenu->GetManualThermometryMenu();
        connect(thermometry.button, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowManualThermometryMenu);
        // The entry stays hidden until CollectLiveButtons() applies m_bThermometryVisible.
        thermometry.action->setVisible(false);
    }

    // Needs FixedButton to list the door buttons in the order of DoorActions: i = 3 gives slot 1 +
    // 3 = 4, OpenDoorButton, for Live::OpenDoor.
    for (std::size_t i = 0; i < DoorActions.size(); ++i)
        MakeSlot(m_fixedSlots[UnlockDoorButton + i], live(DoorActions[i]));
}

void CStreamPlayToolBar::BuildPlaybackButtons()
{
    if (!m_pPlaybackMenu)
        return;
    const auto playback = [this](std::uint32_t type) {
        return m_pPlaybackMenu->GetAction(static_cast<Playback>(type));
    };
    // The same pairing by order: i = 4 gives slot 8 + 4 = 12, SlowButton, for Playback::Slow.
    for (std::size_t i = 0; i < PlaybackControls.size(); ++i)
        MakeSlot(m_fixedSlots[ReversePlayButton + i], playback(PlaybackControls[i].type));
    MakeSlot(m_fixedSlots[PlaybackPreviewButton], playback(Playback::Preview));
    ApplyConfiguredKinds(ToolbarStruct::LiveButtonCount, ToolbarStruct::ButtonCount,
                         [&](int kind) { return playback(KindActions[kind]); });
}

void CStreamPlayToolBar::UpdateButtons(int mode, bool bReverseAllowed)
{
    // m_mode still holds the mode laid out before, so it may change only at the end.
    if (mode != m_mode)
        HideExtendWidget();
    m_leftWidgets.clear();
    m_rightWidgets.clear();
    // Hides the actions of both modes; the collecting step shows again those of the new one. A
    // mode that is neither live nor playback leaves both lists empty.
    HideAllActions();

    if (mode == LiveMode)
        CollectLiveButtons();
    else if (mode == PlaybackMode)
        CollectPlaybackButtons(bReverseAllowed);

    DeleteWidgets();
    AddWidgets(m_leftWidgets, m_rightWidgets);
    LayoutAll();
    m_mode = mode;
}

void CStreamPlayToolBar::CollectLiveButtons()
{
    // One switch for each entry of DoorActions, in the same order; the last four share one.
    const std::array<bool, DoorActions.size()> doorSwitches{
        m_bUnlockDoorVisible,  m_bLock1Visible,       m_bLock2Visible,      m_bDoorButtonsVisible,
        m_bDoorButtonsVisible, m_bDoorButtonsVisible, m_bDoorButtonsVisible};
    for (std::size_t i = 0; i < DoorActions.size(); ++i) {
        const Slot& door = m_fixedSlots[UnlockDoorButton + i];
        if (!door.button || !door.action)
            continue;
        // Listed even when its switch is off, so that the setters only have to change the button's
        // visibility. The menu entry is shown either way.
        m_leftWidgets.append(door.button);
        door.action->setVisible(true);
        door.button->setVisible(doorSwitches[i]);
    }
    CollectConfiguredKinds(0, ToolbarStruct::LiveButtonCount);

    const Slot& thermometry = m_fixedSlots[ThermometryButton];
    if (thermometry.button && thermometry.action) {
        m_rightWidgets.append(thermometry.button);
        thermometry.action->setVisible(m_bThermometryVisible);
    }
}

void CStreamPlayToolBar::CollectPlaybackButtons(bool bReverseAllowed)
{
    for (std::size_t i = 0; i < PlaybackControls.size(); ++i) {
        const Slot& control = m_fixedSlots[ReversePlayButton + i];
        // Without reverse play, entries 0 and 7 are skipped and at most six controls remain. The
        // skipped actions stay hidden, as HideAllActions() left them.
        if (!control.button || !control.action || (PlaybackControls[i].reverse && !bReverseAllowed))
            continue;
        m_leftWidgets.append(control.button);
        control.action->setVisible(true);
    }
    CollectConfiguredKinds(ToolbarStruct::LiveButtonCount, ToolbarStruct::ButtonCount);

    if (const Slot& preview = m_fixedSlots[PlaybackPreviewButton]; preview.button && preview.action) {
        m_rightWidgets.append(preview.button);
        preview.action->setVisible(true);
    }
}

void CStreamPlayToolBar::CollectConfiguredKinds(int first, int last)
{
    // The buttons follow the order of the places, not of the kinds: kinds 5 and 2 in places 0 and
    // 1 put zoom before recording.
    for (int position = first; position < last; ++position) {
        const int kind = m_config.buttonIds[position];
        if (kind < first || kind >= last)
            continue;
        const Slot& slot = m_kindSlots[kind];
        if (slot.button && m_config.visible[position])
            m_rightWidgets.append(slot.button);
        // Shown in the menu even where the bar leaves its button out.
        if (slot.action)
            slot.action->setVisible(true);
    }
}

void CStreamPlayToolBar::SetToolbarStruct(const ToolbarStruct& config)
{
    // Stored first, because both builders read m_config.
    m_config = config;
    BuildLiveButtons();
    BuildPlaybackButtons();
}

void CStreamPlayToolBar::HideAllActions()
{
    // Goes by the action, not the button, so an entry whose button was dropped is hidden too.
    const auto hide = [](const auto& group) {
        for (const Slot& slot : group)
            if (slot.action)
                slot.action->setVisible(false);
    };
    hide(m_kindSlots);
    hide(m_fixedSlots);
}

void CStreamPlayToolBar::SetThermometryVisible(bool bVisible)
{
    // Only stored; it takes effect at the next UpdateButtons() in live mode.
    m_bThermometryVisible = bVisible;
}

void CStreamPlayToolBar::SetUnlockDoorVisible(bool bVisible)
{
    // Kept for the next layout, and applied at once to a button that exists.
    m_bUnlockDoorVisible = bVisible;
    SetButtonVisible(m_fixedSlots[UnlockDoorButton], bVisible);
}

void CStreamPlayToolBar::SetDoorButtonsVisible(bool bVisible)
{
    m_bDoorButtonsVisible = bVisible;
    for (FixedButton door : {OpenDoorButton, CloseDoorButton, RemainOpenButton, RemainClosedButton})
        SetButtonVisible(m_fixedSlots[door], bVisible);
}

void CStreamPlayToolBar::SetLockButtonsVisible(bool bVisible)
{
    m_bLock1Visible = bVisible;
    m_bLock2Visible = bVisible;
    SetButtonVisible(m_fixedSlots[Lock1Button], bVisible);
    SetButtonVisible(m_fixedSlots[Lock2Button], bVisible);
}

void CStreamPlayToolBar::SetRecordButtonVisible(bool bVisible)
{
    // Nothing stores this choice, unlike the door switches.
    SetButtonVisible(m_kindSlots[m_mode == PlaybackMode ? PlaybackRecordButton : RecordButton], bVisible);
}

void CStreamPlayToolBar::SetButtonVisible(const Slot& slot, bool bVisible)
{
    if (slot.button)
        slot.button->setVisible(bVisible);
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    ShowMenuBelow(m_pRelayMenu, m_kindSlots[PlaybackButton].button);
}

void CStreamPlayToolBar::OnShowManualThermometryMenu()
{
    ShowMenuBelow(m_pManualThermometryMenu, m_fixedSlots[ThermometryButton].button);
}

bool CStreamPlayToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && IsOwnButton(watched))
        emit SignalToolButtonPressed();
    // QObject's filter returns false, so the press still reaches the button.
    return QObject::eventFilter(watched, event);
}

bool CStreamPlayToolBar::IsOwnButton(const QObject* object) const
{
    const auto holds = [object](const auto& group) {
        return std::any_of(group.begin(), group.end(), [object](const Slot& slot) { return slot.button == object; });
    };
    // Empty slots hold a null button, so a null object would match them without this check.
    return object && (holds(m_kindSlots) || holds(m_fixedSlots));
}

#include "moc_StreamPlayToolBar.cpp"
