#pragma once

#include "Fundal/Error.h"
#include "Fundal/RefPtr.h"
#include "Ortelink/Display.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Rect.h"
#include "Ortelink/Window.h"
#include "Quintar/OuterDevice.h"
#include "Rewindo/PlaybackFile.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "zelvokorr/Alarm.h"
#include "zelvokorr/Device.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/IClientAppPluginAPI.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QGridLayout;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace Corvina {
class CSearchCameraFileController;
}

namespace Vistrel {
class CTimeSlider;
}

namespace Vorlane {

class CCycleConfigWidget;
class CLayout;
class CPreviewDlg;
class CTVWall;
class CTVWallAlarmListener;
class CVideoMonitorFrame;
class CVideoWallCapture;
class CVideoWallCfgTree;
class CVideoWallOpeTree;
class CVideoWallPreview;
class CVideoWallScene;
class CVideoWallTab;
class CVideoWallTabWidget;
class CVWMainToolBar;
struct LOCALINPUT;
struct SceneLoopResult;

/// The widgets of the page, built in code. The panels, the tool bar controller and the preview controller are handed
/// the ones they work on.
struct DlgVideoWallMainFrame {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoWallMainFrame)

public:
    void SetupUi(QFrame* page);

    QFrame* m_pFrameLeft = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* m_pPage_Config = nullptr;
    QWidget* m_pPage_Operator = nullptr;
    QWidget* m_pWidgetCap = nullptr;
    QPushButton* m_pBtn_Shrink = nullptr;
    QFrame* m_pFrameRight = nullptr;
    QFrame* m_pFrameRightHead = nullptr;
    QFrame* m_pFrameVideoWallTab = nullptr;
    CVideoWallTabWidget* m_pTabWidget_VideoWall = nullptr;
    QPushButton* m_pBtnAddWall = nullptr;
    QFrame* m_pFrameHeadMid = nullptr;
    Vistrel::CToolPushButton* m_pBtn_VideoWallModeSwitch = nullptr;
    QFrame* m_pFrameScene = nullptr;
    CPreviewDlg* m_pVideoDisplay = nullptr;
    QPushButton* m_pBtn_ShowHide = nullptr;
    Vistrel::CTimeSlider* m_pTimeSliderBar = nullptr;
    QFrame* m_pControlTool_Bar = nullptr;
    QFrame* m_pLeftFrame = nullptr;
    QFrame* m_pMidFrame = nullptr;
    QFrame* frame_2 = nullptr;
    QFrame* m_pRightFrame = nullptr;
    QPushButton* m_pBtnBaseMap = nullptr;
    QPushButton* m_pBtnCutMore = nullptr;
    QPushButton* m_pBtn_SaveLayout = nullptr;
    QPushButton* m_pBtnSaveLayoutAsCtrl = nullptr;
    QPushButton* m_pBtn_Play = nullptr;
    QPushButton* m_pBtn_Stop = nullptr;
    QPushButton* m_pBtnCloseRoam = nullptr;
    QPushButton* m_pBtnRefresh = nullptr;
    QPushButton* m_pBtnScreenCtrl = nullptr;
    QPushButton* m_pBtn_Circle = nullptr;
    QPushButton* m_pBtnCyclePreviewCtrl = nullptr;

private:
    void SetupLeft(QFrame* page);
    QFrame* SetupHead();
    void SetupScene();
    QFrame* SetupToolBar();
};

/// The module's one page in the host: the configuration and the operation panel on the left, the wall tabs with the
/// walls' canvases on the right, and the tool bar or the playback time slider under them. The page has two modes:
/// configuring outputs and walls, and operating them.
class CVideoWallMainFrame : public QFrame, public zelvokorr::IAbstractWidget {
    Q_OBJECT

public:
    /// The two modes of the page.
    enum Mode { ConfigMode = 0, OperateMode = 1 };

    // ---- Construction and host interface -------------------------------------------------------------------------

    explicit CVideoWallMainFrame(QWidget* parent = nullptr);
    ~CVideoWallMainFrame() override;

