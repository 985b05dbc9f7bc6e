#pragma once

#include "Vorlane/ui/Dialogs/SelfHidingPopup.h"

class QPushButton;

namespace Vorlane {

/// The popup of the tool bar's scene button that offers to save the scene over another one.
class CSaveLayoutAs : public CSelfHidingPopup {
    Q_OBJECT

public:
    explicit CSaveLayoutAs(QWidget* parent);

signals:
    void SignalClickedSaveAsBtn();

private:
    void OnBtnClicked() { emit SignalClickedSaveAsBtn(); }

    QPushButton* m_pButton;
};

}  // namespace Vorlane
