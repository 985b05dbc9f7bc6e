/*
 * Puts rows into the wall and monitor tables that make no sense, loads the page from them and
 * checks that the sound wall comes through. A cell is bound and its wall saved first, which gives
 * the rows to compare with later. The bad rows then go in through the table functions and raw SQL,
 * and the restart comes after them, so that the page has to load them. The checks look at both
 * sides: the monitors held in memory and the rows left in the database.
 */
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Vorlane;
using testing::Contains;
using testing::SizeIs;

namespace {

class AbsurdRows : public WallTest {
protected:
    // Lists what the data manager holds without tidying it, so a cell held twice or outside the
    // wall shows up as such. Ids without a state and monitors of other kinds are skipped.
    static std::vector<std::pair<int, int>> cellsOf(int wall)
    {
        std::vector<std::pair<int, int>> cells;
        auto* monitors = CVideoMonitorDataMgr::Instance();
        for (const VideoMonitorID& id : monitors->GetMonitorsOfWall(wall)) {
            const auto state = monitors->GetMonitorState(id);
            if (state && state->kind == VideoMonitorType::Normal)
                cells.emplace_back(state->normal.row, state->normal.column);
        }
        return cells;
    }
};

}  // namespace

TEST_F(AbsurdRows, ThePageLoadsAroundThemAndKeepsWhatIsSound)
{
    const int sound = static_cast<int>(wallID());
    const VideoMonitorID bound = bindCell(1, 1, "Plain");
    const std::string boundName = stateOf(bound)->name;
    // Must come before the first bad row, since soundRows is read back from this save.
    ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(sound));
    const auto soundRows = SelectSingleMonitorsOfWall(sound);

    ASSERT_TRUE(InsertTVWall({.id = 20, .name = "Empty", .row = 0, .column = 0, .wallStartDevX = WallOriginStep}));
    // INT_MIN has no positive counterpart in an int, so code that negates this height or position
    // would overflow.
    ASSERT_TRUE(InsertTVWall({.id = 21,
                              .name = "Backwards",
                              .row = -3,
                              .column = -7,
                              .wallWidth = -5,
                              .wallHeight = INT_MIN,
                              .wallStartDevX = INT_MIN,
                              .modeWidthToHeight = static_cast<AspectMode>(99),
                              .deviceID = 12345}));
    // INT_MAX times INT_MAX does not fit an int, and that many cells could not be built; the load
    // has to cut the wall down.
    ASSERT_TRUE(InsertTVWall({.id = 22, .name = "Endless", .row = INT_MAX, .column = INT_MAX}));
    const auto absurd = [sound](int row, int column) {
        return SingleMonitorInfo{
            .tvWallID = sound, .outputGUID = "nowhere", .pluginID = "Absurd", .row = row, .column = column};
    };
    // The row (50, 2) is outside the 4 by 4 grid by its row alone, (2, INT_MAX) by its column
    // alone.
    for (auto cell : {absurd(-1, -1), absurd(50, 2), absurd(2, INT_MAX), absurd(INT_MIN, 0)})
        ASSERT_TRUE(AppendSingleMonitor(cell));
    // Cells (0, 0) and (0, 1) lie inside the grid, so here the division is wrong and not the
    // place. Both must still appear, with 1 to MaxSubWindows windows.
    SingleMonitorInfo oddDivision = absurd(0, 0);
    oddDivision.divideType = static_cast<DivideModeType::Type>(9999);
    oddDivision.decOutputOnWall = static_cast<VMAreaDevType::Type>(-42);
    ASSERT_TRUE(AppendSingleMonitor(oddDivision));
    SingleMonitorInfo negativeDivision = absurd(0, 1);
    negativeDivision.divideType = static_cast<DivideModeType::Type>(-5);
    ASSERT_TRUE(AppendSingleMonitor(negativeDivision));
    // A second row for a cell that has one already, and rows of walls that are not there.
    ASSERT_TRUE(
        AppendSingleMonitor({.tvWallID = sound, .outputGUID = "twin", .pluginID = "Twin", .row = 1, .column = 1}));
    ASSERT_TRUE(AppendSingleMonitor({.tvWallID = 999, .outputGUID = "orphan", .row = 0, .column = 0}));
    ASSERT_TRUE(AppendSingleMonitor({.tvWallID = -1, .outputGUID = "orphan", .row = 0, .column = 0}));
    // The struct has numbers for these fields, so text and NULL can only be written by a statement
    // of its own.
    ASSERT_TRUE(CTVWallDBConn::Instance()->Execute(
        "INSERT INTO SingleMonitor (ID, TVWallID, Row, Column, DivideType) VALUES (900, ?, 'three', NULL, 'x');",
        {sound}));

    restart();
    showPage();

    // The sound wall has its cells and its binding; nothing lies outside it.
    std::vector<std::pair<int, int>> grid;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            grid.emplace_back(row, column);
    }
    // The matcher pairs elements one to one, so the twin of (1, 1) would fail here if it made a
    // second cell.
    EXPECT_THAT(cellsOf(sound), testing::UnorderedElementsAreArray(grid));
    ASSERT_NE(cell(1, 1), nullptr);
    EXPECT_EQ(stateOf(cell(1, 1))->name, boundName);
    for (const auto& [row, column] : grid) {
        CVideoMonitorBase* each = cell(row, column);
        ASSERT_NE(each, nullptr) << row << "," << column;
        EXPECT_GE(each->GetWindowCount(), 1) << row << "," << column;
        EXPECT_LE(each->GetWindowCount(), MaxSubWindows) << row << "," << column;
    }

    // Walls of no size come up empty, an endless one as large as a wall may be; every wall stays in the file.
    EXPECT_THAT(cellsOf(22), SizeIs(MaxWallRows * MaxWallColumns));
    EXPECT_THAT(cellsOf(20), testing::IsEmpty());
    EXPECT_THAT(cellsOf(21), testing::IsEmpty());
    // The walls 20, 21 and 22, and the one of the fixture.
    EXPECT_THAT(SelectAllTVWalls(), SizeIs(4));
    for (const auto& row : soundRows)
        EXPECT_THAT(SelectSingleMonitorsOfWall(sound), Contains(row));
}
