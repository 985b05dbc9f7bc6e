/*
 * Gives the scene dialogs one way to confirm by keyboard and one check of a scene's name; the
 * derived dialogs supply Confirm() and the lookup behind isTaken.
 */
#include "Vorlane/ui/Dialogs/ReturnConfirmDialog.h"

#include "Vistrel/ToolTip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace Vorlane {

bool CReturnConfirmDialog::CheckSceneName(QLineEdit* edit, const QString& name,
                                          const std::function<bool()>& isTaken) const
{
    const char* reason = nullptr;
    if (name.isEmpty())
        reason = QT_TR_NOOP("Name cannot be empty.");
    else if (isTaken())
        reason = QT_TR_NOOP("Scene name already exists.");
    if (!reason)
        return true;
    // QT_TR_NOOP only marks the text. metaObject() is virtual and so brings in the derived
    // dialog's context, which a plain tr() here would miss.
    Vistrel::CToolTip::ShowText(edit, metaObject()->tr(reason, nullptr));
    return false;
}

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
    CBaseDialog::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace Vorlane
