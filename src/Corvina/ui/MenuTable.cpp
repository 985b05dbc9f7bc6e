/*
 * Turns a constant table of menu rows into live actions and later switches those actions between
 * their two forms. Build() makes the actions and stores each row's type in them under
 * ActionTypeKey. That stored type is the link back: SetForm() reads it from an action, finds the
 * row again and takes text and icon from it. The free functions at the end search existing menus
 * by the same key, so they work without the table.
 */
#include "Corvina/ui/MenuTable.h"

#include "Vistrel/Action.h"
#include "Vistrel/Menu.h"
#include "Vistrel/Utility.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>

#include <utility>

namespace Corvina {

// Context and rows are kept by pointer and span, so both must outlive the table; string literals
// and a constexpr array do.
CMenuTable::CMenuTable(const char* context, QString iconFolder, std::span<const MenuEntry> entries)
    : m_context(context)
    , m_iconFolder(std::move(iconFolder))
    , m_entries(entries)
{
}

const MenuEntry* CMenuTable::Find(std::uint32_t type) const
{
    for (const MenuEntry& entry : m_entries)
        if (!entry.IsSeparator() && entry.type == type)
            return &entry;
    return nullptr;
}

QList<Vistrel::CAction*> CMenuTable::Build(QMenu* menu, const QSet<std::uint32_t>& wanted) const
{
    QList<Vistrel::CAction*> made;
    QHash<std::uint32_t, QMenu*> subMenus;  // of the entries made by this call
    for (const MenuEntry& entry : m_entries) {
        if (entry.IsSeparator()) {
            AddSeparatorIfNeeded(menu);
            continue;
        }
        QMenu* into = menu;
        if (entry.parent != 0) {
            // A child depends on its parent alone: its own type in the wanted set changes nothing.
            // If the parent was not made by this call, or its row comes later, the lookup gives
            // null and the child is left out.
            into = subMenus.value(entry.parent);
            if (!into)
                continue;
        } else if (!wanted.contains(entry.type)) {
            continue;
        }
        Vistrel::CAction* action = MakeAction(entry, into);
        into->addAction(action);
        if (entry.subMenu) {
            // QAction::setMenu() takes no ownership, so the sub-menu needs a parent to delete it.
            auto* subMenu = new Vistrel::CMenu(into);
            action->setMenu(subMenu);
            subMenus.insert(entry.type, subMenu);
        }
        made.append(action);
    }
    return made;
}

Vistrel::CAction* CMenuTable::MakeAction(const MenuEntry& entry, QObject* parent) const
{
    auto* action = new Vistrel::CAction(parent);
    if (entry.storesType)
        action->InsertPairData(ActionTypeKey, entry.type);
    action->setCheckable(entry.checkable);
    action->setEnabled(entry.enabled);
    action->setText(Text(entry));
    action->setIcon(Icon(entry));
    if (entry.toolTip)
        action->setToolTip(action->text());
    return action;
}

void CMenuTable::SetForm(QAction* action, bool bSecond) const
{
    // A null action has no stored type either, so callers can pass the result of a failed search.
    const std::optional<std::uint32_t> type = StoredActionType(action);
    const MenuEntry* entry = type ? Find(*type) : nullptr;
    if (!entry)
        return;
    action->setText(Text(*entry, bSecond));
    action->setIcon(Icon(*entry, bSecond));
    if (entry->toolTip)
        action->setToolTip(action->text());
}

QString CMenuTable::Text(const MenuEntry& entry, bool bSecond) const
{
    const char* text = bSecond && entry.otherText ? entry.otherText : entry.text;
    return text ? QCoreApplication::translate(m_context, text) : QString();
}

QIcon CMenuTable::Icon(const MenuEntry& entry, bool bSecond) const
{
    const char* icon = bSecond && entry.otherIcon ? entry.otherIcon : entry.icon;
    return icon ? QIcon(IconPath(icon)) : QIcon();
}

QString CMenuTable::IconPath(const char* icon) const
{
    const QString path = QString::fromLatin1(icon);
    // With the folder ":/A/", "Stop.png" becomes ":/A/Stop.png", while ":/B/Stop.png" stays as it
    // is.
    return Vistrel::ResourcePath(path.startsWith(':') ? path : m_iconFolder + path);
}

void AddSeparatorIfNeeded(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    if (!actions.isEmpty() && !actions.last()->isSeparator())
        menu->addSeparator();
}

std::optional<std::uint32_t> StoredActionType(const QAction* action)
{
    const auto* entry = qobject_cast<const Vistrel::CAction*>(action);
    if (!entry)
        return std::nullopt;
    // An invalid value means that no type was stored, which keeps that case apart from a stored 0.
    const QVariant value = entry->GetPairData(ActionTypeKey);
    if (!value.isValid())
        return std::nullopt;
    return value.toUInt();
}

Vistrel::CAction* FindActionByType(const QMenu* menu, std::uint32_t type)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        auto* entry = qobject_cast<Vistrel::CAction*>(action);
        if (entry && entry->GetPairData(ActionTypeKey).toUInt() == type)
            return entry;
        // An action without a sub-menu passes null here, which ends the recursion.
        if (Vistrel::CAction* found = FindActionByType(action->menu(), type))
            return found;
    }
    return nullptr;
}

// The menu must not be null, unlike in FindActionByType().
QList<Vistrel::CAction*> TypedActions(const QMenu* menu)
{
    QList<Vistrel::CAction*> typed;
    for (QAction* action : menu->actions())
        if (StoredActionType(action))
            typed.append(qobject_cast<Vistrel::CAction*>(action));
    return typed;
}

}  // namespace Corvina
