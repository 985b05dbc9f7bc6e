/*
 * Keeps the wall tabs and their pages in step while walls are added, modified, deleted or
 * switched. Tab and page find each other by wall ID, since tab positions shift; the pages share
 * one grid cell, and visibility decides which is seen. Adding and modifying start a task under a
 * wait box, but the task only emits blocking signals, whose slots do the work on the GUI thread.
 * The request and its outcome pass through m_wallInfo, m_pBuildingScene, m_modWallID and
 * m_bModified. InitTabWidget has to run before anything that uses the tabs.
 */
#include "Vorlane/ui/WallTabs/VideoWallTab.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/WaitWatcher.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"

#include <QGridLayout>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace Vorlane {

namespace {

constexpr int DefaultWallSide = 4;
/// The device takes a while to settle after a modification before the canvas follows it.
constexpr std::chrono::milliseconds ModifySettleTime{1000};

void ShowMessage(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

void WriteManageLog(zelvokorr::LogType type, const std::string& wallName)
{
    Quintar::CPublicClientController::Instance()->WriteTVWallManageLog(type, wallName);
}

}  // namespace

CVideoWallTab::CVideoWallTab(CVideoWallMainFrame* mainFrame, QWidget* sceneFrame)
    : m_pMainFrame(mainFrame)
    , m_pSceneFrame(sceneFrame)
{
}

// The pages are children of the scene frame, which deletes them.
CVideoWallTab::~CVideoWallTab() = default;

void CVideoWallTab::InitTabWidget(CVideoWallTabWidget* tabWidget, QPushButton* addButton)
{
    m_pTabWidget = tabWidget;
    m_pAddButton = addButton;
    // Starts in operate mode, like the canvases in InitWallTabs: no close buttons and no add
    // button until SetOperateMode(false).
    m_pTabWidget->setTabsClosable(false);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CVideoWallTab::OnTabCurrentVideoWallChanged);
    connect(m_pTabWidget, &QTabWidget::tabCloseRequested, this, &CVideoWallTab::OnDelVideoWall);
    connect(m_pTabWidget, &CVideoWallTabWidget::SignalWallTabBarRightMenuClick, this,
            &CVideoWallTab::OnWallTabBarRightMenuClick);
    connect(m_pAddButton, &QPushButton::clicked, this, &CVideoWallTab::OnAddVideoWall);
    m_pAddButton->hide();
    // The emitter waits until the slot has returned, so cells are made one after the other. The
    // signal must come from another thread than the GUI thread, which would otherwise wait for
    // itself.
    connect(this, &CVideoWallTab::SignalAddVideoMonitor, this, &CVideoWallTab::OnAddVideoMonitor,
            Qt::BlockingQueuedConnection);
    // Blocking here too, so that m_bModified is settled by the time DoModVideoWall returns.
    connect(this, &CVideoWallTab::SignalModVideoWall, this, &CVideoWallTab::OnSignalModVideoWall,
            Qt::BlockingQueuedConnection);
}

void CVideoWallTab::InitWallTabs()
{
    // Taken before a default wall is made, so the loop further down covers stored walls only and
    // has nothing to do when there were none.
    const std::vector<Fundal::CRefPtr<CTVWall>> walls = CTVWallMgr::Instance()->GetAllWalls();
    if (walls.empty()) {
        TVWallInfo info;
        info.name = tr("Default Wall").toStdString();
        info.row = DefaultWallSide;
        info.column = DefaultWallSide;
        // A starting size only: the page's first resize fits the wall and stores the size it then
        // gets.
        info.wallWidth = m_pSceneFrame->width();
        info.wallHeight = m_pSceneFrame->height();
        const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->CreateWall(info);
        if (wall) {
            const auto wallID = static_cast<unsigned int>(wall->GetID());
            CVideoWallScene* scene = NewScene(wallID);
            CVideoMonitorFrame* frame = scene->GetFrame(0);
            // A new wall gets its grid and then its cells one by one, in the same order as in
            // OnAddVideoMonitor; a stored wall goes through InitWall instead.
            frame->SetWallSize(wallID, DefaultWallSide, DefaultWallSide);
            frame->SetOperateMode(true);
            for (int row = 0; row < DefaultWallSide; ++row) {
                for (int column = 0; column < DefaultWallSide; ++column)
                    frame->AddMonitor(wallID, row, column);
            }
            m_pTabWidget->AddWallTab(QString::fromStdString(wall->GetName()), wallID, true);
            AddScenePage(scene);
        }
    }
    for (const Fundal::CRefPtr<CTVWall>& wall : walls) {
        const auto wallID = static_cast<unsigned int>(wall->GetID());
        CVideoWallScene* scene = NewScene(wallID);
        CVideoMonitorFrame* frame = scene->GetFrame(0);
        frame->InitWall(wallID, wall->GetRow(), wall->GetColumn());
        frame->SetOperateMode(true);
        m_pTabWidget->AddWallTab(QString::fromStdString(wall->GetName()), wallID, true);
        AddScenePage(scene);
        // NewScene has already listed this page, so a size of 1 means the first page, the only one
        // shown at the start.
        scene->setVisible(m_scenes.size() == 1);
    }
    m_pMainFrame->RaisePreviewWnd();
}

