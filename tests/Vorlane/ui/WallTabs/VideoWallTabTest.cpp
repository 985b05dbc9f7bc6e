/*
 * Adds, modifies and deletes walls through their tabs and compares what the page shows with the
 * database rows, the simulated devices and the log. The calls under test open modal dialogs and
 * return after these close, so an answer has to be prepared before the call that needs it.
 * Refusals are switched on at the simulated site or in the database around a single change, and a
 * restart then shows what was really stored. The parameterised tests at the end run one change
 * twice, first refused and then allowed.
 */
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Ortelink/Command.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Vorlane;
using testing::ElementsAre;

// Finds the tab widgets by their object names in the main frame and scripts the wall dialog. Tabs
// are counted from zero, and the fixture starts with the default wall of four by four in tab 0.
class WallTabs : public WallTest {
protected:
    CVideoWallTab& tabs() { return mainFrame().GetWallTab(); }
    CVideoWallTabWidget& tabWidget() { return *mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall"); }
    QPushButton& addButton() { return *mainFrame().findChild<QPushButton*>("m_pBtnAddWall"); }

    /// The next wall dialog gets these values and is confirmed; an empty name cancels it.
    void answerWallDialog(const QString& name, int rows, int columns)
    {
        // The handler runs after this method has returned, when the dialog is up, so it captures
        // name and size by value; references to the parameters would dangle by then.
        WhenModal<CAddVideoWallDialog>(mainFrame(), [=, this](CAddVideoWallDialog& dialog) {
            // Taken before the check for an empty name, so that a cancelled dialog leaves its
            // title too.
            m_dialogTitle = dialog.windowTitle();
            if (name.isEmpty())
                return;
            dialog.findChild<QLineEdit*>("m_pLineEditName")->setText(name);
            dialog.findChild<QLineEdit*>("m_pEditRow")->setText(QString::number(rows));
            dialog.findChild<QLineEdit*>("m_pEditColumn")->setText(QString::number(columns));
            dialog.GetConfirmBtn()->click();
        });
    }

    // The answer is prepared first because the call that follows stays in the dialog until it is
    // closed.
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

    // One flag per page in the order of the tabs, so a test can check that the current wall's page
    // is visible and the others are hidden.
    std::vector<bool> visiblePages()
    {
        std::vector<bool> visible;
        for (const CVideoWallScene* page : tabs().GetScenes())
            visible.push_back(page->isVisible());
        return visible;
    }

    // Title of the wall dialog answered last, which tells adding from modifying.
    QString m_dialogTitle;
};

TEST_F(WallTabs, AddsAWallCellByCellAndMakesItsTabCurrent)
{
    addWall("Lobby", 2, 3);

    ASSERT_EQ(tabWidget().count(), 2);
    EXPECT_EQ(tabWidget().tabText(1), "Lobby");
    EXPECT_EQ(tabWidget().currentIndex(), 1);
    EXPECT_EQ(tabs().GetCurrentWallID(), wallID(1));
    // The ids rise row by row: the three cells of row 0 come first, then those of row 1.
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
    // Asserted before the cells are read, since a wall that was not stored would leave no tab 1 to
    // ask for.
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
    // Without this the last message could stem from one of the walls added before.
    clearMessages();

    // No dialog opens for a fifth.
    tabs().OnAddVideoWall();
    // No answer is prepared for this call, so the limit has to be checked before a dialog is
    // opened; otherwise the test would wait in it.
    EXPECT_EQ(lastMessage(), "TvWall number already achieved maximum.");
    EXPECT_EQ(tabWidget().count(), 4);
    EXPECT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 4u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WallTabs, ModifyingTheSizeKeepsTheCellsThatStillFit)
{
    // Cell (0, 1) lies within two rows of three and cell (3, 3) does not. Both ids are kept so
    // that the test can tell a cell that survived from one made anew at the same place.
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
    // The one bound value serves both uses of ?1, the wall's row and the count of its cells. Two
    // rows of three must leave 6 stored cells, with those of the old 4 by 4 wall gone.
    const auto stored = CTVWallDBConn::Instance()->Query(
        "SELECT Name, Row, (SELECT COUNT(*) FROM SingleMonitor WHERE TVWallID = ?1) FROM TVWall WHERE ID = ?1;",
        {wall->GetID()});
    EXPECT_EQ(stored.GetString(0), "Smaller");
    EXPECT_EQ(stored.GetInt(1), 2);
    EXPECT_EQ(stored.GetInt(2), 6);

    answerWallDialog("Larger", 3, 4);
    tabs().OnModVideoWall(0);
    EXPECT_EQ(cellsOf(0).size(), 12u);
    // The cell kept its id through shrinking and growing, and still stands in column 1.
    EXPECT_EQ(stateOf(kept)->normal.column, 1);
}

TEST_F(WallTabs, AWindowOutsideTheSmallerWallThatTheDeviceKeepsOpenKeepsTheWall)
{
    bindCell(3, 3, "OldWall");
    ASSERT_TRUE(openRoamWindow(3, 3));
    clearMessages();

    // The refusal lasts until the site is told to behave again, so it covers the whole change and
    // nothing after it.
    site().refuse(Ortelink::Command::SetWallWindow);
    answerWallDialog("Smaller", 2, 3);
    tabs().OnModVideoWall(0);
    site().behave();

    // The window would lie off the wall, on the device and on the page, where the operator cannot reach it.
    EXPECT_TRUE(lastMessage().startsWith("Operate failed!")) << lastMessage().toStdString();
    EXPECT_EQ(canvas().GetRows(), 4);
    EXPECT_EQ(site().state("OldWall").windows.size(), 1u);
    const auto windows = monitors(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 1u);
    // Seen from the canvas, the window must still be within reach, which holds because the wall
    // kept its four rows.
    EXPECT_TRUE(canvas().rect().contains(windows.front()->geometry()));
}

TEST_F(WallTabs, DeletesAWallOnlyWhenAskedAndNeverTheLast)
{
    tabs().OnDelVideoWall(0);
    EXPECT_EQ(lastMessage(), "Can't delete, there should be at least one TvWall.");
    EXPECT_EQ(tabWidget().count(), 1);

    addWall("Second", 1, 2);
    // Read while the tab exists; after the deletion the id is needed to show that the manager and
    // the monitor data have forgotten the wall.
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
    // The cells have to go with their wall, or their data would stay behind under an id that no
    // wall has.
    EXPECT_TRUE(CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(second)).empty());
    EXPECT_THAT(visiblePages(), ElementsAre(true));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::DeleteWall));
    EXPECT_EQ(logRecords().back().name, "Second");
}

