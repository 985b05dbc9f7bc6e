#pragma once

#include "Vorlane/ui/Trees/DragSourceTreeView.h"

class QAction;
class QMenu;

namespace Vorlane {

/// The decoder outputs of the configuration panel, under their devices. Outputs and whole devices are dragged onto
/// the wall as "DecoderOutput".
class CVideoWallOutputTreeView : public CDragSourceTreeView {
    Q_OBJECT

public:
    explicit CVideoWallOutputTreeView(QWidget* parent = nullptr);

signals:
    void SignalShowHideOutputNo(QModelIndex miIndex, bool bShow);

public slots:
    void OnShowMenu(QPoint ptMenu);

private:
    void StartRowsDrag() override;

    QMenu* m_pMenu;
    QAction* m_pActionConfig;
    QAction* m_pActionShowNo;
    QAction* m_pActionHideNo;
};

}  // namespace Vorlane
