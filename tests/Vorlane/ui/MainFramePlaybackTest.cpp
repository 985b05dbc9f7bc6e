/*
 * Plays recordings in windows of the video wall and checks that the decoder, the local player
 * beside it, the menu and the time slider stay in step. The fixture acts as the operator does,
 * through menu actions, buttons and slider clicks, and reads the outcome from the simulated
 * decoder's state. Choosing "Goto Playback" toggles, so the order of calls decides whether a
 * window enters or leaves playback. Many tests make a device call, a camera link or the disk fail
 * at a chosen moment, and then ask that the page shows what the decoder really does and that the
 * operator is told.
 */
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Medora/DiskFaults.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Action.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "simulator/CameraLinks.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vorlane;
using namespace testing;
using zelvokorr::LogType;

namespace {

// Starts with cell (0, 0) bound to "Plain" and the camera "Gate" chosen, but nothing decoding yet.
// Helpers without a window argument act on that cell.
class WallPlayback : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before the cell is bound.
        if (HasFatalFailure())
            return;
        m_cell = bindCell(0, 0, "Plain");
        choose("Gate");
    }

    zelvokorr::ID camera(const std::string& name) { return client().camera(name).id; }
    // Replaces the choice in the tree. It has no effect on a playing window until the next search
    // or start.
    void choose(const std::string& name) { mainFrame().GetOpeTree()->SelectCameras({camera(name)}); }

    /// Selects the window and chooses "Goto Playback" from its menu, which also leaves playback again.
    void gotoPlayback(const VideoMonitorID& id, int window = 0, int tab = 0)
    {
        // Selecting comes first because the menu action is meant for the selected window. A test
        // that needs another camera choice in between calls the two steps itself.
        select(id, window, tab);
        chooseGotoPlayback(id);
    }
    /// As a click on the window; the camera tree follows what the window decodes.
    void select(const VideoMonitorID& id, int window = 0, int tab = 0)
    {
        canvas(tab).OnSignalMonitorAreaClick(id, window, true);
    }
    // Expects the window to be selected already. The one action enters playback or leaves it,
    // depending on the window's state.
    void chooseGotoPlayback(const VideoMonitorID& id)
    {
        CVideoMonitorBase* monitor = widget(id);
        ASSERT_NE(monitor, nullptr);
        monitor->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::GotoPlayback)->trigger();
        settle();
    }
    void gotoPlayback() { gotoPlayback(m_cell); }
    /// As the operator's "switch mode" between operating and configuring the wall.
    void toggleMode()
    {
        // Each call flips the mode, so a test that wants the wall operated again calls it twice.
        mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
        settle();
    }

    CWallVideoPlayWnd* player(const VideoMonitorID& id, int window = 0)
    {
        // The window must exist: a test that expects a window to be gone asks widget() instead.
        return widget(id)->GetSubArea(window)->GetPlayWnd();
    }
    CWallVideoPlayWnd* player() { return player(m_cell); }
    bool playsBack(const VideoMonitorID& id, int window = 0) { return widget(id)->IsSubAreaLocalPlaying(window); }

    /// Searches yesterday from 7:00 to 13:00, as the operator does with the panel.
    void searchYesterday()
    {
        // The range opens an hour before the first recording of "Gate", which is why playback is
        // expected from 8:00 and not from 7:00.
        const DlgVideoWallOpeTree& panel = mainFrame().GetOpeTree()->Form();
        const QDate yesterday = QDate::currentDate().addDays(-1);
        panel.m_pEdit_StartTime->setDateTime({yesterday, QTime(7, 0)});
        panel.m_pEdit_EndTime->setDateTime({yesterday, QTime(13, 0)});
        panel.m_pBtn_Search->click();
        settle();
    }
    static std::time_t yesterdayAt(int hour, int minute = 0)
    {
        // Local time, like the date edits of the panel, so that both name the same moment.
        return QDateTime(QDate::currentDate().addDays(-1), {hour, minute}).toSecsSinceEpoch();
    }

    Vistrel::CTimeSlider& slider() { return *mainFrame().Form().m_pTimeSliderBar; }
    // Returns copies, so a result kept in a test stays a snapshot of its moment while the decoder
    // plays on; the seek tests compare two of them.
    std::vector<Simulator::Playback> wallPlaybacks()
    {
        std::vector<Simulator::Playback> playbacks;
        for (const auto& [handle, playback] : site().state("Plain").playbacks)
            playbacks.push_back(playback);
        return playbacks;
    }
    /// The time of the last picture that the decoder took; empty when it decodes no recording.
    std::optional<std::time_t> wallTime()
    {
        const auto playbacks = wallPlaybacks();
        // Two playbacks at once also give no time, since it would be unclear whose picture is
        // meant.
        if (playbacks.size() != 1 || !playbacks.front().lastFrameTime)
            return std::nullopt;
        // Frame times are in milliseconds and the players count seconds, hence the division.
        return *playbacks.front().lastFrameTime / Simulator::MsPerSecond;
    }
    std::time_t localTime() { return player()->GetPlayCtrl()->GetOSDTime(); }
    /// The wall, the local window and the slider show that minute.
    bool allShow(std::time_t from)
    {
        // The minute is half open: from 8:00:00 it takes 8:00:59 but not 8:01:00. A time not known
        // yet counts as outside, so the wait goes on.
        const auto within = [from](std::optional<std::time_t> time) {
            return time && *time >= from && *time < from + 60;
        };
        // All three are read in the same attempt, so they have to lie in that minute together and
        // not one after another.
        return waitUntil([&] { return within(wallTime()) && within(localTime()) && within(slider().GetPlayTime(0)); });
    }

    bool decodesLive(const std::string& cameraName)
    {
        // A channel counts while it is decoding and its source has the camera's channel number;
        // one that merely keeps its source after a stop does not.
        for (const auto& [key, channel] : site().state("Plain").channels) {
            if (channel.decoding &&
                channel.source.stream.byAddress.device.channel == site().description().findCamera(cameraName)->channel)
                return true;
        }
        return false;
    }

    /// The window plays, and the operator has paused it: the decoder's buffer is full and refuses the next piece.
    void playPaused(const VideoMonitorID& id, int tab = 0)
    {
        select(id, 0, tab);
        // Chosen after the window is selected, because the tree follows what a selected window
        // decodes and could replace an earlier choice. For the same reason the menu action follows
        // without another selection.
        choose("Gate");
        chooseGotoPlayback(id);
        CWallVideoPlayWnd* wnd = player(id);
        // The messages are added to a failure so that it shows what the operator was told.
        ASSERT_TRUE(waitUntil([&] { return wnd->IsPlaying(); })) << messages().join("\n").toStdString();
        wnd->GetPlaybackMenu()->GetAction(Corvina::CPlaybackMenuManager::Pause)->trigger();
        // The size is tested before front(), which needs an element. Paused alone is not enough:
        // the tests want at least 500 ms waiting in the decoder, so that the sender is being held
        // up.
        ASSERT_TRUE(waitUntil([&] {
            const auto playbacks = wallPlaybacks();
            return playbacks.size() == 1 && playbacks.front().paused && playbacks.front().backlogMs >= 500;
        }));
    }

    // Must come before the search it should slow down. The search dialog then stays open long
    // enough for a test to act while it is up.
    void slowSearches() { Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Slow); }

    /// The window plays yesterday's recordings of "Gate" from 8:00, on the wall and beside it.
    void playYesterday()
    {
        // Enters playback, so the window must not be in playback yet; otherwise this would leave
        // it.
        gotoPlayback();
        searchYesterday();
        ASSERT_TRUE(allShow(yesterdayAt(8))) << messages().join("\n").toStdString();
    }
    void chooseFromPlayer(Corvina::CPlaybackMenuManager::PlaybackActionType type)
    {
        // The menu belongs to the local player of the window, so it serves only while that player
        // exists.
        player()->GetPlaybackMenu()->GetAction(type)->trigger();
        settle();
    }
    bool offered(Corvina::CPlaybackMenuManager::PlaybackActionType type)
    {
        // Hidden and greyed-out actions both count as not offered.
        const QAction* action = player()->GetPlaybackMenu()->GetAction(type);
        return action->isVisible() && action->isEnabled();
    }
    /// A button of the window's monitor tool bar, which carries the playback's actions while the window plays back.
    void clickToolBarButton(const char* name)
    {
        QToolButton* button = widget(m_cell)->GetToolBar()->findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        // A real click in the middle of the button, so it goes the way of the operator's mouse and
        // not straight to the slot.
        click(button, button->rect().center());
        settle();
    }
    void clickSlider(std::time_t time)
    {
        // The slider reads a time back from the pixel, which need not be the time asked for: the
        // tests click at 12:02 and expect pictures of the minute from 12:00.
        QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().PositionOf(0, time));
        settle();
    }

    /// What the menu, the local player and the slider show is what the decoder does.
    void expectPageAgreesWithDecoder()
    {
        using Menu = Corvina::CPlaybackMenuManager;
        CWallVideoPlayWnd* wnd = player();
        const auto playbacks = wallPlaybacks();
        // One playback if the player believes it is feeding the decoder, none otherwise. It is
        // fatal because front() is used further down.
        ASSERT_EQ(playbacks.size(), wnd->IsPassiveDecoding() ? 1u : 0u);
        EXPECT_EQ(offered(Menu::Stop), wnd->IsPassiveDecoding()) << "Stop is offered while there is one to stop";
        // A player may hold a decoding without playing, for instance after a refused stop. Then
        // Stop is all there is to compare.
        if (!wnd->IsPlaying())
            return;
        const bool paused = wnd->GetPlayCtrl()->IsPause();
        EXPECT_EQ(playbacks.front().paused, paused);
        // Resume and pause exclude each other, so exactly one of them must be offered, and it must
        // fit the decoder's state.
        EXPECT_EQ(offered(Menu::SequencePlay), paused);
        EXPECT_EQ(offered(Menu::Pause), !paused);
        // The step is an exponent of two: step 1 is speed 2, step 0 is normal speed and step -1 is
        // 0.5.
        EXPECT_EQ(playbacks.front().speed, std::exp2(wnd->GetSpeedStep()));
        // The slider follows the local player once a second, and the decoder may be a picture ahead.
        EXPECT_TRUE(waitUntil([&] {
            // Wall and slider are each held to the local player within 2 seconds, so they may lie
            // up to 4 seconds apart from each other.
            const auto wall = wallTime();
            const auto shown = slider().GetPlayTime(0);
            return wall && shown && std::abs(*wall - localTime()) <= 2 && std::abs(*shown - localTime()) <= 2;
        })) << "wall "
            << wallTime().value_or(-1) << ", local " << localTime() << ", slider "
            << slider().GetPlayTime(0).value_or(-1);
    }

    VideoMonitorID m_cell;
};