    QString GetName() const override;
    QString GetTitle() const override;
    QString GetDescription() const override;
    QPixmap GetControlPanelIcon() const override;
    QString GetControlPanelName() const override;
    QPixmap GetNavigateIcon() const override;
    QString GetNavigateName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetWidget() override;
    void UpdateRights() override;
    /// False when the monitor widgets could not all be removed.
    bool OnClose() override;

    // The first-use guide leads the operator through configuration mode with these.
    void EnterGuideMode();
    void LeaveGuideMode();
    void ShowGuideTipAddDecoder();
    void ShowGuideTipConfigOutput();
    void ShowGuideTipVideoWall();

    /// The wall of the current tab; 0 when there is none.
    unsigned int GetCurrentWallID() const;
    /// The canvas at that index of the current wall's page; null when the wall has no page.
    CVideoMonitorFrame* GetCurrentMonitorFrame(int index) const;
    /// Null when the wall has no page.
    CVideoWallScene* GetWallSceneByID(int wallID) const;
    /// The scenes of the operation panel's scene list.
    void GetLayouts(std::vector<Fundal::CRefPtr<CLayout>>& layouts) const;
    /// Keeps the preview and its button above the wall pages.
    void RaisePreviewWnd();
    /// Has the capture bring the pictures of these windows up to date. Both lists have the same length.
    void RefreshCapture(std::vector<VideoMonitorID> monitors, std::vector<int> windows, bool bForce);

    int GetMode() const { return m_iMode; }
    bool IsOperateMode() const { return m_iMode == OperateMode; }
    const DlgVideoWallMainFrame& Form() const { return m_form; }
    CVideoWallTab& GetWallTab() const { return *m_pWallTab; }
    CVWMainToolBar& GetToolBar() const { return *m_pToolBar; }
    CVideoWallCapture& GetCapture() const { return *m_pCapture; }
    CVideoWallPreview& GetPreview() const { return *m_pPreview; }
    CVideoWallCfgTree* GetCfgTree() const { return m_pCfgTree; }
    CVideoWallOpeTree* GetOpeTree() const { return m_pOpeTree; }

    /// The module's one alarm listener, made with the first page as its parent.
    static CTVWallAlarmListener* GetAlarmListener(QObject* parent);

signals:
    // Only relayed, for the guide.
    void SignalGuideNextStep();
    void SignalConfigOutput();

protected:
    /// Places the preview and its button when the scene frame is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnShrinkLeftFrame();
    void OnVWModeSwitchClicked();

    // ---- Device events -------------------------------------------------------------------------------------------
    void OnDeviceLogin(Vorlane::DevCategoryAndID DevCID);
    void OnDeviceAdded(Vorlane::DevCategoryAndID DevCID);
    void OnDeviceRemoved(Vorlane::DevCategoryAndID DevCID);
    void OnUpdateAbstractRuzoDeviceState(Vorlane::DevCategoryAndID struDevID,
                                         zelvokorr::IAbstractRuzoDeviceObserver::State enumState);
    void OnScreenControllerAlarm(zelvokorr::ID idDevice, zelvokorr::Alarm::AlarmType enumAlarmType, int iSubExceptType);
    void OnScreenControllerResolutionChanged(Vorlane::DevCategoryAndID DevCID);
    void OnSignalScreenControllerWallMod(Vorlane::DevCategoryAndID DevCID);
    void OnUpdateScreenControllerSwitch();

    // ---- Refresh ---------------------------------------------------------------------------------------------------
    void OnUpdateCurMonitorMainFrameState(uint dwUpdateType);
    void OnUpdateMonitorMainFrameState(Vorlane::VideoMonitorID vmID, int iSubAreaIndex, uint dwUpdateType);

    // ---- Scenes ----------------------------------------------------------------------------------------------------
    void OnSwitchScence(std::uint32_t idLayout);
    void OnModifyScence(std::uint32_t idLayout);
    void OnInitScence(std::uint32_t idLayout);

    // ---- Playback on the wall --------------------------------------------------------------------------------------
    void OnFileSearch();
    void FileSerachWait();
    /// Files whose times are no dates are left out.
    void InitTimeSlider(Rewindo::PlaybackFiles vecFiles);
    void OnTimSliderClicked(int iSlider, std::time_t tmTime);
    void OnSignalPlayBackOSDTime(Vorlane::VideoMonitorID vmID, int iSubAreaIndex, std::time_t tmTime);
    void OnCancelSearch();

