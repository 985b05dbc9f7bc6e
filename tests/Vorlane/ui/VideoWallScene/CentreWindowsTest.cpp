/*
 * Exercises the centre's work on single windows: opening, moving, dividing and closing roam
 * windows, base maps, virtual LEDs, joined screens and cells. An operation has to leave the
 * device, the monitor data, the lock rows of the scene and the operation log in agreement, so most
 * checks come in such groups. The simulated site can be told to refuse a command, which shows
 * whether a half-done operation is taken back. The fixture sets the scene number before anything
 * is opened, because lockRows() reads the rows of the current scene.
 */
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

#include <QRect>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Vorlane;
using Ortelink::Command;
using Ortelink::tagNET_DVR_RECTCFG;
using Ortelink::tagNET_DVR_RECTCFG_EX;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The current scene of every test here. Lock rows are expected under this number, and the alarm
// marks need an entry for it.
constexpr int SceneNo = 3;

class CentreWindows : public CentreTest {
protected:
    void SetUp() override
    {
        CentreTest::SetUp();
        CVideoWallState::Instance()->SetCurSceneNo(SceneNo);
        m_wallID = makeWall(2, 2);
    }

    int wallID() const { return m_wallID; }

    /// Opens a roam window over the cell at (0, 1) of the device's first output.
    OpenedWindow openRoamWindow(const std::string& device)
    {
        const VideoMonitorID target = cellAt(wallID(), 0, 1);
        // A cell already bound to the device is left alone, so a test can first bind it to a
        // particular output, as the matrix tests do, and have the window open over that one.
        if (stateOf(target).device != keyOf(device))
            bind(wallID(), 0, 1, device);
        // The whole result is returned, not just the monitor, so that tests of a failed opening
        // can look at its error.
        OpenedWindow opened = centre().OpenWindow(target, canvas(), {}, {});
        settle();
        return opened;
    }

    tagNET_DVR_RECTCFG_EX cellOnDevice(const std::string& device, int row, int column)
    {
        // The cell's rectangle in the device's own coordinates, computed by the centre's
        // converter. value() throws if there is no converter for this device and wall.
        return CVideoWallCenter::SetupWallConverter(keyOf(device), m_wallID).value().GetCellDevRect(row, column);
    }

private:
    int m_wallID = 0;
};

}  // namespace

TEST_F(CentreWindows, RoamWindowIsNamedAfterItsDeviceAndKeptInTheScene)
{
    // New rows are numbered on from the highest id in the table, so the expected ids are this
    // value plus 1 and plus 2. It has to be read before the first window opens.
    const int rowsBefore = GetMaxRoamWndLockMonitorID();
    const auto first = openRoamWindow("OldWall");
    const auto second = openRoamWindow("OldWall");
    ASSERT_TRUE(first.monitor);
    ASSERT_TRUE(second.monitor);

    // The second window is examined, since number 2 shows that numbers are counted up and written
    // with two digits in the name.
    const MonitorStateStruct state = stateOf(second.monitor->GetVideoMonitorID());
    EXPECT_EQ(state.kind, VideoMonitorType::Roam);
    EXPECT_EQ(state.roam.windowNo, 2u);
    EXPECT_EQ(state.name, "OldWall:Window02");
    EXPECT_EQ(state.wallID, wallID());

    // The device shows it over the target cell.
    const auto windows = held("OldWall").windows;
    ASSERT_THAT(windows, SizeIs(2));
    // The target is in column 1, so a rectangle that ignored the cell and stayed at the wall's
    // corner would not match.
    EXPECT_EQ(windows.at(2).rect, cellOnDevice("OldWall", 0, 1));

    EXPECT_THAT(lockRows("OldWall"),
                ElementsAre(RoamWndLockMonitorInfo{rowsBefore + 1, SceneNo, 1, false, false, keyOf("OldWall").id},
                            RoamWndLockMonitorInfo{rowsBefore + 2, SceneNo, 2, false, false, keyOf("OldWall").id}));
    const auto records = logRecords();
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(records[1].type, zelvokorr::LogType::OpenRoamWindow);
    EXPECT_EQ(records[1].text, "OldWall:Window02");
    EXPECT_EQ(records[1].category, DeviceCategory::Decoder);
    EXPECT_EQ(records[1].elementType, zelvokorr::LogElement::Window);
}

