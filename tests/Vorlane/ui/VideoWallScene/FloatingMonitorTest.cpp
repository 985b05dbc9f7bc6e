/*
 * Checks the windows that float above a wall's cells, namely roam windows, base maps and virtual
 * LEDs: how far they may be dragged, what a press at a point does, what reaches the device and
 * what the menus offer. The fixture builds a wall of 2 x 2 cells with one output bound, and each
 * test opens the windows it needs over it. A drag runs in steps that are tested apart: GetHitZone
 * names the zone, an Adjust method limits the mouse's offset, MoveBy or ResizeBy applies it, and
 * ApplyGeometry or TakeMove passes the result on. Expected device rectangles come from the wall's
 * converter, so no device units are written out here.
 */
#include "Vistrel/Action.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBaseMap.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>

using namespace Vorlane;
using Menu = Vorlane::CVideoMonitorMenuMgr;
using Zone = Vorlane::MonitorHitZone::Type;
using Ortelink::Command;

namespace {

constexpr QSize Cell{240, 136};  ///< the wall is 2 x 2 cells, 480 x 272

class FloatingMonitor : public CentreTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the wall and the binding are built on it. The
        // bound cell at (0, 0) is the target that the open helpers use.
        CentreTest::SetUp();
        m_wallID = makeWall(2, 2, Cell);
        canvas()->show();
        target = bind(m_wallID, 0, 0, "OldWall");
    }

    CVideoMonitorRoam* openRoam()
    {
        auto opened = centre().OpenWindow(target, canvas(), {}, {});
        settle();
        // The cast gives null both when nothing was opened and when the monitor is of another
        // kind, so callers check the pointer before using it.
        return dynamic_cast<CVideoMonitorRoam*>(opened.monitor.get());
    }
    CVideoMonitorBaseMap* openBaseMap()
    {
        auto opened = centre().OpenBaseMapWindow(1, 1, target, {0, 0, 960, 960}, {});
        settle();
        return dynamic_cast<CVideoMonitorBaseMap*>(opened.get());
    }
    CVideoMonitorVirtualLED* openLED()
    {
        auto opened = centre().OpenVirtualLEDWindow(1, target, {0, 0, 960, 240}, {});
        settle();
        return dynamic_cast<CVideoMonitorVirtualLED*>(opened.get());
    }

    /// Gives the monitor's state another device key, and the monitor the area-type change that follows one.
    static void moveToDevice(CVideoMonitorBase* monitor, const DevCategoryAndID& device)
    {
        const auto data = monitors().GetMonitorData(monitor->GetVideoMonitorID());
        MonitorStateStruct state = data->GetMonitorState();
        state.device = device;
        data->SetMonitorState(state);
        settle();
        // Comes after the new state is stored and settled, so that whatever the monitor refreshes
        // on this call finds the new device. The type passed is the one it already had.
        monitor->SetAreaDevType(state.areaType);
    }

    static bool offers(CVideoMonitorBase* monitor, Menu::MenuActionType type)
    {
        // Tells whether the action is shown, not whether it is enabled. The menu must have an
        // action of this type.
        return monitor->GetMenuMgr()->GetAction(type)->isVisible();
    }

    static int zoneAt(CVideoMonitorBase* monitor, QPoint point)
    {
        // GetHitZone takes screen coordinates, while the tests write points relative to the
        // monitor's own corner.
        return monitor->GetHitZone(monitor->mapToGlobal(point));
    }

    int wallID() const { return m_wallID; }
    Ortelink::tagNET_DVR_RECTCFG_EX cellOnDevice(int row, int column)
    {
        // The cell's rectangle in the device's units, to compare with what the device holds. It is
        // always converted for OldWall.
        return CVideoWallCenter::SetupWallConverter(keyOf("OldWall"), m_wallID).value().GetCellDevRect(row, column);
    }

    VideoMonitorID target;

private:
    int m_wallID = 0;
};

