/*
 * These tests follow roam windows from opening through moving, snapping, filling, raising and
 * zooming to closing. Gestures or canvas calls change a window, and each result is checked on both
 * sides: the widget's geometry and stacking, and the rectangle, layer or channel the simulated
 * device holds. Many tests first refuse the device command and expect the widget to stay as it was
 * with a message shown, then call behave() and repeat the action. openOver supplies the window,
 * and heldRect looks up its counterpart on the device.
 */
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"
#include "tests/support/Agreement.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;
using zelvokorr::LogType;

namespace {

class WindowOps : public DecodingCanvasTest {
protected:
    /// A roam window over the whole cell, decoding the camera, as a double click in the stream tree opens it.
    CVideoMonitorRoam* openOver(CVideoMonitorBase* cell, const std::string& name)
    {
        // The count before and after tells whether a window was really added, and the new one is
        // taken from the end of the list. A value-returning function cannot use ASSERT, so failure
        // gives a null pointer that callers have to check.
        const auto before = monitors(VideoMonitorType::Roam).size();
        canvas().OpenWindowAndDecode(camera(name), cell->GetVideoMonitorID(), 0, {});
        const auto windows = monitors(VideoMonitorType::Roam);
        EXPECT_EQ(windows.size(), before + 1) << lastMessage().toStdString();
        return windows.size() > before ? dynamic_cast<CVideoMonitorRoam*>(windows.back()) : nullptr;
    }

    Ortelink::tagNET_DVR_RECTCFG_EX heldRect(const std::string& device, const CVideoMonitorBase* window)
    {
        // The device's windows are looked up by the low 16 bits of the number; 0x00010003, for
        // example, gives 3. at() throws if the device holds no such window, so call this only
        // while it is open.
        const auto number = stateOf(window).roam.windowNo & 0xFFFF;
        return site().state(device).windows.at(number).rect;
    }
};

}  // namespace

TEST_F(WindowOps, ClickingTheCurrentWindowAgainOnlyRefreshesItsPanel)
{
    auto* target = bind(0, 0, "Plain", 1);
    // With no selection left, the first click below changes the current window and the second one
    // finds it current already.
    CVideoMonitorMgr::Instance()->ClearSelection();
    ready();
    QSignalSpy refreshes(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateCurMonitorMainFrameState);

    press(target, target->rect().center());
    release(target, target->rect().center());
    // The first click may send several refreshes, of which the last must cover everything. The
    // check for an empty spy protects last().
    ASSERT_FALSE(refreshes.isEmpty());
    EXPECT_EQ(refreshes.last().at(0).toUInt(), MainFrameView::All);
    refreshes.clear();

    press(target, target->rect().center());
    release(target, target->rect().center());
    // Here the number matters too: a repeated click costs exactly one refresh, of the narrower
    // kind.
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.front().at(0).toUInt(), MainFrameView::SidePanelAndCamera);
}

TEST_F(WindowOps, ADoubleClickedCameraOpensAWindowWhereTheOutputNeedsOne)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    ready();

    // Even a decoder that takes zero channels gets none by a double click.
    canvas().OpenWindowAndDecode(camera("Zero"), wallCell->GetVideoMonitorID(), 0, {});
    EXPECT_EQ(lastMessage(), "Decoder can not decoding zero channel stream.");
    EXPECT_THAT(monitors(VideoMonitorType::Roam), IsEmpty());

    // The new window takes the exact rectangle of the cell it was opened on, and the camera runs
    // on the device behind that cell.
    auto* window = openOver(wallCell, "Gate");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), wallCell->geometry());
    EXPECT_THAT(decodedCameraChannels("NewWall"), ElementsAre(cameraChannel("Gate")));

    // On the roam window itself the camera replaces what it shows.
    canvas().OpenWindowAndDecode(camera("Lobby"), window->GetVideoMonitorID(), 0, {});
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    EXPECT_THAT(decodedCameraChannels("NewWall"), ElementsAre(cameraChannel("Lobby")));
}

TEST_F(WindowOps, AnOpenedWindowTakesTheCanvasMode)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    ready();

    // While the wall is being configured a roam window is not shown, however it came.
    canvas().SetOperateMode(false);
    const auto* configuring = openOver(wallCell, "Gate");
    ASSERT_NE(configuring, nullptr);
    EXPECT_TRUE(configuring->isHidden());

    // The mode in force at the moment of opening decides, so the second window is opened only
    // after the switch. It lies over the same cell as the first.
    canvas().SetOperateMode(true);
    const auto* operating = openOver(wallCell, "Lobby");
    ASSERT_NE(operating, nullptr);
    EXPECT_FALSE(operating->isHidden());
}

