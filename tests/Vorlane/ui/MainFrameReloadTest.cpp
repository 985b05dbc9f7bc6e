/*
 * Checks that the video wall page shows what the devices report once a device logs in again, a
 * wall changes or a resolution changes. Tests set up a simulated site, alter a device directly or
 * make it refuse a read, trigger the reload and then compare the page, the lock rows and the
 * simulated device. Two outcomes are kept apart throughout: a device that answers with nothing
 * loses its items on the page, while a device that refuses to answer keeps them. Reloads are often
 * repeated, because an item shown twice is as wrong as one that is lost. A refusal stays in force
 * until behave() is called, so it has to be lifted before the next step that needs real answers.
 */
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"
#include "Vorlane/ui/MainFrame/DevicePlacement.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/Vorlane/ui/PageLists.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Returns a reference into the site, so what the caller changes through it is changed in the
// description itself.
Simulator::DeviceDescription& deviceNamed(Simulator::SiteDescription& site, const std::string& name)
{
    // The result of the search is dereferenced at once, so the name must be one that the site has.
    return *std::ranges::find(site.devices, name, &Simulator::DeviceDescription::name);
}

// As with deviceNamed, the output must exist, and edits through the reference land in the device's
// own list.
Simulator::OutputDescription& outputNamed(Simulator::DeviceDescription& device, const std::string& name)
{
    return *std::ranges::find(device.outputs, name, &Simulator::OutputDescription::name);
}

}  // namespace

/// The newer decoder has two windows on the wall and one where no wall is, two of its outputs placed, one of them
/// outside the wall too, and two scenes where the older decoder has eight.
class WallReload : public WallTest {
protected:
    // The base description is taken first and only the newer decoder is altered, so the other
    // devices stay as the shared fixture describes them.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = VorlaneTest::describeSite();
        Simulator::DeviceDescription& decoder = deviceNamed(site, "NewWall");
        // Cells are given as row and column. The first two windows start at rows 0 and 1, and the
        // third at row 12, far below the wall's four rows.
        decoder.windows = {{.cell = {0, 0}}, {.cell = {1, 2}, .columns = 2}, {.cell = {12, 0}}};
        decoder.abilities.scenes = 2;
        // This output lies on the wall in the first row's second cell, which tests look up as
        // cell(0, 1). The next one goes to row 11, where there is no wall.
        outputNamed(decoder, "HDMI 2").cell = Simulator::Cell{0, 1};
        outputNamed(decoder, "HDMI 3").cell = Simulator::Cell{11, 0};
        return site;
    }

    DevCategoryAndID decoder() { return keyOf("NewWall"); }

    // Tests change the device or its answers first and call this afterwards, so that what they
    // check was read during the new login. Both the client and the page are settled before it
    // returns, so the checks can follow directly.
    void relogin(const std::string& device)
    {
        client().logout(device);
        client().login(device);
        client().settle();
        settle();
    }

    // Takes the roam windows of all devices, as there is no filter by device. A window shown twice
    // puts its name in the list twice, which makes the exact matchers fail.
    std::vector<std::string> roamNames()
    {
        std::vector<std::string> names;
        for (const CVideoMonitorBase* window : monitors(VideoMonitorType::Roam))
            names.push_back(stateOf(window)->name);
        return names;
    }

    // Reads the lock rows from the database and not from the page, and for the newer decoder
    // alone. A duplicate row gives a duplicate number.
    std::vector<std::uint32_t> lockedWindowNos()
    {
        std::vector<std::uint32_t> numbers;
        // The rows are kept per scene, so the scene is taken from the tool bar at each call.
        const int sceneNo = mainFrame().GetToolBar().m_iCurSceneNo;
        for (const RoamWndLockMonitorInfo& row : SelectRoamWndLockMonitorsByScene(decoder(), sceneNo))
            numbers.push_back(row.roamWndNo);
        return numbers;
    }

    // The pointer is dereferenced unchecked, so the device layer must already hold the device.
    CDisplayDevData& display(const std::string& device)
    {
        return *CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(device));
    }

    /// Has the plain decoder's first output take the windows and channels that the edit gives it, as the device would.
    void editPlainOutput(const std::function<void(Ortelink::DisplayCfgV41&)>& edit)
    {
        // The configuration is read, edited and written back whole, so fields that the edit leaves
        // alone keep the device's values. The ASSERT macros leave only this helper: a failure is
        // recorded, but the calling test runs on.
        CDisplayChanData& outputs = display("Plain").GetDisplayChanData();
        const auto outputNo = static_cast<std::uint32_t>(
            CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf("Plain"), 1)->GetOutputNo());
        auto cfg = outputs.GetDisplayCfg(outputNo);
        ASSERT_TRUE(cfg);
        edit(*cfg);
        // Both callers log the device in again afterwards, which is what makes the page read the
        // edited output.
        ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetDisplayCfg(outputs.GetLoginID(), outputNo, *cfg));
    }
};

