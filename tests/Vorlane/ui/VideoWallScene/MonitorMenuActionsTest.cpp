/*
 * Drives the menu of video wall monitors against simulated devices and checks that device,
 * database, log and page agree afterwards. A typical test binds a cell to a decoder output by a
 * drop, may open a roam window over it, clicks a window and triggers a menu action. It then
 * compares the state held by the simulator with what the page and its stored monitor state show.
 * Failures are staged by refusing a device command or the database writes, and the refusal is
 * lifted before the next step that should succeed. Journals, logs and messages pile up, so tests
 * clear them before the step they count.
 */
#include "Ortelink/Command.h"
#include "Vistrel/Action.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/BackGroundShow.h"
#include "Vorlane/ui/Dialogs/DecChannelState.h"
#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/Dialogs/UpdateLogo.h"
#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"
#include "Vorlane/ui/Preview/WallVideoPicturePreviewWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Vorlane;
using Action = CVideoMonitorMenuMgr::MenuActionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Helpers that return a monitor record a failure and hand back null instead of ending the test, so
// a test that dereferences the result should assert on it first.
class MenuActions : public WallTest {
protected:
    /// The cell at (row, column), bound to an output of the device.
    CVideoMonitorBase* boundCell(int row, int column, const std::string& device, int output = 0)
    {
        const DevCategoryAndID key = keyOf(device);
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        CVideoMonitorBase* target = cell(row, column);
        // An ASSERT cannot be used in a function that returns a value. A null cell returns early
        // below, while an output past the end is recorded here and then makes at() throw.
        EXPECT_TRUE(target && static_cast<std::size_t>(output) < outputs.size());
        if (!target)
            return nullptr;
        drop(target, "DecoderOutput", outputsPayload(key, {outputs.at(static_cast<std::size_t>(output)).guid}));
        // The drop itself reports nothing, so its success is read from the stored state. The
        // page's messages are printed because they carry the reason of a refusal.
        EXPECT_NE(stateOf(target).areaType, VMAreaDevType::None) << messages().join("\n").toStdString();
        return target;
    }

    /// A roam window over a cell of a wall decoder, decoding a camera.
    CVideoMonitorBase* roamWindow(const std::string& device)
    {
        CVideoMonitorBase* target = boundCell(0, 0, device);
        if (!target)
            return nullptr;
        canvas().OpenWindowAndDecode(client().camera("Gate").id, target->GetVideoMonitorID(), 0, {});
        settle();
        const auto windows = monitors(VideoMonitorType::Roam);
        // The helper expects to open the only roam window on the wall, so it suits one call per
        // test. A test that needs a second window opens that one itself.
        EXPECT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
        return windows.empty() ? nullptr : windows.front();
    }

    // An unknown monitor yields a default state rather than an error, so a wrong ID shows up as
    // default values in the expectations.
    static MonitorStateStruct stateOf(const CVideoMonitorBase* monitor)
    {
        return CVideoMonitorDataMgr::Instance()
            ->GetMonitorState(monitor->GetVideoMonitorID())
            .value_or(MonitorStateStruct{});
    }

