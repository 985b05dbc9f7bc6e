#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/MonitorStateStruct.h"

class QCheckBox;
class QSpinBox;

namespace Vorlane {

/// Places the logo of a roam window and shows it.
class CShowLogoDlg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    /// Without flash or translucence the device cannot do, their boxes are hidden.
    CShowLogoDlg(const MonitorStateStruct& state, int window, bool bFlash, bool bTransparent, QWidget* parent);

    /// Whether the logo was shown.
    bool IsLogoShown() const { return m_bShown; }

private:
    void OnShow();

    const MonitorStateStruct m_state;
    const int m_window;
    bool m_bShown = false;
    QSpinBox* m_pLogoNo;
    QSpinBox* m_pX;
    QSpinBox* m_pY;
    QCheckBox* m_pFlash;
    QCheckBox* m_pTransparent;
};

}  // namespace Vorlane