TEST_F(WindowOps, ACycleOnAWallOutputStartsInANewWindow)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    // The cycle call takes no window id; the clicked cell tells it where to open.
    canvas().OnSignalMonitorAreaClick(wallCell->GetVideoMonitorID(), 0, true);
    ready();
    // Only the loop command is refused, so opening the window succeeds and the failure falls on
    // the step after it.
    site().refuse("NET_DVR_MatrixSetLoopDecChanInfo_V41");

    EXPECT_FALSE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Lobby")}, 15));
    EXPECT_TRUE(lastMessageStartsWith("Failed to start decode!"));
    // The window stays open; only its cycle failed.
    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    EXPECT_THAT(logTypes(), ElementsAre(LogType::OpenRoamWindow));

    site().behave();
    // The cell is clicked again so that the second attempt starts from the wall output and not
    // from the window left by the first.
    canvas().OnSignalMonitorAreaClick(wallCell->GetVideoMonitorID(), 0, true);
    EXPECT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Lobby")}, 15));
    const auto held = site().state("NewWall");
    // Any channel may carry the new cycle, since the window of the failed attempt is still open on
    // this device.
    EXPECT_TRUE(std::ranges::any_of(
        held.channels, [](const auto& each) { return each.second.cycling && each.second.dwellSeconds == 15u; }));
    const auto records = logRecords();
    // Guards the index below: size() is unsigned, and with fewer than two records the subtraction
    // would wrap around.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].type, LogType::SetCycle);
    EXPECT_EQ(records.back().type, LogType::StartCycle);
    // The start of a cycle is logged under the first camera of its list.
    EXPECT_EQ(records.back().name, "Gate");
}

TEST_F(WindowOps, AWindowSnapsToTheCellEdgesNearIt)
{
    auto* window = openOver(bind(0, 0, "NewWall", 1), "Gate");
    ASSERT_NE(window, nullptr);
    const int w = cell(0, 0)->width();
    const int h = cell(0, 0)->height();
    // The third case starts with a window from 30 to w - 30, which needs a cell wider than 60
    // pixels to have its edges in order.
    ASSERT_GT(w, 60);

    // A QRect built from two points includes both, so a left edge snaps to w but a right edge to
    // 2w - 1, the last pixel of its cell. With w = 200 the first case goes from 195..390 to
    // 200..399. The second goes from 195..370 to 200..375, both edges shifted by 5. In the third
    // only the right edge changes, from 196 to 199.
    const struct {
        QRect saved;
        QRect moved;
        QRect snapped;
    } cases[] = {
        // Both side edges are near grid lines, and both snap.
        {QRect(QPoint(w - 20, 30), QPoint(2 * w - 25, 60)), QRect(QPoint(w - 5, 30), QPoint(2 * w - 10, 60)),
         QRect(QPoint(w, 30), QPoint(2 * w - 1, 60))},
        // Only the left edge snaps, and the moved window keeps its width.
        {QRect(QPoint(w - 20, 30), QPoint(w + 155, 60)), QRect(QPoint(w - 5, 30), QPoint(w + 170, 60)),
         QRect(QPoint(w, 30), QPoint(w + 175, 60))},
        // A resize moves one edge, which snaps alone.
        {QRect(QPoint(30, 30), QPoint(w - 30, 60)), QRect(QPoint(30, 30), QPoint(w - 4, 60)),
         QRect(QPoint(30, 30), QPoint(w - 1, 60))},
    };
    for (const auto& c : cases) {
        window->setGeometry(c.saved);
        // Has to come between the two setGeometry calls, so that the saved rectangle is the start
        // of the gesture and not its end.
        window->SaveGeometry();
        window->setGeometry(c.moved);
        EXPECT_EQ(canvas().SnapRect(*window), c.snapped) << c.moved.left() << ".." << c.moved.right();
        // SnapRect only works out the rectangle; applying it is left to the caller.
        EXPECT_EQ(window->geometry(), c.moved);
    }
    (void)h;
}

