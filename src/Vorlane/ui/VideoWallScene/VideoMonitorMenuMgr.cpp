/*
 * Builds the context menu of a video monitor and keeps the text, icon, visibility, enabled and
 * checked state of its actions. Until the real menu is needed, that state lives as plain records
 * in m_looks; EnsureBuilt then makes the menus, copies the records onto the actions and empties
 * m_looks. Apply picks whichever of the two holds the state, so the setters work before and after.
 * A caller passes the offered types to ShowActions, sets the states, then calls PopupMenu; a click
 * comes back through OnActionTriggered as one signal with a type and a number.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include "Vistrel/Action.h"
#include "Vistrel/Utility.h"

#include <QMenu>
#include <QMetaType>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace Vorlane {
namespace {

using Type = CVideoMonitorMenuMgr::MenuActionType;

// These prefixes must stay above the tables that join file names to them: statics of one source
// file are initialised from top to bottom, and a table placed earlier would read strings not yet
// built.
const QString Toolbar = QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/");
const QString TvwallSence = QStringLiteral(":/ZelvoKorr/TvwallSence/Images/TvwallSence/");
const QString Volume = QStringLiteral(":/ZelvoKorr/Volume/Images/Public/Control/Volume/");
const QString Ptz = QStringLiteral(":/ZelvoKorr/PTZ/Images/Public/Component/PTZ/");

// The fixed part of an action. The text is the untranslated source string, an empty icon means
// that none is set, and checkable decides whether SetActionChecked has any effect.
struct ActionEntry {
    Type type;
    const char* text;
    QString icon;
    bool checkable;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; tr() translates them when the action is
// made, because this table is filled at program start, before a translator can be installed. The
// context given must stay the class's full name, since that is where tr() looks. Each type listed
// in a menu below needs a row here.
const std::array Actions{
    ActionEntry{Type::StartDecode, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Start Decode"),
                Toolbar + "PlaySmall.png", false},
    ActionEntry{Type::StartCycling, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Start Cycling"),
                TvwallSence + "CycleSmall.png", false},
    ActionEntry{Type::OpenSound, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Open Sound"),
                Volume + "CloseSound.png", false},
    ActionEntry{Type::OpenZoom, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Open Zoom"), Toolbar + "EZoom.png",
                false},
    ActionEntry{Type::FullWindow, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Full Window"),
                Toolbar + "FullScreenBig.png", false},
    ActionEntry{Type::Snapshot, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Snapshot"),
                Toolbar + "SnapshotSmall.png", false},
    ActionEntry{Type::StartPictureView, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Start Picture View"),
                Toolbar + "PictureView.png", false},
    ActionEntry{Type::DecodeCameraState, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Decode Camera State"),
                Toolbar + "StreamState.png", false},
    ActionEntry{Type::OutputConfig, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Output Config"), {}, false},
    ActionEntry{Type::UploadLogo, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Upload Logo"),
                ":/ZelvoKorr/Icon/Images/Public/Icon/Asc.png", false},
    ActionEntry{Type::ShowLogo, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Show Logo"), {}, true},
    ActionEntry{Type::Transparency, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Transparency"), {}, false},
    ActionEntry{
        Type::EnableTransparency, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Enable Transparency"), {}, true},
    ActionEntry{Type::TransparencyHigh, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "High"), {}, true},
    ActionEntry{Type::TransparencyMiddle, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Middle"), {}, true},
    ActionEntry{Type::TransparencyLow, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Low"), {}, true},
    ActionEntry{Type::DecodeDelay, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Decode Delay"), {}, false},
    ActionEntry{Type::ShortestDelay, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Shortest Delay"), {}, true},
    ActionEntry{Type::RealTime, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Real Time"), {}, true},
    ActionEntry{Type::Balance, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Balance"), {}, true},
    ActionEntry{Type::MediumFluency, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Medium Fluency"), {}, true},
    ActionEntry{Type::Fluency, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Fluency"), {}, true},
    ActionEntry{Type::GotoPlayback, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Goto Playback"),
                Toolbar + "Switch.png", false},
    ActionEntry{Type::SetAlarmWindow, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Set Alarm Window"), {}, true},
    ActionEntry{Type::EnableTessin, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Enable Tessin"), {}, true},
    ActionEntry{Type::MoveToTop, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Move to Top"), Ptz + "PtzUp.png",
                false},
    ActionEntry{Type::MoveToBottom, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Move to Bottom"),
                Ptz + "PtzDown.png", false},
    ActionEntry{Type::Lock, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Lock"), {}, false},
    ActionEntry{Type::Refresh, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Refresh"),
                TvwallSence + "RefreshSmall.png", false},
    ActionEntry{Type::BackGroundControl, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "BackGround Control"),
                ":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMap.png", false},
};

// Returns null for a type without a row. The constructor and MakeAction use the result untested,
// which holds as long as the menu lists name only types from the table.
const ActionEntry* FindEntry(Type type)
{
    const auto found =
        std::find_if(Actions.begin(), Actions.end(), [type](const auto& entry) { return entry.type == type; });
    return found == Actions.end() ? nullptr : &*found;
}

/// The two states of an action that a state setter switches. An empty icon leaves the icon as it is.
struct TwoStates {
    Type type;
    const char* firstText;
    QString firstIcon;
    const char* secondText;
    QString secondIcon;
};

// The first texts carry no translation mark because the same strings are already marked in
// Actions. They must match those letter for letter, or tr() finds no translation for them.
const std::array StateTexts{
    TwoStates{Type::StartDecode, "Start Decode", Toolbar + "PlaySmall.png",
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Stop Decode"), Toolbar + "StopSmall.png"},
    TwoStates{Type::StartCycling, "Start Cycling", TvwallSence + "CycleSmall.png",
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Stop Cycling"), TvwallSence + "CyclePauseSmall.png"},
    TwoStates{Type::OpenSound, "Open Sound", Volume + "CloseSound.png",
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Close Sound"), Volume + "OpenSound.png"},
    TwoStates{Type::OpenZoom, "Open Zoom", {}, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Close Zoom"), {}},
    TwoStates{Type::FullWindow,
              "Full Window",
              {},
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Exit Full Window"),
              {}},
    TwoStates{Type::StartPictureView, "Start Picture View", Toolbar + "PlaySmall.png",
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Stop Picture View"), Toolbar + "StopSmall.png"},
    TwoStates{Type::GotoPlayback, "Goto Playback", Toolbar + "Switch.png",
              QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Goto Preview"), Toolbar + "SwitchCamera.png"},
    TwoStates{Type::Lock, "Lock", {}, QT_TRANSLATE_NOOP("Vorlane::CVideoMonitorMenuMgr", "Unlock"), {}},
};

const TwoStates* FindStates(Type type)
{
    const auto found =
        std::find_if(StateTexts.begin(), StateTexts.end(), [type](const auto& states) { return states.type == type; });
    return found == StateTexts.end() ? nullptr : &*found;
}

/// How an offered action starts: enabled or not (none: as it was), and whether its icon goes back to the first one.
struct OfferEntry {
    Type type;
    std::optional<bool> enabled;
    bool resetsIcon = false;
};

// Only types in this table can be offered by ShowActions. The entries of the two submenus are left
// out on purpose of the lookup: Offer brings them in together with Transparency or DecodeDelay.
// StartCycling, OpenSound, OpenZoom and EnableTessin start disabled until a caller enables them.
const std::array Offers{
    OfferEntry{Type::StartDecode, true, true},
    OfferEntry{Type::StartCycling, false},
    OfferEntry{Type::OpenSound, false, true},
    OfferEntry{Type::OpenZoom, false},
    OfferEntry{Type::FullWindow, true},
    OfferEntry{Type::Snapshot, true},
    OfferEntry{Type::StartPictureView, true},
    OfferEntry{Type::DecodeCameraState, true},
    OfferEntry{Type::OutputConfig, std::nullopt},
    OfferEntry{Type::UploadLogo, true},
    OfferEntry{Type::ShowLogo, true},
    OfferEntry{Type::Transparency, true},
    OfferEntry{Type::DecodeDelay, true},
    OfferEntry{Type::GotoPlayback, true, true},
    OfferEntry{Type::SetAlarmWindow, true},
    OfferEntry{Type::EnableTessin, false},
    OfferEntry{Type::MoveToTop, true},
    OfferEntry{Type::MoveToBottom, true},
    OfferEntry{Type::Lock, true},
    OfferEntry{Type::Refresh, true},
    OfferEntry{Type::BackGroundControl, true},
};

constexpr std::initializer_list<Type> TransparencyLevels{Type::TransparencyHigh, Type::TransparencyMiddle,
                                                         Type::TransparencyLow};
/// The main menu, a separator between each two groups.
constexpr std::initializer_list<std::initializer_list<Type>> MainMenuGroups{
    {Type::StartDecode, Type::StartCycling, Type::Refresh},
    {Type::OpenSound, Type::OpenZoom, Type::FullWindow, Type::Snapshot, Type::StartPictureView,
     Type::DecodeCameraState},
    {Type::UploadLogo, Type::ShowLogo, Type::OutputConfig},
    {Type::MoveToTop, Type::MoveToBottom, Type::Lock},
    {Type::SetAlarmWindow, Type::GotoPlayback},
    {Type::Transparency, Type::DecodeDelay, Type::EnableTessin, Type::BackGroundControl},
};

// The order carries meaning: the position plus one is the level that SetDecodeDelay takes and
// OnActionTriggered emits. Reordering the entries changes the numbers that other code receives.
constexpr std::initializer_list<Type> DelayLevels{Type::ShortestDelay, Type::RealTime, Type::Balance,
                                                  Type::MediumFluency, Type::Fluency};

/// Every action of the menus.
std::set<Type> MadeTypes()
{
    // This set must name exactly the types that the three Build methods turn into actions.
    // EnsureBuilt looks each one up with at(), which throws if a record has no action.
    std::set<Type> made(DelayLevels.begin(), DelayLevels.end());
    made.insert(Type::EnableTransparency);
    made.insert(TransparencyLevels.begin(), TransparencyLevels.end());
    for (const auto& group : MainMenuGroups)
        made.insert(group.begin(), group.end());
    return made;
}

}  // namespace

CVideoMonitorMenuMgr::CVideoMonitorMenuMgr(QWidget* parent)
    : QObject(parent)
    , m_pParentWidget(parent)
{
    // What the actions will look like, as they are made.
    for (Type type : MadeTypes()) {
        // The starting visibility repeats what AddAction and AddSubMenuAction set on real actions:
        // plain entries shown, the two submenu entries hidden until offered.
        m_looks[type] = {.visible = type != Transparency && type != DecodeDelay,
                         .checkable = FindEntry(type)->checkable};
    }
    // Both spellings are registered so that the type is found by name with or without the
    // namespace, as a queued connection needs.
    qRegisterMetaType<MenuActionType>("CVideoMonitorMenuMgr::MenuActionType");
    qRegisterMetaType<MenuActionType>("Vorlane::CVideoMonitorMenuMgr::MenuActionType");
}

CVideoMonitorMenuMgr::~CVideoMonitorMenuMgr()
{
    // This drops the pointers only and deletes no action.
    m_actions.clear();
}

// Turns the records into real menus once; later calls return at the first test. m_pMainMenu
// doubles as the flag for which store is in force, so it must not be set before the actions can
// take over.
void CVideoMonitorMenuMgr::EnsureBuilt()
{
    if (m_pMainMenu)
        return;
    // The submenus come first because BuildMainMenu attaches them and leaves out an entry whose
    // submenu does not exist yet.
    BuildDelayMenu();
    BuildTransparencyMenu();
    BuildMainMenu();
    // The exchange empties m_looks while the loop runs over the old content, so from here on a
    // type is found in m_actions alone. The values copied below override the visibility that the
    // Build methods gave the actions.
    for (const auto& [type, look] : std::exchange(m_looks, {})) {
        Vistrel::CAction* action = m_actions.at(type);
        action->setVisible(look.visible);
        action->setEnabled(look.enabled);
        action->setChecked(look.checked);
        if (look.text)
            action->setText(*look.text);
        // An icon given as a QIcon wins over one given as a file; with neither, the action keeps
        // the icon that MakeAction took from the table.
        if (look.icon)
            action->setIcon(*look.icon);
        else if (look.iconFile)
            SetIconFile(*action, *look.iconFile);
    }
}

void CVideoMonitorMenuMgr::SetIconFile(Vistrel::CAction& action, const QString& path)
{
    action.setIcon(QIcon(Vistrel::ResourcePath(path)));
}

void CVideoMonitorMenuMgr::SetIconFile(Look& look, const QString& path)
{
    look.SetIconFile(path);
}

// Runs one change on either a real action or its record, so the callable must be generic and use
// only calls that both types offer, which is also why SetIconFile has two overloads. A type that
// is in neither map is ignored, and the callable then never runs.
template <class Change>
void CVideoMonitorMenuMgr::Apply(MenuActionType type, Change&& change)
{
    if (m_pMainMenu) {
        if (const auto found = m_actions.find(type); found != m_actions.end())
            change(*found->second);
    } else if (const auto found = m_looks.find(type); found != m_looks.end()) {
        change(found->second);
    }
}

// Answers from the records while the menu is not built, so asking does not force it into being. An
// unknown type counts as not offered.
bool CVideoMonitorMenuMgr::IsOffered(MenuActionType type) const
{
    if (!m_pMainMenu) {
        const auto found = m_looks.find(type);
        return found != m_looks.end() && found->second.visible;
    }
    const auto found = m_actions.find(type);
    return found != m_actions.end() && found->second->isVisible();
}

void CVideoMonitorMenuMgr::BuildDelayMenu()
{
    m_pDelayMenu = new QMenu(m_pParentWidget);
    for (Type type : DelayLevels)
        AddAction(m_pDelayMenu, type);
}

void CVideoMonitorMenuMgr::BuildTransparencyMenu()
{
    m_pTransparencyMenu = new QMenu(m_pParentWidget);
    AddAction(m_pTransparencyMenu, EnableTransparency);
    for (Type type : TransparencyLevels)
        AddAction(m_pTransparencyMenu, type);
}

void CVideoMonitorMenuMgr::BuildMainMenu()
{
    m_pMainMenu = new QMenu(m_pParentWidget);
    bool first = true;
    for (const auto& group : MainMenuGroups) {
        // The exchange yields true for the first group only, so a separator goes before each later
        // group: six groups give five separators. Groups whose entries are all hidden leave no
        // double lines, as QMenu merges neighbouring separators by default.
        if (!std::exchange(first, false))
            m_pMainMenu->addSeparator();
        for (Type type : group) {
            if (type == Transparency && m_pTransparencyMenu)
                AddSubMenuAction(m_pMainMenu, m_pTransparencyMenu, type);
            else if (type == DecodeDelay && m_pDelayMenu)
                AddSubMenuAction(m_pMainMenu, m_pDelayMenu, type);
            else if (type != Transparency && type != DecodeDelay)
                AddAction(m_pMainMenu, type);
        }
    }
}

Vistrel::CAction* CVideoMonitorMenuMgr::MakeAction(MenuActionType type)
{
    const ActionEntry* entry = FindEntry(type);
    auto* action = new Vistrel::CAction(tr(entry->text), m_pParentWidget);
    if (!entry->icon.isEmpty())
        action->setIcon(QIcon(Vistrel::ResourcePath(entry->icon)));
    action->setCheckable(entry->checkable);
    // emplace keeps the first pointer if a type comes twice, and a second action would then be out
    // of reach of the setters. Each type must therefore stand in one menu only.
    m_actions.emplace(type, action);
    return action;
}

Vistrel::CAction* CVideoMonitorMenuMgr::AddAction(QMenu* menu, MenuActionType type)
{
    Vistrel::CAction* action = MakeAction(type);
    // triggered fires on a user's click but not on setChecked(), so the state setters can tick
    // entries without sending a command back.
    connect(action, &QAction::triggered, this, &CVideoMonitorMenuMgr::OnActionTriggered);
    menu->addAction(action);
    action->setVisible(true);
    return action;
}

Vistrel::CAction* CVideoMonitorMenuMgr::AddSubMenuAction(QMenu* menu, QMenu* subMenu, MenuActionType type)
{
    // The action is not connected to OnActionTriggered, since it only opens its submenu; the
    // entries inside it report the choice.
    Vistrel::CAction* action = MakeAction(type);
    action->setMenu(subMenu);
    action->setVisible(false);
    menu->addAction(action);
    return action;
}

// Starts afresh by hiding everything and then offering the listed types. One of the two maps is
// empty at any call, so only one loop has work to do. Offer also puts texts back to their first
// state, so SetDecodeState and its like must be called after this, not before. An empty list makes
// PopupMenu do nothing.
void CVideoMonitorMenuMgr::ShowActions(const QList<MenuActionType>& types)
{
    m_bEmpty = types.isEmpty();
    for (auto& [type, action] : m_actions)
        action->setVisible(false);
    for (auto& [type, look] : m_looks)
        look.visible = false;
    for (MenuActionType type : types)
        Offer(type);
}

void CVideoMonitorMenuMgr::Offer(MenuActionType type)
{
    const auto offer =
        std::find_if(Offers.begin(), Offers.end(), [type](const auto& entry) { return entry.type == type; });
    // A type without an offer row, such as TransparencyLow, is skipped even if the caller lists
    // it.
    if (offer == Offers.end() || (!m_actions.contains(type) && !m_looks.contains(type)))
        return;

    // For StartDecode this gives an enabled, visible entry with the text "Start Decode" and the
    // play icon, whatever it showed before. OutputConfig has no enabled value and stays as the
    // last caller left it. The checked state is not reset here.
    Apply(type, [&](auto& action) {
        if (offer->enabled)
            action.setEnabled(*offer->enabled);
        action.setVisible(true);
        if (const TwoStates* states = FindStates(type)) {
            action.setText(tr(states->firstText));
            if (offer->resetsIcon)
                SetIconFile(action, states->firstIcon);
        }
    });
    // Submenu entries were hidden by ShowActions with the rest, so each must be shown again along
    // with its parent, or the submenu would open empty.
    const auto offerGroup = [this](std::initializer_list<Type> group) {
        for (Type member : group) {
            SetActionEnabled(member, true);
            SetActionVisible(member, true);
        }
    };
    if (type == Transparency)
        offerGroup({EnableTransparency, TransparencyHigh, TransparencyMiddle, TransparencyLow});
    else if (type == DecodeDelay)
        offerGroup(DelayLevels);
}

// Handing out a real action forces the menu to be built, unlike the setters, which are content
// with the records.
Vistrel::CAction* CVideoMonitorMenuMgr::GetAction(MenuActionType type)
{
    EnsureBuilt();
    const auto found = m_actions.find(type);
    return found == m_actions.end() ? nullptr : found->second;
}

void CVideoMonitorMenuMgr::SetActionEnabled(MenuActionType type, bool bEnabled)
{
    Apply(type, [&](auto& action) { action.setEnabled(bEnabled); });
}

void CVideoMonitorMenuMgr::SetActionVisible(MenuActionType type, bool bVisible)
{
    Apply(type, [&](auto& action) { action.setVisible(bVisible); });
}

void CVideoMonitorMenuMgr::SetActionIcon(MenuActionType type, const QIcon& icon)
{
    Apply(type, [&](auto& action) { action.setIcon(icon); });
}

void CVideoMonitorMenuMgr::SetActionText(MenuActionType type, const QString& text)
{
    Apply(type, [&](auto& action) { action.setText(text); });
}

void CVideoMonitorMenuMgr::SetActionChecked(MenuActionType type, bool bChecked)
{
    bool bCheckable = false;
    // bCheckable stays false for an unknown type, and a type that cannot be checked is left alone,
    // so the step below runs only after a real change of EnableTransparency.
    Apply(type, [&](auto& action) {
        bCheckable = action.isCheckable();
        if (bCheckable)
            action.setChecked(bChecked);
    });
    // The three levels can be chosen only while transparency is on. Offering Transparency enables
    // them again, so this state has to be set after ShowActions.
    if (bCheckable && type == EnableTransparency)
        for (Type level : TransparencyLevels)
            SetActionEnabled(level, bChecked);
}

void CVideoMonitorMenuMgr::SetTwoStates(MenuActionType type, bool bSecond)
{
    // Types without a row in StateTexts have a single look and are left as they are.
    const TwoStates* states = FindStates(type);
    if (!states)
        return;
    Apply(type, [&](auto& action) {
        action.setText(tr(bSecond ? states->secondText : states->firstText));
        const QString& icon = bSecond ? states->secondIcon : states->firstIcon;
        // OpenZoom, FullWindow and Lock have no icons in the table, so only their text changes.
        if (!icon.isEmpty())
            SetIconFile(action, icon);
    });
}

void CVideoMonitorMenuMgr::SetDecodeState(bool bDecoding)
{
    SetTwoStates(StartDecode, bDecoding);
}

void CVideoMonitorMenuMgr::SetCycleState(bool bCycling)
{
    SetTwoStates(StartCycling, bCycling);
}

void CVideoMonitorMenuMgr::SetSoundState(bool bOpen)
{
    SetTwoStates(OpenSound, bOpen);
}

void CVideoMonitorMenuMgr::SetZoomState(bool bZoomed)
{
    SetTwoStates(OpenZoom, bZoomed);
}

void CVideoMonitorMenuMgr::SetFullWindowState(bool bFull)
{
    SetTwoStates(FullWindow, bFull);
}

void CVideoMonitorMenuMgr::SetPictureViewState(bool bViewing)
{
    SetTwoStates(StartPictureView, bViewing);
}

void CVideoMonitorMenuMgr::SetPlaybackState(bool bPlayback)
{
    SetTwoStates(GotoPlayback, bPlayback);
}

void CVideoMonitorMenuMgr::SetLockState(bool bLocked)
{
    SetTwoStates(Lock, bLocked);
}

void CVideoMonitorMenuMgr::CheckOnly(std::initializer_list<MenuActionType> group, std::optional<MenuActionType> checked)
{
    // A member compared with an empty optional is never equal, so passing none unchecks the whole
    // group.
    for (Type member : group)
        SetActionChecked(member, member == checked);
}

void CVideoMonitorMenuMgr::SetDecodeDelay(int level)
{
    std::optional<MenuActionType> checked;
    // Level 3 picks index 2, Balance. Levels outside 1 to 5, such as 0 or 6, leave every delay
    // unchecked.
    if (level >= 1 && level <= static_cast<int>(DelayLevels.size()))
        checked = DelayLevels.begin()[level - 1];
    CheckOnly(DelayLevels, checked);
}

void CVideoMonitorMenuMgr::SetTransparencyLevel(int level)
{
    std::optional<MenuActionType> checked;
    // Eight levels fold into three entries: 1 is low, 2 to 4 middle, 5 to 8 high, so level 4 ticks
    // Middle. Other values tick none.
    if (level == 1)
        checked = TransparencyLow;
    else if (level >= 2 && level <= 4)
        checked = TransparencyMiddle;
    else if (level >= 5 && level <= 8)
        checked = TransparencyHigh;
    CheckOnly(TransparencyLevels, checked);
}

void CVideoMonitorMenuMgr::PopupMenu(const QPoint& globalPos)
{
    if (m_bEmpty)
        return;
    EnsureBuilt();
    // exec() runs its own event loop and returns when the menu closes, so the slots of the chosen
    // action run before this method ends.
    m_pMainMenu->exec(globalPos);
}

void CVideoMonitorMenuMgr::OnActionTriggered(bool bChecked)
{
    // sender() is only valid inside a slot called by a signal; a direct call of this method ends
    // here.
    auto* action = qobject_cast<Vistrel::CAction*>(sender());
    if (!action)
        return;
    const auto entry =
        std::find_if(m_actions.begin(), m_actions.end(), [action](const auto& pair) { return pair.second == action; });
    if (entry == m_actions.end())
        return;

    const MenuActionType type = entry->first;
    switch (type) {
    case OpenZoom:
    case EnableTransparency:
    case SetAlarmWindow:
    case EnableTessin:
        // Toggles send their new state, already switched by Qt when the signal arrives.
        emit SignalActionTriggered(type, bChecked ? 1 : 0);
        return;
    case TransparencyHigh:
        // The three levels are reported as one type, Transparency, with the number telling them
        // apart.
        emit SignalActionTriggered(Transparency, TransparencyHighParam);
        return;
    case TransparencyMiddle:
        emit SignalActionTriggered(Transparency, TransparencyMiddleParam);
        return;
    case TransparencyLow:
        emit SignalActionTriggered(Transparency, TransparencyLowParam);
        return;
    default:
        break;
    }
    const auto delay = std::find(DelayLevels.begin(), DelayLevels.end(), type);
    // The inverse of SetDecodeDelay: RealTime at index 1 is sent as DecodeDelay with 2. Everything
    // left over sends its own type with -1.
    if (delay != DelayLevels.end())
        emit SignalActionTriggered(DecodeDelay, static_cast<int>(delay - DelayLevels.begin()) + 1);
    else
        emit SignalActionTriggered(type, -1);
}

}  // namespace Vorlane

#include "moc_VideoMonitorMenuMgr.cpp"
