/*
 * Builds the context menu of a live view window from constant tables and reports the operator's
 * choices as signals. InitMenu creates the sub-menus first and then the main menu, which hangs
 * them under their entries. Actions whose type is a LiveViewActionType are stored in m_actions at
 * the index of that type, and the setters find them there through GetAction to change text, icon,
 * check mark or visibility. Relay times, thermometry modes, fire options and voice channels live
 * in lists of their own, because their numbers are not such types. The slots identify the sender
 * by its place in these containers.
 */
#include "Corvina/ui/LiveViewMenuMgr.h"

#include "Corvina/ui/MenuTable.h"
#include "Vistrel/Action.h"

#include <QMetaType>
#include <QPoint>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace {

using Type = CLiveViewMenuMgr::LiveViewActionType;
using Corvina::CMenuTable;
using Corvina::MenuEntry;

// Passed to every CMenuTable together with its rows. The rows hold either bare names such as
// "PTZ.png" or complete ":/" resource paths.
const QString IconFolder = QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/");

// Marks a literal for the translation tools but leaves it a plain literal, which lets the tables
// be constexpr. The context named here has to equal Context below, or the texts would be looked up
// in the wrong place.
#define LIVE_TEXT(text) QT_TRANSLATE_NOOP("CLiveViewMenuMgr", text)

// The main menu comes in three stretches. The view entries between the second and the third do not count when the menu
// decides whether a separator closes their group, and the owner's extra action stands before the door entries.