TEST_F(FloatingMonitor, ResizeKeepsEachKindAboveItsMinimumAndInsideTheWall)
{
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    CVideoMonitorVirtualLED* led = openLED();
    CVideoMonitorRoam* roam = openRoam();
    ASSERT_TRUE(baseMap && led && roam);
    // Each window of a 2 x 2 roam window keeps a quarter cell.
    const auto data = monitors().GetMonitorData(roam->GetVideoMonitorID());
    MonitorStateStruct state = data->GetMonitorState();
    // Changes the smallest size the window may have: two windows side by side at 60 x 34 each make
    // 120 x 68, so a cell-sized window can shrink by at most 120 and 68.
    state.roam.division = DivideModeType::Four;
    data->SetMonitorState(state);
    settle();

    // Each row gives a geometry, the mouse's raw offset and the offset that may be applied. A base
    // map 300 wide dragged by -200 at its right would be 100 wide; it must keep 240, hence -60.
    // Dragged by 300 it stops at the wall: its right side is at 310 and the wall is 480 wide,
    // hence 170. A LED 150 high may shrink by 142, because a sixteenth of 136 is 8 in whole
    // pixels.
    const struct {
        CVideoMonitorBase* monitor;
        QRect geometry;
        QPoint offset;
        Zone zone;
        QPoint expected;
    } cases[] = {
        // A base map keeps a whole cell, and grows to it along the axes the zone resizes.
        {baseMap, {10, 10, 300, 150}, {-200, 0}, Zone::Right, {-60, 0}},
        {baseMap, {10, 10, 200, 100}, {0, 0}, Zone::Right, {40, 0}},
        // An axis that the zone does not resize stays as it is, whatever the mouse does along it.
        {baseMap, {10, 10, 300, 150}, {-250, 20}, Zone::Bottom, {0, 20}},
        {baseMap, {10, 10, 300, 150}, {20, -140}, Zone::Left, {20, 0}},
        {led, {10, 10, 300, 150}, {-280, 20}, Zone::Top, {0, 20}},
        {roam, {100, 100, 240, 136}, {-230, 10}, Zone::Bottom, {0, 10}},
        {roam, {100, 100, 240, 136}, {10, -130}, Zone::Right, {10, 0}},
        {baseMap, {10, 10, 300, 150}, {-50, 0}, Zone::Left, {-10, 0}},
        {baseMap, {10, 10, 300, 150}, {300, 0}, Zone::Right, {170, 0}},
        // A LED keeps a quarter cell wide and a sixteenth high, and its height when the mouse moved only sideways.
        {led, {10, 10, 300, 150}, {-200, 0}, Zone::Right, {-200, 0}},
        {led, {10, 10, 200, 4}, {0, 0}, Zone::Right, {0, 0}},
        {led, {10, 10, 300, 150}, {0, -148}, Zone::Bottom, {0, -142}},
        {led, {10, 10, 300, 150}, {20, 20}, Zone::TopLeft, {20, 20}},
        {roam, {0, 0, 240, 136}, {-1000, -1000}, Zone::BottomRight, {-120, -68}},
        {roam, {100, 100, 240, 136}, {0, -1000}, Zone::Top, {0, -100}},
    };
    for (const auto& c : cases) {
        // Set anew for each row, because the limits depend on the monitor's present position and
        // size.
        c.monitor->setGeometry(c.geometry);
        EXPECT_EQ(c.monitor->AdjustResizeOffset(c.offset, c.zone), c.expected)
            << c.monitor->GetType() << " zone " << c.zone << " by " << c.offset.x() << "," << c.offset.y();
    }

    baseMap->setGeometry(10, 10, 300, 150);
    // ResizeBy applies an offset as given, without limits: the left side moves from 10 to -50,
    // outside the wall. Only the sides of the zone move, so the top stays at 10 and the right at
    // 309, while the bottom goes from 159 to 189.
    baseMap->ResizeBy({-60, 30}, Zone::BottomLeft);
    EXPECT_EQ(baseMap->geometry(), QRect(QPoint(-50, 10), QPoint(309, 189)));
}

TEST_F(FloatingMonitor, MoveStaysInsideTheWall)
{
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    ASSERT_TRUE(baseMap);
    // The window ends at 460 and 240 on a wall of 480 x 272, which leaves 20 to the right and 32
    // below. Towards the top left it can go by its own position, 400 and 200.
    baseMap->setGeometry(400, 200, 60, 40);
    EXPECT_EQ(baseMap->AdjustMoveOffset({100, 100}), QPoint(20, 32));
    EXPECT_EQ(baseMap->AdjustMoveOffset({-500, -300}), QPoint(-400, -200));
    baseMap->MoveBy({-5, 7});
    EXPECT_EQ(baseMap->pos(), QPoint(395, 207));
}