// The page has no parent until AddScenePage puts it into the grid. It is in m_scenes at once, so a
// count taken afterwards includes it.
CVideoWallScene* CVideoWallTab::NewScene(unsigned int wallID)
{
    auto* scene = new CVideoWallScene(nullptr, wallID);
    connect(scene, &CVideoWallScene::SignalConfigOutput, this, &CVideoWallTab::SignalConfigOutput);
    m_scenes.push_back(scene);
    return scene;
}

void CVideoWallTab::AddScenePage(CVideoWallScene* scene)
{
    if (!m_pGridLayout) {
        m_pGridLayout = new QGridLayout(m_pSceneFrame);
        m_pGridLayout->setObjectName("gridLayout");
        m_pGridLayout->setSpacing(0);
        m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    }
    // Adding the page to the layout makes the scene frame its parent, on which the destructor
    // relies.
    m_pGridLayout->addWidget(scene, 0, 0, 1, 1);
}

unsigned int CVideoWallTab::GetCurrentWallID() const
{
    // Callers may ask before InitTabWidget has run and then get NoWall.
    return m_pTabWidget ? m_pTabWidget->GetWallID(m_pTabWidget->currentIndex()) : CVideoWallTabWidget::NoWall;
}

CVideoWallScene* CVideoWallTab::GetSceneByWallID(unsigned int wallID) const
{
    const auto found = std::find_if(m_scenes.begin(), m_scenes.end(),
                                    [wallID](const CVideoWallScene* scene) { return scene->GetWallID() == wallID; });
    return found == m_scenes.end() ? nullptr : *found;
}

void CVideoWallTab::ShowSceneOf(unsigned int wallID)
{
    // The others are hidden first, so that two pages never share the cell visibly. An ID without a
    // page leaves all of them hidden.
    for (CVideoWallScene* scene : m_scenes) {
        if (scene->GetWallID() != wallID)
            scene->hide();
    }
    if (CVideoWallScene* scene = GetSceneByWallID(wallID))
        scene->show();
}

void CVideoWallTab::SetOperateMode(bool bOperate)
{
    for (CVideoWallScene* scene : m_scenes)
        scene->SetOperateMode(bOperate);
    // Walls are added and closed from the tab bar only outside operate mode.
    m_pTabWidget->setTabsClosable(!bOperate);
    m_pAddButton->setVisible(!bOperate);
}