TEST_F(WallTabs, AWallThatCannotBeDeletedFromStorageComesBackAndIsNotLoggedAsDeleted)
{
    addWall("Second", 1, 2);
    clearLog();
    // The trigger aborts the deletion of the wall's row and leaves other statements alone. Being
    // temporary, it belongs to the connection and is not written into the database file.
    ASSERT_TRUE(CTVWallDBConn::Instance()->Execute(
        "CREATE TEMP TRIGGER Refusal BEFORE DELETE ON TVWall BEGIN SELECT RAISE(ABORT, 'disk on fire'); END;"));

    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);

    EXPECT_TRUE(logTypes().empty());
    // Whether the row survived shows when the walls are read again: both tabs must be there.
    restart();
    EXPECT_EQ(tabWidget().count(), 2);
}

TEST_F(WallTabs, AHighestStoredIDThatIsTheLargestRefusesTheNextRowAndSaysSo)
{
    // Another program stored a wall and a cell under the largest ID there can be.
    constexpr int LargestID = std::numeric_limits<int>::max();
    ASSERT_TRUE(InsertTVWall({.id = LargestID, .name = "Foreign", .row = 1, .column = 1}));
    // Walls and cells are numbered in tables of their own, so each needs its own row with the
    // largest ID. The wall makes adding a third one fail, and the cell makes storing a binding
    // fail further down.
    ASSERT_TRUE(InsertSingleMonitor({.id = LargestID, .tvWallID = LargestID}));
    restart();
    showPage();
    ASSERT_EQ(tabWidget().count(), 2);

    // The next ID would be one above the largest int. The change has to be refused as a whole,
    // with neither a tab nor a wall in the manager left from it.
    addWall("Third", 1, 2);
    EXPECT_EQ(lastMessage(), "Operate failed!");
    EXPECT_EQ(tabWidget().count(), 2);
    EXPECT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 2u);

    clearMessages();
    const DevCategoryAndID plain = keyOf("Plain");
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(plain, 1);
    ASSERT_TRUE(output);
    // Binding an output stores a row for the cell, and that row would need an ID beyond the
    // largest as well. The cell must then stay unbound, and the agreement below covers the device.
    drop(cell(0, 0), "DecoderOutput", outputsPayload(plain, {output->GetOutputGUID()}));
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Operate failed!"));
    EXPECT_EQ(stateOf(cell(0, 0))->areaType, VMAreaDevType::None);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
}

