#pragma once

#include <QTableWidget>

namespace Vistrel {

/// A read-only table in which one whole row is selected.
class CTableView : public QTableWidget {
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);
};

class CTableWidget : public CTableView {
public:
    using CTableView::CTableView;

    /// Also sets the number of columns.
    void SetHeaderLabels(const QStringList& labels);
    /// Removes the rows and keeps the header.
    void Clear() { setRowCount(0); }
    /// Appends an empty row and gives its number.
    int AddBottomLevelItem();

    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetUserData(int row, int column, int key, const QVariant& value);
    QVariant GetUserData(int row, int column, int key) const;
};

}  // namespace Vistrel