    /// Clicks the window, then chooses the action from the monitor's menu.
    void choose(CVideoMonitorBase* monitor, int window, Action type)
    {
        // Settling afterwards lets the effects of the action arrive, so that tests can read device
        // and page right after this call.
        chooseOnly(monitor, window, type);
        settle();
    }
    /// As choose(), but what the action set going, such as the decoder's pictures, has not reached the page yet.
    void chooseOnly(CVideoMonitorBase* monitor, int window, Action type)
    {
        // A failed ASSERT leaves only this helper. The calling test runs on and fails at its own
        // expectations.
        ASSERT_NE(monitor, nullptr);
        QWidget* area = monitor->GetSubArea(window);
        ASSERT_NE(area, nullptr);
        // The click comes first so that the window is the chosen one when the action runs. The
        // action is then triggered directly, without opening the menu on screen.
        press(area, area->rect().center());
        release(area, area->rect().center());
        Vistrel::CAction* action = monitor->GetMenuMgr()->GetAction(type);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    static bool showsPicturePreview(const VideoMonitorSubArea* area)
    {
        // Visibility is asked relative to the area, so the answer does not depend on whether the
        // windows around it are on screen. A preview that was never created counts as not shown.
        const auto* preview = area->GetPicturePreviewWnd();
        return preview && preview->isVisibleTo(area);
    }

    /// Handles the next dialog of that class, which is then closed unless the handler closed it.
    template <class Dialog>
    void whenDialogOpens(std::function<void(Dialog&)> handle)
    {
        // Must be called before the action that opens the dialog: a modal dialog holds up
        // trigger() until it closes, so code after choose() would come too late. Locals captured
        // by reference must live until then.
        WhenModal<Dialog>(canvas(), std::move(handle));
    }

    // Follows the GUID in the monitor's state to the device's channel and returns its output
    // number, which is the key of the simulator's outputs. A missing channel is recorded as a
    // failure and gives 0.
    std::uint32_t outputNoOf(const CVideoMonitorBase* monitor)
    {
        const MonitorStateStruct state = stateOf(monitor);
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        EXPECT_TRUE(output);
        return output ? static_cast<std::uint32_t>(output->GetOutputNo()) : 0;
    }
};

// The same entry is a switch: the first choice sets audioOn to 1, the second sets it back to 0,
// and each leaves one record of its own type.
TEST_F(MenuActions, SoundOpensAndClosesWithALogRecordEach)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    const std::uint32_t output = outputNoOf(monitor);
    // Binding the cell may have written records too, and the list below must hold only the two
    // from the sound.
    clearLog();

    choose(monitor, 0, Action::OpenSound);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.audioOn, 1);
    choose(monitor, 0, Action::OpenSound);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.audioOn, 0);

    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::OpenSound, zelvokorr::LogType::CloseSound));
    EXPECT_EQ(logRecords().front().text, stateOf(monitor).name);
    EXPECT_THAT(messages(), IsEmpty());
}

// With the device call refused, the operator gets a message and the log stays empty, since nothing
// was switched.
TEST_F(MenuActions, ARefusedSoundSwitchIsReportedAndNotLogged)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    clearLog();
    site().refuse("NET_DVR_MatrixSetDisplayCfg_V41");

    choose(monitor, 0, Action::OpenSound);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operate failed!"));
    // The fixed part is 15 characters long, so a longer message means that a reason follows it.
    EXPECT_GT(lastMessage().size(), QString("Operate failed!").size());
    EXPECT_THAT(logTypes(), IsEmpty());
}

// With four windows numbered 0 to 3, choosing window 1 enlarges device window 2, choosing window 2
// moves the enlargement to device window 3, and choosing window 2 again ends it.
TEST_F(MenuActions, FullWindowEnlargesTheChosenWindowAndRestoresIt)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(monitor->GetVideoMonitorID(), DivideModeType::Four));
    settle();
    const std::uint32_t output = outputNoOf(monitor);

    choose(monitor, 1, Action::FullWindow);
    auto display = site().state("Plain").outputs.at(output).display;
    EXPECT_EQ(display.enlarged, 1);
    EXPECT_EQ(display.enlargedWindow, 2);  // the device counts from 1

    // Another window takes the enlargement over; the enlarged one gives it back.
    choose(monitor, 2, Action::FullWindow);
    display = site().state("Plain").outputs.at(output).display;
    EXPECT_EQ(display.enlarged, 1);
    EXPECT_EQ(display.enlargedWindow, 3);
    // Only the window that is enlarged at the moment switches the enlargement off. Any other
    // choice above moved it instead.
    choose(monitor, 2, Action::FullWindow);
    EXPECT_EQ(site().state("Plain").outputs.at(output).display.enlarged, 0);
}

TEST_F(MenuActions, AnAlarmWindowNeedsADecodingChannel)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(monitor->GetVideoMonitorID());
    MonitorStateStruct state = data->GetMonitorState();
    // The simulated output has a channel, so its absence is written into the stored state by hand.
    state.windowStates[0] = SubWndState::NoChannel;
    data->SetMonitorState(state);
    settle();

    choose(monitor, 0, Action::SetAlarmWindow);

    EXPECT_EQ(lastMessage(), "Operate failed!No available decoding channels.");
    EXPECT_FALSE(CAlarmWndMgr::Instance()->IsAlarmWnd(monitor->GetVideoMonitorID(), 0));

    // The copy taken at the start is reused, so this puts back the earlier state with only the
    // window's own entry set to Normal.
    state.windowStates[0] = SubWndState::Normal;
    data->SetMonitorState(state);
    settle();
    clearMessages();
    // The failed attempt may leave the entry checked. Unchecking it makes the next trigger ask for
    // the alarm window again and not for its removal.
    monitor->GetMenuMgr()->GetAction(Action::SetAlarmWindow)->setChecked(false);
    choose(monitor, 0, Action::SetAlarmWindow);
    EXPECT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(monitor->GetVideoMonitorID(), 0));
    EXPECT_THAT(messages(), IsEmpty());
}