TEST_F(WindowOps, ADoubleClickFillsTheCellsAWindowTouches)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    bind(0, 1, "NewWall", 2);
    auto* window = openOver(wallCell, "Gate");
    ASSERT_NE(window, nullptr);
    // Over the right half of the first cell and the left half of the second.
    const QRect across(wallCell->width() / 2, 0, wallCell->width(), wallCell->height() / 2);
    // The old place is saved before the new one is set, and ApplyGeometry then takes the move to
    // the device. The fill below thus starts from a rectangle that both sides know.
    window->SaveGeometry();
    window->setGeometry(across);
    ASSERT_TRUE(window->ApplyGeometry());
    ready();
    site().refuse(Ortelink::Command::SetWallWindowEx);

    // The refused fill must leave both the rectangle and the snapped flag alone; a flag set too
    // early would make the next toggle a restore instead of a fill.
    canvas().ToggleRoamFill(window->GetVideoMonitorID());
    EXPECT_EQ(window->geometry(), across);
    EXPECT_FALSE(window->IsSnapped());
    EXPECT_TRUE(lastMessageStartsWith("Failed to move the roaming window."));

    site().behave();
    canvas().ToggleRoamFill(window->GetVideoMonitorID());
    // With cells of 200 by 150, the window covers x from 100 to 299 and y from 0 to 74. It touches
    // two cells, so filling gives their union, 400 by 150.
    EXPECT_EQ(window->geometry(), wallCell->geometry().united(cell(0, 1)->geometry()));
    EXPECT_TRUE(window->IsSnapped());
    const auto rect = heldRect("NewWall", window);
    EXPECT_EQ(rect.x, 0u);
    EXPECT_EQ(rect.y, 0u);

    // On a filled window the same call goes back to the rectangle from before the fill.
    canvas().ToggleRoamFill(window->GetVideoMonitorID());
    EXPECT_EQ(window->geometry(), across);
    EXPECT_FALSE(window->IsSnapped());

    // A locked window ignores the toggle, so the rectangle just restored stays.
    window->SetLock(true);
    canvas().ToggleRoamFill(window->GetVideoMonitorID());
    EXPECT_EQ(window->geometry(), across);
}

TEST_F(WindowOps, AFilledWindowGoesBackToItsPlaceOnTheDeviceWhateverThePageSizeMeanwhile)
{
    // Row 0 for a decoder of the newer commands, row 1 for one of the older.
    const struct {
        std::string device;
        int row;
        Ortelink::Command move;
    } devices[] = {{"NewWall", 0, Ortelink::Command::SetWallWindowEx},
                   {"OldWall", 1, Ortelink::Command::SetWallWindow}};
    for (const auto& d : devices) {
        bind(d.row, 0, d.device, 1);
        bind(d.row, 1, d.device, 2);
    }
    ready();
    // Gives the last rectangle sent to this device by the given command, or nothing if none was
    // sent. The older command carries another rectangle type, which is copied field by field so
    // that both kinds compare directly with heldRect.
    const auto told = [this](const std::string& device, Ortelink::Command move) {
        std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> rect;
        for (const auto& call : site().calls(move)) {
            if (call.device != device)
                continue;
            if (move == Ortelink::Command::SetWallWindowEx) {
                rect = call.at<Ortelink::WallWindowParam>().rect;
            } else {
                const auto older = call.at<Ortelink::WallWindowCfg>().rect;
                rect = Ortelink::tagNET_DVR_RECTCFG_EX{older.x, older.y, older.width, older.height};
            }
        }
        return rect;
    };

    for (const auto& d : devices) {
        for (const QSize page : {QSize(640, 450), QSize(1400, 980)}) {
            SCOPED_TRACE(d.device + " at " + std::to_string(page.width()) + " x " + std::to_string(page.height()));
            auto* window = openOver(cell(d.row, 0), "Gate");
            ASSERT_NE(window, nullptr);
            // Over the right half of the first cell and the left half of the second.
            dragBy(window, window->rect().center(), {cell(d.row, 0)->width() / 2, 0});
            ASSERT_EQ(window->geometry().left(), cell(d.row, 0)->width() / 2);
            // The device's rectangle before the fill is the reference for the whole round. Pixels
            // would not do, because the page changes size before the window goes back.
            const auto before = heldRect(d.device, window);

            doubleClick(window, window->rect().center());
            ASSERT_TRUE(window->IsSnapped()) << lastMessage().toStdString();
            // Makes sure the fill changed the device's rectangle; otherwise the way back would
            // prove nothing.
            ASSERT_NE(heldRect(d.device, window), before);
            // Resizing while the window is filled makes a pixel rectangle remembered from before
            // the fill out of date. The window can return to the right place only by way of device
            // coordinates.
            resizePage(page);
            // The new layout may arrive with later events, so the test waits until the window
            // covers both resized cells before it goes on.
            ASSERT_TRUE(waitUntil(
                [&] { return window->geometry() == cell(d.row, 0)->geometry().united(cell(d.row, 1)->geometry()); }));

            const QRect filled = window->geometry();
            const auto held = heldRect(d.device, window);
            // The way back is refused first: the window must stay filled, still count as snapped
            // and keep its device rectangle, so that the next double click can try again.
            site().refuse(d.move);
            doubleClick(window, window->rect().center());
            EXPECT_TRUE(lastMessageStartsWith("Failed to move the roaming window."));
            EXPECT_TRUE(window->IsSnapped());
            EXPECT_EQ(window->geometry(), filled);
            EXPECT_EQ(heldRect(d.device, window), held);
            EXPECT_TRUE(agree(client(), mainFrame(), {d.device})) << "after the refusal";

            site().behave();
            clearMessages();
            // Drops the calls for the fill and the refused attempt, so that the rectangle found by
            // told can come only from the last double click.
            site().clearJournal();
            doubleClick(window, window->rect().center());
            EXPECT_FALSE(window->IsSnapped());
            EXPECT_EQ(told(d.device, d.move), before);
            EXPECT_EQ(heldRect(d.device, window), before);
            // The expected widget rectangle is computed from the device's at the present page
            // size, since the pixels from before the resize no longer apply.
            EXPECT_EQ(window->geometry(), window->GetConverter().DevRectToWidgetRect(before));
            EXPECT_THAT(messages(), IsEmpty());
            EXPECT_TRUE(agree(client(), mainFrame(), {d.device}));

            // Each round starts with no roam windows and the usual page size, whatever the round
            // before left.
            canvas().CloseAllRoamWindows();
            resizePage(PageSize);
        }
    }
}

