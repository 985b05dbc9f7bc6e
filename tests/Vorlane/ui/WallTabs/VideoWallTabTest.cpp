#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;

class WallTabs : public WallTest {
protected:
    CVideoWallTab& tabs() { return mainFrame().GetWallTab(); }
    CVideoWallTabWidget& tabWidget() { return *mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall"); }
    QPushButton& addButton() { return *mainFrame().findChild<QPushButton*>("m_pBtnAddWall"); }

    /// The next wall dialog gets these values and is confirmed; an empty name cancels it.
    void answerWallDialog(const QString& name, int rows, int columns)
    {
        WhenModal<CAddVideoWallDialog>(mainFrame(), [=, this](CAddVideoWallDialog& dialog) {
            m_dialogTitle = dialog.windowTitle();
            if (name.isEmpty())
                return;
            dialog.findChild<QLineEdit*>("m_pLineEditName")->setText(name);
            dialog.findChild<QLineEdit*>("m_pEditRow")->setText(QString::number(rows));
            dialog.findChild<QLineEdit*>("m_pEditColumn")->setText(QString::number(columns));
            dialog.GetConfirmBtn()->click();
        });
    }

    void addWall(const QString& name, int rows, int columns)
    {
        answerWallDialog(name, rows, columns);
        tabs().OnAddVideoWall();
    }

    /// The cells of the wall as (row, column), in the order of their ids.
    std::vector<std::pair<int, int>> cellsOf(int tab)
    {
        std::vector<std::pair<int, int>> cells;
        for (const VideoMonitorID& id : monitorIDs(VideoMonitorType::Normal, tab)) {
            const auto state = stateOf(id);
            cells.emplace_back(state->normal.row, state->normal.column);
        }
        return cells;
    }

    std::vector<bool> visiblePages()
    {
        std::vector<bool> visible;
        for (const CVideoWallScene* page : tabs().GetScenes())
            visible.push_back(page->isVisible());
        return visible;
    }

    QString m_dialogTitle;
};

TEST_F(WallTabs, AddsAWallCellByCellAndMakesItsTabCurrent)
{
    addWall("Lobby", 2, 3);

    ASSERT_EQ(tabWidget().count(), 2);
    EXPECT_EQ(tabWidget().tabText(1), "Lobby");
    EXPECT_EQ(tabWidget().currentIndex(), 1);
    EXPECT_EQ(tabs().GetCurrentWallID(), wallID(1));
    EXPECT_THAT(cellsOf(1), ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(0, 2), std::pair(1, 0),
                                        std::pair(1, 1), std::pair(1, 2)));
    EXPECT_EQ(canvas(1).GetRows(), 2);
    EXPECT_EQ(canvas(1).GetColumns(), 3);
    EXPECT_THAT(visiblePages(), ElementsAre(false, true));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::AddWall));
    EXPECT_EQ(logRecords().back().name, "Lobby");

    // The new wall lies in a quadrant of the device of its own, and is all there after a restart.
    const auto info = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(wallID(1)));
    ASSERT_TRUE(info);
    EXPECT_EQ(QPoint(info->wallStartDevX, info->wallStartDevY), QPoint(19200, 0));
    restart();
    showPage();
    ASSERT_EQ(tabs().GetScenes().size(), 2u);
    EXPECT_EQ(cellsOf(1).size(), 6u);
}

TEST_F(WallTabs, AllowsFourWallsAndACancelledDialogAddsNone)
{
    answerWallDialog({}, 0, 0);
    tabs().OnAddVideoWall();
    EXPECT_EQ(m_dialogTitle, "Add TV Wall");
    EXPECT_EQ(tabWidget().count(), 1);

    for (const char* name : {"Second", "Third", "Fourth"})
        addWall(name, 1, 2);
    ASSERT_EQ(tabWidget().count(), 4);
    clearMessages();

    // No dialog opens for a fifth.
    tabs().OnAddVideoWall();
    EXPECT_EQ(lastMessage(), "TvWall number already achieved maximum.");
    EXPECT_EQ(tabWidget().count(), 4);
    EXPECT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 4u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WallTabs, ModifyingTheSizeKeepsTheCellsThatStillFit)
{
    const VideoMonitorID kept = bindCell(0, 1, "OldWall");
    const VideoMonitorID dropped = bindCell(3, 3, "OldWall");

    answerWallDialog("Smaller", 2, 3);
    tabs().OnModVideoWall(0);

    EXPECT_EQ(m_dialogTitle, "Modify TV Wall");
    EXPECT_EQ(tabWidget().tabText(0), "Smaller");
    EXPECT_EQ(tabWidget().tabToolTip(0), "Smaller");
    EXPECT_EQ(canvas().GetRows(), 2);
    EXPECT_EQ(canvas().GetColumns(), 3);
    EXPECT_EQ(cellsOf(0).size(), 6u);
    EXPECT_TRUE(stateOf(kept));
    EXPECT_FALSE(stateOf(dropped));
    const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID()));
    EXPECT_EQ(wall->GetName(), "Smaller");
    EXPECT_EQ(wall->GetRow(), 2);
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::ModifyWall));
    const auto stored = CTVWallDBConn::Instance()->Query(
        "SELECT Name, Row, (SELECT COUNT(*) FROM SingleMonitor WHERE TVWallID = ?1) FROM TVWall WHERE ID = ?1;",
        {wall->GetID()});
    EXPECT_EQ(stored.GetString(0), "Smaller");
    EXPECT_EQ(stored.GetInt(1), 2);
    EXPECT_EQ(stored.GetInt(2), 6);

    answerWallDialog("Larger", 3, 4);
    tabs().OnModVideoWall(0);
    EXPECT_EQ(cellsOf(0).size(), 12u);
    EXPECT_EQ(stateOf(kept)->normal.column, 1);
}

