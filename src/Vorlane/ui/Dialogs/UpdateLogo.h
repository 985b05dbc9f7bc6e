#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <optional>

class QCheckBox;

namespace Vorlane {

/// Uploads a picture as the logo of the decoding channel behind one sub-window, with its position and flashing.
class CUpdateLogo : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CUpdateLogo(const VideoMonitorID& monitor, int subWnd, QWidget* parent);

public slots:
    /// Closes the dialog only when the device took the logo.
    void OnBtnOkClick();

private:
    bool Check() const;

    const VideoMonitorID m_monitor;
    const int m_subWnd;
    Vistrel::CPathComboBox* m_pcomboBox_FilePath;
    std::optional<LogoFile::Position> m_position;
    QCheckBox* m_pcheckBox_Flash;
};

}  // namespace Vorlane