TEST_F(WallTabs, ASmallerWallWhoseLastCellTheDatabaseRefusesLeavesPageDeviceAndRowsInAgreement)
{
    // A divided output on the last cell, which the smaller wall loses; its row is stored.
    const DevCategoryAndID plain = keyOf("Plain");
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(plain, 1);
    ASSERT_TRUE(output);
    drop(cell(3, 3), "DecoderOutput", outputsPayload(plain, {output->GetOutputGUID()}));
    ASSERT_EQ(stateOf(cell(3, 3))->normal.outputGUID, output->GetOutputGUID());
    // The cells are written before the canvas follows and again afterwards; the second time, the last is refused.
    auto* database = CTVWallDBConn::Instance();
    ASSERT_TRUE(database->Execute("CREATE TEMP TABLE LastCellWrites (count INTEGER);"));
    ASSERT_TRUE(database->Execute("INSERT INTO LastCellWrites VALUES (0);"));
    // Rows and columns count from zero, so (2, 2) is the last cell of the three by three wall. On
    // its first insert the count is 0, the condition of the SELECT fails, nothing is raised and
    // the count becomes 1. On the next insert the count is above 0 and the insert is aborted. The
    // order matters: with the update first, the very first insert would be refused.
    ASSERT_TRUE(database->Execute(
        "CREATE TEMP TRIGGER RefuseLastCell BEFORE INSERT ON main.SingleMonitor WHEN NEW.Row = 2 AND NEW.Column = 2 "
        "BEGIN SELECT RAISE(ABORT, 'database or disk is full') WHERE (SELECT count FROM LastCellWrites) > 0; "
        "UPDATE LastCellWrites SET count = count + 1; END;"));

    answerWallDialog("Smaller", 3, 3);
    tabs().OnModVideoWall(0);
    refuseDatabaseWrites(false);

    // The devices have let go of the lost cells already, so the smaller wall stands.
    EXPECT_EQ(tabWidget().tabText(0), "Smaller");
    EXPECT_EQ(canvas().GetRows(), 3);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
    restart();
    showPage();
    // Checked again because the page is now built from the stored rows, among which the refused
    // write could have left a gap.
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"})) << "after a restart";
}

