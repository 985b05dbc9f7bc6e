/*
 * Joins several item models into one tree by keeping a mirror item for each of their rows. Mirrors
 * hold just the owner and a persistent source index, so reads and writes go through to the
 * sub-model and only the structure has to be kept in step. Follow() connects the sub-model's
 * signals to the methods that insert, remove or rebuild mirrors. The order of the list of models
 * decides the order of their blocks under the root, and the model's own rows are told apart by not
 * being mirrors.
 */
#include "Vistrel/CombinationModel.h"

#include "Vistrel/ItemDataRole.h"

#include <algorithm>

namespace Vistrel {
namespace {

/// Stands for a row of a sub-model, with all rows below it. It holds no data of its own.
struct CMirrorItem : QStandardItem {
    CMirrorItem(QAbstractItemModel* sourceModel, const QModelIndex& sourceIndex)
        : owner(sourceModel)
        , source(sourceIndex)
    {
        // Building a mirror builds the whole subtree below it, so inserting a top row needs no
        // further step for its children.
        for (int row = 0; row < owner->rowCount(source); ++row)
            appendRow(new CMirrorItem(owner, owner->index(row, 0, source)));
    }

    QVariant data(int role) const override { return source.data(role); }
    void setData(const QVariant& value, int role) override { owner->setData(source, value, role); }

    QAbstractItemModel* owner;
    // Persistent, so it follows its row when rows are inserted or removed above it in the
    // sub-model.
    QPersistentModelIndex source;
};

// Null for a null item as well as for one of the model's own rows.
const CMirrorItem* AsMirror(const QStandardItem* item)
{
    return dynamic_cast<const CMirrorItem*>(item);
}

}  // namespace

CCombinationModel::CCombinationModel(QObject* parent)
    : QStandardItemModel(0, 1, parent)
{
}

bool CCombinationModel::AddModel(QAbstractItemModel* model)
{
    if (!model || m_models.contains(model))
        return false;
    model->setParent(this);
    // Must come before the mirrors are inserted, because TopRowFor() ranks a model by its place in
    // this list.
    m_models.append(model);
    Follow(model);
    InsertMirrors(model, {}, 0, model->rowCount() - 1);
    return true;
}

bool CCombinationModel::DeleteModel(QAbstractItemModel* model)
{
    if (!m_models.removeOne(model))
        return false;
    // Also drops the handler for destroyed, as the cleanup happens here.
    model->disconnect(this);
    RemoveAllMirrors(model);
    model->deleteLater();  // It may be the one whose signal led here.
    return true;
}

void CCombinationModel::DeleteAllModels()
{
    while (!m_models.isEmpty())
        DeleteModel(m_models.last());
}

QModelIndex CCombinationModel::MapFromSource(const QModelIndex& source) const
{
    if (!source.isValid())
        return {};
    // Below the top level a mirror has the same row number as its source. Top rows are shifted by
    // whatever stands above them, so they are searched for. With one own row, then models of 3 and
    // 2 rows, the second model's row 0 is found at row 4.
    if (source.parent().isValid()) {
        const QModelIndex mirrorParent = MapFromSource(source.parent());
        return mirrorParent.isValid() ? index(source.row(), 0, mirrorParent) : QModelIndex();
    }
    for (int row = 0; row < RootItem()->rowCount(); ++row) {
        const CMirrorItem* mirror = AsMirror(RootItem()->child(row));
        if (mirror && mirror->source == source)
            return mirror->index();
    }
    return {};
}

QModelIndex CCombinationModel::MapToSource(const QModelIndex& index) const
{
    const CMirrorItem* mirror = AsMirror(itemFromIndex(index));
    return mirror ? QModelIndex(mirror->source) : QModelIndex();
}

QAbstractItemModel* CCombinationModel::GetModel(const QModelIndex& index) const
{
    const CMirrorItem* mirror = AsMirror(itemFromIndex(index));
    return mirror ? mirror->owner : nullptr;
}

bool CCombinationModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The mirror is not touched: the sub-model's dataChanged comes back through
    // OnSourceDataChanged() and is passed on to the views.
    if (QAbstractItemModel* model = GetModel(index))
        return model->setData(MapToSource(index), value, role);
    return QStandardItemModel::setData(index, value, role);
}

Qt::ItemFlags CCombinationModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = GetModel(index) ? MapToSource(index).flags() : QStandardItemModel::flags(index);
    // Just the enabled bit is taken over. A stored 0 disables the row and leaves its other flags
    // as they were.
    if (const QVariant stored = index.data(FlagsRole); stored.isValid())
        result.setFlag(Qt::ItemIsEnabled, stored.toInt() & Qt::ItemIsEnabled);
    return result;
}