TEST_F(CentreWindows, RoamWindowOfTheNewerCommandsTakesTheDevicesNumber)
{
    const auto opened = openRoamWindow("NewWall");
    ASSERT_TRUE(opened.monitor);
    const auto windows = held("NewWall").windows;
    ASSERT_THAT(windows, SizeIs(1));
    const MonitorStateStruct state = stateOf(opened.monitor->GetVideoMonitorID());
    // Here the device chooses the number, so the expected value is taken from the one window it
    // holds and not fixed in advance.
    EXPECT_EQ(state.roam.windowNo, Ortelink::OnFirstWall(windows.begin()->first));
    EXPECT_EQ(state.devWallNo, 0u);
    // The older command must not be sent to a device that takes the newer ones.
    EXPECT_THAT(site().calls(Command::SetWallWindow), IsEmpty());
    EXPECT_THAT(lockRows("NewWall"), SizeIs(1));
}

// Both windows belong to the same device, so the search has to tell them apart by whether their
// first sub-area shows a preview. With no preview running, or for another device, it finds
// nothing.
TEST_F(CentreWindows, PreviewingMonitorOfADeviceIsTheOneWhoseFirstWindowShowsPictures)
{
    const auto quiet = openRoamWindow("NewWall");
    const auto previewing = openRoamWindow("NewWall");
    ASSERT_TRUE(quiet.monitor && previewing.monitor);
    EXPECT_FALSE(centre().FindPreviewingMonitorOfDevice(keyOf("NewWall")));

    VideoMonitorSubArea* window = previewing.monitor->GetSubArea(0);
    ASSERT_TRUE(window);
    const std::uint32_t windowNo = stateOf(previewing.monitor->GetVideoMonitorID()).roam.windowNo;
    ASSERT_TRUE(window->TogglePicturePreview(site().loginOf("NewWall"), windowNo));
    EXPECT_EQ(centre().FindPreviewingMonitorOfDevice(keyOf("NewWall")), previewing.monitor);
    EXPECT_FALSE(centre().FindPreviewingMonitorOfDevice(keyOf("OldWall")));

    // The same call switches the preview off again, after which the search comes back empty.
    ASSERT_TRUE(window->TogglePicturePreview(site().loginOf("NewWall"), windowNo));
    EXPECT_FALSE(centre().FindPreviewingMonitorOfDevice(keyOf("NewWall")));
}

TEST_F(CentreWindows, WallWithoutAFreeWindowNumberOpensNothing)
{
    // The device has room for eight roam windows, so these take every number.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(openRoamWindow("OldWall").monitor);
    site().clearJournal();

    const auto opened = openRoamWindow("OldWall");
    EXPECT_FALSE(opened.monitor);
    EXPECT_EQ(opened.error, OpenWindowError::NoFreeWindowNo);
    // The lack of a number is noticed on the host, before any window command goes out.
    EXPECT_THAT(site().calls(Command::SetWallWindow), IsEmpty());
    EXPECT_THAT(monitorsOf("OldWall", VideoMonitorType::Roam), SizeIs(8));
}

namespace {

/// With a matrix that has a BNC output too.
class CentreMatrixWindows : public CentreWindows {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = CentreWindows::describeSite();
        // The description must contain "Matrix", since the result of the search is used without a
        // test for the end.
        auto& outputs = std::ranges::find(description.devices, "Matrix", &Simulator::DeviceDescription::name)->outputs;
        // The added output gets the number after the last one listed, or 1 if the matrix has none.
        const std::uint32_t last = outputs.empty() ? 0 : outputs.back().number;
        outputs.push_back({.number = last + 1, .type = Simulator::OutputType::BNC, .name = "BNC 1"});
        return description;
    }
};

}  // namespace