TEST_F(WallPlayback, PlaysOnTheWallAndBesideItAndASliderClickSeeksBoth)
{
    // The first call enters playback; the same call further down leaves it.
    gotoPlayback();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_TRUE(slider().isVisible());
    EXPECT_FALSE(mainFrame().Form().m_pControlTool_Bar->isVisible());

    searchYesterday();
    // The two segments are the stretches recorded between 7:00 and 13:00; the later clicks aim at
    // the second one, around 12:00.
    EXPECT_THAT(slider().GetSegments(0), SizeIs(2));
    ASSERT_TRUE(allShow(yesterdayAt(8))) << messages().join("\n").toStdString();
    EXPECT_THAT(logTypes(), Contains(LogType::StartWallPlayback));

    // The slider gives the time under the pixel clicked.
    std::time_t clicked = 0;
    // Keeps the time that the slider itself reports, so that the check below uses the time sought
    // and not the one asked for.
    QObject::connect(&slider(), &Vistrel::CTimeSlider::SignalMouseClick,
                     [&](int, std::time_t time) { clicked = time; });
    QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().PositionOf(0, yesterdayAt(12, 2)));
    ASSERT_THAT(clicked, AllOf(Ge(yesterdayAt(12)), Lt(yesterdayAt(12, 5))));
    // The minute starts at the reported time, so pictures from before the click's target would not
    // pass.
    EXPECT_TRUE(allShow(clicked));
    EXPECT_TRUE(slider().isEnabled());

    // Emptied so that the stop found below was logged by leaving playback.
    clearLog();
    gotoPlayback();
    EXPECT_FALSE(playsBack(m_cell));
    EXPECT_FALSE(slider().isVisible());
    EXPECT_TRUE(mainFrame().Form().m_pControlTool_Bar->isVisible());
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_TRUE(decodesLive("Gate")) << "the window goes back to the live view of the camera";
    EXPECT_THAT(logTypes(), Contains(LogType::StopWallPlayback));
}

TEST_F(WallPlayback, SelectingTheWindowAgainBringsBackItsSearch)
{
    gotoPlayback();
    searchYesterday();
    const VideoMonitorID other = bindCell(0, 1, "Plain", 2);
    // Selecting a live window switches the page to its tool bar; coming back must restore slider,
    // panel times and segments from what the first window kept.
    select(other);
    EXPECT_FALSE(slider().isVisible()) << "a live window shows the tool bar";

    select(m_cell);
    const DlgVideoWallOpeTree& panel = mainFrame().GetOpeTree()->Form();
    EXPECT_TRUE(slider().isVisible());
    EXPECT_EQ(panel.m_pEdit_StartTime->dateTime(), QDateTime(QDate::currentDate().addDays(-1), QTime(7, 0)));
    EXPECT_THAT(slider().GetSegments(0), SizeIs(2));
}