// Two outputs of one device compete for the alarm mark. A refused write must leave the mark with
// the first monitor, and a successful one must move it to the second and return the first to
// Normal.
TEST_F(MenuActions, AnAlarmWindowThatCannotBeStoredIsNotMarked)
{
    CVideoMonitorBase* first = boundCell(0, 0, "Plain");
    CVideoMonitorBase* second = boundCell(0, 1, "Plain", 1);
    choose(first, 0, Action::SetAlarmWindow);
    ASSERT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(first->GetVideoMonitorID(), 0));

    // The refusal covers just this one choice, so the alarm window of the first monitor is already
    // stored and the later attempt can succeed.
    refuseDatabaseWrites(true);
    choose(second, 0, Action::SetAlarmWindow);
    refuseDatabaseWrites(false);

    EXPECT_EQ(lastMessage(), "Operate failed!");
    // Both monitors are checked, because taking the mark from the first before the write succeeded
    // would leave the wall without an alarm window.
    EXPECT_EQ(stateOf(first).windowStates[0], SubWndState::Alarm);
    EXPECT_EQ(stateOf(second).windowStates[0], SubWndState::Normal);
    EXPECT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(first->GetVideoMonitorID(), 0));

    // As after any failed attempt, the entry is unchecked so that the next trigger sets the alarm
    // window.
    second->GetMenuMgr()->GetAction(Action::SetAlarmWindow)->setChecked(false);
    choose(second, 0, Action::SetAlarmWindow);
    EXPECT_EQ(stateOf(first).windowStates[0], SubWndState::Normal);
    EXPECT_EQ(stateOf(second).windowStates[0], SubWndState::Alarm);
    EXPECT_TRUE(CAlarmWndMgr::Instance()->IsAlarmWnd(second->GetVideoMonitorID(), 0));
}

// Hiding reads the logo block of the window from the device and writes it back with the show flag
// cleared. If the read is refused there is nothing sound to write back, so no write goes out and
// the mark stays.
TEST_F(MenuActions, HidingALogoWritesBackTheWindowsOwnBlockOrNothing)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);

    for (const bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        // The mark is set by hand so that the action takes the hiding path. Without it, the action
        // would open the dialog for placing a logo.
        window->SetSubAreaLogoShown(0, true);
        site().clearJournal();
        if (!readable)
            site().refuse(Ortelink::Command::GetLogoDisplay);

        choose(window, 0, Action::ShowLogo);

        const auto writes = site().calls(Ortelink::Command::SetLogoDisplay);
        // One write when the block could be read, none when it could not. The assertion also
        // guards writes[0] below.
        ASSERT_EQ(writes.size(), readable ? 1u : 0u);
        EXPECT_EQ(window->IsSubAreaLogoShown(0), !readable);
        if (readable) {
            // The last read is compared, as earlier reads in the journal may have served other
            // purposes.
            const auto read = site().calls(Ortelink::Command::GetLogoDisplay);
            ASSERT_FALSE(read.empty());
            EXPECT_EQ(writes[0].at<std::uint8_t>(8), 0);                                  // hidden
            EXPECT_EQ(writes[0].at<std::uint32_t>(4), read.back().at<std::uint32_t>(4));  // the same logo
        }
        // Lifts the refusal of the first pass, or the readable pass would fail as well.
        site().behave();
    }
}

