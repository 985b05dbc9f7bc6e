#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/VideoMonitorID.h"

class QLineEdit;

namespace Vorlane {

/// Uploads a picture as the logo of one window of a decoder output.
class CUpdateLogo : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CUpdateLogo(const VideoMonitorID& monitor, int window, QWidget* parent);

    const VideoMonitorID& GetMonitor() const { return m_monitor; }
    int GetWindow() const { return m_window; }

private:
    void OnUpload();

    const VideoMonitorID m_monitor;
    const int m_window;
    QLineEdit* m_pPath;
};

}  // namespace Vorlane
