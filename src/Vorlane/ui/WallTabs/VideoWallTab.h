#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"

#include <QObject>

#include <vector>

class QGridLayout;
class QPushButton;
class QWidget;

namespace Vorlane {

class CVideoWallMainFrame;
class CVideoWallScene;

/// Loads the walls into pages and tabs, adds, modifies and deletes walls, and follows the current tab. The pages
/// lie on top of each other in the scene frame; only the current tab's is shown.
class CVideoWallTab : public QObject {
    Q_OBJECT

public:
    CVideoWallTab(CVideoWallMainFrame* mainFrame, QWidget* sceneFrame);
    ~CVideoWallTab() override;

    void InitTabWidget(CVideoWallTabWidget* tabWidget, QPushButton* addButton);
    /// Makes a "Default Wall" of 4 x 4 when there is none.
    void InitWallTabs();

    /// The wall of the current tab; 0 when there is none.
    unsigned int GetCurrentWallID() const;
    CVideoWallScene* GetSceneByWallID(unsigned int wallID) const;
    /// In the order in which they were made.
    const std::vector<CVideoWallScene*>& GetScenes() const { return m_scenes; }

    void SetOperateMode(bool bOperate);
    /// The key under which the screen controller of a wall that belongs to one is kept.
    static DevCategoryAndID ScreenControllerKey();
    void OnScreenControllerLogin(const DevCategoryAndID& /*device*/) {}
    /// Drops the wall of a screen controller that has gone.
    void RemoveScreenControllerWall(const DevCategoryAndID& device);

    void OnAddVideoWall();
    void OnModVideoWall(int iIndex);
    void OnDelVideoWall(int iIndex);
    void OnWallTabBarRightMenuClick(enumVideoWallTabMenu menuType, int iTabIndex);
    void OnTabCurrentVideoWallChanged(int iIndex);
    void OnAddVideoMonitor(int iX, int iY);
    void OnSignalModVideoWall();

signals:
    // Emitted by the pool tasks; the task waits until the slot has run.
    void SignalAddVideoMonitor(int iX, int iY);
    void SignalModVideoWall();

    void SignalGuideNextStep();
    void SignalConfigOutput();
    void SignalScreenControllerSwitch();
    void SignalScreenControllerWallMod(Vorlane::DevCategoryAndID device);

private:
    /// In the pool: has the GUI thread make each cell of the new wall, rows outer, and waits for each.
    void DoAddVideoWall(int rows, int columns);
    /// In the pool: lets the device settle, then has the GUI thread apply the modification.
    void DoModVideoWall();
    CVideoWallScene* NewScene(unsigned int wallID);
    void AddScenePage(CVideoWallScene* scene);
    void ShowSceneOf(unsigned int wallID);
    /// Closes the wall's page and removes the wall with its tab. With bReleaseDevices, the devices first let go of
    /// what the wall shows; a refusal keeps the wall.
    void RemoveWall(int iIndex, bool bReleaseDevices);
    /// Tells the operator so, when only one wall is left.
    bool KeepsTheLastWall() const;
    CVideoWallMainFrame* m_pMainFrame;
    QWidget* m_pSceneFrame;
    CVideoWallTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    std::vector<CVideoWallScene*> m_scenes;
    /// The wall being added or modified. Written before its task starts.
    TVWallInfo m_wallInfo;
    /// The wall being modified.
    unsigned int m_modWallID = 0;
    /// Whether the modification is shown and stored. Written by the task's call on the GUI thread.
    bool m_bModified = false;
    /// The page of the wall being added; null when its wall could not be stored.
    CVideoWallScene* m_pBuildingScene = nullptr;
};

}  // namespace Vorlane
