#pragma once

#include "Fundal/RefPtr.h"
#include "Ortelink/Rect.h"
#include "Quintar/OuterDevice.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/SignalInputDropRecord.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QRubberBand;
class QToolButton;

namespace Vorlane {

class CVideoMonitorBase;
class CVideoMonitorRoam;

// The concerns of the canvas, each in files of its own.
class CCellSelection;          // the rubber band, selecting cells and joining them
class CFloatingWindows;        // roam, base-map and virtual-LED windows: placing, dragging and their checks
class CFrameDecoding;          // decoding a window, and its cycle mark
class CMonitorMenuState;       // the state of a monitor's menu and tool bar
class CFrameWindowOps;         // selecting, opening, cycling and zooming windows, refreshing the wall
class CFloatingWindowArrange;  // snapping floating windows, and moving roam windows between layers
class CDecodeDrops;            // cameras, groups, streams and signal inputs dropped on a monitor
class COutputBinder;           // decoder outputs dropped on cells
class CPictureWindowDrops;     // pictures and virtual LEDs dropped on cells
class CMonitorMenuActions;     // what the actions of a monitor's menu do

/// The canvas of one wall: a cell per row and column, the joined screens over blocks of cells and the floating windows
/// above them. Every monitor on it is a Qt child of the canvas, owned by the monitor managers; the canvas keeps no
/// list of its own and finds them through the wall's monitor data.
class CVideoMonitorFrame : public QFrame {
    Q_OBJECT

public:
    /// The side of the button that offers to join the selected cells.
    static constexpr int JoinButtonSize = 24;

    /// How the host's keyboards and joysticks move the selection.
    enum SelectWndMode : int { PreviousWindow = 1, NextWindow = 2, WindowByIndex = 3 };

    CVideoMonitorFrame(QWidget* parent, int index);
    ~CVideoMonitorFrame() override;

    // The wall and its grid.

    /// Creates the cells once, from the wall's stored cells where there are any. Later calls do nothing.
    void InitWall(unsigned int wallID, int rows, int columns);
    /// An empty cell.
    void AddMonitor(unsigned int wallID, int row, int column);
    /// Removes or adds cells for a new size. When a cell that would go cannot let its output go, every cell stays and
    /// the canvas keeps its old size.
    bool SetWallSize(unsigned int wallID, int rows, int columns);
    /// Unbinds the cell and closes the joined screen that covers it; tells a refusal.
    bool CloseCell(int row, int column);
    /// Closes the cell as CloseCell() does, then takes it off the canvas.
    bool RemoveCell(int row, int column);
    /// Closes the roam, picture and LED windows whose top left corner lies outside a grid of that size; tells each
    /// refusal. False when the device keeps one of them open.
    bool CloseRoamWindowsOutsideWall(int rows, int columns);
    /// Has the devices let go of all that the wall shows: its floating windows, joined screens and outputs. Stops at
    /// the first refusal, which it tells.
    bool ReleaseWall();
    /// Gives every monitor of the wall the mode. Entering operate mode drops a selection for joining.
    void SetOperateMode(bool bOperate);
    bool IsOperateMode() const { return m_bOperateMode; }
    /// Clears what a scene put on the wall: its roam windows, and the outputs of walls and matrices. What the devices
    /// that are read back show stays: each forgets it once it has said what it shows now.
    void ResetSceneMonitors(const std::vector<DevCategoryAndID>& readBack = {});
    /// Places every floating window again from the rectangle its device holds, after the canvas changed size.
    void UpdateFloatingWindowRects();
    /// Wires a monitor to the canvas's slots, once however often it is called.
    void ConnectMonitorSignals(CVideoMonitorBase* monitor);

