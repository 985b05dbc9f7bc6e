#pragma once

#include "Vistrel/BaseDialog.h"

#include <functional>

class QLineEdit;

namespace Vorlane {

/// What the scene dialogs share: Return runs the confirmation once, the keypad's Enter and the Select key do nothing,
/// and a scene's name is checked alike.
class CReturnConfirmDialog : public Vistrel::CBaseDialogWithBottom {
protected:
    using CBaseDialogWithBottom::CBaseDialogWithBottom;

    virtual void Confirm() = 0;

    /// False, with the reason shown at the edit, when the name is empty or another scene has it. The reasons are
    /// translated in the context of the derived dialog.
    bool CheckSceneName(QLineEdit* edit, const QString& name, const std::function<bool()>& isTaken) const;

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace Vorlane
