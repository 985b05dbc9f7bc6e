#pragma once

#include "Vistrel/BaseDialog.h"

namespace Vorlane {

/// A dialog on which Return runs the confirmation once, and the keypad's Enter and the Select key do nothing.
class CReturnConfirmDialog : public Vistrel::CBaseDialogWithBottom {
protected:
    using CBaseDialogWithBottom::CBaseDialogWithBottom;

    virtual void Confirm() = 0;

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace Vorlane