TEST_F(WindowOps, RaisingFollowsTheDevicesLayers)
{
    auto* first = openOver(bind(0, 0, "OldWall", 1), "Gate");
    auto* second = openOver(bind(0, 1, "OldWall", 2), "Lobby");
    ASSERT_TRUE(first && second);
    ready();

    // The last one opened is on top already.
    canvas().MoveMonitorToTop(second->GetVideoMonitorID());
    // A window already on top costs no device command.
    EXPECT_THAT(site().calls(Ortelink::Command::SetWallWindow), IsEmpty());

    canvas().MoveMonitorToTop(first->GetVideoMonitorID());
    const auto held = site().state("OldWall");
    const auto layerOf = [&](const CVideoMonitorBase* window) {
        return held.windows.at(stateOf(window).roam.windowNo).layer;
    };
    EXPECT_GT(layerOf(first), layerOf(second));
    // Qt paints later siblings above earlier ones, so the index among the children is the stacking
    // order on screen. It has to change together with the layer on the device.
    const auto siblings = canvas().children();
    EXPECT_GT(siblings.indexOf(first), siblings.indexOf(second));

    canvas().MoveMonitorToBottom(first->GetVideoMonitorID());
    // The state has to be read again: held was taken before the window was lowered and still has
    // the old layers.
    const auto after = site().state("OldWall");
    EXPECT_LT(after.windows.at(stateOf(first).roam.windowNo).layer,
              after.windows.at(stateOf(second).roam.windowNo).layer);
    EXPECT_LT(canvas().children().indexOf(first), canvas().children().indexOf(second));
    EXPECT_THAT(messages(), IsEmpty());

    // Both commands are refused, so the raise fails whichever of them it uses.
    site().refuse(Ortelink::Command::WindowToTop);
    site().refuse(Ortelink::Command::SetWallWindow);
    canvas().MoveMonitorToTop(first->GetVideoMonitorID());
    EXPECT_TRUE(lastMessageStartsWith("Move window to top failed."));
    // The first window stays beneath, where MoveMonitorToBottom left it; the widgets must not be
    // restacked ahead of the device.
    EXPECT_LT(canvas().children().indexOf(first), canvas().children().indexOf(second));
}