TEST_F(WallReload, ALoginShowsTheDevicesWindowsAndOutputsAndClosesWhatLiesOutsideEveryWall)
{
    // The device and the lock rows know a window by this number and not by its plain index, so 1
    // and 2 are converted before they are compared or closed.
    const std::uint32_t first = Ortelink::OnFirstWall(1);
    const std::uint32_t second = Ortelink::OnFirstWall(2);
    EXPECT_THAT(roamNames(), UnorderedElementsAre("NewWall:Window01", "NewWall:Window02"));
    // Each window that is shown has one lock row, and the window at row 12 has left none behind.
    EXPECT_THAT(lockedWindowNos(), UnorderedElementsAre(first, second));
    const auto bound = stateOf(cell(0, 1));
    EXPECT_EQ(bound->device, decoder());
    EXPECT_EQ(bound->areaType, VMAreaDevType::WallOutput);
    // Channel 2 is "HDMI 2", the output that describeSite put on this cell.
    EXPECT_EQ(bound->normal.outputGUID,
              CDisplayDevDataMgr::Instance()->GetDecOutputChannel(decoder(), 2)->GetOutputGUID());

    const Simulator::DeviceState device = site().state("NewWall");
    // What lies outside is closed on the device too, not just left off the page: of three windows
    // two remain, and output 3 has lost its position while output 2 keeps its own.
    EXPECT_EQ(device.windows.size(), 2U);
    EXPECT_FALSE(device.positions.contains(3));
    EXPECT_TRUE(device.positions.contains(2));

    // Another cell's binding gives way to the device's; a second login shows everything once.
    bindCell(0, 1, "Plain");
    relogin("NewWall");
    EXPECT_EQ(stateOf(cell(0, 1))->device, decoder());
    EXPECT_THAT(roamNames(), UnorderedElementsAre("NewWall:Window01", "NewWall:Window02"));
    EXPECT_THAT(lockedWindowNos(), UnorderedElementsAre(first, second));

    // What the device closed meanwhile leaves the wall and its lock rows.
    ASSERT_TRUE(display("NewWall").GetWallWindowData().CloseWindowEx(first));
    relogin("NewWall");
    EXPECT_THAT(roamNames(), ElementsAre("NewWall:Window02"));
    EXPECT_THAT(lockedWindowNos(), ElementsAre(second));

    // With its last window closed, the device answers with an empty list. That is a real answer,
    // so the page and the lock rows must be emptied, unlike after a refused read.
    ASSERT_TRUE(display("NewWall").GetWallWindowData().CloseWindowEx(second));
    relogin("NewWall");
    EXPECT_THAT(roamNames(), IsEmpty());
    EXPECT_THAT(lockedWindowNos(), IsEmpty());
}

TEST_F(WallReload, ADecoderThatWillNotSayWhereItsOutputsAndWindowsAreKeepsWhatTheWallShowsOfIt)
{
    const auto guid = stateOf(cell(0, 1))->normal.outputGUID;
    // An empty GUID would let the comparison below pass for a cell that had lost its binding.
    ASSERT_FALSE(guid.empty());
    // The two reads are refused one at a time, so that a failure of either alone is seen to keep
    // both the output and the windows.
    for (const Ortelink::Command read : {Ortelink::Command::GetDisplayPositionEx, Ortelink::Command::GetWallWindowEx}) {
        SCOPED_TRACE(static_cast<int>(read));
        site().refuse(read);
        relogin("NewWall");
        // Lifted before the next round, which would otherwise run with both reads refused.
        site().behave();

        EXPECT_EQ(stateOf(cell(0, 1))->normal.outputGUID, guid);
        EXPECT_THAT(roamNames(), UnorderedElementsAre("NewWall:Window01", "NewWall:Window02"));
    }
}

