#pragma once

#include <QStandardItemModel>

namespace Vistrel {

using CStandardItem = QStandardItem;
using CStandardItemModel = QStandardItemModel;

/// An item model of one column that shows, after its own rows, the rows of its sub-models one below the other.
/// It follows their changes, and what is written to such a row goes to its sub-model.
class CCombinationModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit CCombinationModel(QObject* parent = nullptr);

    /// Takes the model over. False for null and for a model that is already there.
    bool AddModel(QAbstractItemModel* model);
    /// Removes the model's rows and deletes it once control is back in the event loop. False for a stranger.
    bool DeleteModel(QAbstractItemModel* model);
    void DeleteAllModels();
    const QList<QAbstractItemModel*>& GetModels() const { return m_models; }

    /// One of this model's own rows, under which the rows of the sub-models stand. Set it before adding any.
    void SetRootIndex(const QModelIndex& index) { m_root = index; }
    QModelIndex GetRootIndex() const { return m_root; }

    /// Between this model and its direct sub-models. The model's own rows have no source.
    QModelIndex MapFromSource(const QModelIndex& source) const;
    QModelIndex MapToSource(const QModelIndex& index) const;
    QAbstractItemModel* GetModel(const QModelIndex& index) const;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Honours FlagsRole.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStandardItem* RootItem() const;
    int TopRowFor(const QAbstractItemModel* model, int sourceRow) const;
    void Follow(QAbstractItemModel* model);
    void InsertMirrors(QAbstractItemModel* model, const QModelIndex& sourceParent, int first, int last);
    void RemoveMirrors(const QModelIndex& firstSource, int count);
    void RemoveAllMirrors(const QAbstractItemModel* model);
    void OnSourceDataChanged(const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles);

    QList<QAbstractItemModel*> m_models;
    QPersistentModelIndex m_root;
};

using CCombination_Model = CCombinationModel;

}  // namespace Vistrel
