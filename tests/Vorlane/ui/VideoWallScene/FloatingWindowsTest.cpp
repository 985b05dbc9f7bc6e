/*
 * Drives the wall canvas with simulated mouse input and compares three things: the geometry of the
 * window on screen, the rectangle the simulated device holds, and the journal of commands it
 * received. The fixtures bind cells to outputs, open a window and usually clear the journal last,
 * so that a test counts just the writes of its own gesture. Roam and base-map windows are checked
 * as soon as the gesture ends. Virtual LED moves go through a thread-pool task behind a modal
 * progress dialog, so their tests occupy the pool or hold the device's answer, and act from a
 * handler that runs while the dialog is up.
 */
#include "Ortelink/Command.h"
#include "Ortelink/Errors.h"
#include "Quintar/ErrorText.h"
#include "Quintar/Rights.h"
#include "Vistrel/ChaseDialog.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Vorlane;
using Ortelink::Command;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// Roam windows on cells of a decoder that drives a wall of its own.
class RoamWindows : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        // Columns 0 to 3 of the first row show outputs 1 to 4, so a window can be dragged across
        // neighbouring cells of one device.
        for (int column = 0; column < 4; ++column)
            bindCell(0, column, "NewWall", column + 1);
    }

    /// The device's rectangle of a roam window.
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> heldRect(const CVideoMonitorBase* window)
    {
        const auto windows = site().state("NewWall").windows;
        // The site's map is keyed by the low 16 bits of the window number. A number of 0x00010003,
        // for example, is looked up as 3; the full number would not be found.
        const auto found = windows.find(stateOf(window)->roam.windowNo & 0xFFFF);
        if (found == windows.end())
            return std::nullopt;
        return found->second.rect;
    }
};

