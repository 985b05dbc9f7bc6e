#pragma once

#include <QSortFilterProxyModel>

#include <optional>

namespace Vistrel {

/// Filters rows by whether the whole value of the filter role matches the filter's regular expression.
class CSortFilterModel : public QSortFilterProxyModel {
public:
    enum class FilterMode { KeepMatches = 0, DropMatches = 1 };

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetFilterMode(FilterMode mode);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    FilterMode m_mode = FilterMode::KeepMatches;
};

class CSecondarySortFilterModel : public CSortFilterModel {
public:
    using CSortFilterModel::CSortFilterModel;

    /// Also drops the top-level rows whose role does not read as the text, and with them their children.
    void SetSecondaryFilter(int role, const QString& text);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    std::optional<int> m_secondaryRole;
    QString m_secondaryText;
};

}  // namespace Vistrel
