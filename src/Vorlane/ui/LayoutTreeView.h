#pragma once

#include "Quintar/ExpandTreeView.h"

namespace Vorlane {

/// The list of scenes. It turns presses on a row's pictures into signals, which count the pictures from the right.
class CLayoutTreeView : public Quintar::CExpandTreeView {
    Q_OBJECT

public:
    explicit CLayoutTreeView(QWidget* parent = nullptr);

signals:
    void SignalItemRightOneClicked(const QModelIndex& miSelectIndex);
    void SignalItemRightTwoClicked(const QModelIndex& miSelectIndex);
    void SignalItemRightThreeClicked(const QModelIndex& miSelectIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Vistrel::CTreeViewWithRightPixmapDelegate* m_pDelegate;
};

}  // namespace Vorlane