TEST_F(RoamWindows, ADragWritesTheWindowOnceWhenTheMouseIsReleased)
{
    const QRect start(cell(0, 0)->geometry().topLeft() + QPoint(20, 20), cell(0, 0)->size() / 2);
    CVideoMonitorBase* window = openRoamWindow(0, 0, start);
    ASSERT_TRUE(window);
    const auto before = heldRect(window);
    // Opening the window has already written to the device, so the journal is emptied here to
    // leave just what the drag sends.
    site().clearJournal();

    const QPoint grip = window->rect().center();
    press(window, grip);
    moveTo(window, grip + QPoint(30, 0));
    moveTo(window, grip + QPoint(60, 0));

    // Checked while the button is still down: the widget has followed the mouse, yet the device
    // has heard nothing. Writing on each move would fail here.
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_NE(window->geometry().topLeft(), start.topLeft());

    release(window, grip + QPoint(60, 0));

    // Two moves and one release must add up to a single write, which carries the final position.
    EXPECT_THAT(site().calls(Command::SetWallWindowEx), SizeIs(1)) << site().journal().size();
    EXPECT_NE(heldRect(window), before);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(RoamWindows, AnEdgeDraggedWhileTheMouseDriftsAlongItResizesOnlyAcrossIt)
{
    const QRect start(cell(0, 0)->geometry().topLeft() + QPoint(20, 20), cell(0, 0)->size() / 2);
    // Each grip lies 3 pixels inside its edge, and the mouse also drifts four window lengths along
    // that edge. For a start of 100 by 50, the bottom case grips (50, 47) and drags by (-400, 40);
    // the size must become 100 by 90, with the sideways drift ignored.
    const struct {
        const char* edge;
        QPoint grip;
        QPoint offset;
        QSize expected;
    } cases[] = {
        {"bottom", {start.width() / 2, start.height() - 3}, {-4 * start.width(), 40}, start.size() + QSize(0, 40)},
        {"right", {start.width() - 3, start.height() / 2}, {40, -4 * start.height()}, start.size() + QSize(40, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        CVideoMonitorBase* window = openRoamWindow(0, 0, start);
        ASSERT_TRUE(window);

        dragBy(window, c.grip, c.offset);

        EXPECT_EQ(window->size(), c.expected);
        const auto held = heldRect(window);
        ASSERT_TRUE(held);
        // Converting the device's rectangle back to widget coordinates must give the geometry on
        // screen, which proves that the resize was written and not merely drawn.
        EXPECT_EQ(dynamic_cast<CFloatingMonitor*>(window)->GetConverter().DevRectToWidgetRect(*held),
                  window->geometry());
        // Closes the window so that the next case opens its own at the same start, with no earlier
        // window lying under the mouse.
        canvas().OnSignalMonitorCloseBtnClick(window->GetVideoMonitorID());
    }
}

TEST_F(RoamWindows, WithoutTheRightToOperateTheWallNothingIsWritten)
{
    CVideoMonitorBase* window =
        openRoamWindow(0, 1, QRect(cell(0, 1)->geometry().topLeft() + QPoint(30, 30), QSize(90, 60)));
    ASSERT_TRUE(window);
    const QRect before = window->geometry();
    // The right is withdrawn after the window is open, because opening is itself an operation on
    // the wall. Drag, double click and click are then tried in turn against one empty journal.
    client().deny(Quintar::Right::OperateWall);
    site().clearJournal();

    dragBy(window, window->rect().center(), {40, 0});
    doubleClick(window, window->rect().center());
    // A press on a locked window raises it on the device, with the right only.
    window->SetLock(true);
    click(window, window->rect().center());

    EXPECT_EQ(window->geometry(), before);
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(RoamWindows, ARefusedMoveLeavesTheWindowWhereItWas)
{
    CVideoMonitorBase* window =
        openRoamWindow(0, 1, QRect(cell(0, 1)->geometry().topLeft() + QPoint(30, 30), QSize(90, 60)));
    ASSERT_TRUE(window);
    const QRect before = window->geometry();
    // Set after the window has opened, so that the refusal meets the move and not the opening.
    site().refuse(Command::SetWallWindowEx);

    dragBy(window, window->rect().center(), {40, 0});

    EXPECT_EQ(window->geometry(), before);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to move the roaming window."));
    // The prefix check alone would also accept the bare sentence; the length check demands that a
    // reason follows it.
    EXPECT_GT(lastMessage().size(), QString("Failed to move the roaming window.").size());
}

TEST_F(RoamWindows, APressWithControlHeldStartsNoDrag)
{
    CVideoMonitorBase* window =
        openRoamWindow(0, 1, QRect(cell(0, 1)->geometry().topLeft() + QPoint(30, 30), QSize(90, 60)));
    ASSERT_TRUE(window);
    const QRect before = window->geometry();
    site().clearJournal();

    // The same drag as in the tests above, differing just in the modifier, so an unchanged
    // geometry can be put down to the Control key.
    dragBy(window, window->rect().center(), {40, 0}, Qt::ControlModifier);

    EXPECT_EQ(window->geometry(), before);
    EXPECT_THAT(site().calls(Command::SetWallWindowEx), IsEmpty());
}

TEST_F(RoamWindows, AWindowHeldAtTheEdgeFollowsTheMouseBackAtOnce)
{
    const QRect last = cell(0, 3)->geometry();
    CVideoMonitorBase* window = openRoamWindow(0, 3, QRect(last.topLeft() + QPoint(40, 40), QSize(100, 60)));
    ASSERT_TRUE(window);
    // The largest x at which the window still lies wholly on the canvas.
    const int edge = canvas().width() - window->width();
    const QPoint grip = window->rect().center();
    // The grip in canvas coordinates. The later moves are sent to the canvas, so their targets do
    // not depend on where the window has got to meanwhile.
    const QPoint start = window->mapTo(&canvas(), grip);

    press(window, grip);
    // Takes the pointer 50 pixels past the right end of the last cell. The grip is 49 pixels into
    // the 100 pixel wide window, so unclamped its left side would land at last.right() + 1, and it
    // is held at the edge instead.
    moveTo(&canvas(), start + QPoint(last.right() - start.x() + 50, 0));
    ASSERT_EQ(window->x(), edge);
    moveTo(&canvas(), start + QPoint(last.right() - start.x() + 30, 0));

    // The pointer came back 20 pixels and the window must do the same. A position reckoned from
    // the press alone would be last.right() - 19, still beyond the edge, and the window would
    // stick there until the pointer had made up the overshoot.
    EXPECT_EQ(window->x(), edge - 20);
    release(&canvas(), start + QPoint(last.right() - start.x() + 30, 0));
}

TEST_F(RoamWindows, TakingAWindowOnAgainPlacesAndLocksItWithoutWiringItTwice)
{
    CVideoMonitorBase* window =
        openRoamWindow(0, 1, QRect(cell(0, 1)->geometry().topLeft() + QPoint(30, 30), QSize(90, 60)));
    ASSERT_TRUE(window);
    // A copy, so that the load below gets the state as it was before the widget was displaced.
    const MonitorStateStruct state = *stateOf(window);
    const QRect placed = window->geometry();
    // Displaces the widget alone, so that the geometry check below passes only if the load puts it
    // back.
    window->move(0, 0);
    // The lock record is found by device, current scene and window number, and has to exist once
    // the window is open. It is changed in the table and not on the widget, so IsLocked() can turn
    // true only through the load.
    auto lock =
        SelectRoamWndLockMonitor(state.device, CVideoWallState::Instance()->GetCurSceneNo(), state.roam.windowNo);
    ASSERT_TRUE(lock);
    lock->locked = true;
    ASSERT_TRUE(UpdateRoamWndLockMonitor(*lock));
    // Attached before the load, so a refresh sent by the load itself would be counted too and
    // break the expected single signal.
    const QSignalSpy refreshes(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateCurMonitorMainFrameState);

    // The same widget must come back: the window is taken on under its existing ID, not replaced
    // by a second one.
    ASSERT_EQ(canvas().LoadRoamWindows(state, window->GetVideoMonitorID()).get(), window);
    EXPECT_EQ(window->geometry(), placed);
    EXPECT_TRUE(window->IsLocked());
    click(window, window->rect().center());

    // A second wiring would hand the click over twice, and the second would find the window selected already.
    ASSERT_THAT(refreshes, SizeIs(1));
    EXPECT_EQ(refreshes[0][0].toUInt(), 65535u);
}

TEST_F(RoamWindows, AResizedCanvasPlacesTheWindowsWhereTheirDeviceHasThem)
{
    CVideoMonitorBase* window = openRoamWindow(0, 1);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->geometry(), cell(0, 1)->geometry());

    // Cell geometries change with the page, so the comparison below reads the cell afresh instead
    // of using a rectangle saved before.
    resizePage(PageSize / 2);

    EXPECT_EQ(window->geometry(), cell(0, 1)->geometry());
}

TEST_F(RoamWindows, InOperateModeABandDrawsANewRoamWindowOfTheSelectedCamera)
{
    const QRect target = cell(0, 2)->geometry();
    const QPoint from = target.topLeft() + QPoint(20, 20);
    const QPoint to = from + QPoint(80, 50);

    // The first band is drawn with no camera selected and must end in a message and no window. The
    // same band is then repeated, so the selection is the only difference between the two.
    bandOver(from, to);
    EXPECT_EQ(lastMessage(), "Please select a camera.");
    EXPECT_THAT(monitorIDs(VideoMonitorType::Roam), IsEmpty());

    CVideoWallState::Instance()->SetSelGroupCamera({.cameraID = client().camera("Gate").id});
    bandOver(from, to);

    const auto windows = monitors(VideoMonitorType::Roam);
    // Asserted, not expected, because the next line indexes the first element.
    ASSERT_THAT(windows, SizeIs(1));
    EXPECT_EQ(windows[0]->geometry().topLeft(), from);
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);
}

/// Roam windows of a decoder of the older wall commands, which numbers its windows from 1.
class OlderRoamWindows : public WallTest {};

TEST_F(OlderRoamWindows, TheSelectionKeysStepThroughTheDevicesWindowsAndWrapAround)
{
    bindCell(0, 0, "OldWall", 1);
    std::vector<VideoMonitorID> opened;
    for (int i = 0; i < 7; ++i) {
        CVideoMonitorBase* window = openRoamWindow(0, 0);
        ASSERT_TRUE(window);
        opened.push_back(window->GetVideoMonitorID());
    }
    // Window numbers start at 1 and the vector at 0, so window 3 is opened[2]. Closing 1, 3, 4 and
    // 6 leaves 2, 5 and 7, with gaps between them for the steps to cross.
    for (const int closed : {1, 3, 4, 6})
        ASSERT_TRUE(CVideoWallCenter::Instance()->CloseMonitor(opened[static_cast<std::size_t>(closed - 1)]));
    // Zero can stand for "no window" because this device's numbers begin at 1.
    const auto windowOf = [&](VideoMonitorID id) { return id.IsValid() ? int(stateOf(id)->roam.windowNo) : 0; };
    const DevCategoryAndID device = keyOf("OldWall");
    using Mode = CVideoMonitorFrame::SelectWndMode;

    // Stepping goes by window number: back from 5 gives 2, back from 2 wraps to 7, on from 7 wraps
    // to 2, and on from the closed 3 gives 5. WindowByIndex counts from zero and does not search:
    // index 4 is window 5, while index 5 is the closed window 6 and gives none.
    const struct {
        Mode mode;
        int index;
        int window;
    } cases[] = {
        {Mode::PreviousWindow, 5, 2}, {Mode::PreviousWindow, 2, 7}, {Mode::NextWindow, 7, 2},
        {Mode::NextWindow, 3, 5},     {Mode::WindowByIndex, 4, 5},  {Mode::WindowByIndex, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowOf(canvas().LocateRoamVMByIndex(device, c.mode, c.index)), c.window)
            << int(c.mode) << " from " << c.index;
    // No roam window was opened on this device, so there is nothing to step to, and windows of the
    // other device must not be offered.
    EXPECT_FALSE(canvas().LocateRoamVMByIndex(keyOf("NewWall"), Mode::NextWindow, 1).IsValid());
}

TEST_F(OlderRoamWindows, TakenOnAgainAWindowKeepsItsAlarmMarkOnlyWhereItsRecordCanHoldIt)
{
    bindCell(0, 0, "OldWall", 1);
    CVideoMonitorBase* window = openRoamWindow(0, 0);
    ASSERT_TRUE(window);
    const VideoMonitorID id = window->GetVideoMonitorID();
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(id);
    // A roam window's mark belongs to the scene on the wall.
    CVideoWallState::Instance()->SetCurSceneNo(1);
    CAlarmWndMgr::Instance()->EnsureSceneAlarmWnd(1);

    // The manager accepts and reports both indices, as the assertion in the loop shows; only 15
    // may come back as an alarm in the window's state.
    for (const auto& [index, bMarked] : {std::pair(15, true), std::pair(16, false)}) {
        CAlarmWndMgr::Instance()->SetAlarmWnd(id, index, true);
        ASSERT_EQ(CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd(), (MonitorWindow{id, index}));
        MonitorStateStruct state = data->GetMonitorState();
        // Wipes the states and saves them, so an alarm found afterwards can only have been put
        // there by the load. It also removes the mark left by the previous pass.
        state.windowStates.fill(SubWndState::Normal);
        data->SaveMonitorState(state);

        ASSERT_TRUE(canvas().LoadRoamWindows(state, id));

        EXPECT_EQ(stateOf(id)->windowStates[static_cast<std::size_t>(index)] == SubWndState::Alarm, bMarked) << index;
    }
}

/// A roam window of a matrix, which shows only outputs of the matrix that can show its source.
class MatrixRoamWindow : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        admit("Matrix");
        bindCell(0, 0, "Matrix", 1);  // HDMI
        bindCell(0, 1, "Matrix", 2);  // HDMI
        bindCell(0, 2, "Matrix", 5);  // DVI
        // A cell of another device, the target for moves that must be turned down.
        bindCell(1, 0, "Plain", 1);
        m_pWindow = openRoamWindow(0, 0, QRect(cell(0, 0)->geometry().topLeft() + QPoint(30, 30), QSize(90, 60)));
        ASSERT_TRUE(m_pWindow);
        site().clearJournal();
    }

    /// Drags the window by its middle so that its top left corner lands at the point of the canvas.
    void dragTo(QPoint topLeft) { dragBy(m_pWindow, m_pWindow->rect().center(), topLeft - m_pWindow->pos()); }

    // The window under test. The base-map fixture below puts its own window here, so dragTo()
    // serves both.
    CVideoMonitorBase* m_pWindow = nullptr;
};

TEST_F(MatrixRoamWindow, StaysOnlyOverOutputsOfItsMatrixThatShowItsSource)
{
    // The point holds the row in x and the column in y, so {0, 2} is row 0, column 2. The cases
    // share one window and their order matters: the refused move starts from the DVI output where
    // the second case left it.
    const struct {
        const char* over;
        QPoint cell;
        bool stays;
        QString message;
    } cases[] = {
        {"another HDMI output", {0, 1}, true, {}},
        {"a DVI output", {0, 2}, true, {}},
        {"an output of another device", {1, 0}, false, "The outputs covered are belong to different devices."},
    };
    for (const auto& c : cases) {
        clearMessages();
        site().clearJournal();
        const QRect before = m_pWindow->geometry();

        dragTo(cell(c.cell.x(), c.cell.y())->geometry().topLeft() + QPoint(30, 30));

        EXPECT_EQ(m_pWindow->geometry() != before, c.stays) << c.over;
        // An accepted move costs one write. A refused one must be stopped before the device is
        // asked, so no command at all is expected for it.
        EXPECT_EQ(site().calls(Command::SetWallWindow).size(), c.stays ? 1u : 0u) << c.over;
        EXPECT_EQ(lastMessage(), c.message) << c.over;
    }
}

TEST_F(MatrixRoamWindow, ABandDrawnInItsZoomedWindowZoomsInsideItAndLeavesTheWindowWhereItIs)
{
    // The window has to be selected and zoomed in operate mode before a band in it means a zoom;
    // otherwise the same gesture could move the window.
    canvas().SetOperateMode(true);
    canvas().OnSignalMonitorAreaClick(m_pWindow->GetVideoMonitorID(), 0, true);
    m_pWindow->SetSubAreaZoomed(0, true);
    settle();
    const QRect before = m_pWindow->geometry();
    site().clearJournal();

    const QPoint from = m_pWindow->rect().topLeft() + QPoint(10, 10);
    // Draws a band from a point 10 pixels inside the window to a canvas point and returns the
    // second corner of the latest zoom command. The journal is not cleared between bands, hence
    // back(), and an empty result means that no zoom was sent.
    const auto zoomTo = [&](QPoint to) {
        press(m_pWindow, from);
        moveTo(m_pWindow, from + QPoint(30, 20));
        moveTo(&canvas(), to);
        release(&canvas(), to);
        const auto calls = site().calls("NET_DVR_ScreenZoomIn");
        return calls.empty() ? std::nullopt : std::optional(calls.back().at<Ortelink::ZoomParam>().secondCorner);
    };

    // One band ends 40 pixels outside the window and the other exactly on its corner; both must
    // send the device the same corner.
    const auto beyond = zoomTo(before.bottomRight() + QPoint(40, 40));
    const auto corner = zoomTo(before.bottomRight());

    EXPECT_EQ(m_pWindow->geometry(), before);
    EXPECT_THAT(site().calls(Command::SetWallWindow), IsEmpty());
    EXPECT_THAT(site().calls("NET_DVR_ScreenZoomIn"), SizeIs(2)) << lastMessage().toStdString();
    ASSERT_TRUE(beyond && corner);
    // Out beyond the window, the band's corner stays on the window's edge.
    EXPECT_EQ(beyond->x, corner->x);
    EXPECT_EQ(beyond->y, corner->y);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(RoamWindows, APictureOverSelectedCellsCoversTheirBlockOnTheDeviceWall)
{
    // Position x is the row and y the column, so these four cells get outputs 11, 12, 15 and 16,
    // clear of outputs 1 to 4 bound in SetUp().
    for (const QPoint position : {QPoint(1, 2), QPoint(1, 3), QPoint(2, 2), QPoint(2, 3)})
        bindCell(position.x(), position.y(), "NewWall", 5 + position.x() * 4 + position.y());
    bindCell(3, 0, "Plain", 3);  // BNC
    bindCell(3, 1, "Plain", 4);  // BNC
    const DevCategoryAndID wall = keyOf("NewWall");
    // The expected rectangle is scaled by the unit size the device reports, or by 128 by 128 where
    // it reports none.
    const auto unit =
        CResourceMgr::Instance()->GetResource(wall)->GetUnitScreenSize().value_or(Tarvex::ScreenSize{128, 128});
    const auto ids = [&](std::initializer_list<QPoint> positions) {
        std::vector<VideoMonitorID> found;
        for (const QPoint position : positions)
            found.push_back(cell(position.x(), position.y())->GetVideoMonitorID());
        return found;
    };

    const auto rect =
        canvas().GetBackgroundRectOfSelection(wall.category, wall.id, ids({{1, 2}, {1, 3}, {2, 2}, {2, 3}}));

    ASSERT_TRUE(rect);
    // The block starts at row 1, column 2 and spans two cells each way. With units of 128 by 128
    // that makes x 256, y 128, width 256 and height 256.
    EXPECT_EQ(*rect, (Ortelink::tagNET_DVR_RECTCFG_EX{2 * unit.width, unit.height, 2 * unit.width, 2 * unit.height}));
    // One cell of the wall and one of another device: a mixed selection yields no rectangle,
    // whichever device is asked for.
    EXPECT_FALSE(canvas().GetBackgroundRectOfSelection(wall.category, wall.id, ids({{1, 2}, {3, 0}})));
    EXPECT_EQ(lastMessage(),
              "Please ensure the device that the outputs selected and the picture dragged are the same.");
    const DevCategoryAndID plain = keyOf("Plain");
    // Both cells belong to the device asked for, so the selection gets past the device check and
    // is turned down for its BNC outputs.
    EXPECT_FALSE(canvas().GetBackgroundRectOfSelection(plain.category, plain.id, ids({{3, 0}, {3, 1}})));
    EXPECT_EQ(lastMessage(), "BNC do not support background.");
}

/// A background picture of a matrix, shown in a window that the canvas can move in configuration mode.
class MatrixBaseMapWindow : public MatrixRoamWindow {
protected:
    void SetUp() override
    {
        MatrixRoamWindow::SetUp();
        // The inherited fixture supplies the bindings, but its roam window would cover the cell
        // used for the drop. Until the assignment below, m_pWindow still refers to this closed
        // window.
        CVideoWallCenter::Instance()->CloseMonitor(m_pWindow->GetVideoMonitorID());
        canvas().SetOperateMode(false);
        const DevCategoryAndID matrix = keyOf("Matrix");
        // The drop's text is joined with '#' and leads with the category and ID of the matrix, so
        // the picture is tied to the same device as the cell it falls on.
        drop(
            cell(0, 0), "BackGroundData",
            QString("%1#%2#picture-2#2").arg(static_cast<int>(matrix.category)).arg(QString::fromStdString(matrix.id)));
        const auto windows = monitors(VideoMonitorType::BaseMap);
        ASSERT_THAT(windows, SizeIs(1)) << messages().join("\n").toStdString();
        m_pWindow = windows[0];
        site().clearJournal();
    }
};

TEST_F(MatrixBaseMapWindow, MovesOverOutputsOfItsMatrixOnly)
{
    dragTo(cell(0, 1)->geometry().topLeft() + QPoint(30, 30));
    EXPECT_THAT(site().calls(Command::SetBaseMapWnd), SizeIs(1));
    // A base-map window snaps to whole cells.
    EXPECT_EQ(m_pWindow->geometry().topLeft(), cell(0, 1)->geometry().topLeft());

    // Taken anew after the first move: the refused drag must return the window to its second
    // place, not to the first.
    const QRect before = m_pWindow->geometry();
    site().clearJournal();
    dragTo(cell(1, 0)->geometry().topLeft() + QPoint(30, 30));

    EXPECT_EQ(m_pWindow->geometry(), before);
    EXPECT_THAT(site().calls(Command::SetBaseMapWnd), IsEmpty());
    EXPECT_EQ(lastMessage(), "The outputs covered are belong to different devices.");
}

TEST_F(MatrixBaseMapWindow, ALoginPlacesTheWindowWhereTheDeviceHasIt)
{
    // Copied before RemoveMonitor(), after which the state can no longer be relied on to be found
    // through the window.
    const MonitorStateStruct state = *stateOf(m_pWindow);
    const QRect placed = m_pWindow->geometry();
    CVideoWallCenter::Instance()->RemoveMonitor(m_pWindow->GetVideoMonitorID());
    settle();
    // Reads the base-map windows from the device again, so the placement below rests on what the
    // device holds and not on the removed widget.
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device)->GetBaseMapData().RefreshBaseMapWnds());

    const auto window = canvas().CreateBaseMapWindow(state);

    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), placed);
    EXPECT_EQ(window->parentWidget(), &canvas());
    MonitorStateStruct unknown = state;
    // A number for which the device has no window must give an empty result instead of a window at
    // some default place.
    unknown.baseMap.windowNo += 7;
    EXPECT_FALSE(canvas().CreateBaseMapWindow(unknown));
}