TEST_F(WallPlayback, ACameraThatTheHostRemovesStopsPlayingButTheWindowStaysInPlayback)
{
    gotoPlayback();
    searchYesterday();
    ASSERT_TRUE(allShow(yesterdayAt(8)));

    client().removeCamera(camera("Gate"));
    EXPECT_TRUE(waitUntil([&] { return wallPlaybacks().empty(); }));
    EXPECT_TRUE(playsBack(m_cell));
    // Without a camera the player has nothing to seek in, so the position below must be refused
    // and must not start a decoding either.
    EXPECT_EQ(player()->GetCameraID(), 0);
    EXPECT_FALSE(player()->SetPlayPosition(yesterdayAt(8, 30))) << "nothing left to play";
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, TellsWhyAWindowDoesNotPlay)
{
    // "Lobby" has no recordings in the range, so the search succeeds but comes back empty. The
    // window still enters playback.
    choose("Lobby");
    gotoPlayback();
    EXPECT_EQ(lastMessage(), "No record files!");
    EXPECT_TRUE(playsBack(m_cell)) << "the window waits for another search";

    choose("Gate");
    clearMessages();
    // From here the decoder refuses the start, while the search for "Gate" finds its recordings.
    // The failure therefore lies in the step after the search.
    site().refuse("NET_DVR_MatrixStartPassiveDecode");
    mainFrame().GetOpeTree()->Form().m_pBtn_Search->click();
    settle();
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    // Exactly one message: a start that went on after the refusal would add others.
    EXPECT_EQ(messages().size(), 1) << "the start ends there";
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StartWallPlayback)));
    EXPECT_FALSE(player()->IsPlaying());
}

TEST_F(WallPlayback, AWindowThatDecodedLiveMarksNoDecodingOnceItsPlaybackIsStopped)
{
    // The live view has to come first, since its decoding mark is what could wrongly survive the
    // playback.
    ASSERT_TRUE(canvas().StartDecode(m_cell, 0, camera("Gate"), zelvokorr::NoID, {}));
    gotoPlayback();
    ASSERT_TRUE(waitUntil([&] { return player()->IsPlaying(); })) << messages().join("\n").toStdString();

    // While the window plays back, this button of its tool bar does what Stop in the menu does.
    clickToolBarButton("m_pBtnPlayback2");
    ASSERT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_TRUE(playsBack(m_cell)) << "the window waits for another search";
    // Stopping ends the recording but does not bring the live view back; that comes with leaving
    // playback.
    EXPECT_FALSE(decodesLive("Gate")) << "the recording took the live view's place";
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
}

TEST_F(WallPlayback, NoMoreThanFourWindowsPlayBack)
{
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(m_cell, DivideModeType::Four));
    const VideoMonitorID fifth = bindCell(0, 1, "Plain", 2);
    // Windows 0 to 3 of the divided cell use up the four places. The limit counts windows, not
    // cells, and the fifth belongs to another cell.
    for (int window = 0; window < 4; ++window)
        gotoPlayback(m_cell, window);
    clearMessages();

    gotoPlayback(fifth);
    EXPECT_EQ(lastMessage(), "Playback num already achieved maximum.");
    EXPECT_FALSE(playsBack(fifth));

    // Leaving in window 2 frees one place, which the fifth window can then take.
    gotoPlayback(m_cell, 2);
    gotoPlayback(fifth);
    EXPECT_TRUE(playsBack(fifth));
    EXPECT_FALSE(playsBack(m_cell, 2));
}

TEST_F(WallPlayback, AWindowThatPlayedNoCameraLeavesPlaybackWithoutDecoding)
{
    ASSERT_TRUE(canvas().StartDecode(m_cell, 0, camera("Gate"), zelvokorr::NoID, {}));
    ASSERT_TRUE(decodesLive("Gate"));
    select(m_cell);
    // Emptied after the selection, because selecting the window makes the tree follow the camera
    // it decodes. Without a choice the window enters playback but searches nothing.
    CVideoWallState::Instance()->SetSelGroupCamera({});
    chooseGotoPlayback(m_cell);
    ASSERT_TRUE(playsBack(m_cell));

    gotoPlayback();
    EXPECT_FALSE(playsBack(m_cell));
    // The playback had no camera that the window could go back to, so leaving ends the live
    // decoding as well.
    EXPECT_FALSE(decodesLive("Gate"));
}

TEST_F(WallPlayback, ACancelledSearchEndsTheWaitAndFindsNothing)
{
    slowSearches();
    // The handler is set up before gotoPlayback, because the dialog appears inside that call and
    // blocks it until the handler has ended the wait.
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        EXPECT_EQ(dialog.GetText(), "Searching...");
        dialog.GetCancelBtn()->click();
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    // A cancelled search is told like one that found nothing, and nothing is started.
    EXPECT_EQ(lastMessage(), "No record files!");
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, TheWaitEndsWhenItsDialogIsClosedFromOutside)
{
    slowSearches();
    // The dialog ends under the task, as when the program quits.
    WhenModal<Vistrel::CChaseDialog>(mainFrame(),
                                     [](Vistrel::CChaseDialog& dialog) { dialog.done(QDialog::Rejected); });
    // The test gets past this line only if the wait notices that its dialog has gone.
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, AWindowThatLeftPlaybackDuringTheSearchIsNotStarted)
{
    slowSearches();
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        // Takes the window out of playback directly on its widget, while the search is still
        // running.
        widget(m_cell)->SetSubAreaLocalPlay(0, false);
        // With the link up again the search succeeds, so there is a result that could be played.
        // It must be dropped because the window is no longer in playback.
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StartWallPlayback)));
}

TEST_F(WallPlayback, ADecoderThatLogsInAgainDuringTheSearchPlaysUnderItsNewLogin)
{
    slowSearches();
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        // The login changes between the start of the search and the start of the decoding. A login
        // read before the search would no longer hold, so the start has to use the current one.
        client().logout("Plain");
        ASSERT_TRUE(client().login("Plain"));
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(wallPlaybacks(), SizeIs(1));
    // A playback alone would only show that the start was taken; a picture time shows that data
    // arrives as well.
    EXPECT_TRUE(waitUntil([&] { return wallTime().has_value(); })) << "the decoder takes the stream";
    EXPECT_THAT(logTypes(), Contains(LogType::StartWallPlayback));
}

TEST_F(WallPlayback, AWindowWhoseDecoderLoggedInAgainLeavesPlaybackForLiveView)
{
    playYesterday();
    // The decoder ends the decodings of a login with the login.
    client().logout("Plain");
    ASSERT_TRUE(client().login("Plain"));
    settle();
    ASSERT_THAT(wallPlaybacks(), IsEmpty());
    clearMessages();

    // The player still has a decoding to end that the decoder dropped with the old login. Leaving
    // must not report that as a failed stop, and must start the live view under the new login.
    gotoPlayback();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(playsBack(m_cell));
    EXPECT_TRUE(decodesLive("Gate"));
}

TEST_F(WallPlayback, ASliderClickAfterTheDecoderLoggedInAgainPlaysUnderItsNewLogin)
{
    playYesterday();
    // The window stays in playback and keeps its search after Stop, so the slider click below can
    // start it again.
    chooseFromPlayer(Corvina::CPlaybackMenuManager::Stop);
    client().logout("Plain");
    ASSERT_TRUE(client().login("Plain"));
    settle();
    clearMessages();

    clickSlider(yesterdayAt(12, 2));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_TRUE(allShow(yesterdayAt(12)));
}