TEST_F(CentreMatrixWindows, MatrixWindowShowsWhatTheOutputBeneathItCarries)
{
    admit("Matrix");
    const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(keyOf("Matrix").id);
    struct Case {
        zelvokorr::Device::OutputType connector;
        int source;
        bool movable;  ///< a window over a BNC output stays where the matrix put it
    };
    // Both rounds use the same cell. The second binds it to the BNC output, and openRoamWindow()
    // keeps that binding because the device is unchanged.
    for (const Case& c : {Case{zelvokorr::Device::OutputType::DVI, CVideoMonitorRoam::DviSource, true},
                          Case{zelvokorr::Device::OutputType::BNC, CVideoMonitorRoam::BncSource, false}}) {
        SCOPED_TRACE(static_cast<int>(c.connector));
        const auto output = std::ranges::find(outputs, c.connector, &zelvokorr::DecodeOutputStruct::outputType);
        ASSERT_NE(output, outputs.end());
        bind(wallID(), 0, 1, "Matrix", output->outputNo);

        const auto opened = openRoamWindow("Matrix");

        // Source type and movability are known only to the roam class, not through the monitor
        // that OpenWindow() returns.
        auto* roam = dynamic_cast<CVideoMonitorRoam*>(opened.monitor.get());
        ASSERT_TRUE(roam);
        EXPECT_EQ(roam->GetSourceType(), c.source);
        EXPECT_EQ(roam->IsMovable(), c.movable);
        const auto windows = held("Matrix").windows;
        ASSERT_TRUE(windows.contains(stateOf(roam->GetVideoMonitorID()).roam.windowNo));
        // A new matrix window starts undivided, with one sub-window on the device.
        EXPECT_EQ(windows.at(stateOf(roam->GetVideoMonitorID()).roam.windowNo).display.subWindowCount, 1);
        // The first round's window is still open in the second, so the last row is the one to look
        // at.
        EXPECT_EQ(lockRows("Matrix").back().matrix, true);
    }
}

// A matrix window is opened first and given its division afterwards. When the division is refused,
// the window already on the device has to be closed, or it would stay there without a monitor.
TEST_F(CentreWindows, MatrixWindowWhoseDivisionIsRefusedIsClosedAgain)
{
    admit("Matrix");
    bind(wallID(), 0, 1, "Matrix");
    site().refuse(Command::SetWndDisplay);

    const auto opened = openRoamWindow("Matrix");

    EXPECT_FALSE(opened.monitor);
    EXPECT_EQ(opened.error, OpenWindowError::DivisionRefused);
    // One call opens the window and the other closes it again.
    EXPECT_THAT(site().calls(Command::SetWallWindow), SizeIs(2));
    EXPECT_THAT(held("Matrix").windows, IsEmpty());
    EXPECT_THAT(monitorsOf("Matrix", VideoMonitorType::Roam), IsEmpty());
    EXPECT_THAT(lockRows("Matrix"), IsEmpty());
    EXPECT_THAT(logRecords(), IsEmpty());
}

