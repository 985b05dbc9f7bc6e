#pragma once

#include "Ortelink/Scene.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/SceneDeviceLoop.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QPushButton;
class QWidget;

namespace Vorlane {

class CSaveLayoutAs;
class CSelectCutNum;
class CVideoWallMainFrame;

/// The buttons under the wall in operate mode: divide the selected monitor, save the scene, decode, stop, close roam
/// windows and refresh. It also keeps the scene numbers of the scene switching.
class CVWMainToolBar : public QObject {
    Q_OBJECT

public:
    static constexpr int NoScene = -1;

    explicit CVWMainToolBar(CVideoWallMainFrame* mainFrame);
    ~CVWMainToolBar() override;

    /// Always true.
    bool InitToolBar(QPushButton* baseMap, QPushButton* cutMore, QPushButton* saveLayout, QPushButton* saveLayoutAsCtrl,
                     QPushButton* play, QPushButton* stop, QPushButton* closeRoam, QPushButton* refresh,
                     QPushButton* screenCtrl);
    void SetOperateMode(bool bOperate, bool bSceneDevice, bool bWallWindowDevice, bool /*unused*/ = false);
    /// With the current wall's device ID.
    void SetScreenControllerWall(int iDeviceID, bool bOperate);
    /// Enables the division button for a selected monitor that can be divided, and offers its divisions.
    void UpdateCutMoreBtn();

    /// The logged-in decoders with wall windows, in the host's order.
    static std::vector<DevCategoryAndID> GetDecodeDevices();

    void OnBackGround();
    void OnCutMoreBtnClicked();
    void OnWindowHide();
    void OnCutWnd(int iDivideType);
    void OnSaveLayout();
    void OnSaveLayoutAsBtnCtrlClicked();
    void OnSaveLayoutTo();
    void OnAllStartPlay();
    void OnAllStopPlay();
    void OnCloseAllRoam();
    void OnRefresh();
    /// Opens the screen controller's dialog over the wall that belongs to it.
    void OnScreenCtrl();

    int m_iCurSceneNo = NoScene;  ///< shown on the wall; set by the page
    int m_iSceneNo = NoScene;     ///< being switched to; set by the page

private:
    /// What a save task needs, taken on the GUI thread before it starts.
    struct SaveJob {
        unsigned int wallID = 0;
        std::vector<DevCategoryAndID> devices;
        bool bScreenController = false;
        int curSceneNo = NoScene;
        int saveToSceneNo = NoScene;
        bool bNewScene = false;
        std::string newSceneName;
    };
    /// Empty devices when the current wall is unknown.
    SaveJob PrepareSave() const;
    /// Whether the wall that the job was prepared for is still there, and still the current one.
    bool IsWallOfJobCurrent(const SaveJob& job) const;
    /// What a save task leaves for the GUI thread.
    struct SaveOutcome {
        SceneLoopResult devices;
        /// The record written into a new scene of a screen controller.
        std::optional<Ortelink::SceneCfg> newScene;
    };
    static SaveOutcome DoSaveLayout(const SaveJob& job);
    static SaveOutcome DoSaveLayoutTo(const SaveJob& job);
    static SaveOutcome SaveNewScene(const SaveJob& job);
    /// The lock rows of the devices and the alarm window, all of them or none. False when the database refused.
    static bool CopySceneRows(const std::vector<DevCategoryAndID>& devices, int fromSceneNo, int toSceneNo);
    /// Runs the task behind the progress dialog and keeps what it left.
    SaveOutcome RunSave(SaveOutcome (*task)(const SaveJob&), const SaveJob& job);
    /// "Saving scene failed!" with a line per device, or the success text.
    void ReportSave();
    void TogglePopup(QWidget* popup, QWidget* button, QWidget* anchor);
    /// Splits the selected roam window into windows of the division. Gives the reason when that failed, which may be
    /// empty; none when the window was split.
    std::optional<QString> SplitRoamWindow(const VideoMonitorID& id, int divideMode);
    void RefreshAfterDivision(const VideoMonitorID& id, int window, bool bDivided);
    class CVideoMonitorFrame* CurrentFrame() const;

    CVideoWallMainFrame* m_pMainFrame;
    QPushButton* m_pBtnBaseMap = nullptr;
    QPushButton* m_pBtnCutMore = nullptr;
    QPushButton* m_pBtn_SaveLayout = nullptr;
    QPushButton* m_pBtnSaveLayoutAsCtrl = nullptr;
    QPushButton* m_pBtn_Play = nullptr;
    QPushButton* m_pBtn_Stop = nullptr;
    QPushButton* m_pBtnCloseRoam = nullptr;
    QPushButton* m_pBtnRefresh = nullptr;
    QPushButton* m_pBtnScreenCtrl = nullptr;
    QWidget* m_pOpenPopupBtn = nullptr;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    CSaveLayoutAs* m_pSaveLayoutAs = nullptr;

    int m_iSaveToSceneNo = NoScene;
    bool m_bNewScene = false;
    QString m_strNewSceneName;
    Ortelink::SceneCfg m_struNewScene{};
    /// Device name to the first failure of the last save.
    FailedDeviceMap m_mapFailedDevice;
    /// Whether the last save reached any device.
    bool m_bSaved = false;
};

}  // namespace Vorlane
