#pragma once

#include "Ortelink/Picture.h"
#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <optional>

class QCheckBox;
class QComboBox;

namespace Vorlane {

/// Shows one of the device's stored logos on a sub-window of a roam window, where and how the operator says.
class CShowLogoDlg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    /// Reads the sub-window's logo settings. Boxes for what the device cannot do are hidden.
    CShowLogoDlg(const MonitorStateStruct& state, int subWnd, bool bFlash, bool bTransparent, QWidget* parent);

    /// Whether the device took the settings; the opener then marks the sub-window.
    bool m_bSucceeded = false;

public slots:
    void OnBtnOkClick();

private:
    Ortelink::LogoDisplayCfg m_cfg;
    const MonitorStateStruct m_state;
    const int m_subWnd;
    QComboBox* m_pcomboBox_FilePath;
    std::optional<LogoFile::Position> m_position;
    QCheckBox* m_pcheckBox_Flash;
    QCheckBox* m_pcheckBox_Transparent;
};

}  // namespace Vorlane