// Opening the zoom only marks the window and sends nothing, since no rectangle has been drawn yet.
// Closing it sends one command.
TEST_F(MenuActions, ClosingTheZoomShowsTheWholePictureAgain)
{
    // The matrix is the device that zooms, and offers the entry.
    admit("Matrix");
    CVideoMonitorBase* window = roamWindow("Matrix");
    ASSERT_NE(window, nullptr);
    site().clearJournal();

    choose(window, 0, Action::OpenZoom);
    EXPECT_TRUE(window->IsSubAreaZoomed(0));
    EXPECT_THAT(site().calls("NET_DVR_ScreenZoomIn"), IsEmpty());

    choose(window, 0, Action::OpenZoom);
    EXPECT_FALSE(window->IsSubAreaZoomed(0));
    const auto zooms = site().calls("NET_DVR_ScreenZoomIn");
    ASSERT_EQ(zooms.size(), 1u);
    // The values 1000 and 1000 at offsets 8 and 12, with zeros at 16 and 20, describe the whole
    // picture, so closing is a zoom to full size and not a command of its own.
    EXPECT_EQ(zooms[0].at<std::uint32_t>(8), 1000u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(12), 1000u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(16), 0u);
    EXPECT_EQ(zooms[0].at<std::uint32_t>(20), 0u);
}

// If the device refuses to zoom out, the picture is still enlarged, so window and menu must go on
// saying so and let the operator try again.
TEST_F(MenuActions, AZoomTheDeviceWillNotCloseStaysOpenUntilItDoes)
{
    admit("Matrix");
    CVideoMonitorBase* window = roamWindow("Matrix");
    ASSERT_NE(window, nullptr);
    // Asks the simulator and not the page, and fetches the channels on each call so that it sees
    // the state of that moment.
    const auto deviceZooms = [this] {
        const auto channels = site().state("Matrix").channels;
        return std::any_of(channels.begin(), channels.end(),
                           [](const auto& channel) { return channel.second.zoom.has_value(); });
    };
    choose(window, 0, Action::OpenZoom);
    // The rectangle is given in the coordinates of the canvas. It starts 10 pixels inside the
    // window's corner and spans 40 by 20, so it runs from (10, 10) to (50, 30) within the window.
    const QPoint from = window->geometry().topLeft() + QPoint(10, 10);
    canvas().ZoomByRectangle(from, from + QPoint(40, 20));
    ASSERT_TRUE(deviceZooms()) << lastMessage().toStdString();

    site().refuse("NET_DVR_ScreenZoomIn");
    choose(window, 0, Action::OpenZoom);
    // Lifted before the checks, so that the menu update and the second attempt below meet a
    // willing device.
    site().behave();

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Electronic zooming failed."));
    EXPECT_TRUE(deviceZooms());
    EXPECT_TRUE(window->IsSubAreaZoomed(0));
    // The text of the entry is set when the menu is brought up to date, so this has to come before
    // reading it.
    canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
    EXPECT_EQ(window->GetMenuMgr()->GetAction(Action::OpenZoom)->text(), "Close Zoom");

    choose(window, 0, Action::OpenZoom);
    EXPECT_FALSE(deviceZooms());
    EXPECT_FALSE(window->IsSubAreaZoomed(0));
}

// Shares the failure message with the test before, but not the outcome: here the zoom mark goes
// although the command fails, and the entry offers to open again.
TEST_F(MenuActions, AMatrixWithoutTheZoomHasItsZoomClosedThoughItRefusesTheZoomOut)
{
    // Only the zoom is taken out of a copy of the abilities, so the matrix stays as described in
    // everything else.
    Simulator::Abilities withoutZoom = site().description().findDevice("Matrix")->abilities;
    withoutZoom.zoom = false;
    site().setAbilities("Matrix", withoutZoom);
    // The login is renewed so that the client works with the changed abilities and not with those
    // of its earlier login.
    client().logout("Matrix");
    ASSERT_TRUE(client().login("Matrix"));
    // The page takes the login up once every observer has heard of it.
    client().settle();
    settle();
    admit("Matrix");
    CVideoMonitorBase* window = roamWindow("Matrix");
    ASSERT_NE(window, nullptr);

    choose(window, 0, Action::OpenZoom);
    ASSERT_TRUE(window->IsSubAreaZoomed(0));
    choose(window, 0, Action::OpenZoom);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Electronic zooming failed."));
    // The device holds no zoom that could remain, so a mark kept after the refusal could never be
    // cleared from the menu.
    EXPECT_FALSE(window->IsSubAreaZoomed(0));
    canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
    EXPECT_EQ(window->GetMenuMgr()->GetAction(Action::OpenZoom)->text(), "Open Zoom");
}