    // ---- Cycling and item actions ----------------------------------------------------------------------------------
    void OnCirclePlay();
    void OnCirclePlayCfg();
    void SetCycleTime();
    void OnGroupItemCycle(const QModelIndex& miIndex);
    void OnStreamItemDBClicked(zelvokorr::ID idStream);
    void OnSignalItemDBClicked(Vorlane::LOCALINPUT struSignal);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& miIndex);
    void OnAlarmVideoShow(zelvokorr::ID idCamera, zelvokorr::Alarm::AlarmType enumAlarmType, bool bStart, bool bManual);
    void OnAlarmVideoShow(zelvokorr::ID idCamera, zelvokorr::Alarm::AlarmType enumAlarmType, bool bStart);
    void OnJoystickKeyboardCtrl(Quintar::OuterDeviceControlWndType enumWndType, int iWndIndex,
                                Quintar::OuterDeviceControlType enumCtrlType, bool bStop, int iIndex, int iSpeed,
                                bool bJoystick);

private:
    // ---- Construction and host interface -------------------------------------------------------------------------
    void MakeConnections();
    /// The tool bar, the wall tabs and the cycle buttons take the page's mode.
    void ApplyModeToControllers();
    /// Shows and hides the scene and roaming-window buttons by what the known devices offer.
    void UpdateSceneButtons();
    /// Where a guide tip points at the anchor, in the page's coordinates.
    QPoint GetGuideTipPos(const QWidget* anchor) const;
    /// Places the preview in the bottom-right corner of a scene frame of that size, with its button beside it.
    void PlacePreview(const QSize& sceneSize);

    // ---- Device events -------------------------------------------------------------------------------------------
    void ReplayDeviceLogins();
    void ReloadEncoderDevices();
    /// What the remaining devices offer, without the device; one that is gone for good leaves the walls too.
    void TakeDeviceAway(const DevCategoryAndID& DevCID, bool bForGood);
    /// Takes the device's monitors, marks, lock rows and screen-controller wall off the page; false for a category
    /// that has none.
    bool ClearDeviceFromWalls(const DevCategoryAndID& DevCID);
    /// After a screen controller's resolution or its wall changed: its floating windows read back again.
    void ReloadScreenControllerWall(const DevCategoryAndID& DevCID, bool bWallModified);

    // ---- Refresh ---------------------------------------------------------------------------------------------------
    void UpdatePanelsByCurWnd(bool bSelect);
    void UpdatePTZByCurWnd();
    void UpdatePlaybackByCurWnd();
    /// What follows the selected window in operate mode only: cycle button, division button, preview, capture,
    /// time slider and PTZ.
    void UpdateOperateControlsByCurWnd();

    // ---- Reload from the device ------------------------------------------------------------------------------------
    void ReloadOutputDivisions(const DevCategoryAndID& DevCID);
    /// False when the device would not say where its outputs are, or which windows it has open.
    bool ReloadOutputBindings(const DevCategoryAndID& DevCID);
    bool ReloadRoamWnds(const DevCategoryAndID& DevCID);
    void ReloadBigScreens(const DevCategoryAndID& DevCID);
    void ReloadScenes(const DevCategoryAndID& DevCID);
    void ReloadPlans(const DevCategoryAndID& DevCID);
    void ReloadBaseMapWnds(const DevCategoryAndID& DevCID);
    void ReloadVirtualLEDs(const DevCategoryAndID& DevCID);
    bool IsDevPosInWall(const DevCategoryAndID& DevCID, int iX, int iY) const;
    /// Orders walls by their device origin, the lowest last.
    static bool CompareWallStart(const Fundal::CRefPtr<CTVWall>& a, const Fundal::CRefPtr<CTVWall>& b);
    // Each takes out of the list what lies in no wall, and closes or unbinds it on the device.
    void CloseBaseMapWndsOutsideWalls(const DevCategoryAndID& DevCID,
                                      std::map<std::uint32_t, Ortelink::BaseMapWndCfg>& windows);
    void CloseRoamWndsOutsideWalls(const DevCategoryAndID& DevCID, std::vector<Ortelink::WallWindowParam>& windows);
    void CloseRoamWndsOutsideWalls(const DevCategoryAndID& DevCID, std::vector<Ortelink::WallWindowCfg>& windows);
    void UnbindOutputsOutsideWalls(const DevCategoryAndID& DevCID,
                                   std::vector<Ortelink::DisplayPositionCfgEx>& positions);
    void UnbindOutputsOutsideWalls(const DevCategoryAndID& DevCID,
                                   std::vector<Ortelink::DisplayPositionCfg>& positions);
    void CloseVirtualLEDsOutsideWalls(const DevCategoryAndID& DevCID,
                                      std::map<std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX>& leds);
    /// Brings the device's RoamWndLockMonitor rows of the current scene in line with its windows.
    void SyncRoamWndLockRows(const DevCategoryAndID& DevCID, const std::vector<Ortelink::WallWindowParam>& windows);
    void SyncRoamWndLockRows(const DevCategoryAndID& DevCID, const std::vector<Ortelink::WallWindowCfg>& windows);

    // ---- Scenes ----------------------------------------------------------------------------------------------------
    /// In the pool: calls the scene on each device. The GUI thread lists them before the task starts, so a device
    /// event during the progress dialog changes nothing under it.
    static SceneLoopResult DoSwitchScence(const std::vector<DevCategoryAndID>& devices, int sceneNo);
    /// Once the scene's windows are off the walls: these decoders, and every wall encoder, show again what they have.
    /// The lock rows that the call took off come back with their windows, or as they were where the page keeps what it
    /// showed. Gives the devices that would not say, or whose lock rows the database refused, by name, with the reason.
    std::map<QString, Fundal::Error::ErrorCode>
    ReadBackSceneWalls(const std::vector<DevCategoryAndID>& decoders,
                       const std::vector<RoamWndLockMonitorInfo>& takenLocks = {});

    // ---- Playback on the wall --------------------------------------------------------------------------------------
    /// Switches a window between live view and playback. Id -1 or window 255 mean the selected window.
    void TogglePlaybackOnWall(const VideoMonitorID& vmID, int iSubAreaIndex);
    void StopPlaybackOnWall(const VideoMonitorID& vmID, int iSubAreaIndex);
    /// Ends the streams of every window before the page lets go of its monitors, which may outlive the event loop.
    void StopAllPlaybackOnWall();

    // ---- Cycling and item actions ----------------------------------------------------------------------------------
    void UpdateCycleButton();

    // ---- Members ---------------------------------------------------------------------------------------------------
    DlgVideoWallMainFrame m_form;
    CVideoWallCfgTree* m_pCfgTree = nullptr;
    CVideoWallOpeTree* m_pOpeTree = nullptr;
    int m_iMode = OperateMode;
    // The controllers hold pointers into the pages and the form, so they go first, the wall tabs before the others.
    std::unique_ptr<CVideoWallPreview> m_pPreview;
    std::unique_ptr<CVideoWallCapture> m_pCapture;
    std::unique_ptr<CVWMainToolBar> m_pToolBar;
    std::unique_ptr<CVideoWallTab> m_pWallTab;
    CCycleConfigWidget* m_pCycleConfig = nullptr;
    bool m_bSceneDevice = false;
    bool m_bWallWndDevice = false;
    /// Failures of the last scene operation by device name; written in the pool while the progress dialog waits.
    std::map<QString, Fundal::Error::ErrorCode> m_mapFailedDevice;
    /// Whether the scene last called was read back from every device that took it. Until it is, calling it again
    /// calls it again.
    bool m_bCurSceneReadBack = true;
    /// Set on the GUI thread to end the record-search wait in the pool.
    std::atomic<bool> m_bCancelSearch{false};
    /// The search that the pool waits for, taken on the GUI thread before the wait; it outlives a window that goes
    /// meanwhile.
    std::shared_ptr<Corvina::CSearchCameraFileController> m_pWaitingSearch;
};

}  // namespace Vorlane
