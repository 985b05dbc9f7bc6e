/*
 * Moves the selected window of a wall canvas through MoveSelectWnd and checks where the selection
 * lands. A test places the selection with select, calls the canvas with a direction, a window kind
 * and an index, and compares selected with an expected monitor and window. The selection lives in
 * the CVideoMonitorMgr singleton and not in the canvas, so two canvases can be steered against the
 * same selection. Divided cells and roam windows are made by writing monitor state, without a drop
 * on the page.
 */
#include "Quintar/PublicClientController.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/WallFixture.h"

#include <memory>

using namespace Vorlane;
using Quintar::OuterDeviceControlWndType;

namespace {

constexpr auto Previous = CVideoMonitorFrame::PreviousWindow;
constexpr auto Next = CVideoMonitorFrame::NextWindow;
constexpr auto ByIndex = CVideoMonitorFrame::WindowByIndex;
constexpr auto Cell = OuterDeviceControlWndType::MonitorWindow;
constexpr auto Roam = OuterDeviceControlWndType::RoamWindow;

/// A keyboard of the host steering the selection on the canvas of the first wall.
class MoveSelectWnd : public WallTest {
protected:
    int cellCount() { return canvas().GetRows() * canvas().GetColumns(); }
    // Cells are counted row by row: with 4 columns, index 6 is row 1, column 2. The index must lie
    // on the wall, as value() throws for a cell that is not found.
    VideoMonitorID cellAt(int index)
    {
        return CVideoMonitorDataMgr::Instance()
            ->FindNormalMonitorByCell(static_cast<int>(wallID()), index / canvas().GetColumns(),
                                      index % canvas().GetColumns())
            .value();
    }

    /// Gives the cell four windows, as a divided decoder output has.
    void divide(int index)
    {
        // The state is copied, changed and set back as a whole, so the fields not named here keep
        // their values.
        const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(cellAt(index));
        MonitorStateStruct state = data->GetMonitorState();
        state.device = keyOf("Plain");
        state.areaType = VMAreaDevType::DecoderOutput;
        state.normal.division = DivideModeType::Four;
        data->SetMonitorState(state);
        settle();
    }

    VideoMonitorID openRoamWindow(std::uint32_t windowNo)
    {
        MonitorStateStruct state;
        state.Init(VideoMonitorType::Roam);
        state.device = keyOf("NewWall");
        state.wallID = static_cast<int>(wallID());
        state.roam.windowNo = windowNo;
        const auto monitor = CVideoWallCenter::Instance()->CreateMonitor({VideoMonitorType::Roam, &canvas()}, state);
        settle();
        return monitor->GetVideoMonitorID();
    }

    static void select(const VideoMonitorID& id, int window)
    {
        CVideoMonitorMgr::Instance()->SetSelection({id}, window);
    }
    static std::optional<MonitorWindow> selected() { return CVideoMonitorMgr::Instance()->GetCurrentID(); }
};

}  // namespace

TEST_F(MoveSelectWnd, NextAndPreviousStepThroughWindowsAndWrapAtTheEndsOfTheWall)
{
    const int last = cellCount() - 1;
    divide(0);
    divide(last);

    // Window 2 steps to 3 inside the cell; 3 is the last of four, so the next step enters cell 1.
    // Stepping back enters cell 0 at its last window, 3, not at its first.
    select(cellAt(0), 2);
    canvas().MoveSelectWnd(Next, Cell, 0);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(0), 3}));
    canvas().MoveSelectWnd(Next, Cell, 0);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(1), 0}));
    canvas().MoveSelectWnd(Previous, Cell, 1);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(0), 3}));

    // Both end cells are divided, so the wrap forwards must land on window 0 and the wrap
    // backwards on window 3.
    select(cellAt(last), 3);
    canvas().MoveSelectWnd(Next, Cell, last);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(0), 0}));
    canvas().MoveSelectWnd(Previous, Cell, 0);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(last), 3}));
}