// The window counts as locked only once its row says so. A refused write leaves both unlocked, and
// the next choice locks both.
TEST_F(MenuActions, ALockThatCannotBeStoredIsNotTaken)
{
    CVideoMonitorBase* window = roamWindow("OldWall");
    ASSERT_NE(window, nullptr);
    const MonitorStateStruct state = stateOf(window);
    // Tells three cases apart: no row gives an empty optional, otherwise the stored flag is
    // returned. The row is found by device, current scene and window number.
    const auto storedLock = [&] {
        const auto row =
            SelectRoamWndLockMonitor(state.device, CVideoWallState::Instance()->GetCurSceneNo(), state.roam.windowNo);
        return row ? std::optional(row->locked) : std::nullopt;
    };
    // An empty optional does not equal false, so this also proves that opening the window stored a
    // row.
    ASSERT_EQ(storedLock(), false);

    refuseDatabaseWrites(true);
    choose(window, 0, Action::Lock);
    refuseDatabaseWrites(false);

    EXPECT_EQ(lastMessage(), "Operate failed!");
    EXPECT_FALSE(window->IsLocked());
    EXPECT_EQ(storedLock(), false);

    choose(window, 0, Action::Lock);
    EXPECT_TRUE(window->IsLocked());
    EXPECT_EQ(storedLock(), true);
}

// Covers a window whose row was never written, because the database refused while it was opened.
// Locking must then create the row or fail, and not report a lock that is stored nowhere.
TEST_F(MenuActions, ALockOfAWindowOpenedWithoutItsRowIsStoredOrRefused)
{
    CVideoMonitorBase* target = boundCell(0, 0, "OldWall");
    ASSERT_NE(target, nullptr);
    // Refused before the window opens and kept up through the first attempt to lock it.
    refuseDatabaseWrites(true);
    canvas().OpenWindowAndDecode(client().camera("Gate").id, target->GetVideoMonitorID(), 0, {});
    settle();
    const auto windows = monitors(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    CVideoMonitorBase* window = windows.front();
    const MonitorStateStruct state = stateOf(window);
    const auto storedLock = [&] {
        const auto row =
            SelectRoamWndLockMonitor(state.device, CVideoWallState::Instance()->GetCurSceneNo(), state.roam.windowNo);
        return row ? std::optional(row->locked) : std::nullopt;
    };
    // Here the row is missing altogether, unlike the stored false in the test before.
    ASSERT_EQ(storedLock(), std::nullopt);

    // Opening the window without its row may have left messages, which must not be mistaken for
    // the answer to the lock.
    clearMessages();
    choose(window, 0, Action::Lock);
    refuseDatabaseWrites(false);
    EXPECT_EQ(lastMessage(), "Operate failed!");
    EXPECT_FALSE(window->IsLocked());

    // With writes allowed again the stored value goes from no row at all straight to true.
    choose(window, 0, Action::Lock);
    EXPECT_TRUE(window->IsLocked());
    EXPECT_EQ(storedLock(), true);
}

// Closing has to remove the lock row as well as the window. If the row cannot go, the window stays
// on the device, so that row and window still match.
TEST_F(MenuActions, AWindowWhoseLockRowCannotGoStaysOpen)
{
    CVideoMonitorBase* window = roamWindow("OldWall");
    ASSERT_NE(window, nullptr);
    choose(window, 0, Action::Lock);
    ASSERT_TRUE(window->IsLocked());

    refuseDatabaseWrites(true);
    canvas().OnSignalMonitorCloseBtnClick(window->GetVideoMonitorID());
    refuseDatabaseWrites(false);

    // A row left behind would lock the next window of that number in the scene.
    EXPECT_EQ(lastMessage().left(17), "Operation failed!");
    // The device still has its one window, so the close stopped before reaching it or was undone.
    EXPECT_EQ(site().state("OldWall").windows.size(), 1u);
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));
}

// The decoder used here is no matrix, so choosing the entry must change neither the device's flag
// nor the freedom to move the window.
TEST_F(MenuActions, TessinIsOnlyForRoamWindowsOfAMatrix)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    // The device keys its windows by the low 16 bits of the number. For example, 0x00010003 gives
    // 3.
    const std::uint32_t number = stateOf(window).roam.windowNo & 0xFFFF;
    choose(window, 0, Action::EnableTessin);
    EXPECT_FALSE(site().state("NewWall").windows.at(number).display.tessin);
    EXPECT_TRUE(window->IsMovable());
}