// The host's monitor is made after the device has been asked for the window. If that step fails,
// the window must go from the device again, with no monitor, lock row or log record left behind.
// The table runs the same check over every way of opening a window.
TEST_F(CentreWindows, WindowWhoseMonitorCannotBeMadeIsClosedOnTheDeviceAgain)
{
    struct Case {
        const char* what;
        std::string device;
        VideoMonitorType::Type kind;
        /// Opens the window on the target, and tells whether a monitor came of it.
        std::function<bool(const VideoMonitorID&)> open;
        /// Whether the device still shows the window.
        std::function<bool(const Simulator::DeviceState&)> shown;
    };
    // Both roam calls report a failed monitor as DeviceRefused, although the device itself
    // accepted the window.
    const auto roamOpened = [](const OpenedWindow& opened) {
        EXPECT_EQ(opened.error, OpenWindowError::DeviceRefused);
        return opened.monitor != nullptr;
    };
    // Closed roam windows leave the device's map, so an empty map is enough here. Base maps and
    // virtual LEDs can keep a disabled entry and are judged by their enabled flag.
    const auto anyRoamWindow = [](const Simulator::DeviceState& device) { return !device.windows.empty(); };
    const std::vector<Case> cases{
        {"roam window", "OldWall", VideoMonitorType::Roam,
         [&](const VideoMonitorID& target) { return roamOpened(centre().OpenWindow(target, canvas(), {}, {})); },
         anyRoamWindow},
        {"roam window of the newer commands", "NewWall", VideoMonitorType::Roam,
         [&](const VideoMonitorID& target) { return roamOpened(centre().OpenWindowEx(target, canvas(), {}, {})); },
         anyRoamWindow},
        {"base map", "OldWall", VideoMonitorType::BaseMap,
         [&](const VideoMonitorID& target) {
             return centre().OpenBaseMapWindow(1, 2, target, {0, 0, 960, 540}, {}) != nullptr;
         },
         [](const Simulator::DeviceState& device) {
             return device.baseMapWindows.contains(1) && device.baseMapWindows.at(1).enabled != 0;
         }},
        {"virtual LED", "OldWall", VideoMonitorType::VirtualLED,
         [&](const VideoMonitorID& target) { return centre().OpenVirtualLEDWindow(1, target, {}, {}) != nullptr; },
         [](const Simulator::DeviceState& device) {
             return device.virtualLeds.contains(1) && device.virtualLeds.at(1).enabled != 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMonitorID target = bind(wallID(), 0, 1, c.device);
        // Data kept under the id that the next monitor gets leaves no data to make for it.
        const auto probe = widgets().CreateVideoMonitor({VideoMonitorType::Normal, canvas()});
        // Ids count up by one, so if the probe got 7, the next monitor gets 8. The data is stored
        // as Normal while the coming monitor is of another kind, so it is the number that clashes.
        const VideoMonitorID taken{probe->GetVideoMonitorID().id + 1, VideoMonitorType::Normal};
        // Removing the probe does not give its number back, so the next monitor still gets the one
        // after it.
        widgets().RemoveVideoMonitor(probe->GetVideoMonitorID());
        ASSERT_TRUE(monitors().CreateMonitorData(taken));
        // The records of earlier steps go, so that the empty log below speaks for the opening
        // alone.
        Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();

        EXPECT_FALSE(c.open(target));
        settle();

        EXPECT_FALSE(c.shown(held(c.device)));
        EXPECT_EQ(lastError(), Fundal::Error::InvalidParameter);
        EXPECT_THAT(monitorsOf(c.device, c.kind), IsEmpty());
        EXPECT_THAT(lockRows(c.device), IsEmpty());
        EXPECT_THAT(logRecords(), IsEmpty());
        // Frees the blocked id, so that it does not stand in the way of the next case.
        monitors().RemoveMonitorData(taken);
    }
}

TEST_F(CentreWindows, DeviceWithoutResourceGetsNoWindowAndLosesNone)
{
    const auto opened = openRoamWindow("OldWall");
    ASSERT_TRUE(opened.monitor);
    const VideoMonitorID roam = opened.monitor->GetVideoMonitorID();
    // The device stays bound to the cell and keeps its window, but the host has lost the resource
    // it would use to address it. Opening and closing must then both fail without a command being
    // sent.
    CResourceMgr::Instance()->RemoveResource(keyOf("OldWall"));
    site().clearJournal();
    Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();

    const auto refused = openRoamWindow("OldWall");
    EXPECT_FALSE(refused.monitor);
    EXPECT_EQ(refused.error, OpenWindowError::DeviceRefused);
    // The close fails as a whole: the monitor and its lock row stay, as the checks at the end
    // confirm.
    EXPECT_FALSE(centre().CloseMonitor(roam));

    // Nor is a window closed whose device the host does not know.
    MonitorStateStruct unknown = stateOf(roam);
    unknown.device.id = "no such device";
    // Making a monitor does not check its device, which is how one with an unknown device id can
    // come about here.
    const VideoMonitorID stray =
        centre().CreateMonitor({VideoMonitorType::Roam, canvas()}, unknown)->GetVideoMonitorID();
    EXPECT_FALSE(centre().CloseMonitor(stray));
    EXPECT_EQ(lastError(), Fundal::Error::InvalidParameter);
    EXPECT_TRUE(monitors().GetMonitorData(stray));

    EXPECT_THAT(site().journal(), IsEmpty());
    // The stray monitor is not in this list, because it carries another device id.
    EXPECT_THAT(monitorsOf("OldWall", VideoMonitorType::Roam), ElementsAre(roam));
    EXPECT_THAT(lockRows("OldWall"), SizeIs(1));
    EXPECT_THAT(logRecords(), IsEmpty());
}

TEST_F(CentreWindows, ClosingARoamWindowTakesItFromDeviceCanvasAndScene)
{
    // The refused round comes first and closes its window at the end. The accepted round thus
    // starts with no window and gets number 1 again, which its log text relies on.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        const auto opened = openRoamWindow("OldWall");
        ASSERT_TRUE(opened.monitor);
        const VideoMonitorID roam = opened.monitor->GetVideoMonitorID();
        Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();
        // The scene needs its alarm entry before a window in it can be marked.
        CAlarmWndMgr::Instance()->EnsureSceneAlarmWnd(SceneNo);
        CAlarmWndMgr::Instance()->SetAlarmWnd(roam, 0, true);
        ASSERT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(roam, 0));
        // Opening uses the same command, so the refusal may only begin once the window is there.
        if (refused)
            site().refuse(Command::SetWallWindow);

        EXPECT_EQ(centre().CloseMonitor(roam), !refused);
        // Ends the refusal, so that the window that stayed can be closed further down.
        site().behave();
        // A window that stays keeps its alarm mark.
        EXPECT_EQ(CAlarmWndMgr::Instance()->IsAlarmWnd(roam, 0), refused);

        // From here on the expected values are written in terms of the refusal: a refused close
        // keeps the widget, data, window and lock row, and an accepted one removes all four.
        EXPECT_EQ(widgets().GetVideoMonitor(roam) != nullptr, refused);
        EXPECT_EQ(monitors().GetMonitorData(roam) != nullptr, refused);
        EXPECT_THAT(held("OldWall").windows, SizeIs(refused ? 1 : 0));
        EXPECT_THAT(lockRows("OldWall"), SizeIs(refused ? 1 : 0));
        if (refused) {
            EXPECT_THAT(logRecords(), IsEmpty());
            ASSERT_TRUE(centre().CloseMonitor(roam));
        } else {
            ASSERT_THAT(logRecords(), SizeIs(1));
            EXPECT_EQ(logRecords()[0].type, zelvokorr::LogType::CloseRoamWindow);
            EXPECT_EQ(logRecords()[0].text, "OldWall:Window01");
        }
    }
}

