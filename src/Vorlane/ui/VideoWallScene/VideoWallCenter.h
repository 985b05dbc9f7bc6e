#pragma once

#include "Fundal/RefPtr.h"
#include "Fundal/Singleton.h"
#include "Ortelink/Display.h"
#include "Ortelink/Rect.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorData.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/model/WallCoordConverter.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorCreateParam.h"
#include "zelvokorr/Device.h"

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

class CVideoMonitorBase;

/// The views of the main window that a refresh mask names.
namespace MainFrameView {
enum Type : std::uint32_t {
    SidePanelAndCamera = 1,  ///< the side panel, with the window's camera selected in its tree
    SidePanel = 2,
    CycleButton = 4,
    LocalPreview = 8,
    CaptureState = 16,
    CaptureStateOnce = 32,
    PlaybackWindow = 64,
    ControlState = 128,
    DivisionButtons = 256,
    WallPlayback = 512,
    All = 65535,
};
}

/// A monitor's state, and the display device of its device key.
struct MonitorDevData {
    MonitorStateStruct state;
    Fundal::CRefPtr<CDisplayDevData> device;
};

/// The same, with the host's record of the output that a cell is bound to. Other kinds have none.
struct MonitorOutputData : MonitorDevData {
    std::optional<DecodeOutputInfo> output;
};

struct MonitorDataAndDevice {
    Fundal::CRefPtr<CVideoMonitorData> data;
    Fundal::CRefPtr<CDisplayDevData> device;
};

/// Why a roam window could not be opened.
enum class OpenWindowError {
    None = 0,
    NoFreeWindowNo = 1,
    /// The device refused the window, or the window it opened could not be taken in and was closed again.
    DeviceRefused = 2,
    DivisionRefused = 3,
};

struct OpenedWindow {
    Fundal::CRefPtr<CVideoMonitorBase> monitor;  ///< null when nothing was opened
    OpenWindowError error = OpenWindowError::None;
};

/// The rows, the columns and the number of windows of a division.
struct DivideRowsCols {
    int rows = 0;
    int columns = 0;
    int count = 0;

    bool operator==(const DivideRowsCols&) const = default;
};

/// Where every operator action on walls and monitors reaches the device, the model, the database and the operation log.
/// It keeps no state of its own; the signals ask the main window to refresh its views. GUI thread only, except for the
/// queries that touch no widget.
class CVideoWallCenter : public QFrame, public Fundal::CSingleton<CVideoWallCenter> {
    Q_OBJECT

public:
    CVideoWallCenter();
    ~CVideoWallCenter() override;

    // Signals on behalf of others. Each emits at once, on the calling thread.
    void UpdateCurMonitorMainFrameState(std::uint32_t dwUpdateType);
    void UpdateMonitorMainFrameState(VideoMonitorID vmID, int iAreaIndex, std::uint32_t dwUpdateType);
    void NotifyScreenControllerResolutinChanged(const DevCategoryAndID& device);
    void UpdatePlayBackOSDTime(VideoMonitorID vmID, int iAreaIndex, std::time_t tmPass);

    // A monitor's widget and its data come and go together.
    /// Null, with {0, 3}, when the widget or the data could not be made. The widget draws its state once the notify
    /// loop has run.
    Fundal::CRefPtr<CVideoMonitorBase> CreateMonitor(const VideoMonitorCreateParam& param,
                                                     const MonitorStateStruct& state);
    /// Always true; what is unknown is skipped.
    bool RemoveMonitor(const VideoMonitorID& id);

