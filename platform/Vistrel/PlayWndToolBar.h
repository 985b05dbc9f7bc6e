#pragma once

#include <QFrame>
#include <QPointer>

class QToolButton;

namespace Vistrel {

/// The bar along a play window: one group of buttons at each end. Those that do not fit go to the extension, a popup
/// behind a last button. A button of the bar that is in neither group is never seen, whatever its action does.
class CPlayWndToolBar : public QFrame {
    Q_OBJECT

public:
    explicit CPlayWndToolBar(QWidget* parent = nullptr);

    /// Appends to the groups. Takes effect with LayoutAll().
    void AddWidgets(const QWidgetList& left, const QWidgetList& right);
    /// Empties both groups. The widgets live on.
    void DeleteWidgets();
    void LayoutAll();

    void HideExtendWidget();
    /// Whether the mouse left the bar only for its extension.
    bool IsMouseEnterExtend() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    using Group = QList<QPointer<QWidget>>;

    void ParkUnlistedButtons();
    void Arrange();
    void ShowExtendWidget();

    Group m_left;
    Group m_right;
    QWidget* m_pParking;
    QFrame* m_pExtension;
    QToolButton* m_pExtendButton;
};

}  // namespace Vistrel