TEST_F(FloatingMonitor, HitZonesTellWhatADragThereDoes)
{
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    CVideoMonitorVirtualLED* led = openLED();
    ASSERT_TRUE(baseMap && led);
    // The list's type is spelled out because the two pointers differ in type and none could be
    // deduced. Equal geometries let one table of points serve both kinds.
    for (CVideoMonitorBase* monitor : std::initializer_list<CVideoMonitorBase*>{baseMap, led})
        monitor->setGeometry(0, 0, 200, 100);

    // Corners win over the edges they touch, and the close button wins over the inside, though the
    // corner beyond it still resizes. The band above the bottom edge belongs to the tool bar on
    // base maps only; a LED counts it as inside.
    const struct {
        QPoint point;
        int baseMap;
        int led;
    } cases[] = {
        {{190, 10}, Zone::None, Zone::None},  // the close button
        {{5, 95}, Zone::BottomLeft, Zone::BottomLeft},
        {{197, 1}, Zone::TopRight, Zone::TopRight},
        {{5, 5}, Zone::TopLeft, Zone::TopLeft},
        {{195, 95}, Zone::BottomRight, Zone::BottomRight},
        {{100, 5}, Zone::Top, Zone::Top},
        {{100, 95}, Zone::Bottom, Zone::Bottom},
        {{5, 50}, Zone::Left, Zone::Left},
        {{195, 50}, Zone::Right, Zone::Right},
        {{100, 80}, Zone::ToolBarBand, Zone::Inside},
        {{100, 50}, Zone::Inside, Zone::Inside},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoneAt(baseMap, c.point), c.baseMap) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(zoneAt(led, c.point), c.led) << c.point.x() << "," << c.point.y();
    }

    // A screen controller's LED can only change its width; a press elsewhere moves it.
    moveToDevice(led, {DeviceCategory::ScreenController, "{controller}"});
    // The corner does not fall back to the left edge, even though it touches it: only the plain
    // left edge still resizes.
    EXPECT_EQ(zoneAt(led, {5, 5}), Zone::Inside);
    EXPECT_EQ(zoneAt(led, {100, 5}), Zone::Inside);
    EXPECT_EQ(zoneAt(led, {5, 50}), Zone::Left);

    // An immovable monitor reports no zone even in its middle, so a press there starts no drag.
    baseMap->SetMovable(false);
    EXPECT_EQ(zoneAt(baseMap, {100, 50}), Zone::None);

    // The cursor follows the zone over the children too.
    baseMap->SetMovable(true);
    // Sent to the child, while the cursor is read from the monitor: the monitor has to notice
    // moves over its children. Its screen position is a point on the left edge, and sendEvent
    // delivers at once, so nothing needs to settle.
    QMouseEvent move(QEvent::MouseMove, {5, 50}, baseMap->mapToGlobal(QPoint(5, 50)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(baseMap->GetSubArea(0), &move);
    EXPECT_EQ(baseMap->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(FloatingMonitor, UnchangedGeometryIsNotSentAndAMovedOneIs)
{
    CVideoMonitorRoam* roam = openRoam();
    CVideoMonitorVirtualLED* led = openLED();
    ASSERT_TRUE(roam && led);
    // The device keeps its windows by this number, so it is needed to find the window again below.
    const std::uint32_t windowNo = stateOf(roam->GetVideoMonitorID()).roam.windowNo;

    // Opening the windows sent commands of its own, which must not count as sent by ApplyGeometry.
    site().clearJournal();
    for (CVideoMonitorBase* monitor : std::initializer_list<CVideoMonitorBase*>{roam, led}) {
        // SaveGeometry sets the geometry that a later one is compared with. With nothing moved in
        // between, ApplyGeometry reports success without calling the device.
        monitor->SaveGeometry();
        EXPECT_TRUE(monitor->ApplyGeometry());
    }
    EXPECT_TRUE(site().calls(Command::SetWallWindow).empty());
    EXPECT_TRUE(site().calls(Command::SetVirtualLED).empty());

    roam->SaveGeometry();
    ASSERT_EQ(roam->geometry(), QRect(QPoint(0, 0), Cell)) << "opened over its cell";
    // Placed exactly over cell (1, 1), so the rectangle on the device must equal that cell's.
    roam->setGeometry(QRect(QPoint(Cell.width(), Cell.height()), Cell));
    ASSERT_TRUE(roam->ApplyGeometry());
    EXPECT_EQ(site().calls(Command::SetWallWindow).size(), 1u);
    const auto device = held("OldWall");
    const auto window = device.windows.find(windowNo);
    ASSERT_NE(window, device.windows.end());
    EXPECT_EQ(window->second.rect, cellOnDevice(1, 1));

    site().refuse(Command::SetWallWindow);
    roam->setGeometry(QRect(QPoint(Cell.width(), 0), Cell));
    // A refusal is only reported; putting the window back is left to the caller, through
    // RestoreGeometry.
    EXPECT_FALSE(roam->ApplyGeometry());
    roam->RestoreGeometry();
    EXPECT_EQ(roam->geometry(), roam->GetSavedGeometry());
    // Ends the refusal, as the rest of the test needs a device that accepts commands.
    site().behave();

    // A device with the newer wall commands gets the 32-bit rectangle.
    const auto newer = centre().OpenWindow(bind(wallID(), 1, 1, "NewWall"), canvas(), {}, {});
    settle();
    ASSERT_TRUE(newer.monitor);
    newer.monitor->SaveGeometry();
    newer.monitor->setGeometry(QRect(QPoint(0, Cell.height()), Cell));
    ASSERT_TRUE(newer.monitor->ApplyGeometry());
    EXPECT_FALSE(site().calls(Command::SetWallWindowEx).empty());
    const auto newerWindows = held("NewWall").windows;
    // The device must hold just the one window, which makes begin() below both valid and
    // unambiguous.
    ASSERT_EQ(newerWindows.size(), 1u);
    EXPECT_EQ(newerWindows.begin()->second.rect,
              CVideoWallCenter::SetupWallConverter(keyOf("NewWall"), wallID()).value().GetCellDevRect(1, 0));

    // A base map of a decoder is written as it is, not cut to steps.
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    ASSERT_TRUE(baseMap);
    baseMap->SaveGeometry();
    baseMap->setGeometry(QRect(QPoint(0, Cell.height()), Cell));
    ASSERT_TRUE(baseMap->ApplyGeometry());
    EXPECT_EQ(held("OldWall").baseMapWindows.at(1).rect, cellOnDevice(1, 0));

    // A LED drag is written later, in the pool, from what was taken when it ended.
    led->SaveGeometry();
    // There is nothing to take while the LED still has its saved geometry.
    EXPECT_FALSE(led->TakeMove());
    led->setGeometry(QRect(QPoint(0, Cell.height()), QSize(Cell.width(), Cell.height() / 2)));
    const auto move = led->TakeMove();
    ASSERT_TRUE(move);
    // Moves the LED between taking and writing. The write must use the values taken before, half a
    // cell high at row 1, and not the 10 x 10 that the monitor has by now.
    led->setGeometry(0, 0, 10, 10);
    EXPECT_TRUE(move->Write());
    const auto onDevice = held("OldWall").virtualLeds.at(1).rect;
    EXPECT_EQ(onDevice.y, cellOnDevice(1, 0).y);
    EXPECT_EQ(onDevice.height, cellOnDevice(1, 0).height / 2);
}

TEST_F(FloatingMonitor, LockedRoamWindowStaysPutAndKeepsItsLockInTheScene)
{
    CVideoMonitorRoam* roam = openRoam();
    ASSERT_TRUE(roam);
    roam->setGeometry(100, 50, 200, 100);
    // Ensures that there is a row, since the checks below read the first one.
    ASSERT_FALSE(lockRows("OldWall").empty());

    roam->SetLock(true);
    // The point is the middle of a 200 x 100 window, which would count as inside if the window
    // were not locked.
    EXPECT_EQ(zoneAt(roam, {100, 50}), Zone::None);
    EXPECT_EQ(roam->AdjustMoveOffset({10, 10}), QPoint(0, 0));
    EXPECT_EQ(roam->AdjustResizeOffset({10, 10}, Zone::BottomRight), QPoint(0, 0));
    // Locked, the window gets a zero offset from all three Adjust methods, so neither a move, a
    // resize nor a Shift resize can shift it.
    EXPECT_EQ(roam->AdjustResizeOffsetKeepRatio({10, 10}, Zone::BottomRight), QPoint(0, 0));
    EXPECT_TRUE(lockRows("OldWall").front().locked);
    EXPECT_TRUE(roam->findChild<QLabel*>("m_pLabelLock")->isVisibleTo(roam));

    // Over a zoomed window the mouse belongs to the zoom, locked or not.
    roam->SetOperateMode(true);
    settle();
    roam->SetSubAreaZoomed(0, true);
    QCursor::setPos(roam->mapToGlobal(QPoint(100, 50)));
    // The zoom is looked at before the lock: the window is still locked, yet the answer is Zoomed
    // and not None.
    EXPECT_EQ(zoneAt(roam, {100, 50}), Zone::Zoomed);
    QMouseEvent move(QEvent::MouseMove, {100, 50}, roam->mapToGlobal(QPoint(100, 50)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(roam, &move);
    // The shape Qt reports for a cursor made from a picture of its own, as opposed to the standard
    // arrows of the resize zones.
    EXPECT_EQ(roam->cursor().shape(), Qt::BitmapCursor);

    // The lock mark gives way to the close button, which a roam window offers in operate mode.
    auto* lockMark = roam->findChild<QLabel*>("m_pLabelLock");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(roam, &enter);
    // On entering, the mark moves 18 pixels further left to make room for the button. The
    // sub-area's right margin takes the same value, so what it draws stays clear of both.
    EXPECT_EQ(lockMark->x(), roam->width() - 36);
    EXPECT_EQ(roam->GetSubArea(0)->GetState().rightMargin, 36);
    // The pointer really moves outside before the event is sent, so that the event and the
    // pointer's position agree.
    QCursor::setPos(roam->mapToGlobal(QPoint(-50, -50)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(roam, &leave);
    EXPECT_EQ(lockMark->x(), roam->width() - 18);
    EXPECT_EQ(roam->GetSubArea(0)->GetState().rightMargin, 18);

    roam->SetLock(false);
    // Unlocking keeps the row and only changes its flag.
    EXPECT_FALSE(lockRows("OldWall").front().locked);
    EXPECT_FALSE(lockMark->isVisibleTo(roam));
}

TEST_F(FloatingMonitor, ShiftResizeKeepsTheCellsProportionsAtTheWallsEdge)
{
    CVideoMonitorRoam* roam = openRoam();
    ASSERT_TRUE(roam);
    // About 1.76, whereas the windows below start at 200 x 100, a ratio of 2. The resize therefore
    // has to bring them to the cell's proportions and not merely keep their own.
    const float ratio = float(Cell.width()) / float(Cell.height());
    const struct {
        QRect geometry;
        QPoint offset;
        Zone zone;
    } cases[] = {
        {{0, 100, 200, 100}, {-20, -5}, Zone::TopLeft},
        {{280, 100, 200, 100}, {30, 10}, Zone::BottomRight},
        {{100, 60, 200, 100}, {0, -30}, Zone::Top},
        {{100, 60, 200, 100}, {40, 0}, Zone::Right},
    };
    for (const auto& c : cases) {
        roam->setGeometry(c.geometry);
        roam->ResizeBy(roam->AdjustResizeOffsetKeepRatio(c.offset, c.zone), c.zone);
        const QRect after = roam->geometry();
        EXPECT_GE(after.left(), 0);
        EXPECT_LE(after.right(), 2 * Cell.width() - 1);
        EXPECT_GE(after.top(), 0);
        // Sizes are whole pixels, so the ratio can be met only roughly.
        EXPECT_NEAR(float(after.width()) / float(after.height()), ratio, 0.03) << c.zone;
    }
    roam->setGeometry(0, 100, 200, 100);
    // The left side is already at the wall's edge and cannot follow the mouse. The width stays
    // 200, so the height grows to about 113, upwards, because a top-left drag leaves the bottom at
    // 199.
    roam->ResizeBy(roam->AdjustResizeOffsetKeepRatio({-20, -5}, Zone::TopLeft), Zone::TopLeft);
    EXPECT_EQ(roam->geometry().left(), 0) << "the left edge stays at the wall's";
    EXPECT_EQ(roam->geometry().bottom(), 199);

    // Base maps and LED windows do not resize so.
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    EXPECT_EQ(baseMap->AdjustResizeOffsetKeepRatio({10, 10}, Zone::BottomRight), QPoint(0, 0));
}

TEST_F(FloatingMonitor, RoamMenuFollowsTheDevicesCategory)
{
    CVideoMonitorRoam* roam = openRoam();
    ASSERT_TRUE(roam);
    for (Menu::MenuActionType type : {Menu::StartDecode, Menu::UploadLogo, Menu::ShowLogo, Menu::SetAlarmWindow,
                                      Menu::DecodeCameraState, Menu::StartCycling, Menu::GotoPlayback, Menu::Lock})
        EXPECT_TRUE(offers(roam, type)) << type;
    EXPECT_FALSE(offers(roam, Menu::OpenZoom));

    // The category alone changes here, as the window on the wall stays the same. Logos, the alarm
    // window and cycling vanish from the menu.
    moveToDevice(roam, keyOf("WallEncoder"));
    for (Menu::MenuActionType type : {Menu::UploadLogo, Menu::ShowLogo, Menu::SetAlarmWindow, Menu::StartCycling})
        EXPECT_FALSE(offers(roam, type)) << type;
    EXPECT_TRUE(offers(roam, Menu::DecodeCameraState));

    moveToDevice(roam, {DeviceCategory::ScreenController, "{controller}"});
    EXPECT_FALSE(offers(roam, Menu::DecodeCameraState));
    // The alarm window is back after the encoder had hidden it: a change of device must show
    // actions again as well as hide them.
    EXPECT_TRUE(offers(roam, Menu::SetAlarmWindow) && offers(roam, Menu::GotoPlayback));
}

TEST_F(FloatingMonitor, BackgroundOfAnotherDeviceThanAMatrixHasNoMenuButItsBarIsForBaseMaps)
{
    CVideoMonitorBaseMap* baseMap = openBaseMap();
    ASSERT_TRUE(baseMap);
    // Qt hides a widget when its parent is set, so the switch out of operate mode below has to
    // show it again.
    baseMap->setParent(canvas());
    baseMap->SetOperateMode(false);
    EXPECT_TRUE(baseMap->isVisibleTo(canvas()));
    EXPECT_FALSE(offers(baseMap, Menu::BackGroundControl));
    ASSERT_TRUE(baseMap->GetToolBar());
    // Repeats the mode it is already in; the tool bar must stay in its base map mode.
    baseMap->SetOperateMode(false);
    EXPECT_EQ(baseMap->GetToolBar()->GetMode(), CVideoMonitorToolBar::BaseMapMode);

    baseMap->SetOperateMode(true);
    EXPECT_FALSE(baseMap->isVisibleTo(canvas())) << "the device shows it in operate mode";
}

TEST_F(FloatingMonitor, LinesBetweenTheWindowsOfADividedRoamWindowHideTheCellBelow)
{
    CVideoMonitorRoam* roam = openRoam();
    ASSERT_TRUE(roam);
    roam->SetDivideMode(DivideModeType::Four);
    roam->setGeometry(0, 0, Cell.width(), Cell.height());
    roam->show();
    // The order among siblings decides what covers what, and the cell must lie below for its name
    // to show through a gap.
    roam->raise();  // as a wall's canvas keeps its floating windows above the cells
    settle();
    const VideoMonitorSubArea* first = roam->GetSubArea(0);
    // The lines are located from the edges of this window, which must therefore be shown and laid
    // out.
    ASSERT_FALSE(first->isHidden());

    // The cell below draws its name across its middle, where the roam window's lines between its windows cross.
    const QImage picture = canvas()->grab().toImage();
    // A sample from the edge of cell (1, 0), at x 239 and y 204. The roam window ends at y 135, so
    // this is the plain colour between cells, with nothing floating over it.
    const QColor gapBetweenCells = picture.pixelColor(Cell.width() - 1, Cell.height() + Cell.height() / 2);
    // In canvas coordinates, like the picture. Its last column and last row are where the lines
    // between the windows run.
    const QRect window(first->mapTo(canvas(), QPoint(0, 0)), first->size());
    const QRect whole(roam->mapTo(canvas(), QPoint(0, 0)), roam->size());
    // Starts and ends two pixels inside the window to leave out its own border. The whole line is
    // checked, as the name below could show at any point of it, and ASSERT stops at the first
    // wrong pixel instead of reporting every one.
    for (int y = whole.top() + 2; y < whole.bottom() - 2; ++y)
        ASSERT_EQ(picture.pixelColor(window.right(), y), gapBetweenCells) << "at y " << y;
    for (int x = whole.left() + 2; x < whole.right() - 2; ++x)
        ASSERT_EQ(picture.pixelColor(x, window.bottom()), gapBetweenCells) << "at x " << x;
}

}  // namespace