TEST_F(WindowOps, ARefusedCloseKeepsTheWindowAndSaysSo)
{
    auto* window = openOver(bind(0, 0, "NewWall", 1), "Gate");
    ASSERT_NE(window, nullptr);
    const auto id = window->GetVideoMonitorID();
    ready();
    // Closing a window on this device goes through the same command that places one, so refusing
    // it makes the close fail.
    site().refuse(Ortelink::Command::SetWallWindowEx);

    canvas().OnSignalMonitorCloseBtnClick(id);
    // The click handler's outcome is read from the canvas afterwards, and each click sets it anew.
    EXPECT_FALSE(canvas().GetLastCloseResult());
    EXPECT_TRUE(lastMessageStartsWith("Operation failed!"));
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);

    site().behave();
    canvas().OnSignalMonitorCloseBtnClick(id);
    EXPECT_TRUE(canvas().GetLastCloseResult());
    EXPECT_TRUE(site().state("NewWall").windows.empty());
    EXPECT_THAT(monitors(VideoMonitorType::Roam), IsEmpty());
}

TEST_F(WindowOps, ABandDrawnOverAWallOutputOpensAWindowOfAtLeastAQuarterCell)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    canvas().SetOperateMode(true);
    ready();
    // Starting 20 pixels inside the cell keeps the band clear of its top and left edges.
    const QPoint from = wallCell->geometry().topLeft() + QPoint(20, 20);

    // Without a selected camera the band opens nothing and asks for one, so the selection must be
    // made before the second try.
    bandOver(from, from + QPoint(12, 12));
    EXPECT_EQ(lastMessage(), "Please select a camera.");
    EXPECT_THAT(monitors(VideoMonitorType::Roam), IsEmpty());

    CVideoWallState::Instance()->SetSelGroupCamera({groupID("Entrances"), camera("Yard")});
    bandOver(from, from + QPoint(12, 12));

    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    // The 12-pixel band is below the minimum and is enlarged from its starting point. For a cell
    // of 200 by 150 the window becomes 50 by 37, as the integer division drops the remainder.
    const QSize quarter(wallCell->width() / 4, wallCell->height() / 4);
    EXPECT_EQ(monitors(VideoMonitorType::Roam).front()->geometry(), QRect(from, quarter));
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);
    EXPECT_THAT(decodedCameraChannels("NewWall"), ElementsAre(cameraChannel("Yard")));
}

TEST_F(WindowOps, ABandAtTheWallsBottomRightCornerGrowsInwardToAQuarterCell)
{
    const int last = canvas().GetRows() - 1;
    const int lastColumn = canvas().GetColumns() - 1;
    auto* wallCell = bind(last, lastColumn, "NewWall", 1);
    canvas().SetOperateMode(true);
    ready();
    CVideoWallState::Instance()->SetSelGroupCamera({groupID("Entrances"), camera("Yard")});
    // bottomRight() is the last pixel inside the cell, not the one past it, which the arithmetic
    // below depends on.
    const QPoint corner = wallCell->geometry().bottomRight();

    bandOver(corner - QPoint(14, 14), corner - QPoint(1, 1));

    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    CVideoMonitorBase* window = monitors(VideoMonitorType::Roam).front();
    const QSize quarter(wallCell->width() / 4, wallCell->height() / 4);
    // Growing to the right or downwards would leave the wall, so the corner stays fixed. A quarter
    // of 50 by 37 starts at the corner minus (49, 36), which puts its last pixel exactly on the
    // corner.
    EXPECT_EQ(window->geometry(), QRect(corner - QPoint(quarter.width() - 1, quarter.height() - 1), quarter));
    // The device holds it inside the last cell too.
    const auto held = heldRect("NewWall", window);
    const auto converter = CVideoWallCenter::SetupWallConverter(keyOf("NewWall"), static_cast<int>(wallID()));
    ASSERT_TRUE(converter);
    const auto lastCell = converter->GetCellDevRect(last, lastColumn);
    // Compares the far edges in device units, since rounding up during conversion could push the
    // window past the last cell even when its pixels fit.
    EXPECT_LE(held.x + held.width, lastCell.x + lastCell.width);
    EXPECT_LE(held.y + held.height, lastCell.y + lastCell.height);
    EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"}));
}

