#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/VideoMonitorID.h"

class QTableWidget;
class QTimer;

namespace Vorlane {

/// What one window of the wall decodes, read again every few seconds while the dialog is open.
class CDecChannelState : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CDecChannelState(const VideoMonitorID& monitor, int window, QWidget* parent);

    /// Builds the table, starts the refresh and reads the window's state once. False when that read fails, with the
    /// reason in the last error.
    bool Init();

private:
    bool Refresh();

    const VideoMonitorID m_monitor;
    const int m_window;
    QTableWidget* m_pTable;
    QTimer* m_pTimer;
};

}  // namespace Vorlane
