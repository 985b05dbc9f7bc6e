#pragma once

#include "Vistrel/CombinationModel.h"
#include "Vorlane/model/Entity.h"

#include <vector>

namespace Vorlane {

/// A scene or a plan as its list knows it. The entity's ID is its number on the device.
class CListEntry : public CEntity {
public:
    CListEntry(std::uint32_t number, std::string name)
        : CEntity(number)
        , m_name(std::move(name))
    {
    }

    std::uint32_t GetNumber() const { return GetEntityID(); }
    std::string GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

/// What the scene list and the plan list share: a row for each entry, with pictures to call, modify and delete it.
/// The entries take the first rows, in the order in which they were added.
class CActionListModel : public Vistrel::CCombinationModel {
protected:
    struct ActionTips {
        QString call;
        QString modify;
        QString remove;
    };

    using CCombinationModel::CCombinationModel;

    void AddEntry(CListEntry* entry, const QIcon& icon, const ActionTips& tips);
    void RenameEntry(std::uint32_t number, const std::string& name);
    void RemoveEntry(std::uint32_t number);
    void RemoveAllEntries();

    const std::vector<Fundal::CRefPtr<CListEntry>>& Entries() const { return m_entries; }
    /// These give null for a number or an index without an entry.
    CListEntry* FindEntry(std::uint32_t number) const;
    CListEntry* FindEntry(const QModelIndex& index) const;
    QStandardItem* FindItem(std::uint32_t number) const;

private:
    std::vector<Fundal::CRefPtr<CListEntry>> m_entries;
};

}  // namespace Vorlane
