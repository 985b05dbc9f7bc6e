#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "simulator/CameraLinks.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Vorlane;
using namespace testing;
using zelvokorr::LogType;

namespace {

class WallPlayback : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        if (HasFatalFailure())
            return;
        m_cell = bindCell(0, 0, "Plain");
        choose("Gate");
    }

    zelvokorr::ID camera(const std::string& name) { return client().camera(name).id; }
    void choose(const std::string& name) { mainFrame().GetOpeTree()->SelectCameras({camera(name)}); }

    /// Selects the window and chooses "Goto Playback" from its menu, which also leaves playback again.
    void gotoPlayback(const VideoMonitorID& id, int window = 0, int tab = 0)
    {
        select(id, window, tab);
        chooseGotoPlayback(id);
    }
    /// As a click on the window; the camera tree follows what the window decodes.
    void select(const VideoMonitorID& id, int window = 0, int tab = 0)
    {
        canvas(tab).OnSignalMonitorAreaClick(id, window, true);
    }
    void chooseGotoPlayback(const VideoMonitorID& id)
    {
        CVideoMonitorBase* monitor = widget(id);
        ASSERT_NE(monitor, nullptr);
        monitor->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::GotoPlayback)->trigger();
        settle();
    }
    void gotoPlayback() { gotoPlayback(m_cell); }

    CWallVideoPlayWnd* player(const VideoMonitorID& id, int window = 0)
    {
        return widget(id)->GetSubArea(window)->GetPlayWnd();
    }
    CWallVideoPlayWnd* player() { return player(m_cell); }
    bool playsBack(const VideoMonitorID& id, int window = 0) { return widget(id)->IsSubAreaLocalPlaying(window); }

    /// Searches yesterday from 7:00 to 13:00, as the operator does with the panel.
    void searchYesterday()
    {
        const DlgVideoWallOpeTree& panel = mainFrame().GetOpeTree()->Form();
        const QDate yesterday = QDate::currentDate().addDays(-1);
        panel.m_pEdit_StartTime->setDateTime({yesterday, QTime(7, 0)});
        panel.m_pEdit_EndTime->setDateTime({yesterday, QTime(13, 0)});
        panel.m_pBtn_Search->click();
        settle();
    }
    static std::time_t yesterdayAt(int hour, int minute = 0)
    {
        return QDateTime(QDate::currentDate().addDays(-1), {hour, minute}).toSecsSinceEpoch();
    }

    Vistrel::CTimeSlider& slider() { return *mainFrame().Form().m_pTimeSliderBar; }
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
        if (playbacks.size() != 1 || !playbacks.front().lastFrameTime)
            return std::nullopt;
        return *playbacks.front().lastFrameTime / Simulator::MsPerSecond;
    }
    std::time_t localTime() { return player()->GetPlayCtrl()->GetOSDTime(); }
    /// The wall, the local window and the slider show that minute.
    bool allShow(std::time_t from)
    {
        const auto within = [from](std::optional<std::time_t> time) {
            return time && *time >= from && *time < from + 60;
        };
        return waitUntil([&] { return within(wallTime()) && within(localTime()) && within(slider().GetPlayTime(0)); });
    }

    bool decodesLive(const std::string& cameraName)
    {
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
        choose("Gate");
        chooseGotoPlayback(id);
        CWallVideoPlayWnd* wnd = player(id);
        ASSERT_TRUE(waitUntil([&] { return wnd->IsPlaying(); })) << messages().join("\n").toStdString();
        wnd->GetPlaybackMenu()->GetAction(Corvina::CPlaybackMenuManager::Pause)->trigger();
        ASSERT_TRUE(waitUntil([&] {
            const auto playbacks = wallPlaybacks();
            return playbacks.size() == 1 && playbacks.front().paused && playbacks.front().backlogMs >= 500;
        }));
    }

    void slowSearches() { Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Slow); }

    VideoMonitorID m_cell;
};