void CVideoWallTab::OnAddVideoWall()
{
    if (CTVWallMgr::Instance()->GetAllWalls().size() >= CTVWallMgr::MaxWalls) {
        ShowMessage(tr("TvWall number already achieved maximum."), m_pMainFrame);
        return;
    }
    TVWallParamForAdd param;
    CAddVideoWallDialog dialog(m_pMainFrame, &param);
    dialog.SetTitle(tr("Add TV Wall"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    m_wallInfo = TVWallInfo();
    m_wallInfo.name = param.name.toStdString();
    m_wallInfo.row = param.rows;
    m_wallInfo.column = param.columns;
    m_wallInfo.wallWidth = m_pSceneFrame->width();
    m_wallInfo.wallHeight = m_pSceneFrame->height();
    m_wallInfo.deviceID = param.relatedDevice;
    // Only a decoder wall takes one of the free origins. When none is left, nothing is created.
    if (m_wallInfo.deviceID == DecoderWallDeviceID) {
        const std::optional<QPoint> origin = CTVWallMgr::Instance()->GetFreeWallOrigin();
        if (!origin)
            return;
        m_wallInfo.wallStartDevX = origin->x();
        m_wallInfo.wallStartDevY = origin->y();
    }
    m_wallInfo.modeWidthToHeight = param.proportion;

    // The task sees only plain numbers; each cell is made by the GUI thread while the task waits for it.
    const int rows = m_wallInfo.row;
    const int columns = m_wallInfo.column;
    // Cleared before the task, so that a null afterwards means no wall was created.
    m_pBuildingScene = nullptr;
    Vistrel::CWaitWatcher::Instance()->RunTask([this, rows, columns] { DoAddVideoWall(rows, columns); }, m_pMainFrame,
                                               tr("Processing..."));
    if (!m_pBuildingScene) {
        ShowMessage(tr("Operate failed!"), m_pMainFrame);
        return;
    }
    const auto wallID = m_pBuildingScene->GetWallID();
    m_pBuildingScene = nullptr;

    // The new cells are empty, and an empty cell whose row is missing loads as it is: the wall stands without them.
    CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID));
    // The tab comes after the page, so that ShowSceneOf finds the page if the new tab becomes
    // current.
    m_pTabWidget->AddWallTab(QString::fromStdString(m_wallInfo.name), wallID, false);
    m_pMainFrame->RaisePreviewWnd();
    WriteManageLog(zelvokorr::LogType::AddWall, m_wallInfo.name);
    if (m_wallInfo.deviceID != DecoderWallDeviceID)
        emit SignalScreenControllerWallMod(ScreenControllerKey());
}

void CVideoWallTab::DoAddVideoWall(int rows, int columns)
{
    // Starts at (0, 0), which makes OnAddVideoMonitor create the wall before any cell. For 2 rows
    // and 3 columns the order is (0, 0), (0, 1), (0, 2), (1, 0) and so on.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            emit SignalAddVideoMonitor(row, column);
    }
}

// iX is the row and iY the column. Runs on the GUI thread once per cell; the first cell also
// creates the wall, its page and its grid.
void CVideoWallTab::OnAddVideoMonitor(int iX, int iY)
{
    if (iX == 0 && iY == 0) {
        const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->CreateWall(m_wallInfo);
        // m_pBuildingScene stays null, so the remaining cells are skipped and OnAddVideoWall
        // reports the failure.
        if (!wall)
            return;
        m_wallInfo.id = wall->GetID();
        const auto wallID = static_cast<unsigned int>(wall->GetID());
        m_pBuildingScene = NewScene(wallID);
        m_pBuildingScene->setVisible(m_scenes.size() == 1);
        AddScenePage(m_pBuildingScene);
        m_pBuildingScene->GetFrame(0)->SetWallSize(wallID, m_wallInfo.row, m_wallInfo.column);
    }
    // A wall that could not be stored gets no cells.
    if (m_pBuildingScene)
        m_pBuildingScene->GetFrame(0)->AddMonitor(m_pBuildingScene->GetWallID(), iX, iY);
}