// The entry acts as a switch for a window that has a camera: the first choice stops decoding, the
// second resumes it with no camera named again.
TEST_F(MenuActions, StoppingAndResumingDecodingReachesTheDevice)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(monitor->GetVideoMonitorID(), 0, client().camera("Gate").id, -1, {}));
    settle();
    // It is enough that some channel decodes, as the test starts a single decode on this device.
    // The channels are fetched anew on each call.
    const auto decoding = [&] {
        const auto channels = site().state("Plain").channels;
        return std::any_of(channels.begin(), channels.end(), [](const auto& entry) { return entry.second.decoding; });
    };
    ASSERT_TRUE(decoding());

    choose(monitor, 0, Action::StartDecode);
    EXPECT_FALSE(decoding());
    choose(monitor, 0, Action::StartDecode);
    EXPECT_TRUE(decoding());
    EXPECT_THAT(messages(), IsEmpty());
}

// The joined cells use the outputs at index 2 and 3, so a dialog that simply took the device's
// first output would be caught.
TEST_F(MenuActions, OutputConfigOfAJoinedScreenOpensItsFirstScreensOutput)
{
    boundCell(0, 0, "Joiner", 2);
    boundCell(0, 1, "Joiner", 3);
    const auto joined =
        canvas().JoinSelectedMonitors({cell(0, 0)->GetVideoMonitorID(), cell(0, 1)->GetVideoMonitorID()}, 0);
    ASSERT_TRUE(joined) << messages().join("\n").toStdString();
    settle();
    const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(keyOf("Joiner").id);

    // Stays empty if the dialog never opens, which then fails the comparison at the end.
    std::string configured;
    whenDialogOpens<CTVWallDecOut>([&](CTVWallDecOut& dialog) { configured = dialog.GetOutput()->GetOutputGUID(); });
    choose(joined.get(), 0, Action::OutputConfig);

    EXPECT_EQ(configured, outputs.at(2).guid);
}

// Opens the control dialog twice. Hiding in the first leaves picture 2 stored, and showing picture
// 3 in the second changes the number both in the stored state and on the device.
TEST_F(MenuActions, BackgroundControlStoresOnlyAPictureThatWasShown)
{
    const DevCategoryAndID matrix = admit("Matrix");
    CVideoMonitorBase* target = boundCell(0, 0, "Matrix");
    canvas().SetOperateMode(false);
    // The payload joins category, device ID, kind and picture number with '#'. The last field is
    // the 2 expected from the first dialog.
    drop(target, "BackGroundData",
         QString("%1#%2#picture#2").arg(static_cast<int>(matrix.category)).arg(QString::fromStdString(matrix.id)));
    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    CVideoMonitorBase* window = windows[0];

    QString name;
    whenDialogOpens<CBackGroundShow>([&](CBackGroundShow& dialog) {
        name = dialog.findChild<QLineEdit*>("m_plineEdit_Name")->text();
        dialog.findChild<QPushButton*>("m_pBtn_Hide")->click();
    });
    choose(window, 0, Action::BackGroundControl);
    EXPECT_EQ(name, "Matrix");
    EXPECT_EQ(stateOf(window).baseMap.pictureNo, 2u);

    whenDialogOpens<CBackGroundShow>([&](CBackGroundShow& dialog) {
        auto* pictures = dialog.findChild<QComboBox*>("m_pComboBox_Index");
        // The entry is picked by its data, the picture number, because its position in the list
        // need not be the same.
        pictures->setCurrentIndex(pictures->findData(3));
        dialog.findChild<QPushButton*>("m_pBtn_Show")->click();
    });
    choose(window, 0, Action::BackGroundControl);
    EXPECT_EQ(stateOf(window).baseMap.pictureNo, 3u);
    // Read through the window number of the base map, so the check concerns this window and no
    // other on the matrix.
    const auto shown = site().state("Matrix").baseMaps.at(stateOf(window).baseMap.windowNo);
    EXPECT_EQ(shown.shown, 1);
    EXPECT_EQ(shown.pictureNo, 3u);
}