TEST_F(WallReload, APointBelongsToTheWallWhoseCellsHoldIt)
{
    // The second wall starts at x = 19200 and has two columns of 1920, so it covers x from 19200
    // to 23039.
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(
        {.name = "East", .row = 2, .column = 2, .wallStartDevX = WallOriginStep, .wallStartDevY = 0}));
    const int west = static_cast<int>(wallID());
    const int east = CTVWallMgr::Instance()->GetWallIDByName("East");
    // The cases sit on the edges. The first wall's last point is (7679, 4319), from 4 * 1920 - 1
    // and 4 * 1080 - 1. For the second wall 23039 is still inside and 23040 is not. The last case
    // has x = 4294967295, which must not wrap round into a wall.
    const struct {
        DevPos pos;
        int wall;
    } cases[] = {
        {{0, 0}, west},
        {{19199, 0}, -1},  // beyond the fourth column, and short of the next wall
        {{4 * 1920 - 1, 4 * 1080 - 1}, west},
        {{19200, 0}, east},
        {{19200 + 2 * 1920 - 1, 1079}, east},
        {{19200 + 2 * 1920, 0}, -1},
        {{0, 19200}, -1},
        {{0xFFFFFFFFLL, 0}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDevicePlacement::GetWallIDByDevPos(decoder(), c.pos), c.wall) << c.pos.x << "," << c.pos.y;
        // The yes or no answer must match the lookup, where -1 stands for no wall.
        EXPECT_EQ(CDevicePlacement::IsDevPosInWall(decoder(), c.pos), c.wall != -1) << c.pos.x << "," << c.pos.y;
    }

    // Nobody can tell where the items of a device without a resource lie, so none of them is taken.
    std::vector<Ortelink::WallWindowParam> windows{{.windowNo = 1, .rect = {.x = 0, .y = 40000}}};
    // TakeOutsideWalls removes the outside items from the list it is given and returns their
    // numbers. For the unknown device it does neither, so window 1 at y = 40000 is still there for
    // the next call, which does take it.
    EXPECT_THAT(CDevicePlacement::TakeOutsideWalls({DeviceCategory::Decoder, "unknown"}, windows), IsEmpty());
    EXPECT_EQ(windows.size(), 1U);
    EXPECT_THAT(CDevicePlacement::TakeOutsideWalls(decoder(), windows), ElementsAre(1U));
    EXPECT_THAT(windows, IsEmpty());
}

TEST_F(WallReload, AWindowCountBeyondTheOutputsWindowsIsCutToThem)
{
    bindCell(2, 2, "Plain");
    // The huge counts are in force only while the device logs in, so the binding before and the
    // checks after work with normal answers.
    site().answerWith(Simulator::Hostility::HugeCounts);
    relogin("Plain");
    site().behave();

    const auto state = stateOf(cell(2, 2));
    EXPECT_EQ(state->normal.division, DivideModeType::ThirtySix);
    // Thirty-six windows have the indexes 0 to 35. Index 35 is therefore a window without a
    // channel, while 36 must stay unused.
    EXPECT_EQ(state->windowStates[35], SubWndState::NoChannel);
    EXPECT_EQ(state->windowStates[36], SubWndState::Unused);
}