/// The scrolling text of a decoder that drives a wall, placed as a login of the device places it.
class VirtualLEDWindow : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        bindCell(0, 0, "OldWall", 1);
        const auto opened = CVideoWallCenter::Instance()->OpenVirtualLEDWindow(1, cell(0, 0)->GetVideoMonitorID(), {},
                                                                               QRect(QPoint(30, 30), QSize(160, 40)));
        ASSERT_TRUE(opened);
        // The window is opened once to make the device hold an LED, and its state is copied before
        // the monitor is removed. The refresh then fetches the LED from the device, and the window
        // under test is created from that, so the order of these steps matters.
        const MonitorStateStruct state = *stateOf(opened.get());
        CVideoWallCenter::Instance()->RemoveMonitor(opened->GetVideoMonitorID());
        ASSERT_TRUE(
            CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device)->GetVirtualLEDData().RefreshVirtualLED());
        m_pWindow = canvas().CreateVirtualLEDWindow(state).get();
        ASSERT_TRUE(m_pWindow);
        settle();
        site().clearJournal();
    }

    void TearDown() override
    {
        // The pool must be freed first: its thread would otherwise stay blocked on a semaphore
        // that belongs to this fixture and is about to be destroyed. The thread limit is then
        // restored, since the global pool is shared with other tests.
        freeThePool();
        QThreadPool::globalInstance()->setMaxThreadCount(m_poolThreads);
        WallTest::TearDown();
    }

    /// The pool's one thread serves another task until freeThePool().
    void occupyThePool()
    {
        // With a limit of one thread, a task started later has to queue until the blocking one
        // returns.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] { m_poolBusy.acquire(); });
        m_bPoolOccupied = true;
    }
    void freeThePool()
    {
        // The flag makes repeated calls harmless, as when a test frees the pool and TearDown()
        // does so again. A surplus release would leave a permit behind, and the next blocking task
        // would run straight through.
        if (std::exchange(m_bPoolOccupied, false))
            m_poolBusy.release();
    }

    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> heldRect()
    {
        const auto leds = site().state("OldWall").virtualLeds;
        return leds.empty() ? std::nullopt : std::optional(leds.begin()->second.rect);
    }

    CVideoMonitorBase* m_pWindow = nullptr;
    // Read when the fixture is constructed, before occupyThePool() can lower the limit.
    const int m_poolThreads = QThreadPool::globalInstance()->maxThreadCount();
    // Starts with no permits, so acquire() blocks until the release in freeThePool().
    QSemaphore m_poolBusy;
    bool m_bPoolOccupied = false;
};