void CVideoWallTab::OnModVideoWall(int iIndex)
{
    // An index past the last tab has an empty text as well, so this also covers a tab that does
    // not exist.
    if (iIndex < 0 || m_pTabWidget->tabText(iIndex).trimmed().isEmpty())
        return;
    const unsigned int wallID = m_pTabWidget->GetWallID(iIndex);
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID));
    if (!wall)
        return;
    const int deviceID = wall->GetDeviceID();

    TVWallParamForAdd param;
    param.name = QString::fromStdString(wall->GetName());
    param.rows = wall->GetRow();
    param.columns = wall->GetColumn();
    param.proportion = wall->GetModeWidthToHeight();
    param.relatedDevice = deviceID;
    CAddVideoWallDialog dialog(m_pMainFrame, &param);
    dialog.SetTitle(tr("Modify TV Wall"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Holds only what a modification may change, plus the ID. The device chosen in the dialog is
    // not read back, so the wall stays with its device; the other fields are defaults and must not
    // be written to the wall.
    m_wallInfo = TVWallInfo();
    m_wallInfo.id = static_cast<int>(wallID);
    m_wallInfo.name = param.name.toStdString();
    m_wallInfo.row = param.rows;
    m_wallInfo.column = param.columns;
    m_wallInfo.modeWidthToHeight = param.proportion;
    m_modWallID = wallID;
    // Only the success path of OnSignalModVideoWall sets it, so any failure ends without the
    // signals below.
    m_bModified = false;

    Vistrel::CWaitWatcher::Instance()->RunTask(this, &CVideoWallTab::DoModVideoWall, m_pMainFrame, tr("Processing..."));
    if (!m_bModified)
        return;
    if (deviceID != DecoderWallDeviceID)
        emit SignalScreenControllerWallMod(ScreenControllerKey());
    emit SignalGuideNextStep();
}

void CVideoWallTab::DoModVideoWall()
{
    // Sleeps in the task, so the GUI thread stays free. The cast drops fractions: 1500 ms would
    // sleep for one second.
    QThread::sleep(std::chrono::duration_cast<std::chrono::seconds>(ModifySettleTime).count());
    emit SignalModVideoWall();
}

void CVideoWallTab::OnSignalModVideoWall()
{
    // Looked up anew by ID, because the tab, the wall or the page may have gone while the dialog
    // was open or the task slept.
    const int index = m_pTabWidget->FindWallTabByID(m_modWallID);
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(m_modWallID));
    CVideoWallScene* scene = GetSceneByWallID(m_modWallID);
    if (index < 0 || !wall || !scene)
        return;
    // A copy, taken before the wall object changes, since rolling back the database does not undo
    // changes in memory.
    const TVWallInfo before = wall->GetInfo();
    const QString name = QString::fromStdString(m_wallInfo.name);
    const auto wallID = static_cast<int>(m_modWallID);
    CVideoMonitorFrame& canvas = *scene->GetFrame(0);
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();

    // The wall is written with its cells before the canvas follows, so that a database that refuses them leaves the
    // devices and the page as they are. The cells are written again as the canvas leaves them, in the same commit.
    enum class Reached { Nothing, Written, Resized } reached = Reached::Nothing;
    const bool bStored = CTVWallDBConn::Instance()->Transaction([&] {
        wall->ModifyWallWithCells(name, m_wallInfo.row, m_wallInfo.column, m_wallInfo.modeWidthToHeight);
        if (!monitors.SaveWallMonitors(wallID))
            return false;
        // A false from Transaction does not tell which step failed or whether the commit did; this
        // records how far the steps got, and so what has to be undone.
        reached = Reached::Written;
        if (!canvas.SetWallSize(m_modWallID, m_wallInfo.row, m_wallInfo.column))
            return false;
        reached = Reached::Resized;
        // The devices have let go of the cells that went, and their rows say so already; writing the cells again only
        // tidies those rows away, so a refusal takes back no more than its own writes.
        monitors.SaveWallMonitors(wallID);
        return true;
    });
    if (bStored) {
        // The page has kept its own size, so no resize event will refit the wall. Going from 4
        // rows to 2 on a page of 931 by 684, with 4 columns at 16:9, turns 896 by 504 into 896 by
        // 252.
        scene->AdjustFrameGeometry();
        m_pTabWidget->SetWallName(index, name);
        WriteManageLog(zelvokorr::LogType::ModifyWall, m_wallInfo.name);
        m_bModified = true;
        return;
    }

    // Three ways lead here. Nothing: the cells were not saved, so only the wall object goes back.
    // Written: the canvas refused, so the rows are saved again as well. Resized: the commit
    // failed, so the canvas also returns to its old grid. The wall object comes first in each
    // case, because AdjustFrameGeometry reads rows and columns from it.
    wall->Restore(before);
    if (reached == Reached::Resized) {
        canvas.SetWallSize(m_modWallID, before.row, before.column);
        scene->AdjustFrameGeometry();
    }
    // What the canvas let go of on the devices before it stopped, or before the commit failed, goes from the rows.
    if (reached != Reached::Nothing)
        monitors.SaveWallMonitors(wallID);
    // A canvas that kept the wall's size has said why.
    if (reached != Reached::Written)
        ShowMessage(tr("Operate failed!"), m_pMainFrame);
}

