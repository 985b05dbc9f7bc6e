#pragma once

#include "Vorlane/model/VideoMonitorID.h"
#include "zelvokorr/Device.h"
#include "zelvokorr/Held.h"
#include "zelvokorr/IAbstractChannel.h"

#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace zelvokorr {
class ICamera;
}

namespace Vorlane {

/// Puts a still picture of the decoded camera into each window of the wall canvas. A window whose camera's channel
/// has a picture shows it; otherwise the channel takes one while the window shows a loading animation. Windows of one
/// camera share one capture. The host reports on its own thread; everything else runs on the GUI thread.
class CVideoWallCapture : public QObject, public zelvokorr::IAbstractChannelObserver {
    Q_OBJECT

public:
    /// The animation's tick.
    static constexpr int TickMs = 500;
    /// Windows still waiting after this many ticks since the last request are cleared.
    static constexpr int TimeoutTicks = 20;
    static constexpr int AnimationFrames = 9;

    enum class CaptureState { Failed = 0, Running = 1, Ready = 2 };

    explicit CVideoWallCapture(QWidget* page);
    ~CVideoWallCapture() override;

    /// Window -1 means the selected window; nothing happens when none is.
    void UpdateCapture(const VideoMonitorID& monitor, int window, bool bForce);
    /// Both lists have the same length. A forced update takes a new picture even when there is one.
    void UpdateCaptures(const std::vector<VideoMonitorID>& monitors, const std::vector<int>& windows, bool bForce);

    /// Called on a host thread: only passes the report on.
    void UpdateChannelState(const Param& param) override;

    // For the main window's and the tests' view of the work in progress.
    int GetPendingWindowCount() const { return static_cast<int>(m_vecPendingWindow.size()); }
    int GetCaptureCount() const { return static_cast<int>(m_vecCaptureItem.size()); }
    bool IsTicking() const;

signals:
    void SignalUpdateChannelState(zelvokorr::Device::DeviceCategory enumDevCategory, const std::string& strChanGuid,
                                  int StateIn);

public slots:
    void OnLoadCaptureTimerOut();
    void OnUpdateChannelState(zelvokorr::Device::DeviceCategory enumDevCategory, const std::string& strChanGuid,
                              int StateIn);

private:
    struct CaptureItem {
        zelvokorr::Held<zelvokorr::IAbstractChannel> channel;  ///< null once the capture has ended
        zelvokorr::Device::DeviceCategory category = zelvokorr::Device::DeviceCategory::None;
        std::string guid;
        CaptureState state = CaptureState::Running;
        QString picturePath;

        bool Matches(zelvokorr::Device::DeviceCategory otherCategory, const std::string& otherGUID) const
        {
            return category == otherCategory && guid == otherGUID;
        }
    };

    struct PendingWindow {
        VideoMonitorID monitor;
        int window = 0;
        /// The capture it joined. A capture that no window waits for any more is ended.
        zelvokorr::Device::DeviceCategory category = zelvokorr::Device::DeviceCategory::None;
        std::string guid;

        bool IsSameWindow(const VideoMonitorID& otherMonitor, int otherWindow) const
        {
            return monitor == otherMonitor && window == otherWindow;
        }
    };

    using PendingList = std::vector<PendingWindow>;

    zelvokorr::ICamera* GetWindowCamera(const VideoMonitorID& monitor, int window) const;
    zelvokorr::Held<zelvokorr::IAbstractChannel> GetWindowCameraChannel(const VideoMonitorID& monitor,
                                                                        int window) const;
    CaptureItem* FindCaptureItem(zelvokorr::Device::DeviceCategory category, const std::string& guid) const;
    /// Draws the picture in every other waiting window of the camera, and drops them. Whether any was dropped.
    bool ShowOnSameCameraWindows(zelvokorr::Device::DeviceCategory category, const std::string& guid,
                                 const QString& picturePath);

    void UpdateOne(const VideoMonitorID& monitor, int window, bool bForce);
    /// Starts a capture of the channel. False when it would not start; the channel then goes back.
    bool StartCapture(zelvokorr::Held<zelvokorr::IAbstractChannel> channel, const VideoMonitorID& monitor, int window);
    void EndCapture(CaptureItem& item);
    void DeleteCaptureItem(const CaptureItem* item);
    /// Ends and deletes the captures that no window waits for, so that none serves a stale picture later.
    void DropUnwantedCaptures();

    /// False when the monitor or its window is gone.
    static bool Draw(const VideoMonitorID& monitor, int window, const QString& path, const QRect& rect = {});
    static bool WindowExists(const VideoMonitorID& monitor, int window);

    QTimer* m_pTimer;
    int m_iAnimationFrame = 0;
    std::vector<std::unique_ptr<CaptureItem>> m_vecCaptureItem;
    PendingList m_vecPendingWindow;
    int m_iTick = 0;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(std::string)