// A closed roam window is gone, so a selection of it has to be cleared and the main frame told. A
// closed cell is only emptied and still exists, so it stays selected.
TEST_F(CentreWindows, ClosingTheSelectedFloatingWindowClearsTheSelection)
{
    const VideoMonitorID cell = bind(wallID(), 1, 1, "OldWall");
    const VideoMonitorID roam = openRoamWindow("OldWall").monitor->GetVideoMonitorID();

    widgets().SetSelection({roam}, 0);
    ASSERT_TRUE(centre().CloseMonitor(roam));
    EXPECT_FALSE(widgets().GetCurrentID());
    EXPECT_THAT(refreshes(), ElementsAre(MainFrameView::All));

    widgets().SetSelection({cell}, 0);
    ASSERT_TRUE(centre().CloseMonitor(cell));
    EXPECT_EQ(widgets().GetCurrentID(), (MonitorWindow{cell, 0}));
    // The list covers the whole test, so a size of 1 means that closing the cell added no refresh
    // to the earlier one.
    EXPECT_THAT(refreshes(), SizeIs(1));
}

TEST_F(CentreWindows, UnbindingACellClearsItsPlaceOnTheDeviceWall)
{
    // The newer commands keep the output's place but take it off the wall.
    const VideoMonitorID cell = bind(wallID(), 0, 0, "NewWall", 3);
    site().clearJournal();

    ASSERT_TRUE(centre().CloseMonitor(cell));

    // The write is addressed by the output's number, 3, and not by the cell's position.
    const auto writes = site().calls(Command::SetDisplayPositionEx);
    ASSERT_THAT(writes, SizeIs(1));
    EXPECT_EQ(writes[0].channel, 3u);
    EXPECT_EQ(writes[0].at<std::uint8_t>(4), 0);
    // Closing a cell does not remove its monitor: it loses its device and keeps its row and
    // column.
    EXPECT_EQ(stateOf(cell).areaType, VMAreaDevType::None);
    EXPECT_EQ(stateOf(cell).normal.row, 0);
}

TEST_F(CentreWindows, RefusedUnbindKeepsTheCellUnlessTheDeviceIsGone)
{
    const VideoMonitorID cell = bind(wallID(), 0, 0, "OldWall", 2);
    // The refusal stays in force to the end of the test. The second close therefore succeeds
    // because the device is not asked at all, not because it gives in.
    site().refuse(Command::SetDisplayPosition);
    EXPECT_FALSE(centre().CloseMonitor(cell));
    EXPECT_EQ(stateOf(cell).device, keyOf("OldWall"));
    EXPECT_EQ(stateOf(cell).areaType, VMAreaDevType::WallOutput);

    // A device that is not logged in cannot be asked, and the operator may still empty the cell.
    client().logout("OldWall");
    settle();
    EXPECT_TRUE(centre().CloseMonitor(cell));
    EXPECT_EQ(stateOf(cell).areaType, VMAreaDevType::None);
}

