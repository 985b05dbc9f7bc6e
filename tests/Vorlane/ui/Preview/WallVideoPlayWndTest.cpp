/*
 * Tests a window that plays a camera's recordings on a decoder wall and in a local player at once,
 * and keeps the two in step. Recordings are searched, handed to the fetcher and streamed to the
 * window, which passes them to the decoder and to its play control; menu actions then steer both.
 * Tests compare the window's own state with what the simulated decoder holds. A refusal by the
 * decoder is where the two could drift apart, so several tests provoke one. Part of the work is
 * queued to the GUI thread, so tests settle or wait before they look.
 */
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/Action.h"
#include "Vistrel/FullScreenWidget.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"
#include "simulator/CameraPicture.h"
#include "tests/support/MediaFixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <thread>
#include <tuple>

using namespace testing;
using Menu = Corvina::CPlaybackMenuManager;
using zelvokorr::LogType;

namespace {

constexpr int Channel = 1;

class WallPlayWindow : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        container.emplace();
        auto* layout = new QGridLayout(&*container);
        layout->setContentsMargins({});
        wnd = new CWallVideoPlayWnd(&*container);
        layout->addWidget(wnd);
        wnd->SetWindowIndex(0);
        container->resize(320, 180);
        container->show();
    }

    void TearDown() override
    {
        // Refusals end before the container, which owns the window, goes, so that a decoding still
        // running can be stopped on the way.
        site().behave();
        container.reset();
        MediaTest::TearDown();
    }

    Ortelink::LoginID login() { return site().loginOf("Plain"); }

    /// The camera's recordings of yesterday, found and handed to the fetcher.
    void findRecordings(const std::string& name = "Gate")
    {
        wnd->SetCameraID(idOf(name));
        ASSERT_TRUE(wnd->GetSearchController()->SearchRecordFiles(camera(name), yesterdayAt(7), yesterdayAt(13)));
        // The search goes on after SearchRecordFiles returns; its files are there to hand over
        // once IsSearching turns false.
        ASSERT_TRUE(waitUntil([&] { return !wnd->GetSearchController()->IsSearching(); }));
        ASSERT_TRUE(wnd->SetGetStreamParams());
    }
    /// As the page starts a playback: on the decoder's first channel, from yesterday's 8:00.
    void play(const std::string& name = "Gate")
    {
        findRecordings(name);
        // Decoding starts before the stream, so that the head, which comes first, finds a decoder
        // to go to.
        ASSERT_TRUE(wnd->StartPassiveDecode(login(), Channel, 0));
        ASSERT_TRUE(wnd->StartGetStream(yesterdayAt(8)));
        wnd->SetPlayTime(yesterdayAt(8));
        wnd->MarkPlayActionsEnabled();
        // The actions that need a picture come with the first time read from one.
        ASSERT_TRUE(
            waitUntil([&] { return wnd->GetPlayCtrl()->GetOSDTime() >= yesterdayAt(8) && offered(Menu::Fast); }));
    }

    void choose(Menu::PlaybackActionType type)
    {
        // QAction ignores a trigger while it is explicitly disabled, so choosing a greyed action
        // does nothing. settle() then gives queued work its turn.
        wnd->GetPlaybackMenu()->GetAction(type)->trigger();
        settle();
    }
    bool offered(Menu::PlaybackActionType type)
    {
        const QAction* action = wnd->GetPlaybackMenu()->GetAction(type);
        return action->isVisible() && action->isEnabled();
    }
    QString speedText() { return wnd->findChild<QLabel*>("SpeedLabel")->text(); }

    std::vector<Simulator::Playback> decoderPlaybacks()
    {
        std::vector<Simulator::Playback> playbacks;
        for (const auto& [handle, playback] : site().state("Plain").playbacks)
            playbacks.push_back(playback);
        return playbacks;
    }
    Simulator::Playback decoder()
    {
        const auto playbacks = decoderPlaybacks();
        EXPECT_EQ(playbacks.size(), 1u);
        // With no playback or several, the expectation above records a failure; an empty list
        // gives a default Playback, so that front() is not called on it.
        return playbacks.empty() ? Simulator::Playback{} : playbacks.front();
    }
    int passiveStarts()
    {
        // The journal keeps growing through a test, so callers compare two counts rather than
        // expect an absolute one.
        return static_cast<int>(std::ranges::count(site().journal(), std::string("NET_DVR_MatrixStartPassiveDecode"),
                                                   &Simulator::Call::function));
    }
    static std::vector<LogType> logTypes()
    {
        return Quintar::CPublicClientController::Instance()->GetOperationLog().GetTypes();
    }
    static QString lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage(); }

    /// Hands the window stream data as the fetcher does, from a thread of its own.
    void feed(Rewindo::StreamDataType type, std::size_t bytes)
    {
        // OnStreamData may block until the GUI thread has played the head. Called from the test's
        // own thread, which is that GUI thread, it would wait for itself.
        feeders.emplace_back([this, type, bytes] {
            const std::vector<std::byte> data(bytes, std::byte{0x5A});
            static_cast<Rewindo::CStreamDataCallBack*>(wnd)->OnStreamData(type, data);
        });
    }
    void joinFeeders()
    {
        // Each feeder must be joined before the vector is cleared, since destroying a joinable
        // std::thread ends the process. Join data feeders once the head was played or the decoding
        // stopped; until then they may still be waiting.
        for (std::thread& feeder : feeders)
            feeder.join();
        feeders.clear();
    }

    std::optional<Vistrel::CFullScreenWidget> container;
    CWallVideoPlayWnd* wnd = nullptr;
    std::vector<std::thread> feeders;
};