TEST_F(VirtualLEDWindow, IsWrittenBehindTheProgressDialogWhenTheMouseIsReleased)
{
    const auto before = heldRect();
    ASSERT_TRUE(before);

    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});

    EXPECT_NE(heldRect(), before);
    EXPECT_THAT(site().calls(Command::SetVirtualLED), SizeIs(1));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(VirtualLEDWindow, ARefusedWriteTakesTheWindowBackAndSaysWhy)
{
    const QRect before = m_pWindow->geometry();
    site().refuse(Command::SetVirtualLED);

    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});

    EXPECT_EQ(m_pWindow->geometry(), before);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to move the virtual led window."));
    EXPECT_GT(lastMessage().size(), QString("Failed to move the virtual led window.").size());
}

TEST_F(VirtualLEDWindow, EachFailedMoveSaysItsOwnReason)
{
    // Builds the whole message, the fixed sentence directly followed by the error's text, so a
    // reason kept over from an earlier failure is noticed.
    const auto failedFor = [](Fundal::Error::ErrorCode error) {
        return QString("Failed to move the virtual led window.") + Quintar::ErrorText(error);
    };
    site().refuse(Command::SetVirtualLED);
    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});
    EXPECT_EQ(lastMessage(), failedFor(Fundal::Error::DeviceError(Ortelink::Errors::Refused)));

    // The read before the write is refused for a reason of its own.
    site().behave();
    // The refusal of the write was lifted just before, and this code differs from the first one,
    // so the message can only match if the read's own error is reported.
    site().refuse(Command::GetVirtualLED, Ortelink::Errors::NotPermitted);
    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});
    EXPECT_EQ(lastMessage(), failedFor(Fundal::Error::DeviceError(Ortelink::Errors::NotPermitted)));
    site().behave();

    // The decoder goes while the move waits behind the progress dialog.
    occupyThePool();
    // The handler is set up before the drag because it has to act while the dialog is showing. The
    // pool is freed only once the device's data is gone, so the queued task is certain to find no
    // decoder.
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        const DevCategoryAndID decoder = keyOf("OldWall");
        client().removeDevice("OldWall");
        EXPECT_TRUE(waitUntil([&] { return !CDisplayDevDataMgr::Instance()->GetDisplayDevData(decoder); }));
        freeThePool();
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});
    EXPECT_EQ(lastMessage(), failedFor(Fundal::Error::InvalidParameter));
}