QStandardItem* CCombinationModel::RootItem() const
{
    // Falls back to the top level if no root was set or its row has been removed.
    return m_root.isValid() ? itemFromIndex(m_root) : invisibleRootItem();
}

/// The row under the root at which a new top-level row of a sub-model belongs.
int CCombinationModel::TopRowFor(const QAbstractItemModel* model, int sourceRow) const
{
    // Pairs compare by model first, then by source row.
    const auto place = [this](const QAbstractItemModel* owner, int row) {
        return std::pair(std::ranges::find(m_models, owner) - m_models.begin(), row);
    };
    int row = RootItem()->rowCount();
    // Climbs from the end past rows that belong after the new one, and stops below an own row.
    // Given A0, A1, B0 and a new row 1 in A, the old A1 already counts as source row 2, so the
    // climb passes B0 and it, and returns 1.
    for (; row > 0; --row) {
        const CMirrorItem* above = AsMirror(RootItem()->child(row - 1));
        if (!above || place(above->owner, above->source.row()) < place(model, sourceRow))
            break;
    }
    return row;
}

void CCombinationModel::Follow(QAbstractItemModel* model)
{
    using Model = QAbstractItemModel;
    // After these changes old rows cannot be matched one by one. Indexes that views hold on the
    // replaced mirrors become invalid.
    const auto rebuild = [this, model] {
        RemoveAllMirrors(model);
        InsertMirrors(model, {}, 0, model->rowCount() - 1);
    };
    connect(model, &Model::modelReset, this, rebuild);
    connect(model, &Model::layoutChanged, this, rebuild);
    connect(model, &Model::rowsMoved, this, rebuild);
    connect(model, &Model::dataChanged, this, &CCombinationModel::OnSourceDataChanged);
    connect(model, &Model::rowsInserted, this, [this, model](const QModelIndex& parent, int first, int last) {
        InsertMirrors(model, parent, first, last);
    });
    // Done before the removal, while the source rows can still be mapped. Rows 2 to 4 give a count
    // of 3.
    connect(model, &Model::rowsAboutToBeRemoved, this, [this, model](const QModelIndex& parent, int first, int last) {
        RemoveMirrors(model->index(first, 0, parent), last - first + 1);
    });
    // By now the object is no longer an item model, so its pointer is merely compared, not used
    // for calls.
    connect(model, &QObject::destroyed, this, [this, model] {
        m_models.removeOne(model);
        RemoveAllMirrors(model);
    });
}

void CCombinationModel::InsertMirrors(QAbstractItemModel* model, const QModelIndex& sourceParent, int first, int last)
{
    // Null if the parent row has no mirror; its new children are then left out.
    QStandardItem* parentItem = sourceParent.isValid() ? itemFromIndex(MapFromSource(sourceParent)) : RootItem();
    if (!parentItem)
        return;

    // Row by row: only insertRow() tells the children of a new item which model they are in.
    int row = sourceParent.isValid() ? first : TopRowFor(model, first);
    for (int sourceRow = first; sourceRow <= last; ++sourceRow)
        parentItem->insertRow(row++, new CMirrorItem(model, model->index(sourceRow, 0, sourceParent)));
}

void CCombinationModel::RemoveMirrors(const QModelIndex& firstSource, int count)
{
    // One mapped row is enough, since mirrors of neighbouring source rows are neighbours too.
    if (const QModelIndex first = MapFromSource(firstSource); first.isValid())
        removeRows(first.row(), count, first.parent());
}

void CCombinationModel::RemoveAllMirrors(const QAbstractItemModel* model)
{
    // Backwards, so that a removal does not shift the rows still to be visited.
    for (int row = RootItem()->rowCount() - 1; row >= 0; --row) {
        const CMirrorItem* mirror = AsMirror(RootItem()->child(row));
        if (mirror && mirror->owner == model)
            RootItem()->removeRow(row);
    }
}

void CCombinationModel::OnSourceDataChanged(const QModelIndex& first, const QModelIndex& last,
                                            const QVector<int>& roles)
{
    const QModelIndex top = MapFromSource(first);
    // Mirrors exist for column 0 alone, while the change may reach further columns.
    const QModelIndex bottom = MapFromSource(last.siblingAtColumn(0));
    if (top.isValid() && bottom.isValid())
        emit dataChanged(top, bottom, roles);
}

}  // namespace Vistrel

#include "moc_CombinationModel.cpp"