TEST_F(WallPlayWindow, OffersPlaybackActionsOnlyWhileItPlays)
{
    EXPECT_FALSE(offered(Menu::Pause));
    EXPECT_FALSE(wnd->GetPlaybackMenu()->GetAction(Menu::SequencePlay)->isVisible());
    for (const Menu::PlaybackActionType type : {Menu::Stop, Menu::Fast, Menu::Slow, Menu::Snapshot, Menu::Recording})
        EXPECT_FALSE(wnd->GetPlaybackMenu()->GetAction(type)->isEnabled()) << type;

    QWidget& display = *wnd->GetDisplayWnd();
    const QImage idle = lookAt(display);
    play();
    EXPECT_TRUE(waitUntil([&] { return lookAt(display) != idle; })) << "the recording shows in the window";
    for (const Menu::PlaybackActionType type : {Menu::Pause, Menu::Stop, Menu::Fast, Menu::Slow, Menu::Snapshot})
        EXPECT_TRUE(offered(type)) << type;
    EXPECT_EQ(speedText(), "1x");
    EXPECT_EQ(wnd->GetPlayerWindowIndex(), 0);
}

TEST_F(WallPlayWindow, ShowsItsStateAtTheTopRightBelowTheCamerasNameAndClock)
{
    constexpr int RightMargin = 18;
    wnd->SetRightMargin(RightMargin);
    play();
    const QWidget& display = *wnd->GetDisplayWnd();
    // Scales the caption's height from the camera's resolution to the display. Multiplying first
    // matters in integers: the caption's height over the full height would come to 0.
    const int captionBottom =
        display.y() + display.height() * Simulator::CaptionHeight / Simulator::CameraResolution.height();
    const auto* speed = wnd->findChild<QLabel*>("SpeedLabel");
    ASSERT_TRUE(speed->isVisibleTo(wnd));
    // QRect::right() is x + width - 1, hence the last 1: at a width of 320 with no further margin,
    // the label ends in column 301.
    EXPECT_EQ(speed->geometry().right(), wnd->width() - RightMargin - wnd->GetMargins().right() - 1);
    for (const QLabel* label : wnd->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisibleTo(wnd)) {
            EXPECT_GE(label->y(), captionBottom) << label->objectName().toStdString();
        }
    }
}

TEST_F(WallPlayWindow, SpeedsUpAndSlowsDownTheWallWithItWithinEightTimes)
{
    play();
    struct Step {
        Menu::PlaybackActionType action;
        int speedStep;
        const char* text;
        double wallSpeed;
    };
    // The wall's speed is 2 to the power of the step, so step 3 means 8 and, further down, step -2
    // means 0.25. The last entry checks that the way down passes through the same values.
    for (const Step& step : {Step{Menu::Fast, 1, "2X", 2}, Step{Menu::Fast, 2, "4X", 4}, Step{Menu::Fast, 3, "8X", 8},
                             Step{Menu::Slow, 2, "4X", 4}}) {
        choose(step.action);
        EXPECT_EQ(wnd->GetSpeedStep(), step.speedStep);
        EXPECT_EQ(speedText(), step.text);
        EXPECT_EQ(decoder().speed, step.wallSpeed);
    }
    choose(Menu::Fast);
    EXPECT_FALSE(offered(Menu::Fast)) << "8X is the fastest";
    // From step 3, six steps down arrive exactly at -3: 2, 1, 0, -1, -2, -3.
    for (int i = 0; i < 6; ++i)
        choose(Menu::Slow);
    EXPECT_EQ(wnd->GetSpeedStep(), -3);
    EXPECT_EQ(speedText(), "1/8X");
    EXPECT_FALSE(offered(Menu::Slow)) << "1/8X is the slowest";
    EXPECT_TRUE(offered(Menu::Fast));

    // A decoder that refuses keeps its speed, and so does the window.
    site().refuse("NET_DVR_MatrixPassiveDecodeControl");
    choose(Menu::Fast);
    EXPECT_EQ(wnd->GetSpeedStep(), -3);
    EXPECT_EQ(speedText(), "1/8X");
    site().behave();
    // One step from -3 gives -2, so the refused attempt left nothing behind that would count
    // twice.
    choose(Menu::Fast);
    EXPECT_EQ(wnd->GetSpeedStep(), -2);
    EXPECT_EQ(decoder().speed, 0.25);
}