constexpr MenuEntry MainEntries[]{
    {.type = Type::OpenElec,
     .text = LIVE_TEXT("Open Elec"),
     .icon = ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmbox-on.png",
     .enabled = true,
     .otherText = LIVE_TEXT("Close Elec"),
     .otherIcon = ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmbox-close.png",
     .checkable = true},
    {.type = Type::OpenSiren,
     .text = LIVE_TEXT("Open Siren"),
     .icon = ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmlight-on.png",
     .enabled = true,
     .otherText = LIVE_TEXT("Close Siren"),
     .otherIcon = ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmlight-close.png",
     .checkable = true},
    {.type = Type::StopPreview,
     .text = LIVE_TEXT("Stop Preview"),
     .icon = "StopSmall.png",
     .otherText = LIVE_TEXT("Start Preview"),
     .otherIcon = "PlaySmall.png"},
    {},
    {.type = Type::Snapshot, .text = LIVE_TEXT("Snapshot"), .icon = "SnapshotSmall.png"},
    {.type = Type::OtherSnapshot, .text = LIVE_TEXT("Other Snapshot"), .icon = "SnapshotCustom.png", .enabled = true},
    {.type = Type::StartRecording,
     .text = LIVE_TEXT("Start Recording"),
     .icon = "Record.png",
     .otherText = LIVE_TEXT("Stop Recording"),
     .otherIcon = "Recording.png"},
    {.type = Type::WindowPTZ,
     .text = LIVE_TEXT("Open Window PTZ Control"),
     .icon = "PTZ.png",
     .otherText = LIVE_TEXT("Close Window PTZ Control")},
    {.type = Type::OpenZoom, .text = LIVE_TEXT("Open Zoom"), .icon = "EZoom.png", .otherText = LIVE_TEXT("Close Zoom")},
    {.type = Type::EnableTrack,
     .text = LIVE_TEXT("Enable Track"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/Search.png",
     .otherText = LIVE_TEXT("Disable Track")},
    {.type = Type::Playback, .text = LIVE_TEXT("Playback"), .icon = "Switch.png", .enabled = true},
    {.type = Type::FireInfo,
     .text = LIVE_TEXT("Fire Info"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/fireinfo.png",
     .enabled = true},
    {.type = Type::ManualThermometry,
     .text = LIVE_TEXT("Manual Thermometry"),
     .icon = "ManualThermometry.png",
     .enabled = true},
    {},
    {.type = Type::StartTalking,
     .text = LIVE_TEXT("Start Talking"),
     .icon = "Speech.png",
     .otherText = LIVE_TEXT("Stop Talking"),
     .otherIcon = "Talking.png"},
    {.type = Type::StartIPTalking,
     .text = LIVE_TEXT("Start IP Talking"),
     .icon = "Speech.png",
     .otherText = LIVE_TEXT("Stop IP Talking"),
     .otherIcon = "Talking.png"},
    {.type = Type::OpenSound,
     .text = LIVE_TEXT("Open Sound"),
     .icon = ":/Vistrel/Volume/Images/Volume/CloseSound.png",
     .otherText = LIVE_TEXT("Close Sound"),
     .otherIcon = ":/Vistrel/Volume/Images/Volume/OpenSound.png"},
    {},
    {.type = Type::CameraState, .text = LIVE_TEXT("Camera State"), .icon = "StreamState.png"},
    {.type = Type::Config, .text = LIVE_TEXT("Config"), .icon = "RemoteConfigure.png"},
    {.type = Type::VCAConfig, .text = LIVE_TEXT("VCA Configuration"), .icon = "VCAConfigure.png"},
    {.type = Type::SynchronizeTime,
     .text = LIVE_TEXT("Synchronize Time"),
     .icon = ":/ZelvoKorr/Menu/Images/System/Menu/Synchronization.png"},
    {.type = Type::TemperatureDisplay,
     .text = LIVE_TEXT("Enable Temperature Display"),
     .icon = ":/ZelvoKorr/MainView/Images/MainView/temperature.png",
     .enabled = true,
     .otherText = LIVE_TEXT("Disable Temperature Display")},
    {.type = Type::EnableManualThermometry,
     .text = LIVE_TEXT("Enabled Manual Thermometry"),
     .icon = "ManualThermometry.png",
     .enabled = true},
};

// FormsOf searches this table first, so the two-form entries here, ball linkage and panoramic
// view, switch their texts from these rows and not from the main table.
constexpr MenuEntry ViewEntries[]{
    {.type = Type::FishEyeExpansion,
     .text = LIVE_TEXT("FishEye Expansion"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/FishEyeExpansion.png",
     .enabled = true},
    {.type = Type::BallLinkage,
     .text = LIVE_TEXT("Start Ball Linkage"),
     .icon = "StartBallLinkage.png",
     .enabled = true,
     .otherText = LIVE_TEXT("Stop Ball Linkage"),
     .otherIcon = "StopBallLinkage.png"},
    {.type = Type::Panoramic,
     .text = LIVE_TEXT("Panoramic View"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/EagleExpand.png",
     .enabled = true,
     .otherText = LIVE_TEXT("Original View"),
     .otherIcon = ":/ZelvoKorr/Icon/Images/Public/Icon/Eagle.png"},
    {.type = Type::LinkageAccessPoint,
     .text = LIVE_TEXT("Linkage Access Point"),
     .icon = ":/ZelvoKorr/Icon/Images/Public/Icon/LinkDoor.png",
     .enabled = true},
};

// The first two rows look alike to the operator but behave differently: UnlockDoor reports a click
// directly, while LockMenu opens the sub-menu with the two locks. DoorAction opens a sub-menu as
// well.
constexpr MenuEntry DoorEntries[]{
    {.type = Type::UnlockDoor,
     .text = LIVE_TEXT("Unlock Door"),
     .icon = ":/ZelvoKorr/Menu/Images/System/Menu/LockUser.png",
     .enabled = true},
    {.type = Type::LockMenu,
     .text = LIVE_TEXT("Unlock Door"),
     .icon = ":/ZelvoKorr/Menu/Images/System/Menu/LockUser.png",
     .enabled = true},
    {.type = Type::DoorAction, .text = LIVE_TEXT("Door Action"), .enabled = true},
};

// The sub-menus. Relay entries keep no type: they all report Playback, with the relay time of their row.

constexpr MenuEntry RelayEntries[]{
    {.type = 30, .text = LIVE_TEXT("30s"), .enabled = true, .storesType = false},
    {.type = 60, .text = LIVE_TEXT("1min"), .enabled = true, .storesType = false},
    {.type = 180, .text = LIVE_TEXT("3min"), .enabled = true, .storesType = false},
    {.type = 300, .text = LIVE_TEXT("5min"), .enabled = true, .storesType = false},
    {.type = 480, .text = LIVE_TEXT("8min"), .enabled = true, .storesType = false},
    {.type = 600, .text = LIVE_TEXT("10min"), .enabled = true, .storesType = false},
};

// These types come from a different enumeration than those of the main menu. Their actions are
// therefore kept in m_thermometryActions and must not go through Keep, which would file them in
// m_actions under unrelated types.
constexpr MenuEntry ThermometryEntries[]{
    {.type = CLiveViewMenuMgr::CancelThermometry,
     .text = LIVE_TEXT("Cancel"),
     .icon = "CancelSingle.png",
     .enabled = true},
    {.type = CLiveViewMenuMgr::PointThermometry,
     .text = LIVE_TEXT("PointThermoemtry"),
     .icon = "PointSelect.png",
     .enabled = true},
    {.type = CLiveViewMenuMgr::RegionThermometry,
     .text = LIVE_TEXT("RegionThermometry"),
     .icon = "RegionSelect.png",
     .enabled = true},
};

// Types from the CheckActionType enumeration, kept in m_checkActions for the same reason.
// BuildSubMenus leaves the maximum temperature info out for device kinds other than the thermal
// one.
constexpr MenuEntry FireEntries[]{
    {.type = CLiveViewMenuMgr::ShowFireRegion,
     .text = LIVE_TEXT("Show Fire Region"),
     .enabled = true,
     .checkable = true},
    {.type = CLiveViewMenuMgr::ShowMaxTemperatureInfo,
     .text = LIVE_TEXT("Show Max. Temperature Info"),
     .enabled = true,
     .checkable = true},
    {.type = CLiveViewMenuMgr::ShowMaxTemperatureRegion,
     .text = LIVE_TEXT("Show Max. Temperature Region"),
     .enabled = true,
     .checkable = true},
    {.type = CLiveViewMenuMgr::ShowFireTarget,
     .text = LIVE_TEXT("Show Fire Target"),
     .enabled = true,
     .checkable = true},
};

// Ordinary LiveViewActionType values, so these actions pass through Keep and are reported by
// OnActionTriggered.
constexpr MenuEntry SnapshotEntries[]{
    {.type = Type::PrintSnapshot, .text = LIVE_TEXT("Print Snapshot"), .enabled = true},
    {.type = Type::EmailSnapshot, .text = LIVE_TEXT("Email Snapshot"), .enabled = true},
    {.type = Type::CustomSnapshot, .text = LIVE_TEXT("Custom Snapshot"), .enabled = true},
};

// The four types listed here are the ones OnDoorActionTriggered compares the sender with. A row
// added here needs adding there too, or its click is reported as None.
constexpr MenuEntry DoorActionEntries[]{
    {.type = Type::OpenDoor,
     .text = LIVE_TEXT("Open Door"),
     .icon = ":/ZelvoKorr/AccessController/Images/AccessController/AccessController/Icon/door_open_sml.png",
     .enabled = true},
    {.type = Type::CloseDoor,
     .text = LIVE_TEXT("Close Door"),
     .icon = ":/ZelvoKorr/AccessController/Images/AccessController/AccessController/Icon/door_closed_sml.png",
     .enabled = true},
    {.type = Type::RemainOpen,
     .text = LIVE_TEXT("Remain Open"),
     .icon = ":/ZelvoKorr/AccessController/Images/AccessController/AccessController/Icon/normally_open_sml.png",
     .enabled = true},
    {.type = Type::RemainClosed,
     .text = LIVE_TEXT("Remain Closed"),
     .icon = ":/ZelvoKorr/AccessController/Images/AccessController/AccessController/Icon/normally_closed_sml.png",
     .enabled = true},
};

/// The two locks are both called "Lock", followed by their number.
constexpr MenuEntry LockEntries[]{
    {.type = Type::Lock1,
     .text = LIVE_TEXT("Lock"),
     .icon = ":/ZelvoKorr/Menu/Images/System/Menu/LockUser.png",
     .enabled = true},
    {.type = Type::Lock2,
     .text = LIVE_TEXT("Lock"),
     .icon = ":/ZelvoKorr/Menu/Images/System/Menu/AcsLockUser.png",
     .enabled = true},
};

// InitMenu does not build these; SetConfigSubMenu makes them when the sub-menu is first asked for.
constexpr MenuEntry ConfigEntries[]{
    {.type = Type::ConfigBasic, .text = LIVE_TEXT("Basic"), .enabled = true},
    {.type = Type::ConfigAdvanced, .text = LIVE_TEXT("Advanced"), .enabled = true},
};

// Forms that the main table does not hold: the display switch of manual thermometry starts under a third text, and
// the thermometry entry names the mode chosen.

constexpr MenuEntry ManualTempDisplayForms[]{
    {.type = Type::EnableManualThermometry,
     .text = LIVE_TEXT("Enable Manual Temperature Display"),
     .icon = "ManualThermometry.png",
     .otherText = LIVE_TEXT("Disable Manual Temperature Display")},
};

// SetManualThermometryMode looks a row up by the mode number. Row 0 holds the entry's general
// text, the others the name and icon of a mode.
constexpr MenuEntry ThermometryModeForms[]{
    {.type = 0, .text = LIVE_TEXT("Manual Thermomrtry"), .icon = "ManualThermometry.png"},
    {.type = CLiveViewMenuMgr::CancelThermometry, .text = LIVE_TEXT("Cancel"), .icon = "CancelSingle.png"},
    {.type = CLiveViewMenuMgr::PointThermometry, .text = LIVE_TEXT("Point"), .icon = "PointSelect.png"},
    {.type = CLiveViewMenuMgr::RegionThermometry, .text = LIVE_TEXT("Region"), .icon = "RegionSelect.png"},
};

#undef LIVE_TEXT

// Matches the context Qt uses for tr() in this class, so table texts and tr("channel") share one
// translation context.
constexpr const char* Context = "CLiveViewMenuMgr";

// The rows passed in are constexpr arrays at namespace scope and exist for the whole run, so a
// table may go on referring to them.
CMenuTable Table(std::span<const MenuEntry> entries)
{
    return CMenuTable(Context, IconFolder, entries);
}

// Built on the first call, not during static initialisation, and shared by all managers. The same
// goes for the two tables below.
const CMenuTable& Main()
{
    static const CMenuTable table = Table(MainEntries);
    return table;
}

const CMenuTable& Views()
{
    static const CMenuTable table = Table(ViewEntries);
    return table;
}

const CMenuTable& Doors()
{
    static const CMenuTable table = Table(DoorEntries);
    return table;
}

/// The table whose row switches the forms of that type; the main table for a type that none holds.
const CMenuTable& FormsOf(Type type)
{
    return Views().Find(type) ? Views() : Main();
}

/// Those of the main stretch that make the menu close their group with a separator.
constexpr std::initializer_list<Type> ClosingEntries{Type::CameraState,        Type::Config,
                                                     Type::VCAConfig,          Type::SynchronizeTime,
                                                     Type::TemperatureDisplay, Type::EnableManualThermometry};

/// The device kind that reports its maximum temperature.
constexpr int ThermalDeviceKind = 1;

/// The tool tip of an entry follows its text, as the tables make it.
void SetText(QAction* action, const QString& text)
{
    action->setText(text);
    action->setToolTip(text);
}

// Selects a whole table: passing the result to Build asks for every row.
QSet<std::uint32_t> TypesOf(std::span<const MenuEntry> entries)
{
    QSet<std::uint32_t> types;
    for (const MenuEntry& entry : entries)
        types.insert(entry.type);
    return types;
}

// Converts the owner's list to the number type that the tables use for their rows.
QSet<std::uint32_t> Wanted(const QList<Type>& types)
{
    QSet<std::uint32_t> wanted;
    for (Type type : types)
        wanted.insert(static_cast<std::uint32_t>(type));
    return wanted;
}

}  // namespace

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent)
    : QObject(parent)
    , m_pParent(parent)
{
    // Registered under their full names so that signals carrying these enumerations can also be
    // delivered through queued connections, which have to copy the arguments by type name.
    qRegisterMetaType<LiveViewActionType>("CLiveViewMenuMgr::LiveViewActionType");
    qRegisterMetaType<CheckActionType>("CLiveViewMenuMgr::CheckActionType");
    qRegisterMetaType<ManualThermomrtryActionType>("CLiveViewMenuMgr::ManualThermomrtryActionType");
}

CLiveViewMenuMgr::~CLiveViewMenuMgr() = default;

// The two flags follow the latest call, while menus are built only where they do not exist yet. A
// second call with other types can add sub-menus but leaves the main menu's entries as they are.
void CLiveViewMenuMgr::InitMenu(QList<LiveViewActionType> types)
{
    // GetAction, the sub-menu getters and the relay branch of OnActionTriggered consult these
    // flags, so they are set even when the list is empty.
    m_bPlayback = types.contains(Playback);
    m_bManualThermometry = types.contains(ManualThermometry);
    if (types.isEmpty()) {
        // With no types nothing is built, and ShowMenu returns without showing anything.
        m_bMenuDisabled = true;
        return;
    }
    // Has to precede the main menu: AddMainEntries attaches whatever m_subMenus holds at that
    // moment, and a sub-menu made later would not be attached.
    BuildSubMenus(types);
    if (!m_pMainMenu)
        BuildMainMenu(types);
}

// Creates the menu in its slot, fills it with the wanted rows and returns the new actions. The
// caller decides whether they also go to Keep or to a list of their own.
QList<Vistrel::CAction*> CLiveViewMenuMgr::BuildSubMenu(SubMenu which, std::span<const MenuEntry> entries,
                                                        const QSet<std::uint32_t>& wanted)
{
    m_subMenus[which] = new Vistrel::CMenu(m_pParent);
    const QList<Vistrel::CAction*> made = Table(entries).Build(m_subMenus[which], wanted);
    // The parent widget owns the actions, so deleting a menu does not delete them.
    for (Vistrel::CAction* action : made)
        action->setParent(m_pParent);
    return made;
}

void CLiveViewMenuMgr::BuildSubMenus(const QList<LiveViewActionType>& types)
{
    // The slot is a template parameter because the slots differ in signature: some take the
    // checked state, others nothing.
    const auto connectAll = [this](const QList<Vistrel::CAction*>& actions, auto slot) {
        for (Vistrel::CAction* action : actions)
            connect(action, &QAction::triggered, this, slot);
    };

    // The check for an existing menu, repeated in each block below, keeps a further InitMenu from
    // replacing a menu already attached to its entry. The condition on the type matches the main
    // entry that will carry the sub-menu.
    if (m_bPlayback && !m_subMenus[Relay]) {
        // All rows are requested, so an index in m_relayActions is also an index in RelayEntries.
        // OnActionTriggered depends on that to recover the relay time.
        m_relayActions = BuildSubMenu(Relay, RelayEntries, TypesOf(RelayEntries));
        connectAll(m_relayActions, &CLiveViewMenuMgr::OnActionTriggered);
    }
    if (types.contains(ManualThermometry) && !m_subMenus[Thermometry]) {
        m_thermometryActions = BuildSubMenu(Thermometry, ThermometryEntries, TypesOf(ThermometryEntries));
        connectAll(m_thermometryActions, &CLiveViewMenuMgr::OnManualThermometryActionTriggered);
    }
    if (types.contains(FireInfo) && !m_subMenus[Fire]) {
        QSet<std::uint32_t> wanted = TypesOf(FireEntries);
        // The device kind is read only here, when the fire sub-menu is made, so a kind set
        // afterwards does not change its entries.
        if (m_deviceKind != ThermalDeviceKind)
            wanted.remove(ShowMaxTemperatureInfo);
        m_checkActions = BuildSubMenu(Fire, FireEntries, wanted);
        connectAll(m_checkActions, &CLiveViewMenuMgr::OnCheckActionTriggered);
    }
    if (types.contains(OtherSnapshot) && !m_subMenus[SnapshotMenu])
        connectAll(Keep(BuildSubMenu(SnapshotMenu, SnapshotEntries, TypesOf(SnapshotEntries))),
                   &CLiveViewMenuMgr::OnActionTriggered);
    if (types.contains(DoorAction) && !m_subMenus[Door])
        connectAll(Keep(BuildSubMenu(Door, DoorActionEntries, TypesOf(DoorActionEntries))),
                   &CLiveViewMenuMgr::OnDoorActionTriggered);
    if (types.contains(LockMenu) && !m_subMenus[Lock]) {
        const QList<Vistrel::CAction*> locks = Keep(BuildSubMenu(Lock, LockEntries, TypesOf(LockEntries)));
        // Both rows have the same text; the position makes them "Lock1" and "Lock2". The number is
        // added after translation, so a single translated word serves both.
        for (int i = 0; i < locks.size(); ++i)
            SetText(locks[i], locks[i]->text() + QString::number(i + 1));
        connectAll(locks, &CLiveViewMenuMgr::OnActionTriggered);
    }
}

// The order of the calls below is the order of the entries on screen: main, views, closing
// separator, extra action, doors.
void CLiveViewMenuMgr::BuildMainMenu(const QList<LiveViewActionType>& types)
{
    m_pMainMenu = new Vistrel::CMenu(m_pParent);

    // Elec and siren wait outside the menu until the owner inserts them.
    for (Type type : {OpenElec, OpenSiren}) {
        if (!types.contains(type))
            continue;
        Vistrel::CAction* action = Main().MakeAction(*Main().Find(type), m_pParent);
        Keep({action});
        // Connected to toggled and not to triggered, so a check mark set by code through
        // SetElecChecked or SetSirenChecked is reported as well when it changes the state.
        connect(action, &QAction::toggled, this, &CLiveViewMenuMgr::OnActionToggled);
    }
    if (types.contains(OpenElec) || types.contains(OpenSiren))
        m_pMainMenu->addSeparator();

    QSet<std::uint32_t> wanted = Wanted(types);
    // Both actions were made above. Left in the set, they would be built a second time inside the
    // menu, and Keep would overwrite the first ones in m_actions.
    wanted.remove(OpenElec);
    wanted.remove(OpenSiren);
    AddMainEntries(Main(), wanted);
    AddMainEntries(Views(), wanted);
    // Only the types in ClosingEntries count. A menu whose last entries are views, with none of
    // those types, gets no separator here.
    if (std::any_of(ClosingEntries.begin(), ClosingEntries.end(), [&](Type type) { return types.contains(type); }))
        m_pMainMenu->addSeparator();
    if (m_pExtraAction)
        m_pMainMenu->addAction(m_pExtraAction);
    AddMainEntries(Doors(), wanted);
}

// Builds the wanted rows into the main menu, files them in m_actions, and gives each action either
// its sub-menu or a connection to OnActionTriggered, but not both.
void CLiveViewMenuMgr::AddMainEntries(const CMenuTable& table, const QSet<std::uint32_t>& wanted)
{
    for (Vistrel::CAction* action : Keep(table.Build(m_pMainMenu, wanted))) {
        // An action without a stored type is treated as None and ends up connected like an
        // ordinary entry.
        const auto type = static_cast<Type>(Corvina::StoredActionType(action).value_or(None));
        if (type == StartTalking) {
            // The channel menu starts empty and SetVoiceChannelCount fills it. The talk entry is
            // not listed in SubMenuUnder, so it is also connected below and can report a click
            // itself when it carries no menu.
            m_subMenus[Talk] = new Vistrel::CMenu(m_pParent);
            action->setMenu(m_subMenus[Talk]);
        }
        if (const std::optional<SubMenu> subMenu = SubMenuUnder(type))
            action->setMenu(m_subMenus[*subMenu]);
        else
            connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    }
}

// Names the sub-menu that stands permanently under an entry. Talk and configuration are absent
// because their menus come and go with the voice channels and with SetConfigSubMenu.
std::optional<CLiveViewMenuMgr::SubMenu> CLiveViewMenuMgr::SubMenuUnder(LiveViewActionType type)
{
    switch (type) {
    case OtherSnapshot:
        return SnapshotMenu;
    case Playback:
        return Relay;
    case FireInfo:
        return Fire;
    case ManualThermometry:
        return Thermometry;
    case LockMenu:
        return Lock;
    case DoorAction:
        return Door;
    default:
        return std::nullopt;
    }
}

// Files actions under their stored types and makes the parent widget their owner. It returns its
// argument so that calls can be chained. An action of a type already filed replaces the earlier
// one in m_actions.
QList<Vistrel::CAction*> CLiveViewMenuMgr::Keep(const QList<Vistrel::CAction*>& actions)
{
    for (Vistrel::CAction* action : actions) {
        action->setParent(m_pParent);
        const std::uint32_t type = Corvina::StoredActionType(action).value_or(None);
        // The range check protects the array index. None is excluded too, so the slot for None is
        // never filled.
        if (type > None && type < TypeCount)
            m_actions[type] = action;
    }
    return actions;
}

void CLiveViewMenuMgr::ShowMenu(const QPoint& globalPos)
{
    if (!m_pMainMenu || m_bMenuDisabled)
        return;
    // Emitted before exec, which blocks until the menu closes, so a directly connected slot can
    // still bring the entries up to date before they are seen.
    if (m_actions[EnableTrack] && m_actions[EnableTrack]->isVisible())
        emit SignalMenuShow();
    m_pMainMenu->exec(globalPos);
}

// The gate through which the setters reach an action; null means there is nothing to change.
// OtherSnapshot, FullScreen and FireInfo are always refused, so SetActionVisible(FireInfo, false),
// for example, has no effect.
Vistrel::CAction* CLiveViewMenuMgr::GetAction(LiveViewActionType type) const
{
    if (type <= None || type >= TypeCount || type == OtherSnapshot || type == FullScreen || type == FireInfo)
        return nullptr;
    // The actions may still exist from an earlier InitMenu, but they are withheld once the latest
    // list no longer names their type.
    if ((type == Playback && !m_bPlayback) || (type == ManualThermometry && !m_bManualThermometry))
        return nullptr;
    return m_actions[type];
}

void CLiveViewMenuMgr::SetActionEnabled(LiveViewActionType type, bool bEnabled)
{
    if (Vistrel::CAction* action = GetAction(type))
        action->setEnabled(bEnabled);
}

void CLiveViewMenuMgr::SetActionVisible(LiveViewActionType type, bool bVisible)
{
    if (Vistrel::CAction* action = GetAction(type))
        action->setVisible(bVisible);
}

// Takes the previous extra action out before adding the new one; null just removes it. Before the
// main menu exists the action is only remembered, and BuildMainMenu places it.
void CLiveViewMenuMgr::SetExtraAction(QAction* action)
{
    if (m_pMainMenu && m_pExtraAction)
        m_pMainMenu->removeAction(m_pExtraAction);
    m_pExtraAction = action;
    if (m_pMainMenu && action)
        m_pMainMenu->addAction(action);
}

Vistrel::CMenu* CLiveViewMenuMgr::GetPlaybackRelayMenu() const
{
    return m_bPlayback ? m_subMenus[Relay] : nullptr;
}

Vistrel::CMenu* CLiveViewMenuMgr::GetManualThermometryMenu() const
{
    return m_bManualThermometry ? m_subMenus[Thermometry] : nullptr;
}

Vistrel::CMenu* CLiveViewMenuMgr::GetTalkChannelMenu() const
{
    return m_bTalking ? m_subMenus[Talk] : nullptr;
}

// Only these two types have their state written by SetOpenState, so the data of any other action
// is not read as an open flag.
bool CLiveViewMenuMgr::IsActionOpened(LiveViewActionType type) const
{
    if (type != WindowPTZ && type != OpenZoom)
        return false;
    const Vistrel::CAction* action = GetAction(type);
    return action && action->data().toBool();
}

// Switches an entry between the two texts and icons of its table row. False selects the first
// form, true the one given by otherText and otherIcon.
void CLiveViewMenuMgr::SetForm(LiveViewActionType type, bool bSecond)
{
    FormsOf(type).SetForm(GetAction(type), bSecond);
}

void CLiveViewMenuMgr::SetPreviewState(bool bOn)
{
    // Inverted because the first form of the row is "Stop Preview", the text that fits a running
    // preview.
    SetForm(StopPreview, !bOn);
}

void CLiveViewMenuMgr::SetRecordState(bool bOn)
{
    SetForm(StartRecording, bOn);
}

void CLiveViewMenuMgr::SetWindowPTZState(bool bOn)
{
    SetOpenState(WindowPTZ, bOn);
}

void CLiveViewMenuMgr::SetZoomState(bool bOn)
{
    SetOpenState(OpenZoom, bOn);
}

// Changes the form and records the state in the action's data, where IsActionOpened reads it. The
// two belong together, so zoom and PTZ should be switched through here and not by SetForm alone.
void CLiveViewMenuMgr::SetOpenState(LiveViewActionType type, bool bOpen)
{
    if (Vistrel::CAction* action = GetAction(type)) {
        SetForm(type, bOpen);
        action->setData(bOpen);
    }
}

void CLiveViewMenuMgr::SetTrackState(bool bOn)
{
    SetForm(EnableTrack, !bOn);
}

// Text and sub-menu change together: SetForm shows the start or stop text, SetTalking decides
// whether the channels can be opened.
void CLiveViewMenuMgr::SetTalkState(bool bOn)
{
    if (!GetAction(StartTalking))
        return;
    SetForm(StartTalking, bOn);
    SetTalking(bOn);
}

void CLiveViewMenuMgr::SetTalking(bool bTalking)
{
    Vistrel::CAction* talk = GetAction(StartTalking);
    if (!talk)
        return;
    m_bTalking = bTalking;
    // In Qt an entry with a menu opens it when clicked. Without one, the click reaches
    // OnActionTriggered, which is how a running talk can be ended from the same entry.
    talk->setMenu(OffersVoiceChannels() ? m_subMenus[Talk] : nullptr);
}

// With 0 or 1 channels there is nothing to choose, and during a talk the channel is already
// settled. The same test decides whether a click on a channel is reported as one.
bool CLiveViewMenuMgr::OffersVoiceChannels() const
{
    return !m_bTalking && m_voiceChannelCount > 1;
}

void CLiveViewMenuMgr::SetIPTalkState(bool bOn)
{
    SetForm(StartIPTalking, bOn);
}

void CLiveViewMenuMgr::SetSoundState(bool bOn)
{
    SetForm(OpenSound, bOn);
}

void CLiveViewMenuMgr::SetBallLinkageState(bool bOn)
{
    SetForm(BallLinkage, bOn);
}

void CLiveViewMenuMgr::SetPanoramicState(bool bOn)
{
    SetForm(Panoramic, bOn);
}

// Uses its own forms because the row in the main table has a different first text and no second
// one. The first call therefore replaces the text the entry was created with. If the entry is not
// available the flags stay unchanged as well.
void CLiveViewMenuMgr::SetManualTempDisplayState(bool bOn)
{
    Vistrel::CAction* action = GetAction(EnableManualThermometry);
    if (!action)
        return;
    static const CMenuTable forms = Table(ManualTempDisplayForms);
    forms.SetForm(action, bOn);
    m_bManualTempDisplay = bOn;
    m_bManualTempDisplayEx = bOn;
}

void CLiveViewMenuMgr::SetTempDisplayState(bool bOn)
{
    SetForm(TemperatureDisplay, bOn);
}

void CLiveViewMenuMgr::SetElecState(bool bOpen)
{
    SetForm(OpenElec, bOpen);
}

void CLiveViewMenuMgr::SetSirenState(bool bOpen)
{
    SetForm(OpenSiren, bOpen);
}

// Makes the main entry show the chosen mode, for example "Point" with its icon for
// PointThermometry. A mode without a row leaves the entry alone.
void CLiveViewMenuMgr::SetManualThermometryMode(int mode)
{
    static const CMenuTable forms = Table(ThermometryModeForms);
    Vistrel::CAction* action = GetAction(ManualThermometry);
    // The sign is tested before the cast, since a negative mode would turn into a large unsigned
    // number.
    const MenuEntry* form = mode >= 0 ? forms.Find(static_cast<std::uint32_t>(mode)) : nullptr;
    if (!action || !form)
        return;
    SetText(action, forms.Text(*form));
    action->setIcon(forms.Icon(*form));
}

void CLiveViewMenuMgr::SetCameraStateText(const QString& text)
{
    if (Vistrel::CAction* action = GetAction(CameraState))
        SetText(action, text);
}

void CLiveViewMenuMgr::SetPlaybackText(const QString& text)
{
    if (Vistrel::CAction* action = GetAction(Playback))
        SetText(action, text);
}

void CLiveViewMenuMgr::SetElecChecked(bool bChecked)
{
    if (Vistrel::CAction* action = GetAction(OpenElec))
        action->setChecked(bChecked);
}

void CLiveViewMenuMgr::SetSirenChecked(bool bChecked)
{
    if (Vistrel::CAction* action = GetAction(OpenSiren))
        action->setChecked(bChecked);
}

void CLiveViewMenuMgr::SetCheckActionsChecked(bool bChecked)
{
    // The maximum temperature info is there only for some devices; the other three always come together.
    for (CheckActionType type : {ShowFireRegion, ShowMaxTemperatureRegion, ShowFireTarget})
        if (!CheckAction(type))
            return;
    // setChecked does not emit triggered, so this does not run OnCheckActionTriggered and no
    // signal goes out for it.
    for (Vistrel::CAction* action : m_checkActions)
        action->setChecked(bChecked);
}

// Searches by stored type and not by position, because the list is one entry shorter when the
// maximum temperature info was left out.
Vistrel::CAction* CLiveViewMenuMgr::CheckAction(CheckActionType type) const
{
    for (Vistrel::CAction* action : m_checkActions)
        if (Corvina::StoredActionType(action) == static_cast<std::uint32_t>(type))
            return action;
    return nullptr;
}

// Only stores the value; to affect the fire sub-menu it must be called before the InitMenu that
// builds it.
void CLiveViewMenuMgr::SetDeviceKind(int kind)
{
    m_deviceKind = kind;
}

void CLiveViewMenuMgr::InsertElecAction()
{
    InsertBeforeFirstEntry(OpenElec);
}

void CLiveViewMenuMgr::InsertSirenAction()
{
    InsertBeforeFirstEntry(OpenSiren);
}

// Puts the action before the first Vistrel action, passing over plain Qt actions such as
// separators. If elec is inserted first and siren second, siren stands above elec. In a menu with
// no Vistrel action nothing is inserted.
void CLiveViewMenuMgr::InsertBeforeFirstEntry(LiveViewActionType type)
{
    Vistrel::CAction* action = GetAction(type);
    // An action already in the menu keeps its place, so repeated calls do not reorder the entries.
    if (!m_pMainMenu || !action || m_pMainMenu->actions().contains(action))
        return;
    const QList<QAction*> actions = m_pMainMenu->actions();
    const auto first = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* entry) { return qobject_cast<Vistrel::CAction*>(entry); });
    if (first != actions.end())
        m_pMainMenu->insertAction(*first, action);
}

