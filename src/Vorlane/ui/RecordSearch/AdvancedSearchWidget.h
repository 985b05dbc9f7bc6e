#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;

namespace Vorlane {

/// The "More Search Options" line: a click anywhere on it opens or closes the further search conditions.
class CAdvancedSearchWidget : public QWidget {
    Q_OBJECT

public:
    explicit CAdvancedSearchWidget(QWidget* parent = nullptr);

    bool IsChecked() const;
    /// Emits SignalClicked with the state.
    void SetChecked(bool bChecked);
    void SetText(const QString& text);

signals:
    void SignalClicked(bool bChecked);

public slots:
    /// Follows the checked state and whether the cursor is over the line.
    void OnUpdateStyle();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFrame* m_pAdvancedBottomFrame;
    QLabel* m_pLabel;
    QToolButton* m_pAdvancedSearchTbtn;
};

}  // namespace Vorlane