    // Queries on monitors.
    /// Empty when the monitor has no data or its device has no display device.
    std::optional<MonitorDevData> GetMonitorDevData(const VideoMonitorID& id) const;
    /// Empty also for a cell whose output the host does not know.
    std::optional<MonitorOutputData> GetMonitorOutputInfo(const VideoMonitorID& id) const;
    std::optional<MonitorDataAndDevice> GetMonitorDataAndDevice(const VideoMonitorID& id) const;
    /// None when the monitor has no data.
    VMAreaDevType::Type GetMonitorAreaDevType(const VideoMonitorID& id) const;
    /// The windows of a decoder output or a roam window by its division; 1 for any other monitor.
    static int GetMonitorWindowCount(const MonitorStateStruct& state);
    /// What a window's marks show of its decoding. A recording played on the wall goes past the cached state, so a
    /// window in playback asks its decoder, which still shows the live view when no recording has played there.
    static std::optional<DecodeChanState> GetMarkedDecodeState(const MonitorDevData& found, int window,
                                                               bool bInPlayback);
    static DivideRowsCols GetDivideRowsCols(DivideModeType::Type divideMode);
    /// The cells under a joined screen, row by row. Empty when the joined screen has no data.
    std::optional<std::vector<VideoMonitorID>> GetMonitorsUnderConnect(const VideoMonitorID& connect) const;
    /// The joined screen or cell at a cell index of the wall; none when there is neither. With bAllowOutside, an
    /// index before the first cell gives the last and one past the last gives the first.
    VideoMonitorID LocateNormalOrConnectVMByIndex(int wallID, int index, bool bAllowOutside) const;
    /// Whether the signal input belongs to the monitor's device.
    bool IsInputOfMonitorDevice(const VideoMonitorID& id, const DevCategoryAndID& input) const;
    /// The cells bound to outputs of the device, in the order of their ids.
    std::vector<VideoMonitorID> GetOutputMonitorsOfDevice(const DevCategoryAndID& device) const;
    /// The first cell of the wall whose widget contains the point; none when there is none.
    VideoMonitorID FindOutputMonitorAtPoint(int wallID, const QPoint& point) const;
    /// The first monitor of the device whose first window shows a picture preview.
    Fundal::CRefPtr<CVideoMonitorBase> FindPreviewingMonitorOfDevice(const DevCategoryAndID& device) const;
    /// Keeps the decoding state of the selected window in the wall state; all zero, and false, when it has none.
    bool RefreshCurrentWindowState();
    /// The selected cells in the order of the device's joined screen, if they form exactly that screen.
    std::optional<std::vector<VideoMonitorID>> ArrangeBigScreenOutputs(std::vector<VideoMonitorID> selection,
                                                                       const Ortelink::BigScreenCfg& cfg) const;

    // Devices and cameras, as the host knows them.
    /// Empty when the host does not know the device.
    std::string GetDeviceName(const DevCategoryAndID& device) const;
    /// 0 when the host does not know the device.
    int GetDeviceType(const DevCategoryAndID& device) const;
    std::vector<zelvokorr::ID> GetGroupCameraIDs(zelvokorr::ID groupID) const;