TEST_F(WallPlayback, AStreamThatCannotStartLeavesNoDecodingOnTheWall)
{
    slowSearches();
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        // The recordings are found, and then the recorder cannot be reached for them.
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        // The search must be over before the link is cut, or it would be the search that fails.
        // The dialog is still up here, as the start of the stream belongs to the same wait.
        EXPECT_TRUE(waitUntil([&] { return !player()->GetSearchController()->IsSearching(); }));
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Cut);
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    // The link is restored once the call has returned, so the start had no chance to succeed late.
    Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);

    EXPECT_THAT(messages(), Contains("Start get stream failed!"));
    EXPECT_THAT(wallPlaybacks(), IsEmpty()) << "the decoder would show black until the window left playback";
    // The decoder had already begun when the stream failed, so the start must take that decoding
    // back.
    EXPECT_FALSE(player()->IsPassiveDecoding());
}

TEST_F(WallPlayback, AStopThatTheDecoderRefusedIsLoggedForTheCameraThatPlayedWhenItGoesThrough)
{
    using Menu = Corvina::CPlaybackMenuManager;
    playYesterday();
    site().refuse("NET_DVR_MatrixStopPassiveDecode");
    chooseFromPlayer(Menu::Stop);
    // The operator turns to another camera while the decoder still holds the recording of Gate.
    choose("Lobby");
    // The search for "Lobby" finds nothing, so it replaces the chosen camera but not the recording
    // that the decoder holds.
    mainFrame().GetOpeTree()->Form().m_pBtn_Search->click();
    settle();
    ASSERT_EQ(lastMessage(), "No record files!");
    // Stop has to remain on offer, as it is the way to end the decoding that was refused before.
    ASSERT_TRUE(offered(Menu::Stop));
    clearLog();

    site().behave();
    chooseFromPlayer(Menu::Stop);

    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    // One entry, for the stop that went through. The record must carry the camera that was
    // playing, "Gate", and not "Lobby", which was searched last.
    ASSERT_THAT(logTypes(), ElementsAre(LogType::StopWallPlayback));
    EXPECT_EQ(logRecords().front().name, "Gate");
}

TEST_F(WallPlayback, APausedStreamEndsPromptlyWithItsWindow)
{
    // The paused decoder takes no more data, so the sender is waiting with a piece in hand. Ending
    // the window must not depend on that piece being taken.
    playPaused(m_cell);
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());

    playPaused(m_cell);
    // The same state again, ended by closing the page instead of by the window's own menu.
    ASSERT_TRUE(mainFrame().OnClose());
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, APausedStreamEndsPromptlyWithItsWall)
{
    // Fills in a wall of one row and one column. It is set up before OnAddVideoWall, which opens
    // the dialog.
    WhenModal<CAddVideoWallDialog>(mainFrame(), [](CAddVideoWallDialog& dialog) {
        dialog.findChild<QLineEdit*>("m_pLineEditName")->setText("Second");
        dialog.findChild<QLineEdit*>("m_pEditRow")->setText("1");
        dialog.findChild<QLineEdit*>("m_pEditColumn")->setText("1");
        dialog.GetConfirmBtn()->click();
    });
    mainFrame().GetWallTab().OnAddVideoWall();
    // The last argument picks the second wall, which is also tab 1 for playPaused and for the
    // deletion.
    const VideoMonitorID cell = bindCell(0, 0, "Plain", 2, 1);
    playPaused(cell, 1);

    // The deletion asks for confirmation, so the answer has to be ready before it.
    answerNextQuestion(true);
    mainFrame().GetWallTab().OnDelVideoWall(1);
    settle();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, APausedStreamEndsPromptlyWhenTheProgramQuits)
{
    playPaused(m_cell);
    // The monitors outlive the page by a turn of the event loop, which no longer comes.
    const QPointer<CWallVideoPlayWnd> wnd = player();
    restart();
    // The pointer turns null once the window is destroyed. Both outcomes are right: the window is
    // gone, or it is still there but feeds the decoder no longer.
    EXPECT_TRUE(!wnd || !wnd->IsPassiveDecoding());
}