TEST_F(WallTabs, ASmallerWallClosesThePictureAndLEDWindowsBeyondItOnTheDevice)
{
    const DevCategoryAndID decoder = keyOf("OldWall");
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(decoder, 1);
    ASSERT_TRUE(output);
    const QString category = QString::number(static_cast<int>(decoder.category));
    // An output, an LED and a picture share cell (3, 3), which a wall of three by three no longer
    // has, so the one change must deal with them together.
    drop(cell(3, 3), "DecoderOutput", outputsPayload(decoder, {output->GetOutputGUID()}));
    drop(cell(3, 3), "VirtualLED", category + "#1");
    drop(cell(3, 3), "BackGroundData", category + "#" + QString::fromStdString(decoder.id) + "#picture-2#2");
    ASSERT_EQ(monitors(VideoMonitorType::VirtualLED).size(), 1u) << messages().join("\n").toStdString();
    ASSERT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1u) << messages().join("\n").toStdString();

    // The device that will not close its LED keeps it, and the operator is told.
    clearMessages();
    site().refuse(Ortelink::Command::SetVirtualLED);
    answerWallDialog("Smaller", 3, 3);
    tabs().OnModVideoWall(0);
    site().behave();
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Operate failed!"));
    EXPECT_EQ(monitors(VideoMonitorType::VirtualLED).size(), 1u);
    // The refusal of the LED does not hold up the picture, which is closed in the same change.
    EXPECT_TRUE(monitors(VideoMonitorType::BaseMap).empty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));

    // A wall whose size stays closes what the device refused before.
    answerWallDialog("Smaller", 3, 3);
    tabs().OnModVideoWall(0);
    EXPECT_TRUE(monitors(VideoMonitorType::VirtualLED).empty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));
    restart();
    showPage();
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"})) << "after a restart";
}