TEST_F(WallPlayWindow, ASpeedBeyondTheLocalPlayersReachChangesNothingAndTellsNothing)
{
    play();
    // OnPlaybackMenu is called directly, since the menu's own actions are disabled at 3 and -3.
    // The first round needs 4 calls from step 0, the second 8 from 4 down to -4, which is just the
    // loop's limit.
    for (const auto& [action, step, wallSpeed] :
         {std::tuple{Menu::Fast, 4, 16.0}, std::tuple{Menu::Slow, -4, 1 / 16.0}}) {
        // The menu stops at 8X and 1/8X; the local player goes one step further, and no more.
        for (int i = 0; i < 8 && wnd->GetSpeedStep() != step; ++i)
            wnd->OnPlaybackMenu({.actionType = action});
        ASSERT_EQ(decoder().speed, wallSpeed);
        Quintar::CInformationMgr::Instance()->ClearMessages();

        wnd->OnPlaybackMenu({.actionType = action});
        settle();
        EXPECT_EQ(wnd->GetSpeedStep(), step);
        EXPECT_EQ(decoder().speed, wallSpeed);
        EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty()) << "nothing was refused";
    }
}

TEST_F(WallPlayWindow, PauseAndSequencePlayHoldAndResumeTheWallToo)
{
    play();
    // A step other than 0 is set first, to show that it survives the pause.
    choose(Menu::Fast);
    choose(Menu::Pause);
    EXPECT_TRUE(decoder().paused);
    EXPECT_TRUE(offered(Menu::SequencePlay));
    EXPECT_FALSE(wnd->GetPlaybackMenu()->GetAction(Menu::Pause)->isVisible());
    EXPECT_FALSE(offered(Menu::Fast) || offered(Menu::Slow));

    choose(Menu::SequencePlay);
    EXPECT_FALSE(decoder().paused);
    EXPECT_TRUE(offered(Menu::Pause));
    EXPECT_TRUE(offered(Menu::Fast) && offered(Menu::Slow));
    EXPECT_EQ(wnd->GetSpeedStep(), 1);
}

TEST_F(WallPlayWindow, ASingleFrameThatTheDecoderRefusesLeavesTheLocalPlayerAsItWas)
{
    play();
    // Step 1 tells the outcomes apart: the refused frame keeps it, the accepted one pauses both
    // players and sets it back to 0.
    choose(Menu::Fast);
    const auto singleFrame = [&] {
        wnd->OnPlaybackMenu({.actionType = Menu::PlaySingleFrame});
        settle();
    };
    site().refuse("NET_DVR_MatrixPassiveDecodeControl");
    singleFrame();
    EXPECT_FALSE(wnd->GetPlayCtrl()->IsPause());
    EXPECT_FALSE(decoder().paused);
    EXPECT_EQ(wnd->GetSpeedStep(), 1);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operate failed!"));

    site().behave();
    singleFrame();
    EXPECT_TRUE(wnd->GetPlayCtrl()->IsPause());
    EXPECT_TRUE(decoder().paused);
    EXPECT_EQ(wnd->GetSpeedStep(), 0);
}