TEST_F(WallPlayback, ASceneActionThatTakesAwayThePlayingWindowLeavesTheLiveViewShown)
{
    CVWMainToolBar& toolBar = mainFrame().GetToolBar();
    // Both actions look up the shown scene when they run. The switch goes to scene 3 while 2 is
    // shown and to 2 otherwise, so it always calls another scene.
    const struct {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        {"calling another scene",
         [&] { emit mainFrame().GetOpeTree()->SignalSwitchScence(toolBar.m_iCurSceneNo == 2 ? 3u : 2u); }},
        {"clearing the shown scene",
         [&] {
             // Clearing asks first, so the answer is given in advance.
             answerNextQuestion(true);
             emit mainFrame().GetOpeTree()->SignalInitScence(static_cast<std::uint32_t>(toolBar.m_iCurSceneNo));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Bound and opened anew in each round, since the previous action took the roaming window
        // away.
        bindCell(0, 1, "OldWall");
        CVideoMonitorBase* roam = openRoamWindow(0, 1);
        ASSERT_NE(roam, nullptr);
        const VideoMonitorID id = roam->GetVideoMonitorID();
        gotoPlayback(id);
        ASSERT_TRUE(playsBack(id));
        ASSERT_TRUE(slider().isVisible());

        c.act();
        // The widget disappears some time after the action, so the page is checked only once it
        // has gone.
        ASSERT_TRUE(waitUntil([&] { return widget(id) == nullptr; }));
        EXPECT_FALSE(slider().isVisible());
        EXPECT_TRUE(mainFrame().Form().m_pControlTool_Bar->isVisible());
    }
}

TEST_F(WallPlayback, ARunningClipStopsOnceTheRightToRecordClipsWasWithdrawn)
{
    using Menu = Corvina::CPlaybackMenuManager;
    playYesterday();
    chooseFromPlayer(Menu::Recording);
    ASSERT_TRUE(player()->GetPlayCtrl()->IsClips()) << messages().join("\n").toStdString();
    // Withdrawn while the clip runs: from here on a clip may be ended but not begun.
    client().deny(Quintar::CameraRight::RecordClip, camera("Gate"));

    // The action toggles. This call ends the running clip and therefore must not ask for the
    // right, whereas the next one would begin a clip and must.
    chooseFromPlayer(Menu::Recording);

    EXPECT_FALSE(player()->GetPlayCtrl()->IsClips());
    EXPECT_EQ(player()->GetPlaybackMenu()->GetAction(Menu::Recording)->text(), "Start Recording");
    EXPECT_THAT(client().recordFiles(), SizeIs(1)) << "the clip is kept";
    chooseFromPlayer(Menu::Recording);
    EXPECT_FALSE(player()->GetPlayCtrl()->IsClips()) << "a new clip needs the right";
}

/// No file of this process grows beyond the limit while it lasts, as on a disk that takes no more.
class FileSizeLimit {
public:
    // Acts on the whole process, so other files are affected too if they grow beyond the limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // A write beyond the limit fails, rather than end the process.
        m_pHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        // Lowers the soft limit and leaves the hard one as it was, so the destructor can raise it
        // again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler. In the other order, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_pHandler);
    }
    // A copy would restore the old limit when it dies, while the original should still be in
    // force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_pHandler)(int) = nullptr;
};

/// The disk refuses every write of the player with this system error number while it lasts.
class RefusedWrites {
public:
    explicit RefusedWrites(int error) { Medora::CDiskFaults::Instance()->RefuseWrites(error); }
    // Zero lifts the refusal, whichever error was set.
    ~RefusedWrites() { Medora::CDiskFaults::Instance()->RefuseWrites(0); }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
};

/// A way in which the disk ends a clip that the operator records.
struct ClipEnding {
    // Becomes part of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    /// Keeps the disk refusing while it lives; given the size that the clip has reached.
    std::function<std::shared_ptr<void>(qint64 clipBytes)> refuse;
    // The whole text, as it is looked up among the messages by equality.
    const char* told;
};

// GoogleTest calls this to print the parameter in place of its raw bytes.
void PrintTo(const ClipEnding& ending, std::ostream* out)
{
    *out << ending.name;
}

class ClipEndedByTheDisk : public WallPlayback, public testing::WithParamInterface<ClipEnding> {};

TEST_P(ClipEndedByTheDisk, IsShownEndedAndToldWhy)
{
    using Menu = Corvina::CPlaybackMenuManager;
    playYesterday();
    chooseFromPlayer(Menu::Recording);
    ASSERT_TRUE(player()->GetPlayCtrl()->IsClips()) << messages().join("\n").toStdString();
    // The clip grows larger than the program's other files, so that only it finds no room for its next picture.
    constexpr qint64 LargerThanTheOtherFiles = qint64{1} << 20;
    QFileInfo clip;
    // value(0) yields an empty QFileInfo while there is no clip yet, and the count is tested
    // before its size. One MiB is 1,048,576 bytes.
    ASSERT_TRUE(waitUntil([&] {
        const QFileInfoList clips = QDir(dataPath("clips")).entryInfoList({"*.mjpeg"}, QDir::Files);
        clip = clips.value(0);
        return clips.size() == 1 && clip.size() > LargerThanTheOtherFiles;
    }));
    clearMessages();
    {
        // The guard lifts the refusal at the end of this block, so the wait for the clip's end has
        // to stand inside it. Held as shared_ptr<void>, it still destroys the guard of its real
        // type.
        const std::shared_ptr<void> refusing = GetParam().refuse(clip.size());
        ASSERT_TRUE(waitUntil([&] { return !player()->GetPlayCtrl()->IsClips(); }));
    }
    // The player tells of the end from its own thread, once the clip is closed.
    EXPECT_TRUE(waitUntil([&] { return messages().contains(GetParam().told); })) << messages().join("\n").toStdString();

    EXPECT_EQ(player()->GetPlaybackMenu()->GetAction(Menu::Recording)->text(), "Start Recording");
    EXPECT_FALSE(player()->findChild<QLabel*>("ClipIcon")->isVisibleTo(player()));
    EXPECT_THAT(client().recordFiles(), SizeIs(1)) << "what was written is kept";
}

// The three endings differ in the error and in the text expected, so a message that did not look
// at the cause would fail at least two of them.
INSTANTIATE_TEST_SUITE_P(Reasons, ClipEndedByTheDisk,
                         Values(ClipEnding{"DiskFull", [](qint64) { return std::make_shared<RefusedWrites>(ENOSPC); },
                                           "The disk free space is not enough."},
                                ClipEnding{"FileSizeLimit",
                                           [](qint64 clipBytes) {
                                               // One byte more than the clip had when measured: at
                                               // 1,048,577 bytes the limit is 1,048,578, and no
                                               // further picture fits.
                                               return std::make_shared<FileSizeLimit>(static_cast<rlim_t>(clipBytes) +
                                                                                      1);
                                           },
                                           "The clip reached the largest file size allowed, and its recording ended."},
                                ClipEnding{"WriteFailed", [](qint64) { return std::make_shared<RefusedWrites>(EIO); },
                                           "The clip could not be written any further, and its recording ended."}),
                         [](const testing::TestParamInfo<ClipEnding>& info) { return std::string(info.param.name); });

TEST_F(WallPlayback, ASeekEndsTheClipWhichKeepsTheTimesItRecorded)
{
    using Menu = Corvina::CPlaybackMenuManager;
    playYesterday();
    // Goes to the later recording first, so that the seek after it leads back in time.
    clickSlider(yesterdayAt(12, 2));
    ASSERT_TRUE(allShow(yesterdayAt(12)));
    chooseFromPlayer(Menu::Recording);
    ASSERT_TRUE(player()->GetPlayCtrl()->IsClips()) << messages().join("\n").toStdString();

    clickSlider(yesterdayAt(8, 1));
    ASSERT_TRUE(allShow(yesterdayAt(8)));

    EXPECT_FALSE(player()->GetPlayCtrl()->IsClips());
    EXPECT_EQ(player()->GetPlaybackMenu()->GetAction(Menu::Recording)->text(), "Start Recording");
    ASSERT_THAT(client().recordFiles(), SizeIs(1));
    const zelvokorr::RecordFileStruct clip = client().recordFiles().front();
    // The clip was recorded around 12:00 and closed by a seek to 8:01. Times taken after the jump
    // would begin or end around 8:00 and fail one of these two checks.
    EXPECT_GE(clip.beginTime, yesterdayAt(12));
    EXPECT_GE(clip.endTime, clip.beginTime);
}

TEST_F(WallPlayback, ASeekThatCannotGoAheadLeavesAPausedPlaybackAsItWas)
{
    using Menu = Corvina::CPlaybackMenuManager;
    playYesterday();
    chooseFromPlayer(Menu::Pause);
    // The decoder's buffer is full, and holds pictures that it shows when it goes on.
    ASSERT_TRUE(waitUntil([&] { return wallPlaybacks().front().backlogMs >= 500; }));
    // A snapshot from before the seek. Unchanged backlog and frame time show afterwards that the
    // decoder was neither resumed nor emptied.
    const Simulator::Playback before = wallPlaybacks().front();
    clearMessages();

    // After the last recording there is nothing to seek to.
    clickSlider(yesterdayAt(12, 30));

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    const Simulator::Playback after = wallPlaybacks().front();
    EXPECT_TRUE(after.paused);
    EXPECT_EQ(after.backlogMs, before.backlogMs);
    EXPECT_EQ(after.lastFrameTime, before.lastFrameTime);
    EXPECT_TRUE(player()->GetPlayCtrl()->IsPause());
    expectPageAgreesWithDecoder();

    // The decoder goes on, and then will not drop its buffer.
    clearMessages();
    // A paused seek makes two controls, first the resume and then the reset of the buffer. The
    // second is refused, so the playback has to be paused again.
    site().failCall("NET_DVR_MatrixPassiveDecodeControl", 2);
    clickSlider(yesterdayAt(12, 2));

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    // Backlog and frame time are not compared here, because the decoder ran on between the two
    // calls.
    EXPECT_TRUE(wallPlaybacks().front().paused);
    EXPECT_TRUE(player()->GetPlayCtrl()->IsPause());
    expectPageAgreesWithDecoder();

    // The recorder is out of reach, and cannot go to the new time: the decoder keeps what it would have dropped.
    site().behave();
    // The attempt before let some of the buffer play out. It has to fill up again for the snapshot
    // to hold something that could be lost.
    ASSERT_TRUE(waitUntil([&] { return wallPlaybacks().front().backlogMs >= 500; }));
    const Simulator::Playback full = wallPlaybacks().front();
    clearMessages();
    Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Cut);
    clickSlider(yesterdayAt(12, 2));
    // clickSlider settles before it returns, so the link is down for the whole seek.
    Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    const Simulator::Playback kept = wallPlaybacks().front();
    EXPECT_TRUE(kept.paused);
    EXPECT_EQ(kept.backlogMs, full.backlogMs);
    EXPECT_EQ(kept.lastFrameTime, full.lastFrameTime);
    EXPECT_TRUE(player()->GetPlayCtrl()->IsPause());
    expectPageAgreesWithDecoder();
}

