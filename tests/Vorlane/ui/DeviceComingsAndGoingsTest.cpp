/*
 * Checks that the video wall page, the display device data and the stored cell bindings follow
 * what happens to decoders on the host's side. The tests act as the operator through drops, clicks
 * and dialog answers, and as the host through client() and site(), then wait with waitUntil for
 * the page to catch up. Where a binding has to be kept or gone for good, restart() and showPage()
 * come next, so that the check sees what was stored and not only what the page held. Cases in a
 * loop share one fixture, so a later case meets the cells and devices that the earlier one left.
 */
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Vorlane;
using testing::SizeIs;
using zelvokorr::Device::DeviceState;

namespace {

/// What the page shows of a device while the host adds, logs in, switches and removes it.
class DeviceComings : public WallTest {
protected:
    // Starts from the base site and only takes the online flag away, so a device that is offline
    // there stays offline. m_offline is read when the site is described, which is why a test sets
    // it before restart().
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = WallTest::describeSite();
        for (Simulator::DeviceDescription& device : site.devices)
            device.online = device.online && device.name != m_offline;
        return site;
    }

    /// Drops the device's output of that index onto the cell, as the operator does from the output tree.
    void dropOutput(int row, int column, const std::string& device, std::size_t index = 0)
    {
        const DevCategoryAndID key = keyOf(device);
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        // On failure this leaves the helper only and the calling test runs on, so callers wait for
        // isBoundTo afterwards. Index 1 needs a device with at least two outputs.
        ASSERT_GT(outputs.size(), index) << device;
        click(cell(row, column), {5, 5});
        drop(cell(row, column), "DecoderOutput", outputsPayload(key, {outputs[index].guid}));
    }

    // A cell that has no state is neither bound nor unbound, so the negation of this is not the
    // same as isUnbound.
    bool isBoundTo(int row, int column, const std::string& device)
    {
        const auto state = stateOf(cell(row, column));
        return state && state->areaType != VMAreaDevType::None && state->device == keyOf(device);
    }

    // Asks for both signs of an empty cell. One whose area type is None but which still carries a
    // device id fails here, and fails isBoundTo as well.
    bool isUnbound(int row, int column)
    {
        const auto state = stateOf(cell(row, column));
        return state && state->areaType == VMAreaDevType::None && state->device.id.empty();
    }

    /// A device that is offline from the next start on.
    std::string m_offline;
};

}  // namespace

// The login follows the addition with no settle() in between, so both are still to be handled when
// settle() runs. The drop at the end shows that the decoder is usable and not merely listed, since
// dropOutput takes its output from the display device data.
TEST_F(DeviceComings, ADecoderThatTheHostLogsInRightBehindItsAdditionIsTakenUp)
{
    const Quintar::DeviceLoginParamForAdd param{.offlineAdd = true,
                                                .addMode = AddDeviceMode::IPOrDomain,
                                                .nickName = "Annex",
                                                .address = "192.0.2.150",
                                                .userName = "wall",
                                                .password = "annex-secret"};
    ASSERT_TRUE(Quintar::CPublicClientController::Instance()->DeviceAdd(DeviceCategory::Decoder, param, nullptr));
    // Before the module has heard of the device.
    ASSERT_TRUE(client().login("Annex"));
    client().settle();

    const DevCategoryAndID key = keyOf("Annex");
    EXPECT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(key));
    EXPECT_TRUE(CResourceMgr::Instance()->GetResource(key));
    dropOutput(0, 0, "Annex");
    EXPECT_TRUE(waitUntil([&] { return isBoundTo(0, 0, "Annex"); }));
}