TEST_F(WallPlayWindow, ARefusedStopKeepsTheDecodingToBeStoppedAgainBeforeAnotherStarts)
{
    play();
    const QSignalSpy stops(wnd, &CWallVideoPlayWnd::signalStopPlay);
    site().refuse("NET_DVR_MatrixStopPassiveDecode");
    choose(Menu::Stop);
    EXPECT_EQ(stops.size(), 1) << "the wall window is told in any case";
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_TRUE(wnd->IsPassiveDecoding()) << "the decoder keeps the decoding, and so does the window";
    EXPECT_THAT(decoderPlaybacks(), SizeIs(1));
    EXPECT_TRUE(offered(Menu::Stop)) << "the stop can be asked for again";
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operate failed!"));
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StopWallPlayback)));

    // SequencePlay first has to end the kept decoding. While that stop is refused, the count of
    // starts stays the same; once the decoder behaves, the stop goes through and is logged, and
    // exactly one start follows.
    const int starts = passiveStarts();
    choose(Menu::SequencePlay);
    EXPECT_EQ(passiveStarts(), starts) << "no second decoding over one that the window could not end";
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    site().behave();

    choose(Menu::SequencePlay);
    EXPECT_EQ(passiveStarts(), starts + 1);
    EXPECT_THAT(logTypes(), Contains(LogType::StopWallPlayback)) << "the kept decoding ended first";
    EXPECT_THAT(decoderPlaybacks(), SizeIs(1));
    EXPECT_TRUE(waitUntil([&] { return wnd->GetPlayCtrl()->GetOSDTime() >= yesterdayAt(8); }));

    ASSERT_TRUE(wnd->StopPlay());
    EXPECT_THAT(decoderPlaybacks(), IsEmpty());
    EXPECT_FALSE(offered(Menu::Stop));
}

TEST_F(WallPlayWindow, WithoutThePlaybackRightNothingGoesBackOnTheWall)
{
    play();
    ASSERT_TRUE(wnd->StopPlay());
    // The right is taken away after the stop, so both ways back onto the wall, the menu and a
    // seek, meet the missing right on a stopped window.
    client().deny(Quintar::CameraRight::Playback, idOf("Gate"));
    const int starts = passiveStarts();

    choose(Menu::SequencePlay);
    EXPECT_FALSE(wnd->SetPlayPosition(yesterdayAt(12)));

    EXPECT_EQ(passiveStarts(), starts);
    EXPECT_THAT(decoderPlaybacks(), IsEmpty());
    EXPECT_THAT(lastMessage().toStdString(), HasSubstr("no permission"));
}

TEST_F(WallPlayWindow, SeeksOnlyToATimeAndRestartsWhenStopped)
{
    play();
    EXPECT_FALSE(wnd->SetPlayPosition(0));
    EXPECT_FALSE(wnd->SetPlayPosition(-5));

    ASSERT_TRUE(wnd->StopPlay());
    // On a stopped window a seek starts the decoding anew from the time asked for, without a call
    // to StartPassiveDecode by the test.
    ASSERT_TRUE(wnd->SetPlayPosition(yesterdayAt(12)));
    EXPECT_TRUE(wnd->IsPassiveDecoding());
    EXPECT_TRUE(waitUntil([&] { return wnd->GetPlayCtrl()->GetOSDTime() >= yesterdayAt(12); }));
}

TEST_F(WallPlayWindow, GivesTheDecoderFortyBytesOfTheFirstHeadAndHoldsDataUntilTheHeadIsPlayed)
{
    ASSERT_TRUE(wnd->StartPassiveDecode(login(), Channel, 0));
    // The first head is cut to its first 40 bytes; the second, 30 bytes long, adds nothing, so the
    // total stays 40. Joining in between fixes which of the two comes first.
    feed(Rewindo::StreamDataType::FileHead, 100);
    joinFeeders();
    feed(Rewindo::StreamDataType::FileHead, 30);
    joinFeeders();
    EXPECT_EQ(decoder().receivedBytes, 40u);

    // The head waits in the queue of the GUI thread; the data that follows waits for it.
    feed(Rewindo::StreamDataType::Stream, 1000);
    EXPECT_EQ(decoder().receivedBytes, 40u);
    // The stream ends before the head was played: the data goes nowhere, and the head that comes late is no longer.
    ASSERT_TRUE(wnd->StopPlay());
    // StopPlay releases the feeder that waits for the head; without that, this join would hang.
    joinFeeders();
    ASSERT_TRUE(wnd->StartPassiveDecode(login(), Channel, 0));
    // Lets the queued head of the ended stream come up now; it belongs to the earlier decoding and
    // must not open the way for data in this one.
    settle();
    feed(Rewindo::StreamDataType::Stream, 1000);
    settle();
    EXPECT_EQ(decoder().receivedBytes, 0u) << "no data without its head";
    ASSERT_TRUE(wnd->StopPlay());
    joinFeeders();

    // With the head played, the largest piece and one over it pass whole.
    ASSERT_TRUE(wnd->StartPassiveDecode(login(), Channel, 0));
    feed(Rewindo::StreamDataType::FileHead, 40);
    joinFeeders();
    settle();
    // The two pieces, 262,144 and 262,145 bytes, come from separate threads in no fixed order, so
    // the sum alone is checked: with the head, 524,329 bytes.
    feed(Rewindo::StreamDataType::Stream, 0x40000);
    feed(Rewindo::StreamDataType::Stream, 0x40001);
    joinFeeders();
    EXPECT_EQ(decoder().receivedBytes, 40u + 0x40000 + 0x40001);
}