// A base map is recognised by its picture number, here 2 in both calls. The second call asks for
// window 2, but it finds the picture already shown in window 1, moves that one to (960, 540) and
// returns the same monitor.
TEST_F(CentreWindows, SamePictureDroppedTwiceMovesItsOneWindow)
{
    const VideoMonitorID target = bind(wallID(), 0, 0, "OldWall");
    const auto first = centre().OpenBaseMapWindow(1, 2, target, {0, 0, 960, 540}, {});
    const auto second = centre().OpenBaseMapWindow(2, 2, target, {960, 540, 960, 540}, {});
    settle();

    ASSERT_TRUE(first);
    EXPECT_EQ(second, first);
    EXPECT_THAT(monitorsOf("OldWall", VideoMonitorType::BaseMap), SizeIs(1));
    const MonitorStateStruct state = stateOf(first->GetVideoMonitorID());
    EXPECT_EQ(state.baseMap.windowNo, 1u);
    EXPECT_EQ(state.baseMap.pictureNo, 2u);
    EXPECT_EQ(state.name, "OldWall:BaseMap1");

    const auto windows = held("OldWall").baseMapWindows;
    ASSERT_TRUE(windows.contains(1));
    EXPECT_EQ(windows.at(1).rect, (tagNET_DVR_RECTCFG_EX{960, 540, 960, 540}));
    // The device may list window 2, but then only as disabled.
    EXPECT_TRUE(!windows.contains(2) || windows.at(2).enabled == 0);
}

TEST_F(CentreWindows, VirtualLEDWithoutRectangleTakesAQuarterOfTheCell)
{
    const VideoMonitorID target = bind(wallID(), 1, 0, "OldWall");
    // The empty rectangle leaves the size to the centre: place and width come from the target
    // cell, and the height is a quarter of the cell's.
    const auto led = centre().OpenVirtualLEDWindow(1, target, {}, {});
    settle();
    ASSERT_TRUE(led);

    tagNET_DVR_RECTCFG_EX expected = cellOnDevice("OldWall", 1, 0);
    // The device's cells are 1080 units high.
    ASSERT_EQ(expected.height, 1080u);
    expected.height = 270;
    EXPECT_EQ(held("OldWall").virtualLeds.at(1).rect, expected);
    EXPECT_EQ(stateOf(led->GetVideoMonitorID()).areaType, VMAreaDevType::VirtualLED);
    EXPECT_EQ(stateOf(led->GetVideoMonitorID()).name, "OldWall:VirtualLED");

    // Showing it again moves the same window.
    EXPECT_EQ(centre().OpenVirtualLEDWindow(1, target, {0, 0, 1920, 270}, {}), led);
    EXPECT_EQ(held("OldWall").virtualLeds.at(1).rect, (tagNET_DVR_RECTCFG_EX{0, 0, 1920, 270}));
}

TEST_F(CentreWindows, ScreenControllersVirtualLEDIsAsHighAsItsFont)
{
    admit("Controller");
    const VideoMonitorID target = bind(wallID(), 1, 1, "Controller");
    const auto led = centre().OpenVirtualLEDWindow(1, target, {}, {});
    settle();
    ASSERT_TRUE(led);

    // The controller's cells are its screens, and the wall starts at its origin.
    const QSize screen = display("Controller")->GetVirtualLEDData().GetScreenSize().value();
    const auto placed = held("Controller").virtualLeds.at(1).rect;
    // Cell (1, 1) lies one screen to the right and one down from the origin, so its x equals a
    // screen's width and its y a screen's height.
    EXPECT_EQ(placed.x, static_cast<std::uint32_t>(screen.width()));
    EXPECT_EQ(placed.y, static_cast<std::uint32_t>(screen.height()));
    EXPECT_EQ(placed.width, static_cast<std::uint32_t>(screen.width()));
    // On a screen controller the height follows the font size of the text, not a quarter of the
    // cell as on a wall decoder.
    EXPECT_EQ(placed.height, display("Controller")->GetVirtualLEDData().GetVirtualLEDFontSize(1));
    EXPECT_THAT((std::array{128u, 256u, 512u}), testing::Contains(placed.height));
}

