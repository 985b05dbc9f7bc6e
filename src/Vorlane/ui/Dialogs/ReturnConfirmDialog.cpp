#include "Vorlane/ui/Dialogs/ReturnConfirmDialog.h"

#include <QKeyEvent>

namespace Vorlane {

void CReturnConfirmDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    case Qt::Key_Return:
        Confirm();
        break;
    default:
        break;
    }
    // Passed over the bottom row, whose handling would press the confirm button a second time.
    CBaseDialog::keyPressEvent(event);
}

}  // namespace Vorlane