void CLiveViewMenuMgr::RemoveElecAction()
{
    RemoveFromMainMenu(OpenElec);
}

void CLiveViewMenuMgr::RemoveSirenAction()
{
    RemoveFromMainMenu(OpenSiren);
}

// The action is only taken out of the menu. It remains in m_actions with its check state and can
// be inserted again.
void CLiveViewMenuMgr::RemoveFromMainMenu(LiveViewActionType type)
{
    Vistrel::CAction* action = GetAction(type);
    if (m_pMainMenu && action && m_pMainMenu->actions().contains(action))
        m_pMainMenu->removeAction(action);
}

// Rebuilds the channel entries for a new count. Calls before the talk entry exists are dropped
// without storing the count, so this must follow InitMenu.
void CLiveViewMenuMgr::SetVoiceChannelCount(int count)
{
    Vistrel::CAction* talk = GetAction(StartTalking);
    Vistrel::CMenu* channels = m_subMenus[Talk];
    if (!talk || !channels || count == m_voiceChannelCount)
        return;
    // The list is emptied in the same step as its actions are deleted, so OnActionTriggered cannot
    // find a dangling pointer in it.
    qDeleteAll(std::exchange(m_voiceChannels, {}));
    channels->clear();
    m_voiceChannelCount = count;
    // A count of 3 gives channel1 to channel3. A count of 0 or 1 makes no entries, and the talk
    // entry loses its menu and reports channel 1 itself.
    for (int i = 1; i <= count && count > 1; ++i) {
        auto* channel = new Vistrel::CAction(tr("channel") + QString::number(i), m_pParent);
        connect(channel, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        channels->addAction(channel);
        m_voiceChannels.append(channel);
    }
    talk->setMenu(count > 1 ? channels : nullptr);
}

// Switches the configuration entry between reporting its own click and opening a sub-menu with
// Basic and Advanced.
void CLiveViewMenuMgr::SetConfigSubMenu(bool bSubMenu)
{
    Vistrel::CAction* config = GetAction(Config);
    if (!config)
        return;
    // Done in both cases: with a sub-menu the entry should no longer report itself, and without
    // one the connect below would otherwise add a second connection and report each click twice.
    disconnect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    if (!bSubMenu) {
        config->setMenu(nullptr);
        // The entry lets go of the menu before it is deleted. The Basic and Advanced actions
        // belong to the parent widget, so they survive and are used again next time.
        delete std::exchange(m_subMenus[ConfigMenu], nullptr);
        connect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        return;
    }
    if (!m_subMenus[ConfigMenu])
        m_subMenus[ConfigMenu] = new Vistrel::CMenu(m_pParent);
    config->setMenu(m_subMenus[ConfigMenu]);
    static const CMenuTable table = Table(ConfigEntries);
    for (const MenuEntry& entry : ConfigEntries) {
        // Made and connected once only; a later switch back to the sub-menu just adds the existing
        // actions to the new menu.
        if (!m_actions[entry.type]) {
            Keep({table.MakeAction(entry, m_pParent)});
            connect(m_actions[entry.type], &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        }
        m_subMenus[ConfigMenu]->addAction(m_actions[entry.type]);
    }
}

// Turns a click into one signal with type, relay time and channel. Relay and channel entries are
// looked up first, because they are not in m_actions and would otherwise be reported as None.
void CLiveViewMenuMgr::OnActionTriggered()
{
    auto* action = qobject_cast<Vistrel::CAction*>(sender());
    // The owner's extra action is the owner's own business and is not reported here.
    if (!action || action == m_pExtraAction)
        return;
    constexpr int NoRelay = -1;
    constexpr uint FirstChannel = 1;

    const auto relay = m_relayActions.indexOf(action);
    if (relay >= 0 && m_bPlayback) {
        // The row's type is the relay time in seconds: the third entry, "3min", is reported as
        // Playback with 180 and channel 1.
        emit SignalLiveViewActionTriggered(Playback, static_cast<int>(RelayEntries[relay].type), FirstChannel);
        return;
    }
    const auto channel = m_voiceChannels.indexOf(action);
    if (channel >= 0 && OffersVoiceChannels()) {
        // Channels count from 1, so the entry at index 2 is reported as channel 3.
        emit SignalLiveViewActionTriggered(StartTalking, NoRelay, static_cast<uint>(channel + 1));
        return;
    }
    const auto found = std::find(m_actions.begin(), m_actions.end(), action);
    // An action's index in m_actions is its type, so the distance from the beginning gives the
    // type back.
    const auto type = found == m_actions.end() ? None : static_cast<Type>(found - m_actions.begin());
    emit SignalLiveViewActionTriggered(type, NoRelay, FirstChannel);
}

void CLiveViewMenuMgr::OnActionToggled(bool bToggled)
{
    QObject* action = sender();
    // The sender is tested for null first, because an empty slot in m_actions would otherwise
    // compare equal to a missing sender.
    const Type type = action && action == m_actions[OpenElec]    ? OpenElec
                      : action && action == m_actions[OpenSiren] ? OpenSiren
                                                                 : None;
    emit SignalLiveViewActionToggled(type, bToggled);
}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool bChecked)
{
    auto* action = qobject_cast<Vistrel::CAction*>(sender());
    // The stored type is read only for actions in the list; any other sender, including none, is
    // reported as NoCheck.
    const std::uint32_t type =
        m_checkActions.contains(action) ? *Corvina::StoredActionType(action) : std::uint32_t{NoCheck};
    emit SignalLiveViewCheckActionTriggered(static_cast<CheckActionType>(type), bChecked);
}

// Works like the slot above, with the thermometry list and NoThermometry as the fallback.
void CLiveViewMenuMgr::OnManualThermometryActionTriggered(bool bChecked)
{
    auto* action = qobject_cast<Vistrel::CAction*>(sender());
    const std::uint32_t type =
        m_thermometryActions.contains(action) ? *Corvina::StoredActionType(action) : std::uint32_t{NoThermometry};
    emit SignalLiveManualThermometryCheckActionTriggered(static_cast<ManualThermomrtryActionType>(type), bChecked);
}

void CLiveViewMenuMgr::OnDoorActionTriggered()
{
    QObject* action = sender();
    // Stays None if the sender is none of the four door actions, and the signal is emitted even
    // then.
    Type type = None;
    for (Type door : {OpenDoor, CloseDoor, RemainOpen, RemainClosed})
        if (action && action == m_actions[door])
            type = door;
    emit SignalDoorActionTriggered(type);
}

#include "moc_LiveViewMenuMgr.cpp"