TEST_F(WallReload, AnOutputWithoutAPictureKeepsItsCellAndItsStoredBinding)
{
    // Each case switches off one thing: the first has a channel but a window count of 0, the
    // second has four windows but channel 0 in the first.
    const struct {
        const char* what;
        std::uint32_t windowCount;
        std::uint8_t firstChannel;
    } cases[] = {
        {"no window", 0, 1},
        {"no channel in the first window", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bound anew in each round, so the second case does not depend on what the first one left
        // in the cell.
        const VideoMonitorID id = bindCell(2, 2, "Plain");
        const std::string guid = stateOf(id)->normal.outputGUID;
        editPlainOutput([&](Ortelink::DisplayCfgV41& cfg) {
            cfg.windowCount = c.windowCount;
            // All channels are filled before the first is set, so in the second case windows 2 to
            // 4 do have a channel and only the first lacks one.
            cfg.decodeChannels.fill(1);
            cfg.decodeChannels[0] = c.firstChannel;
        });
        relogin("Plain");

        const auto state = stateOf(cell(2, 2));
        EXPECT_EQ(state->device, keyOf("Plain"));
        EXPECT_EQ(state->normal.outputGUID, guid);
        EXPECT_EQ(state->windowStates[0], SubWndState::NoChannel);
        // The stored row is checked beside the page, since a cell could look bound while its row
        // had already been emptied.
        const auto row = SelectSingleMonitorByCell(static_cast<int>(wallID()), 2, 2);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->outputGUID, guid);
    }
}

/// A decoder that also divides its outputs into three windows, which no division of the wall shows.
class WallReloadOfOddDivisions : public WallReload {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        // Builds on the site of WallReload, so the newer decoder's windows and outputs are there
        // too.
        Simulator::SiteDescription site = WallReload::describeSite();
        // With 3 among its divisions the device can hold such a window count, and the page has to
        // cope with it.
        deviceNamed(site, "Plain").abilities.divisions = {1, 3, 4, 9, 16};
        return site;
    }
};

TEST_F(WallReloadOfOddDivisions, AWindowCountThatNamesNoDivisionShowsOneWindow)
{
    bindCell(2, 2, "Plain");
    editPlainOutput([](Ortelink::DisplayCfgV41& cfg) {
        // All three windows get a channel, so the single window shown comes from the count of 3
        // and not from missing channels.
        cfg.windowCount = 3;
        cfg.decodeChannels[0] = cfg.decodeChannels[1] = cfg.decodeChannels[2] = 1;
    });
    relogin("Plain");

    const auto state = stateOf(cell(2, 2));
    // A count that matches no division falls back to one window and is not rounded to a neighbour
    // such as four.
    EXPECT_EQ(state->normal.division, DivideModeType::One);
    EXPECT_EQ(cell(2, 2)->GetWindowCount(), 1);
}

TEST_F(WallReload, ADeviceWithFewerScenesTakesTheListsLastScenesAway)
{
    // Starts with no device behind the scene list. The check after the first login makes sure that
    // scenes 3 to 8 were listed and so could be taken away.
    CVideoWallState::Instance()->SetSceneDevice({});
    relogin("OldWall");
    ASSERT_THAT(listedScenes(mainFrame()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    relogin("NewWall");
    EXPECT_THAT(listedScenes(mainFrame()), ElementsAre(1, 2));
    EXPECT_EQ(CVideoWallState::Instance()->GetSceneDevice(), decoder());
}

TEST_F(WallReload, AJoinedScreenComesBackOverItsCellsAndIsCancelledOnceTheyLieApart)
{
    bindCell(0, 0, "Joiner", 1);
    // The ID is kept because this cell is emptied later, when output 2 moves elsewhere.
    const VideoMonitorID second = bindCell(0, 1, "Joiner", 2);
    // One row of two columns, with outputs 1 and 2 side by side on cells (0, 0) and (0, 1), so the
    // cells match the joined shape.
    Ortelink::BigScreenCfg joined{.enabled = 1, .rows = 1, .columns = 2};
    joined.screens[0] = {.sequence = 1, .outputNo = 1};
    joined.screens[1] = {.sequence = 2, .outputNo = 2};
    ASSERT_TRUE(display("Joiner").GetBigScreenData().SetBigScreenCfg(1, joined));

    relogin("Joiner");
    ASSERT_EQ(monitors(VideoMonitorType::Connect).size(), 1U);
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::Connect).front())->connect.bigScreenNo, 1U);

    // The old cell is emptied first, then output 2 goes to (2, 3). With output 1 still on (0, 0),
    // the two no longer form one row of two cells.
    CVideoMonitorDataMgr::Instance()->GetMonitorData(second)->ResetMonitorState();
    bindCell(2, 3, "Joiner", 2);
    relogin("Joiner");
    EXPECT_THAT(monitors(VideoMonitorType::Connect), IsEmpty());
    const auto& screens = site().state("Joiner").joinedScreens;
    // The device may drop the entry or keep it disabled; either counts as cancelled.
    EXPECT_TRUE(!screens.contains(1) || screens.at(1).enabled == 0);
}

