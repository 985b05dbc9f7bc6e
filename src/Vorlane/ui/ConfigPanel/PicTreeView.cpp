/*
 * Turns mouse input on a picture tree into clicks on the pictures at a row's right end and into
 * drags of picture rows. The press position is kept in m_dragStart, and later moves are measured
 * against it and take their row from it. A drag carries a text payload built from the row and its
 * parent, so the receiver needs no model index.
 */
#include "Vorlane/ui/ConfigPanel/PicTreeView.h"

#include "Vorlane/ui/ConfigPanel/BasePictureMgrModel.h"
#include "Vorlane/ui/ConfigPanel/ChannelListTreeView.h"
#include "Vorlane/ui/Trees/DragSourceTreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

namespace Vorlane {

namespace {

bool IsPictureRow(const QModelIndex& index)
{
    const uint nodeType = index.data(Vistrel::NodeTypeRole).toUInt();
    return nodeType == PictureNode || nodeType == VirtualScreenNode;
}

/// Category, the parent's number, the picture's number and the node type.
QString PayloadOf(const QModelIndex& row)
{
    // A row numbered 3 under a device numbered 12 gives the category, then 12, 3 and the node
    // type. A row without a parent keeps both defaults, so its text begins with -1,-1.
    const uint nodeType = row.data(Vistrel::NodeTypeRole).toUInt();
    const QModelIndex parent = row.parent();
    int category = -1;
    int parentNo = -1;
    if (parent.isValid()) {
        // A virtual screen is reported under Matrix whatever its parent is. Other pictures take
        // the category from the parent's node type, which is None if that type is no known device.
        category = nodeType == VirtualScreenNode
                       ? static_cast<int>(DeviceCategory::Matrix)
                       : static_cast<int>(CategoryOfDeviceNode(parent.data(Vistrel::NodeTypeRole).toInt()));
        parentNo = parent.data(Vistrel::NumberRole).toInt();
    }
    return QStringList{QString::number(category), QString::number(parentNo),
                       QString::number(row.data(Vistrel::NumberRole).toInt()), QString::number(nodeType)}
        .join(',');
}

}  // namespace

CPicTreeView::CPicTreeView(QWidget* parent)
    : CExpandTreeView(parent)
{
    header()->hide();
    ShowGridLine(false);
    setItemDelegate(new Vistrel::CTreeViewWithRightPixmapDelegate(this));
    connect(this, &Vistrel::CTreeView::SignalClicked, this, &CPicTreeView::OnItemClicked);
}

void CPicTreeView::OnItemClicked(QModelIndex miIndex, Vistrel::CItemDataRole enumTypeRole)
{
    if (!miIndex.isValid())
        return;
    // The delegate reports the zone under the cursor; a row reacts only to the pictures it has.
    const auto has = [&miIndex, enumTypeRole](Vistrel::CItemDataRole role) {
        return enumTypeRole == role && miIndex.data(role).isValid();
    };
    if (has(Vistrel::FirstPixmapRole))
        emit SignalItemRightOneClicked(miIndex);
    else if (has(Vistrel::SecondPixmapRole))
        emit SignalItemRightTwoClicked(miIndex);
    else if (has(Vistrel::ThirdPixmapRole))
        emit SignalItemRightThreeClicked(miIndex);
}

void CPicTreeView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button sets the start point, so pressing another button during a left drag
    // does not move it.
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
    CExpandTreeView::mousePressEvent(event);
}

void CPicTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    CExpandTreeView::mouseReleaseEvent(event);
}

void CPicTreeView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(IsPictureRow(indexAt(event->pos())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // manhattanLength adds both axes: with a start distance of 10, a move of 6 right and 4 down is
    // enough to begin a drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - m_dragStart).manhattanLength() < QApplication::startDragDistance()) {
        CExpandTreeView::mouseMoveEvent(event);
        return;
    }
    // The row is taken where the button went down, because the cursor may already be over a
    // neighbouring row once the distance is reached.
    const QModelIndex row = indexAt(m_dragStart);
    if (!row.isValid())
        return;
    if (!IsPictureRow(row)) {
        CExpandTreeView::mouseMoveEvent(event);
        return;
    }
    const QString payload = PayloadOf(row);
    setCurrentIndex(row);
    RunPropertyDrag(this, "BackGroundData", payload,
                    QPixmap(":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMapDisable.png"));
    CExpandTreeView::mouseMoveEvent(event);
}

CBaseMapListModel::CBaseMapListModel(QObject* parent)
    : CCombinationModel(parent)
{
}

bool CBaseMapListModel::RemoveBaseMapModel(QStandardItemModel* model)
{
    return DeleteModel(model);
}

void CBaseMapListModel::GetBaseMapModels(QVector<QStandardItemModel*>& models) const
{
    // Models are appended, so whatever the caller's vector already holds is kept; joined models of
    // another type are passed over.
    for (QAbstractItemModel* model : GetModels()) {
        if (auto* items = qobject_cast<QStandardItemModel*>(model))
            models.append(items);
    }
}

}  // namespace Vorlane

#include "moc_PicTreeView.cpp"