// A roam window of the wall decoder gets the dialog with limits on file size and width, while a
// plain output gets the simpler one.
TEST_F(MenuActions, UploadLogoOffersTheDevicesLogoSlotsOnlyToItsRoamWindows)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    std::uint32_t maxFileSize = 0;
    int maxWidth = 0;
    // The limits start at 0 and are copied while the dialog is open. Values above 0 show both that
    // this dialog came up and that its limits were filled in.
    whenDialogOpens<CUpdateLogoEx>([&](CUpdateLogoEx& dialog) {
        maxFileSize = dialog.m_nMaxFileSize;
        maxWidth = dialog.m_nMaxWidth;
    });
    choose(window, 0, Action::UploadLogo);
    EXPECT_GT(maxFileSize, 0u);
    EXPECT_GT(maxWidth, 0);

    bool simple = false;
    // The handler waits for the simple dialog only, so the flag stays false if the other one
    // opens.
    whenDialogOpens<CUpdateLogo>([&](CUpdateLogo&) { simple = true; });
    choose(boundCell(1, 1, "Plain"), 0, Action::UploadLogo);
    EXPECT_TRUE(simple);
}

TEST_F(MenuActions, ACycleIsPausedAndResumedFromTheMenu)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    QWidget* area = monitor->GetSubArea(0);
    // The cycle call below names no monitor, so the window has to be chosen by a click first.
    press(area, area->rect().center());
    release(area, area->rect().center());
    ASSERT_TRUE(canvas().OpenWindowAndCycle({client().camera("Gate").id, client().camera("Lobby").id}, 5));
    settle();
    // Counts the channels instead of looking for one, so a resume that started a second cycle
    // would be noticed.
    const auto cycling = [&] {
        const auto channels = site().state("Plain").channels;
        return std::count_if(channels.begin(), channels.end(), [](const auto& entry) { return entry.second.cycling; });
    };
    ASSERT_EQ(cycling(), 1);

    choose(monitor, 0, Action::StartCycling);
    EXPECT_EQ(cycling(), 0);
    choose(monitor, 0, Action::StartCycling);
    EXPECT_EQ(cycling(), 1);
    EXPECT_THAT(messages(), IsEmpty());
}

// Starting the view in a second window of the same device ends it in the first, without a message.
// Choosing the entry again ends the second.
TEST_F(MenuActions, OnePictureViewRunsPerDevice)
{
    CVideoMonitorBase* first = roamWindow("NewWall");
    ASSERT_NE(first, nullptr);
    // Another cell and another output are used here, as the first roam window already took cell
    // (0, 0) and output 0.
    CVideoMonitorBase* target = boundCell(1, 1, "NewWall", 1);
    canvas().OpenWindowAndDecode(client().camera("Lobby").id, target->GetVideoMonitorID(), 0, {});
    settle();
    const auto windows = monitors(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 2u);
    // The order of the list is not relied on; the second window is whichever is not the first.
    CVideoMonitorBase* second = windows[0] == first ? windows[1] : windows[0];

    choose(first, 0, Action::StartPictureView);
    // The view must be running before the second is started, or there would be nothing to take
    // over.
    ASSERT_TRUE(waitUntil([&] { return first->GetSubArea(0)->IsPicturePreviewing(); }))
        << messages().join("\n").toStdString();

    choose(second, 0, Action::StartPictureView);
    EXPECT_TRUE(second->GetSubArea(0)->IsPicturePreviewing());
    EXPECT_FALSE(first->GetSubArea(0)->IsPicturePreviewing());
    EXPECT_THAT(messages(), IsEmpty());

    choose(second, 0, Action::StartPictureView);
    EXPECT_FALSE(second->GetSubArea(0)->IsPicturePreviewing());
}

// Leaving operate mode hides the pictures but does not stop the view, so returning must show them
// again without a new choice from the menu.
TEST_F(MenuActions, APictureViewThatRunsShowsAgainWhenTheWallIsOperatedAgain)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    VideoMonitorSubArea* area = window->GetSubArea(0);
    const auto shown = [area] { return showsPicturePreview(area); };
    choose(window, 0, Action::StartPictureView);
    ASSERT_TRUE(waitUntil(shown)) << messages().join("\n").toStdString();

    canvas().SetOperateMode(false);
    EXPECT_FALSE(shown());
    canvas().SetOperateMode(true);

    // Running and being shown are separate: this checks that the view survived the change of mode,
    // the next line that its pictures are back.
    ASSERT_TRUE(area->IsPicturePreviewing());
    EXPECT_TRUE(waitUntil(shown)) << "the menu offers to stop it";
    canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
    EXPECT_EQ(window->GetMenuMgr()->GetAction(Action::StartPictureView)->text(), "Stop Picture View");
}

