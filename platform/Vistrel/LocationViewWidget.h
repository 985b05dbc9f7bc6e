#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTreeView>

namespace Vistrel {

/// A search field. Typing goes to the first row of a tree whose text contains it, and Return to the next one.
class CLocationViewWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    void SetView(QTreeView* view) { m_pView = view; }

private:
    void LocateAfter(const QModelIndex& previous);

    QPointer<QTreeView> m_pView;
};

}  // namespace Vistrel