void CVideoWallTab::OnDelVideoWall(int iIndex)
{
    // KeepsTheLastWall comes last because it shows a message, which should appear only for a tab
    // that holds a wall.
    if (iIndex < 0 || m_pTabWidget->tabText(iIndex).trimmed().isEmpty() || KeepsTheLastWall())
        return;
    const unsigned int wallID = m_pTabWidget->GetWallID(iIndex);
    if (!Vistrel::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                tr("Are you sure you want to delete selected TvWall?"), m_pMainFrame))
        return;
    // While the operator was asked, a screen controller may have taken its wall along and moved the tabs up.
    const int index = m_pTabWidget->FindWallTabByID(wallID);
    if (index < 0 || KeepsTheLastWall())
        return;
    // A screen controller places its wall's outputs and windows itself, on no origin that another wall could take.
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID));
    // A wall that is no longer found counts as one without devices to release.
    RemoveWall(index, wall && wall->GetDeviceID() == DecoderWallDeviceID);
}

// Shows the message itself, so callers just return. It counts pages, not tabs.
bool CVideoWallTab::KeepsTheLastWall() const
{
    if (m_scenes.size() > 1)
        return false;
    ShowMessage(tr("Can't delete, there should be at least one TvWall."), m_pMainFrame);
    return true;
}

void CVideoWallTab::RemoveWall(int iIndex, bool bReleaseDevices)
{
    const unsigned int wallID = m_pTabWidget->GetWallID(iIndex);
    // Read now, because the tab is gone by the time the log is written.
    const std::string name = m_pTabWidget->tabText(iIndex).toStdString();
    CVideoWallScene* page = GetSceneByWallID(wallID);
    // The devices come first: when they refuse, the stored wall, the page and the tab are all
    // still untouched.
    if (bReleaseDevices && page && !page->GetFrame(0)->ReleaseWall())
        return;
    // A wall that stays stored would come back at the next start, so it keeps its page and its tab.
    if (!CVideoWallCenter::Instance()->DeleteWall(static_cast<int>(wallID))) {
        ShowMessage(tr("Operate failed!"), m_pMainFrame);
        return;
    }
    if (page) {
        page->CloseAllFrames();
        page->close();
        // The page leaves the list before the tab goes. Removing the current tab switches to
        // another one, and ShowSceneOf then walks m_scenes, where this page must no longer appear.
        m_scenes.erase(std::find(m_scenes.begin(), m_scenes.end(), page));
        // Deleted from the event loop, so that calls and events of the page still under way can
        // finish.
        page->deleteLater();
    }
    m_pTabWidget->RemoveWallTab(iIndex);
    WriteManageLog(zelvokorr::LogType::DeleteWall, name);
}

// Leads to the same slots as the add and close buttons, which check the index themselves.
void CVideoWallTab::OnWallTabBarRightMenuClick(enumVideoWallTabMenu menuType, int iTabIndex)
{
    switch (menuType) {
    case enumVideoWallTabMenu::AddWall:
        OnAddVideoWall();
        break;
    case enumVideoWallTabMenu::ModifyWall:
        OnModVideoWall(iTabIndex);
        break;
    case enumVideoWallTabMenu::DeleteWall:
        OnDelVideoWall(iTabIndex);
        break;
    }
}

void CVideoWallTab::OnTabCurrentVideoWallChanged(int iIndex)
{
    // Removing the last tab reports index -1, whose text is empty, so the switch ends here.
    if (m_pTabWidget->tabText(iIndex).trimmed().isEmpty())
        return;
    // The selection belongs to the shared manager and not to a page, so it would otherwise outlast
    // the switch to another wall.
    CVideoMonitorMgr::Instance()->ClearSelection();
    ShowSceneOf(m_pTabWidget->GetWallID(iIndex));
    m_pMainFrame->RaisePreviewWnd();
    emit SignalScreenControllerSwitch();
    CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(MainFrameView::All);
}

void CVideoWallTab::RemoveScreenControllerWall(const DevCategoryAndID& device)
{
    if (device.category != DeviceCategory::ScreenController)
        return;
    // Found by the fixed device ID of screen controller walls; of the device passed in only the
    // category counts.
    const std::optional<TVWallInfo> info = CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID);
    if (!info)
        return;
    const int index = m_pTabWidget->FindWallTabByID(static_cast<unsigned int>(info->id));
    if (index < 0)
        return;
    // The controller has gone, and with it what it showed.
    RemoveWall(index, false);
}

// Reads the controller's ID from the shared state at each call, so the key names the controller in
// use at that moment.
DevCategoryAndID CVideoWallTab::ScreenControllerKey()
{
    return {DeviceCategory::ScreenController, CVideoWallState::Instance()->GetScreenControllerID()};
}

}  // namespace Vorlane

#include "moc_VideoWallTab.cpp"
