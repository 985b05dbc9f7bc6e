/*
 * Sets up a read-only table and gives access to its cells through the model, so callers handle no
 * item objects.
 */
#include "Vistrel/TableWidget.h"

#include <QHeaderView>

namespace Vistrel {

CTableView::CTableView(QWidget* parent)
    : QTableWidget(parent)
{
    constexpr int rowHeight = 24;
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

void CTableWidget::SetHeaderLabels(const QStringList& labels)
{
    setColumnCount(labels.size());
    // Labels apply only to columns that exist, so the count is set first.
    setHorizontalHeaderLabels(labels);
}

int CTableWidget::AddBottomLevelItem()
{
    insertRow(rowCount());
    return rowCount() - 1;
}

void CTableWidget::SetText(int row, int column, const QString& text)
{
    // The model creates a cell's item on the first write. A cell outside the table gives an
    // invalid index, and the write is ignored.
    model()->setData(model()->index(row, column), text);
}

QString CTableWidget::GetText(int row, int column) const
{
    // An empty cell, or one outside the table, reads as an empty string.
    return model()->index(row, column).data().toString();
}

void CTableWidget::SetUserData(int row, int column, int key, const QVariant& value)
{
    // Keys count up from Qt::UserRole, so key 2 is stored under Qt::UserRole + 2, apart from the
    // cell's text.
    model()->setData(model()->index(row, column), value, Qt::UserRole + key);
}

QVariant CTableWidget::GetUserData(int row, int column, int key) const
{
    return model()->index(row, column).data(Qt::UserRole + key);
}

}  // namespace Vistrel

#include "moc_TableWidget.cpp"
