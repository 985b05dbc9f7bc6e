#pragma once

#include <QMenu>
#include <QStringList>

/// A menu's entries as one line: "-" for a separator, and a sub-menu's entries in brackets after its entry.
inline QString MenuLayout(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        QString entry = action->isSeparator() ? "-" : action->text();
        if (action->menu() && !action->menu()->actions().isEmpty())
            entry += "[" + MenuLayout(action->menu()) + "]";
        entries.append(entry);
    }
    return entries.join('|');
}