TEST_F(WallReload, AVirtualLEDOnTheWallComesBackAndOneOutsideItIsClosed)
{
    CVirtualLEDData& leds = display("OldWall").GetVirtualLEDData();
    // Starts at x = 1920, the second column, and is 480 high, so it lies within one cell.
    ASSERT_TRUE(leds.SetVirtualLEDRect(1, {.x = 1920, .y = 0, .width = 1920, .height = 480}, false));
    relogin("OldWall");
    ASSERT_EQ(monitors(VideoMonitorType::VirtualLED).size(), 1U);
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::VirtualLED).front())->name, "OldWall:VirtualLED01");

    // Only y changes. At 30000 it is far below the wall's last point at 4319.
    ASSERT_TRUE(leds.SetVirtualLEDRect(1, {.x = 1920, .y = 30000, .width = 1920, .height = 480}, false));
    relogin("OldWall");
    EXPECT_THAT(monitors(VideoMonitorType::VirtualLED), IsEmpty());
    // The entry stays on the device but is disabled, so closing does not delete it.
    EXPECT_EQ(site().state("OldWall").virtualLeds.at(1).enabled, 0);
}

/// The screen controller's own wall of two by two screens, the page's second tab, with its first output on the top
/// left cell.
class ScreenControllerReload : public WallReload {
protected:
    // Tabs count from zero, so the helpers must be given 1 to look at the controller's wall.
    static constexpr int ControllerTab = 1;

    // The order matters: the wall must exist before there is a cell to drop the output on, and the
    // controller must be admitted before its outputs can be listed. A fatal failure here keeps the
    // test body from running.
    void SetUp() override
    {
        WallReload::SetUp();
        ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Screens", 2, 2));
        m_controller = admit("Controller");
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(m_controller.id);
        ASSERT_FALSE(outputs.empty());
        drop(cell(0, 0, ControllerTab), "DecoderOutput", outputsPayload(m_controller, {outputs.front().guid}));
        // Confirms that the drop was accepted, so that later checks start from a bound cell.
        ASSERT_EQ(stateOf(cell(0, 0, ControllerTab))->device, m_controller);
    }

    /// As the output settings tell the page once the controller has taken a new resolution.
    void resolutionChanged()
    {
        emit CVideoWallCenter::Instance()->SignalScreenControllerResolutinChanged(m_controller);
        settle();
    }

    /// Saves the LED's text in the settings dialog that the configuration panel opens for it.
    void editText(const QString& text)
    {
        const auto led = CDisplayDevDataMgr::Instance()->GetVirtualLEDChannel(m_controller, 1);
        ASSERT_TRUE(led);
        // The dialog is not run with exec(). It is filled in and confirmed by code, and click()
        // calls the connected handlers directly, so the result can be read on the next line.
        CVirtualLEDCfg dialog(mainFrame().GetCfgTree());
        ASSERT_TRUE(dialog.Init(static_cast<int>(m_controller.category), led->guid));
        dialog.findChild<Vistrel::CTextEdit*>("m_pTextEditVirtualLEDText")->setPlainText(text);
        dialog.GetConfirmBtn()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << lastMessage().toStdString();
    }

    // Counts on the controller's tab, so LED windows on the decoders' wall do not matter.
    std::size_t ledWindows() { return monitors(VideoMonitorType::VirtualLED, ControllerTab).size(); }

    // Set in SetUp when the controller is admitted; the helpers and tests of this class rely on
    // it.
    DevCategoryAndID m_controller;
};