    unsigned int GetWallID() const { return m_wallID; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    int GetFrameIndex() const { return m_frameIndex; }
    /// Seconds per camera of a cycle that the canvas starts or resumes.
    int GetCycleTime() const { return m_cycleDwell; }
    /// Whether the last close through a monitor's close button succeeded.
    bool GetLastCloseResult() const { return m_bLastCloseResult; }

    static std::optional<MonitorStateStruct> FindSavedCellState(const std::vector<MonitorStateStruct>& saved, int row,
                                                                int column);
    /// Whether an output of the same index but of another interface, which the device cannot drive together with
    /// this one, is bound to a cell.
    static bool IsAlternateOutputBound(const DevCategoryAndID& device, const std::string& outputGUID);
    /// The text, led by the device's and the output's names in red.
    static QString FormatOutputTag(DeviceCategory category, const std::string& outputGUID, const QString& text);
    static std::vector<std::string> GetOutputGUIDsOfDevice(const std::string& deviceGUID, DeviceCategory category);

    // Selection and joining.

    /// Moves a point of the canvas into the current window.
    QPoint ClampToCurrentWindow(QPoint point);
    /// Selects the cells under the band, and offers to join them when they can be.
    void SelectMonitorsForJoin(const QRect& band);
    /// With big screen 0, joins the cells into a new screen on their decoder; with a number, lays the screen that the
    /// device already has over them. The joined screen's monitor, or null.
    Fundal::CRefPtr<CVideoMonitorBase> JoinSelectedMonitors(const std::vector<VideoMonitorID>& cells,
                                                            unsigned int bigScreenNo);

    // Floating windows.

    /// Null when the device or its window is not known.
    Fundal::CRefPtr<CVideoMonitorBase> CreateBaseMapWindow(const MonitorStateStruct& state);
    Fundal::CRefPtr<CVideoMonitorBase> CreateVirtualLEDWindow(const MonitorStateStruct& state);
    /// A new roam window, or with an existing one, that window placed again. Null when the device does not know it.
    Fundal::CRefPtr<CVideoMonitorBase> LoadRoamWindows(const MonitorStateStruct& state, VideoMonitorID existing = {});
    /// Whether a window of a matrix may stay over the outputs it covers.
    bool CheckCoveredOutputs(CVideoMonitorBase* window);
    /// Learns from the output under a matrix's roam window what it shows.
    void DetermineRoamSourceType(CVideoMonitorRoam* window);
    void ClearSnapHighlights();
    /// Pool work: writes the virtual-LED window being moved to its device.
    void DoMoveVirtualLEDWindow();
    void CloseAllRoamWindows();
    /// The device's roam window on this wall that a selection key points to; none when there is none.
    VideoMonitorID LocateRoamVMByIndex(const DevCategoryAndID& device, SelectWndMode mode, int index);
    /// The device rectangle of a picture dropped on the selected cells, after checking that it can be shown there.
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
    GetBackgroundRectOfSelection(DeviceCategory category, const std::string& deviceGUID,
                                 const std::vector<VideoMonitorID>& cells);

    /// Moves the selection as a keyboard or joystick of the host asks.
    void MoveSelectWnd(SelectWndMode mode, Quintar::OuterDeviceControlWndType type, int index);

    // Decoding and the state of tool bars and menus.

    /// A camera, or the signal input whose GUID is source, or without either the window's cycle resumed.
    bool StartDecode(const VideoMonitorID& id, int window, int cameraID, int extraID, const std::string& source);
    bool StopDecode(const VideoMonitorID& id, int window);
    /// Every window of the wall that does not play a recording locally.
    void EnableAllDecoding(bool bEnable);
    void RefreshCurrentWindowView();
    void RefreshWindowState(const VideoMonitorID& id, int window);
    /// Window 255 is the current window of the current monitor.
    void UpdateMonitorMenu(const VideoMonitorID& id, int window);
    void UpdateCurrentMonitorMenu();
    void UpdateMonitorToolBar(const VideoMonitorID& id, int window);
    void UpdateCurrentMonitorToolBar();
    static std::optional<bool> IsAudioOpen(const VideoMonitorID& id, int window);
    static bool OpenAudio(const VideoMonitorID& id, int window, bool bOpen);
    static bool SwitchLogo(const VideoMonitorID& id, int window, bool bShow);

    // Drops that decode.

    /// The cameras of a "GroupStream" payload, groups expanded.
    std::vector<int> ParseGroupStreamPayload(const QString& payload);
    static std::vector<SignalInputDropRecord> ParseSignalInputPayload(const QString& payload);
    /// A camera (device -1), a stream of a device (both), or a source (camera -1) in one window, opening a roam
    /// window first where the output needs one. On false, error holds the text to show.
    bool DecodeOnWindow(int deviceID, int cameraID, const VideoMonitorID& target, int window, QString& error,
                        const std::string& source);
    void DropDecoderInput(const std::vector<SignalInputDropRecord>& records);
    void DropEncoderInput(const std::vector<SignalInputDropRecord>& records);
    void DropScreenControllerInputs(const std::vector<SignalInputDropRecord>& records);

    // Window operations.

    void OpenWindowAndDecode(int cameraID, const VideoMonitorID& target, int window, const std::string& source);
    bool OpenWindowAndCycle(const std::vector<int>& cameras, int interval);
    void SetCycleTime(int seconds) { m_cycleDwell = seconds; }
    void OpenDrawnWindow(const QRect& band);
    void ZoomByRectangle(const QPoint& from, const QPoint& to);
    /// The window's geometry snapped to the grid. Marks the cell edges it snaps to; the window stays as it is.
    QRect SnapRect(const CVideoMonitorBase& window);
    void ToggleRoamFill(const VideoMonitorID& id);
    void MoveMonitorToTop(const VideoMonitorID& id);
    void MoveMonitorToBottom(const VideoMonitorID& id);
    void RefreshAllMonitors();

    // Output binding.

    void SyncScreenControllerOutputs(const DevCategoryAndID& device);

signals:
    /// An output was bound to a cell.
    void SignalConfigOutput();

public slots:
    void OnBtnJoint();
    void OnSignalMonitorAreaClick(Vorlane::VideoMonitorID struVMID, int iSubAreaIndex, bool bGetState);
    void OnSignalDecoderOutputMonitorDrop(const QString& strDecoderOutput);
    void OnSignalGroupStreamMonitorDrop(const QString& strGroupStream);
    void OnSignalThirdStreamMonitorDrop(int iDeviceId, int iStreamId);
    void OnSignalBackGroundMonitorDrop(const QString& strBackGroundData);
    void OnSignalSignalInputMonitorDrop(const QString& strSignalInput);
    void OnSignalBaseMapMonitorDrop(const QString& strBaseMapID);
    void OnSignalVirtualLEDMonitorDrop(const QString& strVirtualLEDID);
    void OnSignalMonitorCloseBtnClick(Vorlane::VideoMonitorID iMonitorID);
    void OnSignalActionTriggered(Vorlane::CVideoMonitorMenuMgr::MenuActionType enumType, int nParam);
    void OnSignalVMMenuNeedUpdate(Vorlane::VideoMonitorID struVMID, int iSubAreaIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// "Operate failed! " with the reason the device gave.
    void ShowOperateFailed();
    /// Closes the shown floating windows of the wall that `closes` picks; tells each refusal. False after one.
    bool CloseFloatingWindows(const std::function<bool(const CVideoMonitorBase&)>& closes);
    friend class CCellSelection;
    friend class CFloatingWindows;
    friend class CFrameDecoding;
    friend class CMonitorMenuState;
    friend class CFrameWindowOps;
    friend class CFloatingWindowArrange;
    friend class CDecodeDrops;
    friend class COutputBinder;
    friend class CPictureWindowDrops;
    friend class CMonitorMenuActions;

    /// Filter, mouse tracking and the canvas's slots, for a monitor made on the canvas.
    void PrepareMonitor(CVideoMonitorBase* monitor);
    /// A cell made by the centre, prepared and put into the grid; null when it could not be made.
    Fundal::CRefPtr<CVideoMonitorBase> CreateCell(const MonitorStateStruct& state);

    // Each is made on first use, in the file of its concern, as std::make_shared<T>(*this).
    CCellSelection& CellSelection();
    CFloatingWindows& FloatingWindows();
    CFrameDecoding& Decoding();
    CMonitorMenuState& MenuState();
    CFrameWindowOps& WindowOps();
    CFloatingWindowArrange& WindowArrange();
    CDecodeDrops& DecodeDrops();
    COutputBinder& OutputBinder();
    CPictureWindowDrops& PictureWindowDrops();
    CMonitorMenuActions& MenuActions();

    bool m_bInitialised = false;
    bool m_bOperateMode = false;
    const int m_frameIndex;
    unsigned int m_wallID = 0;
    int m_rows = 0;
    int m_columns = 0;
    int m_cycleDwell = 5;
    bool m_bLastCloseResult = false;
    // Shared by the rubber band, the floating windows and the window operations.
    bool m_bDragging = false;  ///< a floating window is being moved or resized
    QPoint m_bandOrigin;
    int m_hitZone = 1;  ///< of the floating window under the last press, as its GetHitZone() gives it
    QGridLayout* m_pGrid;
    QRubberBand* m_pRubberBand;
    QToolButton* m_pJoinButton;

    // Shared pointers only so that each is deleted as what it is without this header knowing it.
    std::shared_ptr<CCellSelection> m_pCellSelection;
    std::shared_ptr<CFloatingWindows> m_pFloatingWindows;
    std::shared_ptr<CFrameDecoding> m_pDecoding;
    std::shared_ptr<CMonitorMenuState> m_pMenuState;
    std::shared_ptr<CFrameWindowOps> m_pWindowOps;
    std::shared_ptr<CFloatingWindowArrange> m_pWindowArrange;
    std::shared_ptr<CDecodeDrops> m_pDecodeDrops;
    std::shared_ptr<COutputBinder> m_pOutputBinder;
    std::shared_ptr<CPictureWindowDrops> m_pPictureWindowDrops;
    std::shared_ptr<CMonitorMenuActions> m_pMenuActions;
};

}  // namespace Vorlane
