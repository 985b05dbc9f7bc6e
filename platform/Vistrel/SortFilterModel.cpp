/*
 * Decides row by row which source rows stay, first by a pattern on column 0 and then, in the
 * derived model, by an exact text in a second role.
 */
#include "Vistrel/SortFilterModel.h"

#include <QRegularExpression>

namespace Vistrel {

void CSortFilterModel::SetFilterMode(FilterMode mode)
{
    m_mode = mode;
    invalidateFilter();
}

bool CSortFilterModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    // Qt keeps the two kinds of expression apart, and only one is set.
    const QString pattern = filterRegularExpression().pattern() + filterRegExp().pattern();
    // An empty pattern keeps the row in both modes.
    if (pattern.isEmpty())
        return true;
    const QString value = sourceModel()->index(row, 0, parent).data(filterRole()).toString();
    // In DropMatches mode the right side is false, so a full match gives true == false and the row
    // goes.
    return QRegExp(pattern).exactMatch(value) == (m_mode == FilterMode::KeepMatches);
}

void CSecondarySortFilterModel::SetSecondaryFilter(int role, const QString& text)
{
    m_secondaryRole = role;
    m_secondaryText = text;
    invalidateFilter();
}

bool CSecondarySortFilterModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (!CSortFilterModel::filterAcceptsRow(row, parent))
        return false;
    // The role is optional because 0 is a real role; while it is unset, and for child rows, the
    // second test passes.
    return !m_secondaryRole || parent.isValid() ||
           sourceModel()->index(row, 0).data(*m_secondaryRole).toString() == m_secondaryText;
}

}  // namespace Vistrel