TEST_F(CentreWindows, ClosingAVirtualLEDTakesTheTextOffTheWall)
{
    const VideoMonitorID target = bind(wallID(), 1, 0, "OldWall");
    const VideoMonitorID led = centre().OpenVirtualLEDWindow(1, target, {}, {})->GetVideoMonitorID();
    ASSERT_EQ(held("OldWall").virtualLeds.at(1).enabled, 1);

    // As long as the device refuses, the text is still on the wall, so the monitor has to stay as
    // well.
    site().refuse(Command::SetVirtualLED);
    EXPECT_FALSE(centre().CloseMonitor(led));
    EXPECT_TRUE(widgets().GetVideoMonitor(led));
    site().behave();

    EXPECT_TRUE(centre().CloseMonitor(led));
    EXPECT_FALSE(widgets().GetVideoMonitor(led));
    // The device keeps the entry and only disables it, so at(1) still finds it after closing.
    EXPECT_EQ(held("OldWall").virtualLeds.at(1).enabled, 0);
}

TEST_F(CentreWindows, CancellingAJoinedScreenIsLogged)
{
    // The joined screen is set up straight on the device, one row of two columns made of outputs 1
    // and 2. The monitor below is then filled in to match, so cancelling has something real to
    // undo.
    Ortelink::BigScreenCfg cfg{.enabled = 1, .rows = 1, .columns = 2};
    cfg.screens[0] = {.sequence = 1, .outputNo = 1};
    cfg.screens[1] = {.sequence = 2, .outputNo = 2};
    ASSERT_TRUE(display("Joiner")->GetBigScreenData().SetBigScreenCfg(1, cfg));
    MonitorStateStruct state;
    state.Init(VideoMonitorType::Connect);
    state.device = keyOf("Joiner");
    state.wallID = wallID();
    state.connect = {.bigScreenNo = 1, .rowSpan = 1, .columnSpan = 2};
    const VideoMonitorID joined =
        centre().CreateMonitor({VideoMonitorType::Connect, canvas()}, state)->GetVideoMonitorID();

    ASSERT_TRUE(centre().CloseMonitor(joined));

    EXPECT_FALSE(monitors().GetMonitorData(joined));
    // The device may either drop the entry or keep it disabled; both count as cancelled.
    EXPECT_TRUE(!held("Joiner").joinedScreens.contains(1) || held("Joiner").joinedScreens.at(1).enabled == 0);
    // Neither the setup on the device nor CreateMonitor() writes a record, so the only one comes
    // from the close.
    ASSERT_THAT(logRecords(), SizeIs(1));
    EXPECT_EQ(logRecords()[0].type, zelvokorr::LogType::CancelJoinedScreen);
    // Unlike the record of a roam window, such as "OldWall:Window01", this text does not include
    // the device's name.
    EXPECT_EQ(logRecords()[0].text, "Screen1");
    EXPECT_EQ(logRecords()[0].elementType, zelvokorr::LogElement::JoinedScreen);
}

TEST_F(CentreWindows, OnlyMatricesAndDividingWallDecodersDivideTheirRoamWindows)
{
    const VideoMonitorID old = openRoamWindow("OldWall").monitor->GetVideoMonitorID();
    site().clearJournal();
    EXPECT_FALSE(centre().DivideMonitor(old, DivideModeType::Four));
    // The host turns the request down by itself, without trying it on the device.
    EXPECT_THAT(site().journal(), IsEmpty());

    const VideoMonitorID divided = openRoamWindow("NewWall").monitor->GetVideoMonitorID();
    ASSERT_TRUE(centre().DivideMonitor(divided, DivideModeType::Four));
    const MonitorStateStruct state = stateOf(divided);
    EXPECT_EQ(state.roam.division, DivideModeType::Four);
    // The window count derived from the host's state has to agree with the number of sub-windows
    // the device holds, which is checked next.
    EXPECT_EQ(CVideoWallCenter::GetMonitorWindowCount(state), 4);
    EXPECT_EQ(held("NewWall").windows.begin()->second.display.subWindowCount, 4);

    // An id without monitor data is reported as an invalid parameter.
    EXPECT_FALSE(centre().DivideMonitor({12345, VideoMonitorType::Roam}, DivideModeType::Four));
    EXPECT_EQ(lastError(), Fundal::Error::InvalidParameter);
}

TEST_F(CentreWindows, DecoderOutputIsDividedOnTheDevice)
{
    const VideoMonitorID cell = bind(wallID(), 0, 0, "Plain", 1);
    ASSERT_TRUE(centre().DivideMonitor(cell, DivideModeType::Four));
    // A cell keeps its division in the normal part of the state, a roam window in the roam part.
    EXPECT_EQ(stateOf(cell).normal.division, DivideModeType::Four);
}
