#pragma once

#include "Vorlane/ui/Dialogs/SelfHidingPopup.h"

class QPushButton;

/// The popup of the tool bar's scene button that offers to save the scene over another one.
class CSaveLayoutAs : public Vorlane::CSelfHidingPopup {
    Q_OBJECT

public:
    explicit CSaveLayoutAs(QWidget* parent);

signals:
    void SignalClickedSaveAsBtn();

private:
    void OnBtnClicked() { emit SignalClickedSaveAsBtn(); }

    QPushButton* m_pButton;
};