TEST_F(WindowOps, ADrawnWindowMovedAgainAndAgainKeepsItsSizeAndIsDrawnWhereTheDeviceHoldsIt)
{
    // Cells that hold no whole number of device units, so that each conversion has a fraction to drop.
    resizePage({1037, 719});
    auto* wallCell = bind(0, 1, "NewWall", 2);
    canvas().SetOperateMode(true);
    ready();
    CVideoWallState::Instance()->SetSelGroupCamera({groupID("Entrances"), camera("Yard")});
    const QPoint from = wallCell->geometry().topLeft() + QPoint(13, 41);

    bandOver(from, from + QPoint(78, 71));

    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    auto* window = dynamic_cast<CVideoMonitorRoam*>(monitors(VideoMonitorType::Roam).front());
    ASSERT_TRUE(window);
    // The band includes both end points, so a drag by (78, 71) gives a window of 79 by 72.
    QRect expected(from, QSize(79, 72));
    EXPECT_EQ(window->geometry(), expected);
    EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"})) << "drawn";

    // Each stays clear of the cell edges, to which a window near them snaps.
    const QPoint moves[] = {{37, -9}, {-23, 13}, {51, -17}, {-29, 11}};
    // The expected rectangle is carried along and never read back from the widget, so a pixel lost
    // in one move would show in later ones. Relative to the cell, the top left corner goes from
    // (13, 41) to (50, 32), (27, 45), (78, 28) and (49, 39).
    for (const QPoint& move : moves) {
        SCOPED_TRACE("moved by " + std::to_string(move.x()) + "," + std::to_string(move.y()));
        dragBy(window, window->rect().center(), move);
        expected.translate(move);
        EXPECT_EQ(window->geometry(), expected);
        // The device must hold the exact conversion of the expected rectangle, not one stretched
        // to a grid.
        EXPECT_EQ(window->GetConverter().WidgetRectToDevRectAligned(expected, CWallCoordConverter::Alignment::Exact),
                  heldRect("NewWall", window));
        EXPECT_TRUE(agree(client(), mainFrame(), {"NewWall"}));
    }
}

TEST_F(WindowOps, ARectangleDraggedInAMatrixWindowZoomsIntoIt)
{
    admit("Matrix");
    auto* window = openOver(bind(0, 0, "Matrix", 1), "Gate");
    ASSERT_NE(window, nullptr);
    // ZoomByRectangle takes two points and no window, so the window has to be made current first.
    // The points are in canvas coordinates, as geometry() is.
    canvas().OnSignalMonitorAreaClick(window->GetVideoMonitorID(), 0, true);
    const QPoint from = window->geometry().topLeft() + QPoint(10, 10);
    const QPoint to = from + QPoint(40, 20);
    ready();

    canvas().ZoomByRectangle(from, to);
    ASSERT_EQ(site().calls("NET_DVR_ScreenZoomIn").size(), 1u) << lastMessage().toStdString();
    auto zoom = site().calls("NET_DVR_ScreenZoomIn").back().at<Ortelink::ZoomParam>();
    EXPECT_LT(zoom.firstCorner.x, zoom.secondCorner.x);
    EXPECT_LT(zoom.firstCorner.y, zoom.secondCorner.y);

    // Dragged leftwards, the far corner comes first.
    canvas().ZoomByRectangle(to, from);
    // The corners reach the device in the order they were dragged and are not sorted, so the
    // direction of the drag survives.
    zoom = site().calls("NET_DVR_ScreenZoomIn").back().at<Ortelink::ZoomParam>();
    EXPECT_GT(zoom.firstCorner.x, zoom.secondCorner.x);
    EXPECT_THAT(messages(), IsEmpty());

    site().refuse("NET_DVR_ScreenZoomIn");
    canvas().ZoomByRectangle(from, to);
    EXPECT_TRUE(lastMessageStartsWith("Electronic zooming failed."));
}

TEST_F(WindowOps, AWindowTheDeviceWillNotRaiseStaysBeneath)
{
    auto* first = openOver(bind(0, 0, "NewWall", 1), "Gate");
    auto* second = openOver(bind(0, 1, "NewWall", 2), "Lobby");
    ASSERT_TRUE(first && second);
    // Fixes the starting order on screen, so that the comparison after the refusal does not depend
    // on how opening stacked the windows.
    first->stackUnder(second);
    ready();
    site().refuse(Ortelink::Command::WindowToTop);

    canvas().MoveMonitorToTop(first->GetVideoMonitorID());

    EXPECT_TRUE(lastMessageStartsWith("Move window to top failed."));
    EXPECT_LT(canvas().children().indexOf(first), canvas().children().indexOf(second));

    site().behave();
    // The same call now succeeds, which shows that it was the refusal that kept the window
    // beneath.
    canvas().MoveMonitorToTop(first->GetVideoMonitorID());
    EXPECT_GT(canvas().children().indexOf(first), canvas().children().indexOf(second));
}