TEST_F(WallTabs, ADeletedWallLetsGoOfWhatItShowsSoThatTheNextWallInItsPlaceStartsEmpty)
{
    addWall("Second", 2, 2);
    const DevCategoryAndID decoder = keyOf("NewWall");
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(decoder, 1);
    ASSERT_TRUE(output);
    drop(cell(0, 0, 1), "DecoderOutput", outputsPayload(decoder, {output->GetOutputGUID()}));
    ASSERT_TRUE(openRoamWindow(0, 0, {}, 1));
    // These two make sure that there is something to let go of; without them the checks for
    // emptiness after the deletion would prove nothing.
    ASSERT_FALSE(site().state("NewWall").positions.empty());
    ASSERT_FALSE(site().state("NewWall").windows.empty());

    // A window that its device will not close keeps the wall, and the operator is told.
    clearMessages();
    clearLog();
    // This decoder gets its window command in the Ex form, unlike the one called OldWall, so that
    // is the command to refuse.
    site().refuse(Ortelink::Command::SetWallWindowEx);
    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    site().behave();
    EXPECT_THAT(lastMessage().toStdString(), testing::StartsWith("Operate failed!"));
    EXPECT_EQ(tabWidget().count(), 2);
    EXPECT_THAT(logTypes(), testing::IsEmpty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"}));

    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    ASSERT_EQ(tabWidget().count(), 1);
    // The outputs' places have to be given up along with the windows, or the device would go on
    // holding them for a wall that is gone.
    EXPECT_TRUE(site().state("NewWall").positions.empty());
    EXPECT_TRUE(site().state("NewWall").windows.empty());

    // The next wall takes the deleted one's place on the device, and shows nothing of it after a restart.
    addWall("Third", 2, 2);
    // The restart makes the page read rows and device afresh, which would bring up a window or
    // binding left over from the deleted wall.
    restart();
    showPage();
    ASSERT_EQ(tabWidget().count(), 2);
    EXPECT_TRUE(monitors(VideoMonitorType::Roam, 1).empty());
    for (const CVideoMonitorBase* monitor : monitors(VideoMonitorType::Normal, 1))
        EXPECT_EQ(stateOf(monitor)->areaType, VMAreaDevType::None);
    EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"}));
}

TEST_F(WallTabs, AProgressThatEndsUnderTheTaskLetsAddingAndModifyingFinish)
{
    // The progress ends under the task as when the host quits; the cells are still made on this thread.
    const auto endProgress = [this] {
        // Ends the progress from outside, in the middle of the work that it reports on.
        WhenModal<Vistrel::CChaseDialog>(mainFrame(),
                                         [](Vistrel::CChaseDialog& dialog) { dialog.done(QDialog::Rejected); });
    };

    // Two handlers wait at once here. The wall dialog opens first, and this one must let it pass
    // and wait for the progress, which it tells by the dialog's type.
    endProgress();
    addWall("Large", 10, 10);
    ASSERT_EQ(tabWidget().count(), 2);
    // Ten rows of ten: no cell may be missing although the progress was gone before the work was
    // done.
    EXPECT_EQ(cellsOf(1).size(), 100u);

    endProgress();
    answerWallDialog("Small", 1, 2);
    tabs().OnModVideoWall(1);
    EXPECT_EQ(tabWidget().tabText(1), "Small");
    EXPECT_EQ(cellsOf(1).size(), 2u);
}

TEST_F(WallTabs, AWallThatGoesWhileTheOperatorIsAskedTakesNoOtherAlong)
{
    // The device ID marks the wall as the screen controller's. It is created in the manager and
    // not through the page, so a restart is needed before it gets a tab.
    TVWallInfo controlled{.name = "Controlled", .row = 1, .column = 1, .deviceID = ScreenControllerWallDeviceID};
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(controlled));
    restart();
    showPage();
    addWall("Third", 1, 1);
    addWall("Fourth", 1, 1);
    ASSERT_EQ(tabWidget().count(), 4);
    const auto controllerGoesWhileAsked = [this] {
        WhenModal<Vistrel::CWarningDlg>(mainFrame(), [this](Vistrel::CWarningDlg& question) {
            // As the page does when the host removes the controller.
            tabs().RemoveScreenControllerWall({DeviceCategory::ScreenController, "controller"});
            question.accept();
        });
    };

    // The controller's wall lay before the one that the operator chose, which has moved up a tab.
    controllerGoesWhileAsked();
    // The tabs are Default Wall, Controlled, Third and Fourth, and tab 2 means Third. With
    // Controlled gone, Third is in tab 1 and Fourth in tab 2, so a deletion that used the number
    // again after the answer would take Fourth.
    tabs().OnDelVideoWall(2);
    std::vector<std::string> names;
    for (const auto& wall : CTVWallMgr::Instance()->GetAllWalls())
        names.push_back(wall->GetName());
    EXPECT_THAT(names, ElementsAre("Default Wall", "Fourth"));
    EXPECT_EQ(tabWidget().count(), 2);
    EXPECT_EQ(tabWidget().tabText(1), "Fourth");

    // Once the other walls have gone, the one that the operator chose is the last, and stays.
    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(controlled));
    restart();
    showPage();
    ASSERT_EQ(tabWidget().count(), 2);
    controllerGoesWhileAsked();
    // Two walls exist when the question is put, so the first check for a last wall passes.
    // Controlled goes during the question, and the check has to be made again after the answer, or
    // no wall would remain.
    tabs().OnDelVideoWall(0);
    EXPECT_EQ(tabWidget().count(), 1);
    EXPECT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 1u);
    EXPECT_EQ(lastMessage(), "Can't delete, there should be at least one TvWall.");
}

