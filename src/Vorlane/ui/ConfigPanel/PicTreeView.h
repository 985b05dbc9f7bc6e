#pragma once

#include "Quintar/ExpandTreeView.h"
#include "Vistrel/CombinationModel.h"
#include "Vistrel/ItemDataRole.h"

#include <QModelIndex>
#include <QPoint>
#include <QVector>

class QMouseEvent;
class QStandardItemModel;

namespace Vorlane {

/// Devices with their pictures. The pictures at the right end of a row are buttons, and a picture row is dragged as
/// "BackGroundData" in the form category,device number,picture number,node type.
class CPicTreeView : public Quintar::CExpandTreeView {
    Q_OBJECT

public:
    explicit CPicTreeView(QWidget* parent = nullptr);

signals:
    void SignalMouseLeftBtnClicked(QModelIndex miIndex);
    // The first, second and third picture at the right end of the row.
    void SignalItemRightOneClicked(QModelIndex miSelectIndex);
    void SignalItemRightTwoClicked(QModelIndex miSelectIndex);
    void SignalItemRightThreeClicked(QModelIndex miSelectIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void OnItemClicked(QModelIndex miIndex, Vistrel::CItemDataRole enumTypeRole);

private:
    QPoint m_dragStart;
};

/// Picture models joined into one, some of whose own operations are open to others.
class CBaseMapListModel : public Vistrel::CCombinationModel {
    Q_OBJECT

public:
    explicit CBaseMapListModel(QObject* parent = nullptr);

    /// Removes the model's rows; it goes once control is back in the event loop.
    bool RemoveBaseMapModel(QStandardItemModel* model);
    /// Those of the joined models that are standard item models.
    void GetBaseMapModels(QVector<QStandardItemModel*>& models) const;
};

}  // namespace Vorlane
