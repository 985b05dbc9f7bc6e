#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class QAction;
class QIcon;
class QMenu;
class QObject;

namespace Vistrel {
class CAction;
}

namespace Corvina {

/// The key under which a menu action keeps its type as pair data.
inline constexpr int ActionTypeKey = 256;

/// One row of a menu table: an entry, or (type 0) a separator that ends a group.
///
/// A play-window menu is written as one constant array of these rows, in menu order, and built by CMenuTable; its
/// state setters go through CMenuTable::SetForm. A tool bar that shows some of the entries as buttons finds them with
/// FindActionByType() and links them with Vistrel::CAction::SetLinkButton(), so the buttons follow the entries.
/// Rows are written with designated initialisers, so a field added at the end with a default keeps every table valid:
///
///     constexpr MenuEntry Entries[]{
///         {.type = Stop, .text = QT_TRANSLATE_NOOP("Corvina::CSomeMenu", "Stop"), .icon = "StopSmall.png"},
///         {},  // separator
///         {.type = Record, .text = ..., .icon = "Record.png", .otherText = ..., .otherIcon = "Recording.png"},
///     };
struct MenuEntry {
    std::uint32_t type = 0;
    const char* text = nullptr;  ///< untranslated; translated in the table's context
    /// A file name in the table's icon folder, or a whole resource path (it begins with ':'); null for none.
    const char* icon = nullptr;
    bool enabled = false;  ///< the state the entry is created in
    /// The entry whose sub-menu holds this one; 0 for the menu itself. A child row follows its parent's row and is
    /// created whenever its parent is.
    std::uint32_t parent = 0;
    bool subMenu = false;  ///< the entry opens a Vistrel::CMenu that holds its children
    /// The second form of a two-state entry (SetForm with true); null keeps the first text or icon.
    const char* otherText = nullptr;
    const char* otherIcon = nullptr;
    bool checkable = false;
    bool storesType = true;  ///< false for an entry that only opens its sub-menu and reports nothing itself
    bool toolTip = true;     ///< the tool tip follows the text

    bool IsSeparator() const { return type == 0 && !text; }
};

/// A menu's table with its translation context and icon folder: builds the entries and switches their two forms.
class CMenuTable {
public:
    /// The context is the qualified class name of the menu, as its tr() uses it. The folder ends with '/'.
    CMenuTable(const char* context, QString iconFolder, std::span<const MenuEntry> entries);

    /// The row of that type; null when the table has none.
    const MenuEntry* Find(std::uint32_t type) const;

    /// Appends to the menu, in table order, the entries whose type is wanted (whatever the order or repetition of the
    /// wanted types) with the children of every entry made. A separator row adds a separator where one is needed,
    /// whether or not its group's entries were wanted. Each action has its (sub-)menu as parent. Returns the actions
    /// made, in table order.
    QList<Vistrel::CAction*> Build(QMenu* menu, const QSet<std::uint32_t>& wanted) const;

    /// One entry in its first form, its type stored under ActionTypeKey.
    Vistrel::CAction* MakeAction(const MenuEntry& entry, QObject* parent) const;

    /// The one state setter: puts the first or the second text and icon of the row of the action's type onto it.
    /// Nothing for a null action or a type the table does not know.
    void SetForm(QAction* action, bool bSecond) const;

    QString Text(const MenuEntry& entry, bool bSecond = false) const;
    QIcon Icon(const MenuEntry& entry, bool bSecond = false) const;

private:
    QString IconPath(const char* icon) const;

    const char* m_context;
    QString m_iconFolder;
    std::span<const MenuEntry> m_entries;
};

/// Adds a separator unless the menu is empty or already ends with one.
void AddSeparatorIfNeeded(QMenu* menu);

/// The type stored under ActionTypeKey; empty when the action is not a Vistrel::CAction or stores none.
std::optional<std::uint32_t> StoredActionType(const QAction* action);

/// The first Vistrel::CAction, in menu order and depth first (an entry before its sub-menu), whose stored type
/// converts to the type; an action without stored type converts to 0. Null when there is none.
Vistrel::CAction* FindActionByType(const QMenu* menu, std::uint32_t type);

/// Every Vistrel::CAction of the menu itself (not of its sub-menus) that stores a type.
QList<Vistrel::CAction*> TypedActions(const QMenu* menu);

}  // namespace Corvina
