#pragma once

#include "Vistrel/Menu.h"

class QPoint;

namespace Corvina {

/// The base of the context menus of play windows.
class CBasePlayWndMenu : public Vistrel::CMenu {
    Q_OBJECT

public:
    explicit CBasePlayWndMenu(QWidget* parent = nullptr);

    /// Adds a separator unless the menu is empty or already ends with one.
    void AddSeparatorIfNeeded();
    /// Runs the menu at that global position.
    void ExecAt(const QPoint& globalPos);
};

}  // namespace Corvina
