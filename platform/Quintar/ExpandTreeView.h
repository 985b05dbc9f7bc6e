#pragma once

#include "Vistrel/TreeView.h"

namespace Quintar {

/// A tree whose context menu expands and collapses all of it.
class CExpandTreeView : public Vistrel::CTreeView {
    Q_OBJECT

public:
    using CTreeView::CTreeView;

    void CloseDefaultContextMenu(bool close) { m_bDefaultMenu = !close; }
    /// Shows the default menu, also when it is closed for right clicks.
    void OnShowMenu(const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_bDefaultMenu = true;
};

}  // namespace Quintar
