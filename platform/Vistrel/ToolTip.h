#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace Vistrel {

struct CToolTip {
    static void ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget = nullptr);
    /// Shows the text at the field's top-left corner, as dialogs do for invalid input.
    static void ShowText(const QWidget* field, const QString& text);

    /// What was shown last, also after it has faded.
    static QString LastText();
};

/// The tip in which the client shows the state of what is under the mouse.
struct CToolTipForStatus {
    static bool IsVisible();
    static void HideTipImmediately();
};

}  // namespace Vistrel
