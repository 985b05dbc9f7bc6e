#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QString>

#include <cstdint>
#include <memory>

class QTimer;

namespace Vorlane {

namespace Forms {
struct DecChanState;
}
struct MonitorDevData;

/// What one window of a wall monitor decodes, read again every five seconds and on "Refresh" while the dialog is open.
class CDecChannelState : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CDecChannelState(const VideoMonitorID& monitor, int window, QWidget* parent);
    ~CDecChannelState() override;

    /// Prepares the camera table, starts the refresh and reads the state once. False when that read fails, with the
    /// reason in the last error.
    bool Init();

    static QString DecodeStateText(std::uint8_t state);
    static QString StreamTypeText(std::uint8_t type);
    static QString PacketTypeText(std::uint8_t type);
    static QString VideoFrameRateText(std::uint8_t rate);
    /// Audio frame rates, the CPU load and the frame counters.
    static QString NumberText(std::uint32_t number);
    static QString PictureSizeText(std::uint16_t width, std::uint16_t height);
    static QString VideoStandardText(std::uint8_t standard);

protected slots:
    /// Keeps what the fields showed when the state cannot be read.
    bool OnRefresh();
    void OnShowHideBtnClicked(bool bClicked);

private:
    struct Status;

    bool RefreshRoamWindow(const MonitorDevData& data);
    bool RefreshChannel(const MonitorDevData& data);
    void ShowStatus(const Status& status);
    void FillCameras(const MonitorDevData& data);

    std::unique_ptr<Forms::DecChanState> m_pForm;
    const VideoMonitorID m_monitor;
    const int m_window;
    QTimer* m_pTimer = nullptr;
};

}  // namespace Vorlane
