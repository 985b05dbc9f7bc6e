/*
 * Drives the video wall canvas against a simulated site and compares what three places hold: the
 * canvas's own monitors, the stored state of each cell, and the windows or joined screens on the
 * device. The tests using the Canvas fixture bind cells, open roam windows or join screens first,
 * then resize, reload or reset the wall and look at what is left. Counts start from a wall of four
 * rows and four columns. The static helpers for saved cells, alternate outputs and output tags are
 * called on the class itself, without a frame of their own.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Ortelink/Command.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

using namespace Vorlane;
using Ortelink::Command;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Canvas : public WallTest {
protected:
    // Asks the simulated device, not the canvas, so a window that vanished from the screen but is
    // still open on the device is noticed.
    std::size_t heldWindows(const std::string& device) { return site().state(device).windows.size(); }
    // Qt keeps sibling widgets in stacking order in the child list, so a lower index lies
    // underneath. A widget that is not a direct child of the canvas gives -1.
    int stackingOf(QWidget* widget) { return static_cast<int>(canvas().children().indexOf(widget)); }
};

TEST(CanvasCells, TheFirstStoredStateOfACellIsTheOneUsed)
{
    const auto stored = [](int row, int column, const char* name) {
        MonitorStateStruct state;
        state.normal.row = row;
        state.normal.column = column;
        state.name = name;
        return state;
    };
    // Cell (0, 0) is stored twice, as b and then c, and a search from the front must stop at b.
    // The entry for (0, 1) comes first, so the order of the list need not follow the grid.
    const std::vector saved{stored(0, 1, "a"), stored(0, 0, "b"), stored(0, 0, "c")};

    EXPECT_EQ(CVideoMonitorFrame::FindSavedCellState(saved, 0, 0)->name, "b");
    EXPECT_EQ(CVideoMonitorFrame::FindSavedCellState(saved, 0, 1)->name, "a");
    EXPECT_FALSE(CVideoMonitorFrame::FindSavedCellState(saved, 1, 0));
}

TEST_F(Canvas, AFrameWithoutCellsTakesItsSizeAndNoCellsUntilTheWallIsLoaded)
{
    CVideoMonitorFrame frame(nullptr, 1);

    // Zero rows are refused with false. The valid size after it is taken over, but no cell widgets
    // are made, because this frame has not loaded a wall.
    EXPECT_FALSE(frame.SetWallSize(wallID(), 0, 2));
    ASSERT_TRUE(frame.SetWallSize(wallID(), 2, 3));
    EXPECT_EQ(frame.GetRows(), 2);
    EXPECT_EQ(frame.GetColumns(), 3);
    EXPECT_THAT(frame.findChildren<CVideoMonitorBase*>(), IsEmpty());

    // A load without rows still counts as the one load.
    CVideoMonitorFrame empty(nullptr, 2);
    empty.InitWall(wallID(), 0, 4);
    empty.InitWall(wallID(), 2, 2);
    EXPECT_THAT(empty.findChildren<CVideoMonitorBase*>(), IsEmpty());
    // The id stays 0 because the load without rows sets none and the second load is ignored.
    EXPECT_EQ(empty.GetWallID(), 0u);
}

TEST_F(Canvas, AWallComesBackWithItsBoundCellsAfterARestart)
{
    bindCell(1, 2, "Plain", 1);
    // Saving has to come before the restart, since the page shown afterwards is expected to
    // rebuild the binding from the stored wall.
    ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID())));

    restart();
    showPage();

    EXPECT_THAT(monitors(VideoMonitorType::Normal), SizeIs(16));
    const auto bound = stateOf(cell(1, 2));
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->device, keyOf("Plain"));
    EXPECT_EQ(bound->areaType, VMAreaDevType::DecoderOutput);
    EXPECT_EQ(stateOf(cell(1, 1))->areaType, VMAreaDevType::None);
    // The grid puts each cell at its row and column.
    EXPECT_EQ(cell(1, 2)->geometry().topLeft(), QPoint(2 * cell(0, 0)->width(), cell(0, 0)->height()));
    // A second load, whatever it is given, changes nothing.
    canvas().InitWall(wallID(), 2, 2);
    EXPECT_THAT(monitors(VideoMonitorType::Normal), SizeIs(16));
}

TEST_F(Canvas, ShrinkingTheWallRemovesItsCellsAndTheRoamWindowsThatStartOutsideIt)
{
    bindCell(0, 0, "NewWall", 1);
    bindCell(3, 3, "NewWall", 2);
    CVideoMonitorBase* inside = openRoamWindow(0, 0);
    // Starts at row 3, column 3, which a wall of three by three no longer has, as its indexes end
    // at 2. The window at (0, 0) stays within the new size.
    CVideoMonitorBase* outside = openRoamWindow(3, 3);
    ASSERT_TRUE(inside && outside);
    // The id is noted before the shrink so that the surviving window can be recognised as the same
    // one and not a new one.
    const VideoMonitorID kept = inside->GetVideoMonitorID();
    ASSERT_EQ(heldWindows("NewWall"), 2u);

    ASSERT_TRUE(canvas().SetWallSize(wallID(), 3, 3));
    settle();

    EXPECT_THAT(monitors(VideoMonitorType::Normal), SizeIs(9));
    EXPECT_EQ(cell(3, 0), nullptr);
    EXPECT_EQ(cell(0, 3), nullptr);
    EXPECT_EQ(canvas().GetRows(), 3);
    EXPECT_THAT(monitorIDs(VideoMonitorType::Roam), testing::ElementsAre(kept));
    // Going from two to one shows that the removed window was closed on the device as well.
    EXPECT_EQ(heldWindows("NewWall"), 1u);
}

TEST_F(Canvas, GrowingTheWallAddsCellsUnderTheFloatingWindows)
{
    bindCell(0, 3, "NewWall", 1);
    CVideoMonitorBase* window = openRoamWindow(0, 3);
    ASSERT_TRUE(window);

    ASSERT_TRUE(canvas().SetWallSize(wallID(), 5, 5));

    EXPECT_THAT(monitors(VideoMonitorType::Normal), SizeIs(25));
    // Each point holds a row in x and a column in y. The four samples cover the new column 4, the
    // new row 4 and the corner where they meet, out of the nine cells that 25 has over 16.
    for (const QPoint added : {QPoint(0, 4), QPoint(3, 4), QPoint(4, 0), QPoint(4, 4)}) {
        ASSERT_TRUE(cell(added.x(), added.y()));
        EXPECT_LT(stackingOf(cell(added.x(), added.y())), stackingOf(window)) << added.x() << "," << added.y();
        EXPECT_EQ(stateOf(cell(added.x(), added.y()))->wallID, static_cast<int>(wallID()));
    }
    // The cells that were there are the same monitors.
    EXPECT_EQ(stateOf(cell(0, 3))->device, keyOf("NewWall"));
}

TEST_F(Canvas, AJoinedScreenThatTheDeviceKeepsStopsTheShrink)
{
    canvas().SetOperateMode(false);
    std::vector<VideoMonitorID> block;
    // The block covers rows and columns 2 to 3, so a wall of three by three would cut through it.
    // The outputs are numbered from the size before each insertion, which gives 1 to 4.
    for (const QPoint position : {QPoint(2, 2), QPoint(2, 3), QPoint(3, 2), QPoint(3, 3)})
        block.push_back(bindCell(position.x(), position.y(), "Joiner", static_cast<int>(block.size()) + 1));
    ASSERT_TRUE(canvas().JoinSelectedMonitors(block, 0));
    // Refused only after the join has succeeded, so the refusal meets the shrink. The resize must
    // then fail as a whole: four rows, the joined monitor, the device's joined screen and cell (3,
    // 3) all remain.
    site().refuse(Command::SetBigScreen);

    EXPECT_FALSE(canvas().SetWallSize(wallID(), 3, 3));

    EXPECT_TRUE(lastMessage().startsWith("Operate failed! ")) << lastMessage().toStdString();
    EXPECT_EQ(canvas().GetRows(), 4);
    EXPECT_THAT(monitors(VideoMonitorType::Connect), SizeIs(1));
    EXPECT_EQ(site().state("Joiner").joinedScreens.size(), 1u);
    EXPECT_TRUE(cell(3, 3));
}

TEST_F(Canvas, AResetSceneTakesItsRoamWindowsOffTheCanvas)
{
    bindCell(0, 0, "NewWall", 1);
    bindCell(1, 1, "Plain", 1);
    ASSERT_TRUE(openRoamWindow(0, 0));

    canvas().ResetSceneMonitors();
    settle();

    EXPECT_THAT(monitorIDs(VideoMonitorType::Roam), IsEmpty());
    // The reset removes the floating windows but leaves the binding of an ordinary cell in place.
    EXPECT_EQ(stateOf(cell(1, 1))->device, keyOf("Plain"));
}

TEST_F(Canvas, AnOutputOfTheSameIndexOnTheOtherConnectorCountsAsBound)
{
    // The decoder numbers two VGA outputs, eight BNC, two HDMI and one DVI, in that order.
    const DevCategoryAndID plain = keyOf("Plain");
    // Output numbers run on across the connectors: 1 and 2 are VGA, 3 to 10 BNC, 11 and 12 HDMI,
    // and 13 DVI.
    const auto guid = [&](int outputNo) {
        return CDisplayDevDataMgr::Instance()->GetDecOutputChannel(plain, outputNo)->GetOutputGUID();
    };
    bindCell(0, 0, "Plain", 1);  // the first VGA

    // Output 11 is the first HDMI and so pairs with the bound first VGA. Output 12 pairs with the
    // second VGA, which is not bound.
    EXPECT_TRUE(CVideoMonitorFrame::IsAlternateOutputBound(plain, guid(11)));   // the first HDMI
    EXPECT_FALSE(CVideoMonitorFrame::IsAlternateOutputBound(plain, guid(12)));  // the second HDMI
    // Only the decoder of single outputs cannot drive BNC or DVI beside them.
    EXPECT_FALSE(CVideoMonitorFrame::IsAlternateOutputBound(plain, guid(3)));
    EXPECT_FALSE(CVideoMonitorFrame::IsAlternateOutputBound(plain, guid(13)));
}

// Replaces the simulated site with one device whose name contains characters that are special in
// HTML.
class CanvasOfNamedDevices : public Canvas {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        return Simulator::SiteDescription::fromJson(
            R"({"devices": [{"name": "Lab <b>&", "type": 27, "address": "192.0.2.101"}]})");
    }
};

TEST_F(CanvasOfNamedDevices, AnOutputIsNamedInAMessageAsPlainText)
{
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf("Lab <b>&"), 1);
    ASSERT_TRUE(output);

    const QString tag = CVideoMonitorFrame::FormatOutputTag(output->category, output->GetOutputGUID(), "taken");

    // Only the names are escaped; the font element around them stays real markup, and the given
    // text follows after it.
    EXPECT_EQ(tag, "<font color = red>(Lab &lt;b&gt;&amp;:" +
                       QString::fromStdString(output->GetOutputName()).toHtmlEscaped() + ")</font>taken");
    // An output that cannot be found adds no tag, so the text comes back unchanged.
    EXPECT_EQ(CVideoMonitorFrame::FormatOutputTag(output->category, "no such output", "taken"), "taken");
}

}  // namespace