TEST_F(WallPlayback, PlaysOnTheWallAndBesideItAndASliderClickSeeksBoth)
{
    gotoPlayback();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_TRUE(slider().isVisible());
    EXPECT_FALSE(mainFrame().Form().m_pControlTool_Bar->isVisible());

    searchYesterday();
    EXPECT_THAT(slider().GetSegments(0), SizeIs(2));
    ASSERT_TRUE(allShow(yesterdayAt(8))) << messages().join("\n").toStdString();
    EXPECT_THAT(logTypes(), Contains(LogType::StartWallPlayback));

    // The slider gives the time under the pixel clicked.
    std::time_t clicked = 0;
    QObject::connect(&slider(), &Vistrel::CTimeSlider::SignalMouseClick,
                     [&](int, std::time_t time) { clicked = time; });
    QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().PositionOf(0, yesterdayAt(12, 2)));
    ASSERT_THAT(clicked, AllOf(Ge(yesterdayAt(12)), Lt(yesterdayAt(12, 5))));
    EXPECT_TRUE(allShow(clicked));
    EXPECT_TRUE(slider().isEnabled());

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
    EXPECT_EQ(player()->GetCameraID(), 0);
    EXPECT_FALSE(player()->SetPlayPosition(yesterdayAt(8, 30))) << "nothing left to play";
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, TellsWhyAWindowDoesNotPlay)
{
    choose("Lobby");
    gotoPlayback();
    EXPECT_EQ(lastMessage(), "No record files!");
    EXPECT_TRUE(playsBack(m_cell)) << "the window waits for another search";

    choose("Gate");
    clearMessages();
    site().refuse("NET_DVR_MatrixStartPassiveDecode");
    mainFrame().GetOpeTree()->Form().m_pBtn_Search->click();
    settle();
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Start video play on wall failed!"));
    EXPECT_EQ(messages().size(), 1) << "the start ends there";
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StartWallPlayback)));
    EXPECT_FALSE(player()->IsPlaying());
}

TEST_F(WallPlayback, NoMoreThanFourWindowsPlayBack)
{
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(m_cell, DivideModeType::Four));
    const VideoMonitorID fifth = bindCell(0, 1, "Plain", 2);
    for (int window = 0; window < 4; ++window)
        gotoPlayback(m_cell, window);
    clearMessages();

    gotoPlayback(fifth);
    EXPECT_EQ(lastMessage(), "Playback num already achieved maximum.");
    EXPECT_FALSE(playsBack(fifth));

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
    CVideoWallState::Instance()->SetSelGroupCamera({});
    chooseGotoPlayback(m_cell);
    ASSERT_TRUE(playsBack(m_cell));

    gotoPlayback();
    EXPECT_FALSE(playsBack(m_cell));
    EXPECT_FALSE(decodesLive("Gate"));
}

TEST_F(WallPlayback, ACancelledSearchEndsTheWaitAndFindsNothing)
{
    slowSearches();
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        EXPECT_EQ(dialog.GetText(), "Searching...");
        dialog.GetCancelBtn()->click();
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    EXPECT_EQ(lastMessage(), "No record files!");
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, TheWaitEndsWhenItsDialogIsClosedFromOutside)
{
    slowSearches();
    // The dialog ends under the task, as when the program quits.
    WhenModal<Vistrel::CChaseDialog>(mainFrame(),
                                     [](Vistrel::CChaseDialog& dialog) { dialog.done(QDialog::Rejected); });
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, AWindowThatLeftPlaybackDuringTheSearchIsNotStarted)
{
    slowSearches();
    WhenModal<Vistrel::CChaseDialog>(mainFrame(), [&](Vistrel::CChaseDialog& dialog) {
        widget(m_cell)->SetSubAreaLocalPlay(0, false);
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_THAT(logTypes(), Not(Contains(LogType::StartWallPlayback)));
}

TEST_F(WallPlayback, APausedStreamEndsPromptlyWithItsWindow)
{
    playPaused(m_cell);
    gotoPlayback();
    EXPECT_THAT(wallPlaybacks(), IsEmpty());

    playPaused(m_cell);
    ASSERT_TRUE(mainFrame().OnClose());
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
}

TEST_F(WallPlayback, APausedStreamEndsPromptlyWithItsWall)
{
    WhenModal<CAddVideoWallDialog>(mainFrame(), [](CAddVideoWallDialog& dialog) {
        dialog.findChild<QLineEdit*>("m_pLineEditName")->setText("Second");
        dialog.findChild<QLineEdit*>("m_pEditRow")->setText("1");
        dialog.findChild<QLineEdit*>("m_pEditColumn")->setText("1");
        dialog.GetConfirmBtn()->click();
    });
    mainFrame().GetWallTab().OnAddVideoWall();
    const VideoMonitorID cell = bindCell(0, 0, "Plain", 2, 1);
    playPaused(cell, 1);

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
    EXPECT_TRUE(!wnd || !wnd->IsPassiveDecoding());
}

}  // namespace