TEST_F(WallTabs, TheMenuActsOnTheWallOfItsTabEvenWhenAnotherWentMeanwhile)
{
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(
        {.name = "Controlled", .row = 1, .column = 1, .deviceID = ScreenControllerWallDeviceID}));
    restart();
    showPage();
    addWall("Third", 1, 1);
    addWall("Fourth", 1, 1);
    tabs().SetOperateMode(false);

    // While the menu of the third tab is open, the controller's wall before it goes.
    QTimer::singleShot(0, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        tabs().RemoveScreenControllerWall({DeviceCategory::ScreenController, "controller"});
        for (QAction* action : menu->actions()) {
            // The action is found by the number it carries and not by its text, which keeps the
            // test independent of the wording.
            if (action->data().toInt() == static_cast<int>(enumVideoWallTabMenu::DeleteWall))
                menu->setActiveAction(action);
        }
        // Return triggers the active action and closes the menu, as an operator at the keyboard
        // would.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    answerNextQuestion(true);
    QTabBar* bar = tabWidget().tabBar();
    const QPoint third = bar->tabRect(2).center();
    // The event goes to the tab widget and not to its bar, so the point is mapped into the
    // widget's coordinates; the global point belongs to the same tab.
    QContextMenuEvent click(QContextMenuEvent::Mouse, bar->mapTo(&tabWidget(), third), bar->mapToGlobal(third));
    QApplication::sendEvent(&tabWidget(), &click);

    ASSERT_EQ(tabWidget().count(), 2);
    // Third was in tab 2 when the menu opened and in tab 1 when the action ran. Fourth, which had
    // moved into tab 2, must be the one that stays.
    EXPECT_EQ(tabWidget().tabText(1), "Fourth");
}

TEST_F(WallTabs, SwitchingTabsShowsThatWallAndDropsTheSelection)
{
    addWall("Second", 1, 2);
    // Adding has made the second wall current, and the selection is set on one of its cells, so
    // switching away has something to drop.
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
    // Both ids are read before the changes, since the name cannot tell which wall was hit.
    const unsigned int first = wallID(0);
    const unsigned int second = wallID(1);

    tabWidget().setCurrentIndex(1);
    EXPECT_EQ(tabs().GetCurrentWallID(), second);
    EXPECT_THAT(visiblePages(), ElementsAre(false, true));

    answerWallDialog("Twin", 2, 2);
    tabs().OnModVideoWall(1);
    // The change has to reach the wall by its id. A search by name could find the first wall,
    // which must still have its 4 rows.
    EXPECT_EQ(CTVWallMgr::Instance()->GetWall(static_cast<int>(second))->GetRow(), 2);
    EXPECT_EQ(CTVWallMgr::Instance()->GetWall(static_cast<int>(first))->GetRow(), 4);

    answerNextQuestion(true);
    tabs().OnDelVideoWall(1);
    EXPECT_FALSE(CTVWallMgr::Instance()->GetWall(static_cast<int>(second)));
    EXPECT_TRUE(CTVWallMgr::Instance()->GetWall(static_cast<int>(first)));
}

TEST_F(WallTabs, OnlyConfigModeOffersAddingAndClosing)
{
    // The fixture starts in operate mode, so this is the state before any switch.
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
    // Emits the signal that the tab widget sends when a close button is pressed, so the test need
    // not find the button.
    emit tabWidget().tabCloseRequested(1);
    EXPECT_EQ(tabWidget().count(), 1);
}

TEST_F(WallTabs, AGoneScreenControllerTakesItsWallAlongWithoutAsking)
{
    ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Controlled", 1, 1));
    ASSERT_EQ(tabWidget().count(), 2);
    clearLog();

    // The id is the controller's but the category is not. A device is named by both together, so
    // the wall must stay.
    tabs().RemoveScreenControllerWall({DeviceCategory::Decoder, "controller"});
    EXPECT_EQ(tabWidget().count(), 2);

    // No answer is prepared, so a question at this point would leave the test waiting.
    tabs().RemoveScreenControllerWall({DeviceCategory::ScreenController, "controller"});
    EXPECT_EQ(tabWidget().count(), 1);
    EXPECT_EQ(tabWidget().tabText(0), "Default Wall");
    EXPECT_FALSE(CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::DeleteWall));
}

namespace {

/// A wall as the page shows it or as it is stored: its name, its size and the bindings that the database keeps.
struct WallContents {
    std::string name;
    int rows = 0;
    int columns = 0;
    // Output GUIDs by row and column, both counted from zero. Cells without a binding have no
    // entry, so two walls compare equal when the same cells show the same outputs.
    std::map<std::pair<int, int>, std::string> outputs;