TEST_F(WallPlayWindow, PlaysTheLongerHeadAndTheLargePiecesOfARecorderWholeOnTheWallAndHere)
{
    // The recorder begins with a head of 64 bytes and sends frames of 1920 x 1080 in pieces of 600,000 bytes.
    play("Wide");
    // Paused, the decoder plays nothing, so the pieces that follow find no room in its buffer.
    choose(Menu::Pause);
    ASSERT_TRUE(waitUntil([&] { return decoder().refusedPieces > 0; }));
    choose(Menu::SequencePlay);
    // Both marks are taken after resuming, so what exceeds them was delivered or shown since.
    // Asking for more than 1,200,000 further bytes makes sure that the flow has resumed, not that
    // one left-over piece went through.
    const std::size_t before = decoder().receivedBytes;
    const std::time_t shown = wnd->GetPlayCtrl()->GetOSDTime();
    ASSERT_TRUE(waitUntil([&] { return decoder().receivedBytes > before + 2 * 600'000; }));
    EXPECT_TRUE(waitUntil([&] { return wnd->GetPlayCtrl()->GetOSDTime() > shown; })) << "the window plays on too";

    const Simulator::Playback wall = decoder();
    EXPECT_EQ(wall.pictureSize, QSize(1920, 1080)) << "whole frames reach the decoder";
    EXPECT_EQ(wall.frameMs, 40) << "at 25 frames a second";
    EXPECT_TRUE(wnd->StopPlay());
    EXPECT_THAT(decoderPlaybacks(), IsEmpty());
}

TEST_F(WallPlayWindow, ReportsASnapshotToTheHostOnlyWhenItKeepsAList)
{
    play();
    choose(Menu::Snapshot);
    ASSERT_THAT(client().pictureFiles(), SizeIs(1));
    EXPECT_EQ(client().pictureFiles()[0].cameraID, idOf("Gate"));
    EXPECT_THAT(logTypes(), Contains(LogType::PlaybackSnapshot));
    EXPECT_EQ(lastMessage().toStdString(), wnd->GetPlayCtrl()->GetLastSnapshotPath());

    // Without this service a snapshot is still taken and its path shown, but neither the host's
    // list nor the log gains an entry. The log is cleared because it still holds the first
    // snapshot; the list keeps its one file.
    Vorlane::CPluginContext::Instance()->SetLocalFileService(nullptr);
    Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();
    choose(Menu::Snapshot);
    EXPECT_THAT(client().pictureFiles(), SizeIs(1));
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_EQ(lastMessage().toStdString(), wnd->GetPlayCtrl()->GetLastSnapshotPath()) << "still shown";
}

TEST_F(WallPlayWindow, TakesTheMonitorsBarIntoFullScreenAndEscapeBringsBoth)
{
    QWidget monitor;
    monitor.resize(320, 200);
    auto* bar = new QWidget(&monitor);
    wnd->SetToolBar(bar);
    wnd->SetToolBarParent(&monitor);
    QTest::keyClick(wnd, Qt::Key_Escape);
    EXPECT_EQ(bar->parentWidget(), &monitor) << "nothing to leave";

    // Full Screen is found by position, so it has to stay the last action of the menu. Its text
    // flips with the state.
    QAction* fullScreen = wnd->GetPlaybackMenu()->actions().last();
    EXPECT_EQ(fullScreen->text(), "Full Screen");
    fullScreen->trigger();
    EXPECT_TRUE(wnd->IsFullScreen());
    EXPECT_EQ(fullScreen->text(), "Exit Full Screen");
    EXPECT_EQ(bar->parentWidget(), &*container);

    QTest::keyClick(wnd, Qt::Key_Escape);
    EXPECT_FALSE(wnd->IsFullScreen());
    EXPECT_EQ(fullScreen->text(), "Full Screen");
    EXPECT_EQ(bar->parentWidget(), &monitor);
    // The bar spans the monitor's width of 320 and ends at its lower edge: 200 - 26 = 174.
    EXPECT_EQ(bar->geometry(), QRect(0, 174, 320, 26)) << "at the bottom of the monitor";
}

}  // namespace
