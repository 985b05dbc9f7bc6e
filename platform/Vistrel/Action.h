#pragma once

#include <QAction>
#include <QPointer>
#include <QToolButton>

namespace Vistrel {

/// Values that an object carries under numeric keys.
class CMultiPairData {
public:
    void InsertPairData(int key, const QVariant& value) { m_values.insert(key, value); }
    QVariant GetPairData(int key) const { return m_values.value(key); }

private:
    QMap<int, QVariant> m_values;
};

class CAction : public QAction, public CMultiPairData {
    Q_OBJECT

public:
    using QAction::QAction;

    /// The button triggers the action, shows its icon and state, and is shown and hidden with it.
    void SetLinkButton(QToolButton* button);
    void ClearLinkButton();

private:
    bool IsLinked() const;
    void OnChanged();

    QPointer<QToolButton> m_pLinkButton;
    bool m_bWasVisible = true;
};

}  // namespace Vistrel
