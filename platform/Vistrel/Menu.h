#pragma once

#include <QLayout>
#include <QMenu>

namespace Vistrel {

using CMenu = QMenu;

/// A menu that holds a form in place of entries. Give it a layout, like any other widget.
class CWidgetMenu : public QMenu {
public:
    using QMenu::QMenu;

    QSize sizeHint() const override { return layout() ? layout()->totalSizeHint() : QMenu::sizeHint(); }
};

}  // namespace Vistrel
