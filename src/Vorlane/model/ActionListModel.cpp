/*
 * Keeps a list of entries and the first rows of a Qt item model in step, so that an entry's
 * position in the list is also its row. Entries are looked up by number with a linear search, and
 * the position found then leads to the item. Each method that adds or removes must therefore
 * change both sides at the same position.
 */
#include "Vorlane/model/ActionListModel.h"

#include "Vistrel/ItemDataRole.h"
#include "Vistrel/Utility.h"

#include <algorithm>

namespace Vorlane {

void CActionListModel::AddEntry(CListEntry* entry, const QIcon& icon, const ActionTips& tips)
{
    using namespace Vistrel;
    auto* row = new QStandardItem(icon, ConvertToUnicode(entry->GetName()));
    row->setEditable(false);
    // This is the way back from a model index to the entry.
    row->setData(entry->GetNumber(), SceneOrPlanNoRole);
    row->setData(QPixmap(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png"), FirstPixmapRole);
    row->setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/ModifySmall.png"), SecondPixmapRole);
    row->setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/DeletArea.png"), ThirdPixmapRole);
    row->setData(tips.call, FirstPixmapTipRole);
    row->setData(tips.modify, SecondPixmapTipRole);
    row->setData(tips.remove, ThirdPixmapTipRole);

    // The entry goes in before its row, so code that reacts to the new row can already find it.
    // With two entries present the third gets row 2, ahead of any rows that follow the entries.
    m_entries.emplace_back(entry);
    insertRow(static_cast<int>(m_entries.size()) - 1, row);
}

void CActionListModel::RenameEntry(std::uint32_t number, const std::string& name)
{
    if (QStandardItem* row = FindItem(number)) {
        // FindItem searched the same list, so the entry is known to exist here.
        FindEntry(number)->SetName(name);
        row->setText(Vistrel::ConvertToUnicode(name));
    }
}

void CActionListModel::RemoveEntry(std::uint32_t number)
{
    if (const QStandardItem* found = FindItem(number)) {
        // Read first, because removeRow deletes the item that `found` points to.
        const int row = found->row();
        removeRow(row);
        m_entries.erase(m_entries.begin() + row);
    }
}

void CActionListModel::RemoveAllEntries()
{
    // Takes only as many rows as there are entries, so rows after them stay. The count is needed
    // before the list is cleared.
    removeRows(0, static_cast<int>(m_entries.size()));
    m_entries.clear();
}

CListEntry* CActionListModel::FindEntry(std::uint32_t number) const
{
    const auto found = std::ranges::find(m_entries, number, &CListEntry::GetNumber);
    return found == m_entries.end() ? nullptr : found->get();
}

CListEntry* CActionListModel::FindEntry(const QModelIndex& index) const
{
    const QVariant number = index.data(Vistrel::SceneOrPlanNoRole);
    // Without this check a row that carries no number would convert to 0 and could match an entry
    // numbered 0.
    return number.isValid() ? FindEntry(number.toUInt()) : nullptr;
}

QStandardItem* CActionListModel::FindItem(std::uint32_t number) const
{
    const auto found = std::ranges::find(m_entries, number, &CListEntry::GetNumber);
    return found == m_entries.end() ? nullptr : item(static_cast<int>(found - m_entries.begin()));
}

}  // namespace Vorlane