    // Geometry. The cuts fail with {0, 3} for fewer than one row or column; the rest of the width and the height goes
    // to the last column and row.
    static std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG>>
    SplitRect16(const Ortelink::tagNET_DVR_RECTCFG& rect, int rows, int cols);
    static std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG_EX>>
    SplitRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect, int rows, int cols);
    /// A quarter of the wall's cell, in pixels. Empty for an unknown wall.
    static std::optional<QSize> GetMinWindowSize(int wallID);
    /// For the wall and the device's own cell size. Empty, with {0, 3}, for an unknown wall or device resource.
    static std::optional<CWallCoordConverter> SetupWallConverter(const DevCategoryAndID& device, int wallID);
    /// With a given device size of one cell. Empty, with {0, 3}, for an unknown wall.
    static std::optional<CWallCoordConverter> SetupWallConverterWithCellSize(int cellW, int cellH, int wallID);
    static bool IsRect16NonEmpty(const Ortelink::tagNET_DVR_RECTCFG& rect);

    // Floating windows. A device rectangle without width or height is taken from the widget rectangle, or from the
    // target cell when that is empty. The caller places the widget on its canvas. A window whose monitor cannot be
    // made is closed on the device again.
    /// The widget has the given parent.
    OpenedWindow OpenWindow(const VideoMonitorID& target, QWidget* parent, const Ortelink::tagNET_DVR_RECTCFG& devRect,
                            const QRect& widgetRect);
    /// Only through the newer wall commands.
    OpenedWindow OpenWindowEx(const VideoMonitorID& target, QWidget* parent,
                              const Ortelink::tagNET_DVR_RECTCFG_EX& devRect, const QRect& widgetRect);
    /// A picture that is shown already moves its window. Null, with the device's error, when the device refused.
    Fundal::CRefPtr<CVideoMonitorBase> OpenBaseMapWindow(std::uint32_t wndNo, std::uint32_t picNo,
                                                         const VideoMonitorID& target,
                                                         const Ortelink::tagNET_DVR_RECTCFG_EX& devRect,
                                                         const QRect& widgetRect);
    /// An LED that is shown already moves its window.
    Fundal::CRefPtr<CVideoMonitorBase> OpenVirtualLEDWindow(std::uint32_t ledNo, const VideoMonitorID& target,
                                                            const Ortelink::tagNET_DVR_RECTCFG_EX& devRect,
                                                            const QRect& widgetRect);

    /// Unbinds a cell, or closes a floating window or joined screen. False, with the monitor kept, when the device
    /// refused or the model lacks the monitor's device or output.
    bool CloseMonitor(VideoMonitorID id);
    /// A decoder output or a roam window of a matrix or a type-710 decoder. False, with {0, 3}, when the monitor or
    /// its device is unknown.
    bool DivideMonitor(VideoMonitorID id, DivideModeType::Type divideMode);

    // Sweeps over a device's windows and monitors. Unless said, they report nothing: a refusal leaves the device's
    // error.
    void CloseBaseMapWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& wndNos);
    void CloseRoamWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& wndNos);
    /// The outputs that stay bound, since the device would not unbind them.
    std::vector<std::uint32_t> UnbindOutputs(const DevCategoryAndID& device,
                                             const std::vector<std::uint32_t>& outputNos);
    void CloseVirtualLEDWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& ledNos);
    /// Asks every device with a roam window on the wall to close its windows, and removes the roam windows and lock
    /// rows of the devices that did. False when one refused.
    bool CloseAllRoamWindows(int wallID);
    void RemoveRoamMonitorsOfDevice(const DevCategoryAndID& device);
    void RemoveConnectMonitorsOfDevice(const DevCategoryAndID& device);
    void ResetScreenCtrlOutputMonitorsOfDevice(const DevCategoryAndID& device);
    void RemoveFloatingMonitorsOfDevice(const DevCategoryAndID& device, bool bReset);
    /// Empties the device's cells and removes its other monitors but those of the kinds kept. A matrix output's key
    /// affects only its own cell.
    void ResetMonitorsOfDevice(const DevCategoryAndID& device, const std::vector<VideoMonitorType::Type>& kept = {});
    void RemoveMonitorsOfDevice(const DevCategoryAndID& device, VideoMonitorType::Type kind);
    /// Names the device's monitors after its name now. False when the database refused the new name of a cell, which
    /// then keeps the name it has stored.
    bool RenameMonitorsOfDevice(const DevCategoryAndID& device);
    /// Removes the roam windows that the device no longer has.
    void RemoveStaleRoamMonitors(const DevCategoryAndID& device);
    /// The device whose scenes to list once the scene device is gone; the empty key when there is none.
    DevCategoryAndID PickSceneDevice() const;
    /// Removes the wall, then its monitors. False when the stored wall could not be deleted, which then stays whole.
    bool DeleteWall(int wallID);

signals:
    void SignalUpdateCurMonitorMainFrameState(uint dwUpdateType);
    void SignalUpdateMonitorMainFrameState(Vorlane::VideoMonitorID vmID, int iAreaIndex, uint dwUpdateType);
    void SignalScreenControllerResolutinChanged(Vorlane::DevCategoryAndID devID);
    void SignalPlayBackOSDTime(Vorlane::VideoMonitorID vmID, int iAreaIndex, std::time_t tmPass);

private:
    std::optional<DecodeChanState> CurrentWindowDecodeState() const;
};

}  // namespace Vorlane