TEST_F(ScreenControllerReload, TheWallShowsTheLEDWindowThatTheControllerHasPlacedAndNoOther)
{
    // A controller that has never placed its text has no window for it.
    EXPECT_EQ(ledWindows(), 0U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));

    // The payload is the category number followed by "#1".
    drop(cell(0, 0, ControllerTab), "VirtualLED", QString("%1#1").arg(static_cast<int>(m_controller.category)));
    ASSERT_EQ(ledWindows(), 1U) << messages().join("\n").toStdString();
    resolutionChanged();
    // Still one: the reload must neither lose the window nor add a second.
    EXPECT_EQ(ledWindows(), 1U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));

    // Hiding the text from the list leaves its window where it is, and a reload shows it there again.
    const auto led = CDisplayDevDataMgr::Instance()->GetVirtualLEDChannel(m_controller, 1);
    ASSERT_TRUE(led);
    mainFrame().GetCfgTree()->OnSignalShowHideVirtualLED(m_controller.category, led->guid, false);
    // The device now reports the LED as disabled although its window stays, so the page cannot
    // take this flag alone as a sign that there is no window.
    ASSERT_EQ(site().state("Controller").virtualLeds.at(1).enabled, 0);
    EXPECT_EQ(ledWindows(), 1U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));
    resolutionChanged();
    EXPECT_EQ(ledWindows(), 1U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));

    // A window closed on the wall stays closed, whatever reads the wall back.
    canvas(ControllerTab).OnSignalMonitorCloseBtnClick(monitorIDs(VideoMonitorType::VirtualLED, ControllerTab).at(0));
    ASSERT_EQ(ledWindows(), 0U) << messages().join("\n").toStdString();
    resolutionChanged();
    EXPECT_EQ(ledWindows(), 0U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));

    // The LED dialog gives the closed LED the height of its font, and still no window.
    ASSERT_NO_FATAL_FAILURE(editText("Exit"));
    // The closed LED now has a height on the device, so a size alone must not bring its window
    // back, either after a resolution change or after a login.
    ASSERT_EQ(site().state("Controller").virtualLeds.at(1).rect.height, 128U);
    resolutionChanged();
    EXPECT_EQ(ledWindows(), 0U);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));
    relogin("Controller");
    EXPECT_EQ(ledWindows(), 0U);
}

TEST_F(ScreenControllerReload, TheWallShowsTheControllersOutputsAgainOnceItHasLoggedInAgainOrItsWallChanged)
{
    // Taken before any event, so each round is compared with the original binding and not with
    // what the round before left.
    const std::string output = stateOf(cell(0, 0, ControllerTab))->normal.outputGUID;
    // Both events must lead to the same result, so they share one set of checks.
    const struct {
        const char* event;
        std::function<void()> happen;
    } cases[] = {
        {"a new login", [&] { relogin("Controller"); }},
        {"a changed wall",
         [&] {
             emit mainFrame().GetWallTab().SignalScreenControllerWallMod(m_controller);
             settle();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        c.happen();
        const auto bound = stateOf(cell(0, 0, ControllerTab));
        ASSERT_TRUE(bound);
        // A controller's output has its own area type, unlike a decoder's, which is WallOutput.
        EXPECT_EQ(bound->areaType, VMAreaDevType::ScreenControllerOutput);
        EXPECT_EQ(bound->device, m_controller);
        EXPECT_EQ(bound->normal.outputGUID, output);
        // A cell that had no output must stay empty, so the reload does not spread outputs over
        // free cells.
        EXPECT_EQ(stateOf(cell(1, 1, ControllerTab))->areaType, VMAreaDevType::None);
        EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));
    }

    // A controller that logs in but will not say where its outputs are keeps them on its wall until it does.
    site().refuse(Ortelink::Command::GetDisplayPositionEx);
    relogin("Controller");
    site().behave();
    EXPECT_EQ(stateOf(cell(0, 0, ControllerTab))->normal.outputGUID, output);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Controller"}));
}

/// An encoder that shows a background picture, and the screen controller with plans.
class WallReloadOfPictures : public WallReload {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = WallReload::describeSite();
        Simulator::DeviceDescription& encoder = deviceNamed(site, "WallEncoder");
        encoder.abilities.pictures = 2;
        // The encoder must offer picture windows, or the tests could not open one on it.
        encoder.abilities.baseMapWindows = 2;
        return site;
    }
};