TEST_F(WallTabs, DeletesAWallOnlyWhenAskedAndNeverTheLast)
{
    tabs().OnDelVideoWall(0);
    EXPECT_EQ(lastMessage(), "Can't delete, there should be at least one TvWall.");
    EXPECT_EQ(tabWidget().count(), 1);

    addWall("Second", 1, 2);
    const unsigned int second = wallID(1);
    clearLog();

    answerNextQuestion(false);
    tabs().OnDelVideoWall(1);
    EXPECT_EQ(lastQuestion(), "Are you sure you want to delete selected TvWall?");
    EXPECT_EQ(tabWidget().count(), 2);

    // Removing the current last tab makes the one before it current, and shows its page.
    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    EXPECT_EQ(tabWidget().count(), 1);
    EXPECT_EQ(tabWidget().currentIndex(), 0);
    EXPECT_FALSE(CTVWallMgr::Instance()->GetWall(static_cast<int>(second)));
    EXPECT_TRUE(CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(second)).empty());
    EXPECT_THAT(visiblePages(), ElementsAre(true));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::DeleteWall));
    EXPECT_EQ(logRecords().back().name, "Second");
}

TEST_F(WallTabs, AWallThatCannotBeDeletedFromStorageComesBackAndIsNotLoggedAsDeleted)
{
    addWall("Second", 1, 2);
    clearLog();
    ASSERT_TRUE(CTVWallDBConn::Instance()->Execute(
        "CREATE TEMP TRIGGER Refusal BEFORE DELETE ON TVWall BEGIN SELECT RAISE(ABORT, 'disk on fire'); END;"));

    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);

    EXPECT_TRUE(logTypes().empty());
    restart();
    EXPECT_EQ(tabWidget().count(), 2);
}

TEST_F(WallTabs, SwitchingTabsShowsThatWallAndDropsTheSelection)
{
    addWall("Second", 1, 2);
    CVideoMonitorMgr::Instance()->SetSelection({cell(0, 0, 1)->GetVideoMonitorID()}, 0);

    tabWidget().setCurrentIndex(0);
    EXPECT_THAT(visiblePages(), ElementsAre(true, false));
    EXPECT_EQ(tabs().GetCurrentWallID(), wallID(0));
    EXPECT_EQ(mainFrame().GetCurrentMonitorFrame(0), &canvas(0));
    EXPECT_FALSE(CVideoMonitorMgr::Instance()->GetCurrentID());
}

TEST_F(WallTabs, WallsOfOneNameAreToldApartByTheirTabs)
{
    // Only a stored table can hold two walls of one name; the dialog refuses a taken one.
    TVWallInfo twin;
    twin.name = "Default Wall";
    twin.row = 1;
    twin.column = 1;
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(twin));
    restart();
    showPage();
    ASSERT_EQ(tabWidget().count(), 2);
    const unsigned int first = wallID(0);
    const unsigned int second = wallID(1);

    tabWidget().setCurrentIndex(1);
    EXPECT_EQ(tabs().GetCurrentWallID(), second);
    EXPECT_THAT(visiblePages(), ElementsAre(false, true));

    answerWallDialog("Twin", 2, 2);
    tabs().OnModVideoWall(1);
    EXPECT_EQ(CTVWallMgr::Instance()->GetWall(static_cast<int>(second))->GetRow(), 2);
    EXPECT_EQ(CTVWallMgr::Instance()->GetWall(static_cast<int>(first))->GetRow(), 4);

    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    EXPECT_FALSE(CTVWallMgr::Instance()->GetWall(static_cast<int>(second)));
    EXPECT_TRUE(CTVWallMgr::Instance()->GetWall(static_cast<int>(first)));
}

TEST_F(WallTabs, OnlyConfigModeOffersAddingAndClosing)
{
    EXPECT_FALSE(tabWidget().tabsClosable());
    EXPECT_FALSE(addButton().isVisible());
    EXPECT_TRUE(canvas().IsOperateMode());

    tabs().SetOperateMode(false);
    EXPECT_TRUE(tabWidget().tabsClosable());
    EXPECT_TRUE(addButton().isVisible());
    EXPECT_FALSE(canvas().IsOperateMode());

    // The add button and the close button reach the same actions as the menu.
    answerWallDialog("Second", 1, 1);
    addButton().click();
    ASSERT_EQ(tabWidget().count(), 2);
    answerNextQuestion(true);
    emit tabWidget().tabCloseRequested(1);
    EXPECT_EQ(tabWidget().count(), 1);
}

TEST_F(WallTabs, AGoneScreenControllerTakesItsWallAlongWithoutAsking)
{
    ASSERT_NO_FATAL_FAILURE(addScreenControllerWall("Controlled", 1, 1));
    ASSERT_EQ(tabWidget().count(), 2);
    clearLog();

    tabs().RemoveScreenControllerWall({DeviceCategory::Decoder, "controller"});
    EXPECT_EQ(tabWidget().count(), 2);

    tabs().RemoveScreenControllerWall({DeviceCategory::ScreenController, "controller"});
    EXPECT_EQ(tabWidget().count(), 1);
    EXPECT_EQ(tabWidget().tabText(0), "Default Wall");
    EXPECT_FALSE(CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::DeleteWall));
}