    bool operator==(const WallContents&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to print the walls when a
// comparison fails.
void PrintTo(const WallContents& wall, std::ostream* out)
{
    *out << wall.name << " of " << wall.rows << " x " << wall.columns << " with " << wall.outputs.size() << " bindings";
}

// Declared ahead because the actions take the fixture as their argument, while the fixture takes
// an action as its parameter.
class RefusedStorage;

/// A change of the walls that only the database can refuse.
struct WallAction {
    const char* name;
    zelvokorr::LogType logType;
    // Makes the change from start to end, with the answers to its dialogs. It is run twice in a
    // test, and an answer serves one dialog, so it has to prepare them anew on each run.
    std::function<void(RefusedStorage&)> act;
    // Tells from the tabs whether the change took place. It must be false after the refused run
    // and true after the repeated one, so it may not hold in the starting state.
    std::function<bool(RefusedStorage&)> worked;
};

void PrintTo(const WallAction& action, std::ostream* out)
{
    *out << action.name;
}

/// The first wall has a stored binding in a row that a smaller wall loses and a roam window over its last cell; a
/// second wall stands beside it.
class RefusedStorage : public WallTabs, public testing::WithParamInterface<WallAction> {
public:
    static constexpr auto WallDecoder = "OldWall";

    using WallTabs::addWall;
    using WallTabs::answerNextQuestion;
    using WallTabs::answerWallDialog;
    using WallTabs::canvas;
    using WallTabs::tabs;
    using WallTabs::tabWidget;

protected:
    void SetUp() override
    {
        WallTabs::SetUp();
        addWall("Second", 1, 2);
        // Adding made the second wall current, and the cells bound next belong to the first.
        tabWidget().setCurrentIndex(0);
        bindCell(3, 2, "Plain");
        // Saved explicitly so that the binding at (3, 2) is in the table before the test takes its
        // first look at the rows.
        ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID())));
        bindCell(3, 3, WallDecoder);
        ASSERT_TRUE(openRoamWindow(3, 3));
        ASSERT_EQ(site().state(WallDecoder).windows.size(), 1u);
        // Adding the second wall left a log record, which would spoil the check that a refused
        // change logs nothing.
        clearLog();
        clearMessages();
    }

    std::vector<WallContents> shown()
    {
        std::vector<WallContents> walls;
        for (int tab = 0; tab < tabWidget().count(); ++tab) {
            WallContents& wall = walls.emplace_back(WallContents{
                tabWidget().tabText(tab).toStdString(), canvas(tab).GetRows(), canvas(tab).GetColumns(), {}});
            for (const VideoMonitorID& id : monitorIDs(VideoMonitorType::Normal, tab)) {
                const auto state = stateOf(id);
                // Bindings of an area type that the database does not keep are passed over, here
                // and in the stored walls, or the two could not be compared.
                if (!state->normal.outputGUID.empty() && IsStoredAreaType(state->areaType))
                    wall.outputs[{state->normal.row, state->normal.column}] = state->normal.outputGUID;
            }
        }
        return walls;
    }

    // Reads the tables themselves and not the manager, whose memory could hold a change that never
    // reached the database.
    static std::vector<WallContents> stored()
    {
        std::vector<WallContents> walls;
        for (const TVWallInfo& info : SelectAllTVWalls()) {
            WallContents& wall = walls.emplace_back(WallContents{info.name, info.row, info.column, {}});
            for (const SingleMonitorInfo& row : SelectSingleMonitorsOfWall(info.id)) {
                // A row beyond the wall's size counts for nothing: one at (3, 2) would be ignored
                // for a wall of two rows and three columns.
                if (!row.outputGUID.empty() && IsStoredAreaType(row.decOutputOnWall) && row.row < info.row &&
                    row.column < info.column)
                    wall.outputs[{row.row, row.column}] = row.outputGUID;
            }
        }
        return walls;
    }

