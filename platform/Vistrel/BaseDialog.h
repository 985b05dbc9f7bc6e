#pragma once

#include <QDialog>
#include <QPushButton>

class QLabel;

namespace Vistrel {

struct CWidgetSizeFactory {
    /// Resizes a window. One of fixed size keeps the new size fixed.
    static void ShowNormal(QWidget* window, const QSize& size);
};

/// A modal dialog with a title bar of its own, 30 pixels high. Escape rejects it, and Return does nothing.
class CBaseDialog : public QDialog, public CWidgetSizeFactory {
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    void SetTitle(const QString& title);

    /// Rejects the dialog. Hidden at first.
    QAbstractButton* GetCloseBtn() const { return m_pCloseButton; }
    void SetCloseBtnVisible(bool visible) { m_pCloseButton->setVisible(visible); }

    /// The widget to build the form on. It has no layout.
    QWidget* GetSetUpUiWidget() const { return m_pContent; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    static bool IsReturnKey(const QKeyEvent* event);

private:
    QWidget* m_pTitleBar;
    QLabel* m_pTitle;
    QAbstractButton* m_pCloseButton;
    QWidget* m_pContent;
};

/// Adds a row of buttons, 40 pixels high. Return presses the confirm button.
class CBaseDialogWithBottom : public CBaseDialog {
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    /// Accepts the dialog.
    QPushButton* GetConfirmBtn() const { return m_pConfirmButton; }
    void SetConfirmBtnText(const QString& text) { m_pConfirmButton->setText(text); }

    /// Rejects the dialog.
    QPushButton* GetCancelBtn() const { return m_pCancelButton; }
    void SetCancelBtnText(const QString& text) { m_pCancelButton->setText(text); }
    void SetCancelBtnVisible(bool visible) { m_pCancelButton->setVisible(visible); }

    /// For the dialog's own use. Hidden at first.
    QPushButton* GetLeftBtn() const { return m_pLeftButton; }
    void SetLeftBtnVisible(bool visible) { m_pLeftButton->setVisible(visible); }

    /// Makes a click on the button call the slot and nothing else, so the slot decides whether the dialog closes.
    template <class Receiver, class Slot>
    static void ReConnect(QAbstractButton* button, Receiver* receiver, Slot slot)
    {
        disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        connect(button, &QAbstractButton::clicked, receiver, std::move(slot));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

    QWidget* GetBottomBar() const { return m_pBottomBar; }

private:
    QWidget* m_pBottomBar;
    QPushButton* m_pLeftButton;
    QPushButton* m_pConfirmButton;
    QPushButton* m_pCancelButton;
};

}  // namespace Vistrel