TEST_F(WallPlayback, ASeekThatTheDecoderRefusesGoesOnFromTheTimeThatThePageShows)
{
    using Menu = Corvina::CPlaybackMenuManager;
    static constexpr char ControlCall[] = "NET_DVR_MatrixPassiveDecodeControl";
    const struct {
        const char* refused;
        bool paused;
        int call;  ///< Of the decoder's controls in the seek: a paused playback is resumed before the buffer is reset.
    } cases[] = {
        {"the resume", true, 1},
        {"the buffer's reset after the resume", true, 2},
        {"the buffer's reset while it plays", false, 1},
    };
    playYesterday();
    // The cases share one playback: each refused seek must leave it in a state from which the next
    // can go on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        if (c.paused) {
            chooseFromPlayer(Menu::Pause);
            ASSERT_TRUE(waitUntil([&] { return wallPlaybacks().front().backlogMs >= 500; }));
        }
        // Marks how far the decoder had got; the wait below asks for pictures more than two
        // seconds past it.
        const Simulator::Moment lastBefore = wallPlaybacks().front().lastFrameTime.value_or(0);
        clearMessages();
        // Only the call with this number fails. The controls before and after it are taken,
        // including those that put the playback back.
        site().failCall(ControlCall, c.call);

        clickSlider(yesterdayAt(12, 2));

        EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
        EXPECT_EQ(player()->GetPlayCtrl()->IsPause(), c.paused);
        // A paused decoder shows no new pictures, so it is resumed to find out which recording it
        // goes on with.
        if (c.paused)
            chooseFromPlayer(Menu::SequencePlay);
        // Once the decoder has shown what it had buffered, it takes what follows it, not the time that was refused.
        ASSERT_TRUE(waitUntil([&] {
            const auto last = wallPlaybacks().front().lastFrameTime;
            return last && *last > lastBefore + 2 * Simulator::MsPerSecond;
        }));
        // The pictures still come from the recording that began at 8:00. Data from the refused
        // target would carry a time of 12:00 or later.
        EXPECT_LT(wallTime().value_or(0), yesterdayAt(12));
        EXPECT_LT(localTime(), yesterdayAt(12));
        expectPageAgreesWithDecoder();
    }
}

TEST_F(WallPlayback, AWindowIsInPlaybackAgainOnceTheWallIsOperatedAgain)
{
    using Menu = Corvina::CPlaybackMenuManager;
    // As an operator binds an output: in configuration, and then operates the wall.
    toggleMode();
    toggleMode();
    playYesterday();

    // Going into configuration ends the recording but not the window's playback state, which must
    // be back when the wall is operated again.
    toggleMode();
    EXPECT_THAT(wallPlaybacks(), IsEmpty()) << "a configured wall plays nothing";
    toggleMode();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_TRUE(slider().isVisible());
    // Nothing plays after the return, so this click has to start the decoding and not merely move
    // it.
    clickSlider(yesterdayAt(12, 2));
    EXPECT_TRUE(allShow(yesterdayAt(12))) << messages().join("\n").toStdString();

    // The decoder keeps the recording whose stop it refused, and the window offers to stop it again.
    site().refuse("NET_DVR_MatrixStopPassiveDecode");
    toggleMode();
    toggleMode();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_THAT(wallPlaybacks(), SizeIs(1));
    // The window is not playing but still holds the decoding, so this check comes down to Stop
    // being offered.
    expectPageAgreesWithDecoder();
    site().behave();
    chooseFromPlayer(Menu::Stop);
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, AConfiguredWallOffersNoPlaybackButtonsOnTheToolBarOfAWindowThatPlayedBack)
{
    // As an operator binds an output: in configuration, and then operates the wall.
    toggleMode();
    toggleMode();
    playYesterday();
    CVideoMonitorBase* monitor = widget(m_cell);
    CVideoMonitorToolBar* bar = monitor->GetToolBar();
    // Sends the enter event to the monitor directly, as the tool bar comes up when the mouse
    // enters it and no real pointer is moved here.
    const auto hover = [&] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(monitor, &enter);
    };
    hover();
    ASSERT_TRUE(bar->isVisible()) << "an operated wall offers the playback";

    // The configured wall shows no playback, so a button that started one would leave it on the wall unseen.
    toggleMode();
    EXPECT_FALSE(bar->isVisible()) << "at once";
    // Hiding the bar once is not enough: the next mouse entry would bring it back if the mode were
    // not asked for there as well.
    hover();
    EXPECT_FALSE(bar->isVisible()) << "when the mouse comes in again";
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));

    toggleMode();
    hover();
    EXPECT_TRUE(bar->isVisible()) << "operated again";
}

TEST_F(WallPlayback, AWindowInPlaybackMarksWhatItsDecoderDoesOnceTheWallIsOperatedAgain)
{
    // Looks the sub-area up anew on every call, so it does not rely on a widget from before the
    // change of mode.
    const auto decodingMark = [&] { return widget(m_cell)->GetSubArea(0)->GetState().decoding; };
    ASSERT_TRUE(canvas().StartDecode(m_cell, 0, camera("Gate"), zelvokorr::NoID, {}));

    // Without a camera chosen nothing is searched: the decoder goes on with the live view.
    select(m_cell);
    // Emptied after the selection for the search to be skipped, as selecting would choose "Gate"
    // again.
    CVideoWallState::Instance()->SetSelGroupCamera({});
    chooseGotoPlayback(m_cell);
    ASSERT_TRUE(playsBack(m_cell));
    toggleMode();
    toggleMode();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_TRUE(decodesLive("Gate"));
    EXPECT_TRUE(decodingMark()) << "after the configuration";
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
    // Selecting refreshes the window's marks, so leaving for an unbound cell and coming back is a
    // second way in which the mark could get lost.
    select(cell(1, 1)->GetVideoMonitorID());
    select(m_cell);
    EXPECT_TRUE(decodingMark()) << "selected again";
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));

    // A recording that played there ended with the configuration, and with it the decoding.
    choose("Gate");
    // The window is in playback already, so the search alone starts it; gotoPlayback would leave
    // playback here.
    searchYesterday();
    ASSERT_TRUE(allShow(yesterdayAt(8))) << messages().join("\n").toStdString();
    toggleMode();
    toggleMode();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    // Unlike the live view above, the recording was ended by the configuration, so a mark kept
    // from before would now be wrong.
    EXPECT_FALSE(decodingMark());
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
}

