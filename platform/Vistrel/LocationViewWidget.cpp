/*
 * Selects in a view the rows whose text contains what is typed: typing goes to the first match,
 * and Return steps on from the current one.
 */
#include "Vistrel/LocationViewWidget.h"

namespace Vistrel {

CLocationViewWidget::CLocationViewWidget(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("Search"));
    addAction(QIcon(":/Vistrel/Edit/Search.png"), LeadingPosition);
    connect(this, &QLineEdit::textChanged, this, [this] { LocateAfter({}); });
    connect(this, &QLineEdit::returnPressed, this,
            [this] { LocateAfter(m_pView ? m_pView->currentIndex() : QModelIndex()); });
}

void CLocationViewWidget::LocateAfter(const QModelIndex& previous)
{
    const QAbstractItemModel* model = m_pView ? m_pView->model() : nullptr;
    if (!model || text().isEmpty())
        return;
    const QModelIndexList matches =
        model->match(model->index(0, 0), Qt::DisplayRole, text(), -1, Qt::MatchContains | Qt::MatchRecursive);
    if (matches.isEmpty())
        return;

    // indexOf() gives -1 for an index that is no match, which leads to match 0. Of three matches,
    // the last leads to 3 % 3 = 0, back to the start.
    const QModelIndex next = matches[(matches.indexOf(previous) + 1) % matches.size()];
    m_pView->setCurrentIndex(next);
    m_pView->scrollTo(next);
}

}  // namespace Vistrel

#include "moc_LocationViewWidget.cpp"
