#pragma once

#include "Quintar/ExpandTreeView.h"

#include <QModelIndex>

class QAction;
class QMenu;

namespace Vorlane {

/// The plans of the screen controller: an "Add Plan" row, then the plans with their call, modify and delete pictures.
/// Presses and the context menu turn into signals; the operation panel carries them out.
class CPlanTreeView : public Quintar::CExpandTreeView {
    Q_OBJECT

public:
    /// The Vistrel::RowKindRole of a row that stops the running plan.
    static constexpr int StopPlanRowKind = 1;

    explicit CPlanTreeView(QWidget* parent = nullptr);

signals:
    /// A press on the first picture from the right end of a row; Two and Three the next ones.
    void SignalItemRightOneClicked(QModelIndex miSelectIndex);
    void SignalItemRightTwoClicked(QModelIndex miSelectIndex);
    void SignalItemRightThreeClicked(QModelIndex miSelectIndex);
    void SignalAddPlan();
    void SignalDelPlan(uint uPlanNo);
    void SignalStopPlan();

public slots:
    void OnShowMenu(QPoint ptMenu);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Vistrel::CTreeViewWithRightPixmapDelegate* m_pPictures;
    QMenu* m_pMenu;
    QAction* m_pActionAddPlan;
    QAction* m_pActionStopPlan;
};

}  // namespace Vorlane