// Declared ahead because the functions below take the fixture, while the fixture derives from an
// interface over this struct.
class RefusedPlaybackControl;

/// A control of the playback whose call the decoder refuses.
struct RefusedControl {
    const char* name;
    const char* refusedCall;
    // Runs while the decoder still takes calls, to bring the playback to the state that the
    // control needs.
    std::function<void(RefusedPlaybackControl&)> prepare;
    // Runs twice, first refused and then taken, so it must ask for the same thing both times.
    std::function<void(RefusedPlaybackControl&)> act;
    /// The operator is told with a text that begins so.
    const char* told;
    /// The control, asked for again once the decoder takes it, did what it does.
    std::function<bool(RefusedPlaybackControl&)> worked;
};

void PrintTo(const RefusedControl& control, std::ostream* out)
{
    *out << control.name;
}

class RefusedPlaybackControl : public WallPlayback, public testing::WithParamInterface<RefusedControl> {
public:
    // A member, so that the functions in the list may use the fixture's protected helpers.
    static std::vector<RefusedControl> controls();
};

std::vector<RefusedControl> RefusedPlaybackControl::controls()
{
    using Menu = Corvina::CPlaybackMenuManager;
    using Test = RefusedPlaybackControl;
    // Static, because the list keeps plain pointers to these names after the function has
    // returned.
    static constexpr char ControlCall[] = "NET_DVR_MatrixPassiveDecodeControl";
    static constexpr char StopCall[] = "NET_DVR_MatrixStopPassiveDecode";
    const auto nothing = [](Test&) {};
    const auto pause = [](Test& test) { test.chooseFromPlayer(Menu::Pause); };
    const auto seek = [](Test& test) { test.clickSlider(yesterdayAt(12, 2)); };
    const auto wall = [](Test& test) { return test.wallPlaybacks().front(); };
    // A control that worked is judged by the decoder and by the page together: Fast, for example,
    // needs speed 2 on the wall and step 1 in the player. A seek while paused also has to leave
    // the playback running, hence Pause on offer.
    return {
        {"Pause", ControlCall, nothing, pause, "Operate failed!",
         [=](Test& test) { return wall(test).paused && test.offered(Menu::SequencePlay); }},
        {"Resume", ControlCall, pause, [](Test& test) { test.chooseFromPlayer(Menu::SequencePlay); },
         "Start video play on wall failed!",
         [=](Test& test) { return !wall(test).paused && test.offered(Menu::Pause); }},
        {"Fast", ControlCall, nothing, [](Test& test) { test.chooseFromPlayer(Menu::Fast); }, "Operate failed!",
         [=](Test& test) { return wall(test).speed == 2 && test.player()->GetSpeedStep() == 1; }},
        {"Slow", ControlCall, nothing, [](Test& test) { test.chooseFromPlayer(Menu::Slow); }, "Operate failed!",
         [=](Test& test) { return wall(test).speed == 0.5 && test.player()->GetSpeedStep() == -1; }},
        {"Seek", ControlCall, nothing, seek, "Start video play on wall failed!",
         [](Test& test) { return test.allShow(yesterdayAt(12)); }},
        {"SeekWhilePaused", ControlCall, pause, seek, "Start video play on wall failed!",
         [](Test& test) { return test.allShow(yesterdayAt(12)) && test.offered(Menu::Pause); }},
        {"Stop", StopCall, nothing, [](Test& test) { test.chooseFromPlayer(Menu::Stop); }, "Operate failed!",
         [](Test& test) {
             // Exactly one entry for two attempts: the refused stop must not have been logged.
             return test.wallPlaybacks().empty() && std::ranges::count(logTypes(), LogType::StopWallPlayback) == 1;
         }},
        {"LeavePlayback", StopCall, nothing, [](Test& test) { test.gotoPlayback(); }, "Operate failed!",
         [](Test& test) {
             return !test.playsBack(test.m_cell) && test.wallPlaybacks().empty() && test.decodesLive("Gate");
         }},
    };
}

TEST_P(RefusedPlaybackControl, ChangesNothingTellsAndWorksWhenAskedAgain)
{
    const RefusedControl& control = GetParam();
    playYesterday();
    control.prepare(*this);
    clearLog();
    clearMessages();
    // Refuses every call of that name until behave(), after the preparation has gone through.
    site().refuse(control.refusedCall);

    control.act(*this);

    EXPECT_THAT(lastMessage().toStdString(), StartsWith(control.told));
    EXPECT_TRUE(slider().isEnabled());
    // Holds for LeavePlayback too: if the decoder keeps the recording, the window must not pretend
    // to have left.
    EXPECT_TRUE(playsBack(m_cell));
    expectPageAgreesWithDecoder();
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StopWallPlayback)));

    site().behave();
    control.act(*this);
    EXPECT_TRUE(control.worked(*this)) << messages().join("\n").toStdString();
    // After LeavePlayback has worked there is no playback left to compare.
    if (playsBack(m_cell))
        expectPageAgreesWithDecoder();
}