TEST_F(MoveSelectWnd, SelectByIndexGoesStraightToTheCellAndWindow)
{
    divide(4);
    select(cellAt(1), 0);

    // Below 100 the index is a plain cell index; 99 lies past the end of the wall, so cell 1 stays
    // selected.
    canvas().MoveSelectWnd(ByIndex, Cell, 99);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(1), 0}));
    canvas().MoveSelectWnd(ByIndex, Cell, 4);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(4), 0}));
    // From 100 on, the index carries cell and window: 502 / 100 - 1 = 4 is the cell and 502 % 100
    // = 2 the window.
    canvas().MoveSelectWnd(ByIndex, Cell, 502);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(4), 2}));
    // A window that the cell does not have, and a cell beyond the wall, select nothing new.
    canvas().MoveSelectWnd(ByIndex, Cell, 209);
    // The first index past the last cell, which is cellCount() - 1.
    canvas().MoveSelectWnd(ByIndex, Cell, cellCount());
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(4), 2}));
}

TEST_F(MoveSelectWnd, UnknownWindowKindIsLoggedAndIgnored)
{
    select(cellAt(1), 0);
    // Cell 4 exists, so a kind wrongly taken for a cell would move the selection away from cell 1.
    canvas().MoveSelectWnd(ByIndex, static_cast<OuterDeviceControlWndType>(2), 4);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(1), 0}));
    EXPECT_THAT(
        logText(),
        testing::HasSubstr("CVideoMonitorFrame::MoveSelectWnd.Unhandled OuterDeviceControlWndType:2. iWndIndex:4."));
}

TEST_F(MoveSelectWnd, RoamWindowsAreSteppedByTheirNumbers)
{
    // The numbers have gaps, so a step must look for the nearest existing number and not just add
    // or subtract one.
    const VideoMonitorID second = openRoamWindow(2);
    const VideoMonitorID fifth = openRoamWindow(5);
    const VideoMonitorID ninth = openRoamWindow(9);

    select(fifth, 0);
    canvas().MoveSelectWnd(Next, Roam, 5);
    EXPECT_EQ(selected(), (MonitorWindow{ninth, 0}));
    // 9 is the highest number, so the step wraps to the lowest, 2.
    canvas().MoveSelectWnd(Next, Roam, 9);
    EXPECT_EQ(selected(), (MonitorWindow{second, 0}));
    canvas().MoveSelectWnd(Previous, Roam, 2);
    EXPECT_EQ(selected(), (MonitorWindow{ninth, 0}));
    // By index, the device's number follows the index.
    canvas().MoveSelectWnd(ByIndex, Roam, 4);
    EXPECT_EQ(selected(), (MonitorWindow{fifth, 0}));
    // Index 5 means number 6, which no window has, so the selection stays on the fifth.
    canvas().MoveSelectWnd(ByIndex, Roam, 5);
    EXPECT_EQ(selected(), (MonitorWindow{fifth, 0}));
}

TEST_F(MoveSelectWnd, CanvasOfAnotherWallOnlySelectsByIndex)
{
    const auto wall = CTVWallMgr::Instance()->CreateWall({.name = "Second", .row = 2, .column = 2});
    ASSERT_TRUE(wall);
    auto other = std::make_unique<CVideoMonitorFrame>(nullptr, 1);
    other->InitWall(static_cast<unsigned>(wall->GetID()), 2, 2);
    settle();

    select(cellAt(1), 0);
    // The selected monitor is on the first wall, so this canvas has no window of its own to step
    // from.
    other->MoveSelectWnd(Next, Cell, 1);
    other->MoveSelectWnd(Previous, Cell, 1);
    EXPECT_EQ(selected(), (MonitorWindow{cellAt(1), 0}));

    // The window part of the index counts only on the selected monitor's own wall.
    other->MoveSelectWnd(ByIndex, Cell, 203);
    const auto otherCell = [&wall](int row, int column) {
        return CVideoMonitorDataMgr::Instance()->FindNormalMonitorByCell(wall->GetID(), row, column).value();
    };
    // 203 names cell 203 / 100 - 1 = 1, which is row 0, column 1 of two columns; its window part,
    // 3, is dropped for window 0.
    EXPECT_EQ(selected(), (MonitorWindow{otherCell(0, 1), 0}));

    other->MoveSelectWnd(ByIndex, Cell, 3);
    EXPECT_EQ(selected(), (MonitorWindow{otherCell(1, 1), 0}));

    // The canvas goes before its wall, so that no canvas is left on a deleted wall.
    other.reset();
    CVideoWallCenter::Instance()->DeleteWall(wall->GetID());
}