// Switching the wall off takes the device's display data away but not its cell or its roam window,
// and a new drop is turned down with a message. Once the wall is on again, the same drop succeeds.
TEST_F(DeviceComings, AWallSwitchedOffAndOnAgainComesBackAsTheDeviceShowsIt)
{
    dropOutput(0, 0, "NewWall");
    ASSERT_TRUE(waitUntil([&] { return isBoundTo(0, 0, "NewWall"); }));
    ASSERT_TRUE(openRoamWindow(0, 0));

    client().report("NewWall", DeviceState::WallDisabled);
    // The vanished display data is the sign that the report was handled. Without this wait the
    // checks below would pass simply because nothing had happened yet.
    ASSERT_TRUE(waitUntil([&] { return !CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("NewWall")); }));
    client().settle();
    // As at a logout, the page keeps what it showed of the device.
    EXPECT_TRUE(isBoundTo(0, 0, "NewWall"));
    EXPECT_THAT(monitors(VideoMonitorType::Roam), SizeIs(1));
    // Emptied here so that the message awaited below can only come from the drop that follows.
    clearMessages();
    // Output 0 is already on cell (0, 0), so the second one is dropped. dropOutput asserts that
    // the output list still has it, although GetDisplayDevData no longer finds the device.
    dropOutput(0, 1, "NewWall", 1);
    EXPECT_TRUE(waitUntil([] { return !lastMessage().isEmpty(); })) << "a drop that is not placed says why";
    EXPECT_TRUE(isUnbound(0, 1));

    client().report("NewWall", DeviceState::WallEnabled);
    EXPECT_TRUE(waitUntil([&] { return isBoundTo(0, 0, "NewWall"); }));
    EXPECT_THAT(monitors(VideoMonitorType::Roam), SizeIs(1));
    dropOutput(0, 1, "NewWall", 1);
    EXPECT_TRUE(waitUntil([&] { return isBoundTo(0, 1, "NewWall"); }));
}

TEST_F(DeviceComings, ARemovedDecoderLeavesNoCellOrRowBehindThoughItNeverLoggedIn)
{
    bindCell(0, 0, "Plain");
    // Puts the binding into storage, from where the restarted page has to bring it back.
    ASSERT_TRUE(CVideoMonitorDataMgr::Instance()->SaveWallMonitors(static_cast<int>(wallID())));
    // Set before restart(), so that describeSite already hands out the decoder as offline. The
    // cell must still show as bound then, or its emptying further down would prove nothing.
    m_offline = "Plain";
    restart();
    showPage();
    ASSERT_TRUE(isBoundTo(0, 0, "Plain"));

    client().removeDevice("Plain");
    EXPECT_TRUE(waitUntil([&] { return isUnbound(0, 0); }));
    // The first wait saw the page let go of the cell. A second start shows that the stored binding
    // went too.
    restart();
    showPage();
    EXPECT_TRUE(isUnbound(0, 0));
}