    /// The page shows the roam windows that the wall decoder has open, no more and no fewer.
    testing::AssertionResult windowsAgree()
    {
        std::size_t shownWindows = 0;
        for (const CVideoMonitorBase* window : monitors(VideoMonitorType::Roam)) {
            const auto state = stateOf(window);
            // A window that is not shown, or that belongs to another device, is left out, since
            // the count is held against this one decoder.
            if (state->shown && state->device == keyOf(WallDecoder))
                ++shownWindows;
        }
        const std::size_t held = site().state(WallDecoder).windows.size();
        if (shownWindows == held)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the page shows " << shownWindows << " windows, the device has " << held;
    }
};

}  // namespace

TEST_P(RefusedStorage, ARefusedChangeLeavesPageRowsAndDevicesAsTheyWereAndWorksWhenRepeated)
{
    const WallAction& action = GetParam();
    const std::vector<WallContents> before = stored();
    // Page and rows have to agree at the outset; otherwise a later difference could not be laid to
    // the change.
    ASSERT_EQ(shown(), before);

    refuseDatabaseWrites(true);
    action.act(*this);
    // Lifted before the checks, and in any case before the repeat, which has to succeed.
    refuseDatabaseWrites(false);

    EXPECT_FALSE(action.worked(*this));
    EXPECT_EQ(lastMessage(), "Operate failed!");
    EXPECT_THAT(logTypes(), testing::IsEmpty());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(stored(), before);
    // A smaller wall has to close the window over cell (3, 3). When its rows are refused, the
    // device must still have that window, or have it again.
    EXPECT_EQ(site().state(WallDecoder).windows.size(), 1u);
    EXPECT_TRUE(windowsAgree());

    clearMessages();
    action.act(*this);
    EXPECT_TRUE(action.worked(*this)) << messages().join("\n").toStdString();
    // The walls now differ from the earlier ones, so the page is compared with the rows as they
    // are after the change.
    EXPECT_EQ(shown(), stored());
    EXPECT_TRUE(windowsAgree());
    // The change may log other records beside its own, so its type is looked for among them.
    EXPECT_THAT(logTypes(), testing::Contains(action.logType));
}

INSTANTIATE_TEST_SUITE_P(
    WallActions, RefusedStorage,
    testing::Values(WallAction{"Add", zelvokorr::LogType::AddWall,
                               [](RefusedStorage& test) { test.addWall("Third", 1, 2); },
                               [](RefusedStorage& test) {
                                   // Two walls come from the setup, so the new one is the third
                                   // and sits in tab 2.
                                   return test.tabWidget().count() == 3 && test.tabWidget().tabText(2) == "Third";
                               }},
                    WallAction{"Modify", zelvokorr::LogType::ModifyWall,
                               [](RefusedStorage& test) {
                                   // Two rows of three lose both cells bound in row 3 and the roam
                                   // window, so this action touches the cells, the rows and the
                                   // device at once.
                                   test.answerWallDialog("Smaller", 2, 3);
                                   test.tabs().OnModVideoWall(0);
                               },
                               [](RefusedStorage& test) {
                                   return test.tabWidget().tabText(0) == "Smaller" && test.canvas().GetRows() == 2 &&
                                          test.canvas().GetColumns() == 3;
                               }},
                    WallAction{"Delete", zelvokorr::LogType::DeleteWall,
                               [](RefusedStorage& test) {
                                   // The question is answered with yes in the refused run too, so
                                   // it is the database and not the operator that stops the
                                   // deletion.
                                   test.answerNextQuestion(true);
                                   test.tabs().OnDelVideoWall(1);
                               },
                               [](RefusedStorage& test) { return test.tabWidget().count() == 1; }}),
    [](const testing::TestParamInfo<WallAction>& info) { return std::string(info.param.name); });