TEST_F(WallReloadOfPictures, EachReloadReplacesWhatAnEarlierOneShowed)
{
    CBaseMapWindows& pictures = display("WallEncoder").GetBaseMapWindows();
    ASSERT_TRUE(pictures.OpenBaseMapWnd(1, {.x = 0, .y = 0, .width = 1920, .height = 1920}));
    // Two switches in a row, because a reload that added without first removing would show the
    // picture twice.
    for (int switches = 0; switches < 2; ++switches) {
        emit mainFrame().GetWallTab().SignalScreenControllerSwitch();
        settle();
    }
    EXPECT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1U);

    const DevCategoryAndID controller = admit("Controller");
    Ortelink::PlanCfg plan{.byValid = 1};
    ASSERT_TRUE(display("Controller").SavePlan(3, plan));
    // Logged in twice for the same reason: plan 3 must be listed once, not once for each login.
    relogin("Controller");
    relogin("Controller");
    EXPECT_EQ(listedPlans(mainFrame()), 1);
    (void)controller;
}

TEST_F(WallReloadOfPictures, ALoginWhoseReadOfAKindOfWindowIsRefusedKeepsThoseWindows)
{
    ASSERT_TRUE(
        display("WallEncoder").GetBaseMapWindows().OpenBaseMapWnd(1, {.x = 0, .y = 0, .width = 1920, .height = 1920}));
    // The picture was opened on the device layer, and the login brings it onto the page. The LED
    // and the joined screen below are set up in the same way.
    relogin("WallEncoder");
    CVirtualLEDData& leds = display("OldWall").GetVirtualLEDData();
    ASSERT_TRUE(leds.SetVirtualLEDRect(1, {.x = 1920, .y = 0, .width = 1920, .height = 480}, false));
    relogin("OldWall");
    bindCell(2, 0, "Joiner", 1);
    bindCell(2, 1, "Joiner", 2);
    Ortelink::BigScreenCfg joined{.enabled = 1, .rows = 1, .columns = 2};
    joined.screens[0] = {.sequence = 1, .outputNo = 1};
    joined.screens[1] = {.sequence = 2, .outputNo = 2};
    ASSERT_TRUE(display("Joiner").GetBigScreenData().SetBigScreenCfg(1, joined));
    relogin("Joiner");

    // Ties each device to the read that is refused, the kind of window that depends on it and the
    // cache behind that window.
    struct Case {
        const char* device;
        Ortelink::Command read;
        VideoMonitorType::Type kind;
        /// What the device layer holds of that kind, which the page's later operations rely on.
        std::function<std::size_t(CDisplayDevData&)> cached;
    };
    for (const Case& c :
         {Case{"WallEncoder", Ortelink::Command::GetBaseMapWnd, VideoMonitorType::BaseMap,
               [](CDisplayDevData& device) { return device.GetBaseMapWindows().GetBaseMapWndCfgs().size(); }},
          Case{"OldWall", Ortelink::Command::GetVirtualLED, VideoMonitorType::VirtualLED,
               [](CDisplayDevData& device) { return device.GetVirtualLEDData().GetVirtualLEDRects().size(); }},
          Case{"Joiner", Ortelink::Command::GetBigScreen, VideoMonitorType::Connect,
               [](CDisplayDevData& device) { return device.GetBigScreenData().GetBigScreenCfgs().size(); }}}) {
        SCOPED_TRACE(c.device);
        // The window must be there beforehand, or keeping it would prove nothing.
        ASSERT_EQ(monitors(c.kind).size(), 1U);
        site().refuse(c.read);
        relogin(c.device);
        site().behave();
        EXPECT_EQ(monitors(c.kind).size(), 1U);
        // The device layer's cache must survive the refused read as well, not just the window on
        // the page.
        EXPECT_EQ(c.cached(display(c.device)), 1U);
        // This login gets its answer, and it must replace the kept window rather than add a second
        // one beside it.
        relogin(c.device);
        EXPECT_EQ(monitors(c.kind).size(), 1U) << "shown once";
    }
}
