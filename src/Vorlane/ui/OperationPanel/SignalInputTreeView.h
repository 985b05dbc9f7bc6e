#pragma once

#include "Vistrel/Menu.h"
#include "Vorlane/ui/Trees/DragSourceTreeView.h"

#include <vector>

class QAction;

namespace Vorlane {

/// The signal inputs of the operation panel, under their devices. Inputs are dragged onto the wall as "SignalInput".
class CSignalInputTreeView : public CDragSourceTreeView {
    Q_OBJECT

public:
    /// For SelectSignalInputs().
    enum InputState { NotShown = 0, Shown = 1 };

    explicit CSignalInputTreeView(QWidget* parent = nullptr);

    void UpdateIcons();
    /// Selects the rows, the first one current, redraws the icons (Shown marks the rows as playing) and reports a click
    /// on the first.
    void SelectSignalInputs(std::vector<QModelIndex> indexes, int state);

signals:
    void SignalSignalInputSet(QModelIndex miIndex);

public slots:
    void OnShowMenu(QPoint ptMenu);

private:
    void DrawIcons(const std::vector<QModelIndex>& playing, int state);
    void StartRowsDrag() override;

    Vistrel::CMenu* m_pMenu;
    QAction* m_pActionConfig;
};

}  // namespace Vorlane