// The view is started, but its first picture comes only after the wall has left operate mode. It
// must be kept without being shown and appear on return.
TEST_F(MenuActions, AFirstPictureThatArrivesWhileTheWallIsConfiguredWaitsForOperateMode)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    VideoMonitorSubArea* area = window->GetSubArea(0);
    // choose() would settle and could let the first picture in before the mode changes, and the
    // case under test would be lost.
    chooseOnly(window, 0, Action::StartPictureView);
    canvas().SetOperateMode(false);
    ASSERT_TRUE(area->IsPicturePreviewing()) << messages().join("\n").toStdString();

    // Waits for the picture itself, so that the hidden preview below cannot be explained by a
    // picture still on its way.
    ASSERT_TRUE(waitUntil([area] { return area->GetPicturePreviewWnd()->HasPicture(); }));
    settle();
    EXPECT_FALSE(showsPicturePreview(area));

    canvas().SetOperateMode(true);
    // No waiting is needed, as the picture is already held.
    EXPECT_TRUE(showsPicturePreview(area));
}

// Each entry of the sub menus sends a fixed value: middle transparency gives level 4, high gives
// 7, and fluency gives a decode delay of 5.
TEST_F(MenuActions, LevelsOfTheSubMenusReachTheRoamWindow)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    const std::uint32_t number = stateOf(window).roam.windowNo & 0xFFFF;

    choose(window, 0, Action::TransparencyMiddle);
    EXPECT_EQ(site().state("NewWall").windows.at(number).transparency.level, 4);
    choose(window, 0, Action::TransparencyHigh);
    EXPECT_EQ(site().state("NewWall").windows.at(number).transparency.level, 7);

    choose(window, 0, Action::Fluency);
    // Fluency belongs to the decoding channel and not to the window, so it is looked for among the
    // channels.
    const auto channels = site().state("NewWall").channels;
    EXPECT_TRUE(std::any_of(channels.begin(), channels.end(),
                            [](const auto& entry) { return entry.second.cfg.decodeDelay == 5; }));
    EXPECT_THAT(messages(), IsEmpty());
}

// Confirming the dialog sends one write that carries the place typed in, while leaving it by
// reject() changes nothing.
TEST_F(MenuActions, ShowingALogoTakesThePlaceChosenInItsDialog)
{
    CVideoMonitorBase* window = roamWindow("NewWall");
    ASSERT_NE(window, nullptr);
    site().clearJournal();

    whenDialogOpens<CShowLogoDlg>([](CShowLogoDlg& dialog) {
        dialog.findChild<QLineEdit*>("m_plineEditX")->setText("64");
        dialog.GetConfirmBtn()->click();
    });
    choose(window, 0, Action::ShowLogo);

    EXPECT_TRUE(window->IsSubAreaLogoShown(0));
    const auto writes = site().calls(Ortelink::Command::SetLogoDisplay);
    ASSERT_EQ(writes.size(), 1u);
    // Offset 8 holds the show flag and offset 12 the horizontal place, the 64 entered above.
    EXPECT_EQ(writes[0].at<std::uint8_t>(8), 1);
    EXPECT_EQ(writes[0].at<std::uint32_t>(12), 64u);
    EXPECT_THAT(messages(), IsEmpty());

    // A dialog closed without showing leaves the mark as it was.
    window->SetSubAreaLogoShown(0, false);
    whenDialogOpens<CShowLogoDlg>([](CShowLogoDlg& dialog) { dialog.reject(); });
    choose(window, 0, Action::ShowLogo);
    EXPECT_FALSE(window->IsSubAreaLogoShown(0));
}

TEST_F(MenuActions, TheDecodeStateDialogListsTheWindowsCamera)
{
    CVideoMonitorBase* monitor = boundCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(monitor->GetVideoMonitorID(), 0, client().camera("Gate").id, -1, {}));
    settle();

    // Starts at -1 so that a dialog that never opened differs from one with an empty table, which
    // gives 0.
    int rows = -1;
    whenDialogOpens<CDecChannelState>(
        [&](CDecChannelState& dialog) { rows = dialog.findChild<QTableWidget*>("m_pTableViewCamera")->rowCount(); });
    choose(monitor, 0, Action::DecodeCameraState);

    EXPECT_EQ(rows, 1);
    EXPECT_THAT(messages(), IsEmpty());
}