// Declared ahead because SlowMove's functions take this class by reference, while the class itself
// needs SlowMove as its parameter type.
class ResizedDuringAnLEDMove;

/// What keeps the task of an LED window's move waiting, while the page is resized behind the progress dialog, and
/// whether the device then takes the move.
struct SlowMove {
    // Becomes part of the test's name, so it must be unique and may hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(ResizedDuringAnLEDMove&)> hold;
    std::function<void(ResizedDuringAnLEDMove&)> release;
    bool bRefused = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in SlowMove's namespace.
// Without it, a failure would print the parameter as raw bytes.
void PrintTo(const SlowMove& move, std::ostream* out)
{
    *out << move.name;
}

class ResizedDuringAnLEDMove : public VirtualLEDWindow, public testing::WithParamInterface<SlowMove> {
public:
    // Public because the instantiation calls it from outside the class. Being a member, it lets
    // its lambdas reach protected helpers such as occupyThePool() through a reference to this
    // class.
    static std::vector<SlowMove> moves();
};

std::vector<SlowMove> ResizedDuringAnLEDMove::moves()
{
    using Test = ResizedDuringAnLEDMove;
    return {
        {"TheDecoderIsSlowToTakeIt", [](Test& test) { test.site().hold(Command::SetVirtualLED); },
         [](Test& test) { test.site().release(); }},
        {"ThePoolIsBusyWithAnotherTask", [](Test& test) { test.occupyThePool(); },
         [](Test& test) { test.freeThePool(); }},
        {"TheDecoderIsSlowToRefuseIt",
         [](Test& test) {
             // Both settings apply to the same command: the answer is held back first, and turns
             // out to be a refusal once it is let go.
             test.site().refuse(Command::SetVirtualLED);
             test.site().hold(Command::SetVirtualLED);
         },
         [](Test& test) { test.site().release(); }, true},
    };
}

TEST_P(ResizedDuringAnLEDMove, TheDeviceGetsWhatTheOperatorDroppedAndThePageShowsWhereTheDeviceHasIt)
{
    const SlowMove& move = GetParam();
    const auto& converter = static_cast<const CFloatingMonitor*>(m_pWindow)->GetConverter();
    const auto before = heldRect();
    ASSERT_TRUE(before);
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> dropped;
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        // Must come before the resize, while the widget still has the geometry at which the mouse
        // was released. This is the rectangle an accepted move has to leave on the device.
        dropped = converter.WidgetRectToDevRect(m_pWindow->geometry());
        resizePage(PageSize / 2);
        // Let go only after the resize, so the task ends on a page of another size than the one it
        // started on.
        move.release(*this);
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    move.hold(*this);

    dragBy(m_pWindow, m_pWindow->rect().center(), {60, 100});
    site().behave();

    // The value is set only inside the handler, so this also proves that the progress dialog
    // appeared.
    ASSERT_TRUE(dropped);
    const auto held = heldRect();
    ASSERT_TRUE(held);
    // After a refusal the device still holds its old rectangle; otherwise it must hold the dropped
    // one, unaffected by the resize in between.
    const auto& expected = move.bRefused ? *before : *dropped;
    EXPECT_EQ(QRect(held->x, held->y, held->width, held->height),
              QRect(expected.x, expected.y, expected.width, expected.height));
    // In either case the widget must match the device's rectangle converted at the new page size,
    // not the pixels of the drop.
    EXPECT_EQ(m_pWindow->geometry(), converter.DevRectToWidgetRect(*held));
    EXPECT_EQ(messages().size(), move.bRefused ? 1U : 0U);
}

// Names each run after its parameter, as in "ThePoolIsBusyWithAnotherTask"; by default the runs
// would merely be numbered 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EachWait, ResizedDuringAnLEDMove, testing::ValuesIn(ResizedDuringAnLEDMove::moves()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