// The list is built before any fixture exists, which is why its functions receive the fixture as
// an argument.
INSTANTIATE_TEST_SUITE_P(EachCall, RefusedPlaybackControl, testing::ValuesIn(RefusedPlaybackControl::controls()),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedPlaybackCalls;

/// What the operator does to a window that plays back, each of whose device calls the decoder refuses in turn.
struct PlaybackStep {
    const char* name;
    std::function<void(RefusedPlaybackCalls&)> prepare;
    std::function<void(RefusedPlaybackCalls&)> act;
    /// What the decoder and the page show once the step has worked.
    std::function<bool(RefusedPlaybackCalls&)> worked;
};

void PrintTo(const PlaybackStep& step, std::ostream* out)
{
    *out << step.name;
}

class RefusedPlaybackCalls : public WallPlayback, public testing::WithParamInterface<PlaybackStep> {
public:
    /// More than the longest step makes.
    static constexpr int MostCalls = 16;

    // Each step has to be repeatable from a fresh start, as it runs once for every call that is
    // refused.
    static std::vector<PlaybackStep> steps();

    /// The window decoded Gate live, and plays yesterday's recordings in its place.
    void playInPlaceOfLiveView()
    {
        // An earlier round may have ended in playback or out of it. Leaving first makes the later
        // gotoPlayback enter and not leave.
        if (playsBack(m_cell))
            gotoPlayback();
        ASSERT_FALSE(playsBack(m_cell));
        ASSERT_TRUE(canvas().StartDecode(m_cell, 0, camera("Gate"), zelvokorr::NoID, {}));
        // Passes on a fatal failure inside the helper, which would otherwise end that helper
        // alone.
        ASSERT_NO_FATAL_FAILURE(playYesterday());
    }
};

std::vector<PlaybackStep> RefusedPlaybackCalls::steps()
{
    using Menu = Corvina::CPlaybackMenuManager;
    using Test = RefusedPlaybackCalls;
    const auto nothing = [](Test&) {};
    const auto pause = [](Test& test) { test.chooseFromPlayer(Menu::Pause); };
    const auto wall = [](Test& test) { return test.wallPlaybacks().front(); };
    const auto playing = [](Test& test) { return test.wallPlaybacks().size() == 1; };
    // StartAgain stops beforehand, so that its play action has to start a new decoding.
    // GotoPlayback leaves beforehand, so that its step is the entering.
    return {
        {"Stop", nothing, [](Test& test) { test.clickToolBarButton("m_pBtnPlayback2"); },
         [](Test& test) { return test.wallPlaybacks().empty() && test.playsBack(test.m_cell); }},
        {"Pause", nothing, pause, [=](Test& test) { return playing(test) && wall(test).paused; }},
        {"Resume", pause, [](Test& test) { test.chooseFromPlayer(Menu::SequencePlay); },
         [=](Test& test) { return playing(test) && !wall(test).paused; }},
        {"Fast", nothing, [](Test& test) { test.chooseFromPlayer(Menu::Fast); },
         [=](Test& test) { return playing(test) && wall(test).speed == 2; }},
        {"Seek", nothing, [](Test& test) { test.clickSlider(yesterdayAt(12, 2)); },
         [](Test& test) { return test.allShow(yesterdayAt(12)); }},
        {"StartAgain", [](Test& test) { test.chooseFromPlayer(Menu::Stop); },
         [](Test& test) { test.chooseFromPlayer(Menu::SequencePlay); }, playing},
        {"GotoPlayback", [](Test& test) { test.gotoPlayback(); }, [](Test& test) { test.gotoPlayback(); },
         [=](Test& test) { return test.playsBack(test.m_cell) && playing(test); }},
        {"SearchAgain", nothing, [](Test& test) { test.searchYesterday(); },
         [](Test& test) { return test.allShow(yesterdayAt(8)); }},
        {"BackToLive", nothing, [](Test& test) { test.gotoPlayback(); },
         [](Test& test) {
             return !test.playsBack(test.m_cell) && test.wallPlaybacks().empty() && test.decodesLive("Gate");
         }},
    };
}

TEST_P(RefusedPlaybackCalls, EachLeavesTheMarksAsTheDecoderHasThemAndIsToldWhenItFails)
{
    const PlaybackStep& step = GetParam();
    // Round n refuses the n-th device call of the step. A step of three calls is refused in rounds
    // 1 to 3; in round 4 the failure is never used up, which shows that all calls were covered,
    // and the step must have worked.
    for (int call = 1; call <= MostCalls; ++call) {
        SCOPED_TRACE("the decoder refuses call " + std::to_string(call));
        ASSERT_NO_FATAL_FAILURE(playInPlaceOfLiveView());
        step.prepare(*this);
        clearMessages();

        // The data that the playback pushes meanwhile is not counted: its pieces are offered again when refused.
        site().failJournaledCall(call);
        step.act(*this);
        // Has to be read before behave(), which puts the simulated device back to normal.
        const bool bRefused = !site().isFailurePending();
        site().behave();
        if (!bRefused) {
            EXPECT_GT(call, 1) << "the step made no device call, so none of its calls was refused";
            EXPECT_TRUE(step.worked(*this)) << messages().join("\n").toStdString();
            return;
        }

        // Copied before the comparison that follows, so that it holds what the step itself told.
        const QStringList told = messages();
        EXPECT_THAT(told, Not(Contains(Truly(claimsSuccess)))) << told.join("\n").toStdString();
        // Silence is allowed if the step reached its goal in spite of the refusal.
        EXPECT_TRUE(!told.isEmpty() || step.worked(*this)) << "a step that failed was not told";
        EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
        // Further rounds would start from a state already found wrong, so the first failure ends
        // the test.
        if (HasFailure())
            return;
    }
    // Reached when all 16 rounds still met a refusal, so the end of the step was never seen and
    // the limit has to grow with it.
    ADD_FAILURE() << "the step made more than " << MostCalls << " device calls";
}

INSTANTIATE_TEST_SUITE_P(EachStep, RefusedPlaybackCalls, testing::ValuesIn(RefusedPlaybackCalls::steps()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(WallPlayback, TheAlarmMarkComingOrGoingLeavesTheRecordingPlaying)
{
    const VideoMonitorID other = bindCell(0, 1, "Plain", 2);
    playYesterday();
    // Selects the window before the action, so afterwards the marked window is the selected one.
    const auto markAlarmWindow = [this](const VideoMonitorID& id) {
        select(id);
        widget(id)->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::SetAlarmWindow)->trigger();
        settle();
    };

    // The mark comes to the playing window, and goes from it when another window takes it.
    for (const VideoMonitorID& marked : {m_cell, other}) {
        markAlarmWindow(marked);
        ASSERT_EQ(stateOf(marked)->windowStates[0], SubWndState::Alarm) << messages().join("\n").toStdString();
        // The slider follows the selected window, so the playing one is selected again. In the
        // second round the mark has just moved from it to the other window.
        select(m_cell);
        EXPECT_TRUE(playsBack(m_cell));
        EXPECT_TRUE(slider().isVisible());
        EXPECT_THAT(wallPlaybacks(), SizeIs(1));
        expectPageAgreesWithDecoder();
    }
}

TEST_F(WallPlayback, AnAlarmForTheAlarmWindowWhileItPlaysBackLeavesTheRecordingPlaying)
{
    playYesterday();
    select(m_cell);
    widget(m_cell)->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::SetAlarmWindow)->trigger();
    settle();
    ASSERT_EQ(stateOf(m_cell)->windowStates[0], SubWndState::Alarm) << messages().join("\n").toStdString();
    clearMessages();

    // Two things are kept apart: the alarm event alone must stay silent, while the request to show
    // its video must be turned down with a message.
    client().raiseAlarm(camera("Lobby"));
    settle();
    EXPECT_THAT(messages(), IsEmpty()) << "an alarm event tells nothing";
    emit Quintar::CPublicClientController::Instance()->SignalShowAlarmVideoOnTvWall(
        camera("Lobby"), zelvokorr::Alarm::AlarmType::Manual);
    settle();

    EXPECT_EQ(lastMessage(), "Stop playback first.");
    // The alarm's camera must not take the window over, and the recording must still be the one
    // playback on the decoder.
    EXPECT_FALSE(decodesLive("Lobby"));
    EXPECT_TRUE(playsBack(m_cell));
    EXPECT_THAT(wallPlaybacks(), SizeIs(1));
    expectPageAgreesWithDecoder();
}