// Each case binds a cell, switches the wall off and takes the decoder away in its own manner. The
// cell has to empty although the display data was gone before the removal.
TEST_F(DeviceComings, ADecoderTakenAwayWhileItsWallIsOffLeavesNoCellBehind)
{
    const struct {
        const char* how;
        std::function<void(Host::Client&)> takeAway;
    } cases[] = {
        {"removed", [](Host::Client& client) { client.removeDevice("Plain"); }},
        {"withdrawn", [](Host::Client& client) { client.report("Plain", DeviceState::Withdrawn); }},
        {"withdrawn and removed before the reports come",
         [](Host::Client& client) {
             // While reports are held, the client goes ahead with both steps. On release the page
             // hears of the withdrawal when the decoder has already been removed.
             client.holdReports(true);
             client.report("Plain", DeviceState::Withdrawn);
             client.removeDevice("Plain");
             client.holdReports(false);
         }},
        {"switched on and removed before the reports come",
         [](Host::Client& client) {
             // Here the held report says that the wall is on again, so the page is told of a
             // usable decoder that the client no longer has.
             client.holdReports(true);
             client.report("Plain", DeviceState::WallEnabled);
             client.removeDevice("Plain");
             client.holdReports(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The case before took the decoder away. After a restart it can be bound again, which
        // bindCell relies on.
        restart();
        showPage();
        bindCell(0, 0, "Plain");
        client().report("Plain", DeviceState::WallDisabled);
        // Makes sure that the wall counts as off before the decoder goes; otherwise the case would
        // be an ordinary removal.
        ASSERT_TRUE(waitUntil([&] { return !CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("Plain")); }));
        ASSERT_TRUE(isBoundTo(0, 0, "Plain"));

        c.takeAway(client());
        EXPECT_TRUE(waitUntil([&] { return isUnbound(0, 0); }));
        restart();
        showPage();
        EXPECT_TRUE(isUnbound(0, 0));
    }
}

TEST_F(DeviceComings, ADecoderRemovedWhileTheDatabaseRefusesLeavesThePageAsTheRowsAre)
{
    const struct {
        const char* device;
        // The second case has a column of its own, because the cell of the first may still be
        // bound after the refused writes.
        int column;
    } cases[] = {{"Joiner", 0}, {"Plain", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        dropOutput(0, c.column, c.device);
        ASSERT_TRUE(waitUntil([&] { return isBoundTo(0, c.column, c.device); })) << lastMessage().toStdString();

        const DevCategoryAndID key = keyOf(c.device);
        refuseDatabaseWrites(true);
        client().removeDevice(c.device);
        // Waits for the display data and not for the cell, since what becomes of the cell depends
        // on rows that cannot be written at this moment.
        EXPECT_TRUE(waitUntil([&] { return !CDisplayDevDataMgr::Instance()->GetDisplayDevData(key); }));
        // Work that the removal set off has to run while writes are still refused, so it is
        // finished before they are allowed again.
        settle();
        refuseDatabaseWrites(false);

        EXPECT_TRUE(agree(client(), mainFrame(), {}));
    }
}

TEST_F(DeviceComings, ARemovedDecoderIsThereAfterARestartWithoutWhatItsCellHadBound)
{
    const struct {
        const char* how;
        bool bAddedAgain;
    } cases[] = {{"removed", false}, {"removed and added again", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        dropOutput(0, 0, "Joiner");
        ASSERT_TRUE(waitUntil([&] { return isBoundTo(0, 0, "Joiner"); })) << lastMessage().toStdString();
        // Taken before the removal, as the guid and type to compare with after the restart.
        const zelvokorr::DeviceInfoStruct before = client().device("Joiner");
        // As the devices' saver does within a second: the divided output is in the device's file.
        site().save();

        client().removeDevice("Joiner");
        ASSERT_TRUE(waitUntil([&] { return isUnbound(0, 0); }));
        if (c.bAddedAgain) {
            ASSERT_TRUE(addDevice(DeviceCategory::Decoder, {.nickName = "Joiner", .address = "192.0.2.103"}));
        }
        // A decoder that was added again is expected with the type of that addition, one that was
        // only removed with the type it had before.
        const int type = c.bAddedAgain ? client().device("Joiner").deviceType : before.deviceType;
        restart();
        showPage();

        // The site has it again as it was added last, and it holds nothing that no cell shows.
        EXPECT_EQ(client().device("Joiner").guid, before.guid);
        EXPECT_EQ(client().device("Joiner").deviceType, type);
        EXPECT_TRUE(agree(client(), mainFrame(), {"Joiner"}));
    }
}

TEST_F(DeviceComings, ALaterLoginReadsTheAbilitiesThatTheFirstCouldNot)
{
    const std::string devices[] = {"Plain", "Cards"};
    // A wall switched off and on has the device read afresh, which it refuses once.
    site().refuse("NET_DVR_GetDeviceAbility");
    for (const std::string& device : devices) {
        client().report(device, DeviceState::WallDisabled);
        client().report(device, DeviceState::WallEnabled);
    }
    client().settle();
    // Ends the refusal before the second login, which is the one that has to read the abilities.
    site().behave();

    for (int column = 0; const std::string& device : devices) {
        SCOPED_TRACE(device);
        client().logout(device);
        client().login(device);
        client().settle();
        // The column advances with each device, so Plain is bound in column 0 and Cards in column
        // 1. Dividing the cell into four is the sign that the abilities were read this time.
        const VideoMonitorID bound = bindCell(0, column++, device);
        EXPECT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(bound, DivideModeType::Four));
        EXPECT_EQ(stateOf(bound)->normal.division, DivideModeType::Four);
    }
}

TEST_F(DeviceComings, ThePTZPanelOfAWindowThatARemovalEmptiedIsDisabled)
{
    CVideoWallOpeTree& panel = *mainFrame().GetOpeTree();
    const VideoMonitorID bound = bindCell(0, 0, "Plain");
    // Selects area 0 of the cell, so that the double click on the camera below has a window to act
    // on.
    canvas().OnSignalMonitorAreaClick(bound, 0, true);
    emit panel.SignalStreamItemDBClicked(site().description().findCamera("Gate")->id);
    // The panel has to be enabled first; a panel that never was would pass the last check without
    // the removal.
    ASSERT_TRUE(waitUntil([&] { return panel.GetPTZWnd()->IsPTZEnabled(); }));

    client().removeDevice("Plain");
    ASSERT_TRUE(waitUntil([&] { return isUnbound(0, 0); }));
    EXPECT_TRUE(waitUntil([&] { return !panel.GetPTZWnd()->IsPTZEnabled(); }));
}

TEST_F(DeviceComings, ACellOfALoggedOutDecoderThatDividesItsOutputsKeepsItsBinding)
{
    const struct {
        const char* how;
        std::function<void(int column)> act;
    } actions[] = {
        {"closed", [this](int column) { canvas().OnSignalMonitorCloseBtnClick(cell(0, column)->GetVideoMonitorID()); }},
        {"given another decoder's output",
         [this](int column) { dropOutput(0, column, "Small", static_cast<std::size_t>(column / 2)); }},
    };
    const std::string devices[] = {"Joiner", "Plain"};
    // Runs over both loops: Joiner takes columns 0 and 1, Plain 2 and 3. Each cell stays bound, so
    // column % 2 picks the decoder's output 0, then 1, and column / 2 offers output 0 of Small in
    // column 1 and output 1 in column 3.
    int column = 0;
    for (const std::string& device : devices) {
        for (const auto& action : actions) {
            SCOPED_TRACE(device + " " + action.how);
            dropOutput(0, column, device, static_cast<std::size_t>(column % 2));
            ASSERT_TRUE(waitUntil([&] { return isBoundTo(0, column, device); })) << lastMessage().toStdString();
            client().logout(device);
            client().settle();
            clearMessages();

            action.act(column);
            // The decoder's login does not read back where its outputs are, so a close that never reached it is one
            // that it refused.
            EXPECT_TRUE(waitUntil([] { return lastMessage().startsWith("Operation failed!"); }))
                << lastMessage().toStdString();
            EXPECT_TRUE(isBoundTo(0, column, device));

            ASSERT_TRUE(client().login(device));
            client().settle();
            EXPECT_TRUE(agree(client(), mainFrame(), {device, "Small"}));
            restart();
            showPage();
            EXPECT_TRUE(isBoundTo(0, column, device));
            EXPECT_TRUE(agree(client(), mainFrame(), {device, "Small"}));
            ++column;
        }
    }
}

TEST_F(DeviceComings, AWallIsNotMadeSmallerOverTheCellOfALoggedOutDecoderThatDividesItsOutputs)
{
    const std::string devices[] = {"Joiner", "Plain"};
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        dropOutput(0, 3, device);
        ASSERT_TRUE(waitUntil([&] { return isBoundTo(0, 3, device); })) << lastMessage().toStdString();
        client().logout(device);
        client().settle();
        clearMessages();

        // Four rows by three columns would cut off the column with index 3, which holds the bound
        // cell. The answer is laid ready first, because OnModVideoWall asks for it.
        answerWallDialog("Smaller", 4, 3);
        mainFrame().GetWallTab().OnModVideoWall(0);
        EXPECT_TRUE(waitUntil([] { return lastMessage().startsWith("Operate failed!"); }))
            << lastMessage().toStdString();
        ASSERT_EQ(canvas().GetColumns(), 4);
        EXPECT_TRUE(isBoundTo(0, 3, device));

        ASSERT_TRUE(client().login(device));
        client().settle();
        EXPECT_TRUE(agree(client(), mainFrame(), {device}));
        // Logged in, the decoder lets the cell go for the next one.
        canvas().OnSignalMonitorCloseBtnClick(cell(0, 3)->GetVideoMonitorID());
        // The cell must be free before the next decoder is dropped onto the same place.
        ASSERT_TRUE(isUnbound(0, 3));
    }
}
