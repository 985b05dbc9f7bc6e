#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vistrel/ToolTip.h"
#include "tests/support/Fixture.h"

#include <QLineEdit>
#include <QTest>

#include <stdexcept>

/// Fills a dialog's fields as the operator would, found by their names.
class DialogTest : public VorlaneTest {
protected:
    template <class Widget = QWidget>
    static Widget* child(const QObject* dialog, const char* name)
    {
        auto* widget = dialog->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("The dialog has no ") + name);
        return widget;
    }

    /// Through the field's validator, key by key.
    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    /// Presses the confirm button. True when that accepted the dialog.
    static bool confirm(Vistrel::CBaseDialogWithBottom& dialog)
    {
        Vistrel::CToolTip::ShowText(QPoint(), {});
        dialog.setResult(QDialog::Rejected);
        dialog.GetConfirmBtn()->click();
        return dialog.result() == QDialog::Accepted;
    }

    /// What the dialog said about what was typed.
    static QString lastTip() { return Vistrel::CToolTip::LastText(); }
};
