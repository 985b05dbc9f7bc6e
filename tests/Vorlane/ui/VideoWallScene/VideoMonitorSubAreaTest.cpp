/*
 * Exercises a single monitor window and the tool bar of a monitor, each created directly on a bare
 * widget rather than through a wall. The window tests switch operate mode, window state, picture
 * and local play through the setters and then read the result back from GetState, from the play
 * and preview windows, or from a grabbed image. The tool bar tests go through the menu manager: an
 * action made visible there decides whether its button shows, and linking a playback menu adds
 * further buttons. Most window features depend on operate mode, so the tests switch it on before
 * using them.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"

#include "Corvina/ui/PlaybackMenuManager.h"
#include "Ortelink/Types.h"
#include "Vistrel/Action.h"
#include "Vorlane/ui/Preview/WallVideoPicturePreviewWnd.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "tests/support/Fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using Vorlane::CVideoMonitorMenuMgr;
using Vorlane::CVideoMonitorToolBar;
using Vorlane::VideoMonitorSubArea;

const QString Pictures = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/";

// Each test gets a fresh RoamWindow area with window index 2 in monitor 7. The play test reads
// both numbers back from the player, so changing them here means changing them there.
class MonitorWindow : public VorlaneTest {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        // Gives the "NewWall" device one more window with default values. The result of the search
        // is used unchecked, so the base description must contain a device of that name.
        std::ranges::find(description.devices, "NewWall", &Simulator::DeviceDescription::name)->windows.push_back({});
        return description;
    }

    void TearDown() override
    {
        // The window goes while the site is still up, because the base TearDown runs afterwards.
        // Deleting a child also takes it off its parent's list, so the monitor's destructor does
        // not delete it a second time.
        delete window;
        VorlaneTest::TearDown();
    }

    QWidget monitor;
    // Must stay declared after monitor, whose address it takes as parent while the members are
    // initialised in order.
    QPointer<VideoMonitorSubArea> window =
        new VideoMonitorSubArea({7, Vorlane::VideoMonitorType::Roam}, 2, &monitor, Vorlane::VMAreaDevType::RoamWindow);
};

TEST_F(MonitorWindow, EmptyWindowTakesTheLargestNoLinkMarkThatFitsAThird)
{
    // The number in the picture name is compared with a third of the width. 165 / 3 is exactly 55
    // and still takes the 55 mark, while 164 / 3 falls just short and drops to 32. 66 / 3 = 22
    // fits again, 60 / 3 = 20 leaves only 16, and width 10 gets the smallest mark although even
    // that does not fit.
    const struct {
        int width;
        QString picture;
    } cases[] = {{200, "nolink55.png"}, {165, "nolink55.png"}, {164, "nolink32.png"},
                 {66, "nolink22.png"},  {60, "nolink16.png"},  {10, "nolink16.png"}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoMonitorSubArea::NoLinkPicture(c.width), Pictures + c.picture) << c.width;
}

TEST_F(MonitorWindow, BackgroundTellsWhatTheMonitorShows)
{
    using namespace Vorlane::VMAreaDevType;
    QStringList pictures;
    for (Type type : {None, DecoderOutput, BigScreenOutput, WallOutput, MatrixOutput, RoamWindow, JoinedScreen, BaseMap,
                      VirtualLED}) {
        const QString picture = VideoMonitorSubArea::BackgroundPicture(type);
        // A null pixmap means the path names no loadable image, so this also proves that the
        // resource is built in.
        EXPECT_FALSE(QPixmap(picture).isNull()) << picture.toStdString();
        pictures.append(picture);
    }
    // The size stays 9 only when no two of the listed types share a picture. The two types checked
    // after this are left out of the list because they borrow the picture of another type.
    pictures.removeDuplicates();
    EXPECT_EQ(pictures.size(), 9);
    EXPECT_EQ(VideoMonitorSubArea::BackgroundPicture(WallRecorderOutput),
              VideoMonitorSubArea::BackgroundPicture(WallOutput));
    EXPECT_EQ(VideoMonitorSubArea::BackgroundPicture(ScreenControllerOutput),
              VideoMonitorSubArea::BackgroundPicture(MatrixOutput));
    for (const char* mark : {"CycleFlagSmall.png", "AlarmUseType.png", "DecodingFlagSmall.png"})
        EXPECT_FALSE(QPixmap(Pictures + mark).isNull()) << mark;
}

TEST_F(MonitorWindow, OverlayIsHiddenInConfigurationModeAndComesBackFillingTheWindow)
{
    const QString picture = Pictures + "image.png";
    window->SetOperateMode(true);
    window->SetPicture(picture, QRect(0, 0, 20, 10));

    window->SetOperateMode(false);
    // The picture vanishes from the state but is kept aside, as the next switch to operate mode
    // shows.
    EXPECT_TRUE(window->GetState().picture.isEmpty());
    window->SetOperateMode(true);
    EXPECT_EQ(window->GetState().picture, picture);
    // Only the picture is restored, not its 20 by 10 rectangle; a null rectangle stands for the
    // whole window.
    EXPECT_TRUE(window->GetState().pictureRect.isNull());

    window->SetText("Camera 1");
    window->SetWndState(Vorlane::SubWndState::NoChannel);
    EXPECT_FALSE(window->GetState().hasChannel);
    EXPECT_TRUE(window->GetState().picture.isEmpty());
    // Leaving and entering operate mode again would bring back a kept picture, so this round trip
    // shows that losing the channel dropped the copy as well.
    window->SetOperateMode(false);
    window->SetOperateMode(true);
    EXPECT_TRUE(window->GetState().picture.isEmpty()) << "the kept copy went too";
}

TEST_F(MonitorWindow, DecodingMarkLeavesTheTopLeftToTheCamerasOwnName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("decoded.png");
    QImage decoded(64, 36, QImage::Format_RGB32);
    decoded.fill(Qt::white);
    ASSERT_TRUE(decoded.save(path));
    window->resize(200, 120);
    window->SetOperateMode(true);
    // The null rectangle lets the white picture cover the whole window, giving an even ground on
    // which a mark stands out.
    window->SetPicture(path, {});
    const QImage unmarked = window->grab().toImage();

    window->SetDecoding(true);
    const QImage marked = window->grab().toImage();
    const QRect cameraName(0, 0, 100, 30);
    // Only the top left 100 by 30 pixels have to match; the comparison of the whole images then
    // proves that a mark was drawn at all.
    EXPECT_EQ(marked.copy(cameraName), unmarked.copy(cameraName));
    EXPECT_NE(marked, unmarked) << "the mark is drawn elsewhere";
}

TEST_F(MonitorWindow, AnswersWhetherItPreviewsWithoutMakingAPreview)
{
    EXPECT_FALSE(window->IsPicturePreviewing());
    // Still null after the query, so asking has not created the preview window.
    EXPECT_EQ(window->GetPicturePreviewWnd(), nullptr);

    // The view is offered only while the wall is operated.
    window->SetOperateMode(true);
    ASSERT_TRUE(window->TogglePicturePreview(site().loginOf("NewWall"), Ortelink::OnFirstWall(1)));
    EXPECT_TRUE(window->IsPicturePreviewing());
    // Previewing is already reported before the preview window appears, hence the wait here and
    // not above.
    ASSERT_TRUE(waitUntil([&] { return !window->GetPicturePreviewWnd()->isHidden(); })) << "shown with its picture";

    // The second call switches the preview off and also returns true. The preview window is hidden
    // but not destroyed, so its pointer stays usable.
    EXPECT_TRUE(window->TogglePicturePreview(site().loginOf("NewWall"), Ortelink::OnFirstWall(1)));
    EXPECT_FALSE(window->IsPicturePreviewing());
    EXPECT_TRUE(window->GetPicturePreviewWnd()->isHidden());
}

TEST_F(MonitorWindow, LocalPlayEndsWhenTheWindowLosesItsChannelOrTheWallLeavesOperateMode)
{
    window->SetOperateMode(true);
    // Set before local play starts, so the player has to pick the margin up from the window.
    window->SetRightMargin(18);
    window->SetLocalPlay(true);
    ASSERT_TRUE(window->IsLocalPlaying());
    CWallVideoPlayWnd* player = window->GetPlayWnd();
    EXPECT_EQ(player->GetMonitorID(), 7);
    EXPECT_EQ(player->GetWindowIndex(), 2);
    EXPECT_EQ(player->GetRightMargin(), 18);
    const QSignalSpy times(window, &VideoMonitorSubArea::SignalPlayBackOSDTime);
    emit player->SignalPlayBackOSDTime(1234);
    ASSERT_EQ(times.size(), 1);
    // The window passes the player's signal on with its own index, 2, as the first argument, which
    // lets a receiver tell the windows apart.
    EXPECT_EQ(times[0][0].toInt(), 2);

    const auto decodeOnWall = [&] {
        return player->StartPassiveDecode(site().loginOf("NewWall"), static_cast<int>(Ortelink::OnFirstWall(1)), 0);
    };
    ASSERT_TRUE(decodeOnWall());
    // The alarm mark leaves the play as it is; a window that loses its channel or its output ends it.
    for (const auto state : {Vorlane::SubWndState::Alarm, Vorlane::SubWndState::Normal}) {
        window->SetWndState(state);
        EXPECT_TRUE(window->IsLocalPlaying()) << state;
        EXPECT_TRUE(player->IsPassiveDecoding()) << state;
    }
    for (const auto state : {Vorlane::SubWndState::NoChannel, Vorlane::SubWndState::Unused}) {
        // The state of the previous round has ended the play, so each round restores a normal
        // window and starts both playing and decoding anew.
        window->SetWndState(Vorlane::SubWndState::Normal);
        window->SetLocalPlay(true);
        ASSERT_TRUE(decodeOnWall());
        window->SetWndState(state);
        EXPECT_FALSE(window->IsLocalPlaying()) << state;
        EXPECT_FALSE(player->IsPassiveDecoding()) << state;
    }

    window->SetLocalPlay(true);
    ASSERT_TRUE(decodeOnWall());
    window->SetOperateMode(false);
    EXPECT_FALSE(window->IsLocalPlaying());
    EXPECT_FALSE(player->IsPassiveDecoding());
    EXPECT_EQ(window->GetPlayWnd(), player) << "made once";
}

class MonitorToolBar : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        // The menu is filled before the bar is built on it, so the first test sees the buttons of
        // these three actions without setting a mode.
        menu->ShowActions(
            {CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::Refresh, CVideoMonitorMenuMgr::GotoPlayback});
        bar = new CVideoMonitorToolBar(menu, &monitor);
        bar->resize(400, 26);
        monitor.show();
    }

    QStringList shownButtons() const
    {
        QStringList names;
        for (auto* button : bar->findChildren<QToolButton*>())
            if (button->isVisibleTo(bar) && !button->objectName().isEmpty())
                names.append(button->objectName());
        names.sort();
        return names;
    }

    QWidget monitor;
    CVideoMonitorMenuMgr* menu = new CVideoMonitorMenuMgr(&monitor);
    CVideoMonitorToolBar* bar = nullptr;
};

TEST_F(MonitorToolBar, ShowsTheButtonsOfItsMode)
{
    EXPECT_EQ(shownButtons(), QStringList({"m_pBtnGotoPlayback", "m_pBtnRefresh", "m_pBtnStartDecode"}));

    // Hiding the action in the menu is enough to take its button off the bar.
    menu->SetActionVisible(CVideoMonitorMenuMgr::GotoPlayback, false);
    bar->SetMode(CVideoMonitorToolBar::MonitorMode);
    EXPECT_EQ(shownButtons(), QStringList({"m_pBtnRefresh", "m_pBtnStartDecode"}));

    Corvina::CPlaybackMenuManager playback(&monitor);
    using Playback = Corvina::CPlaybackMenuManager;
    playback.AddActions(
        {Playback::SequencePlay, Playback::Pause, Playback::Stop, Playback::Snapshot, Playback::Recording});
    bar->SetMode(CVideoMonitorToolBar::PlaybackMode);
    bar->LinkPlaybackMenu(&playback);
    // The five playback actions become buttons numbered 0 to 4 in the order they were added, so
    // Pause, the second, is m_pBtnPlayback1. The playback button of the monitor menu shows in this
    // mode although its action was hidden above.
    EXPECT_EQ(shownButtons(), QStringList({"m_pBtnGotoPlayback", "m_pBtnPlayback0", "m_pBtnPlayback1",
                                           "m_pBtnPlayback2", "m_pBtnPlayback3", "m_pBtnPlayback4"}));
    auto* pause = bar->findChild<QToolButton*>("m_pBtnPlayback1");
    EXPECT_EQ(pause->defaultAction(), playback.GetAction(Corvina::CPlaybackMenuManager::Pause));

    bar->SetMode(CVideoMonitorToolBar::MonitorMode);
    // The button object survives the change of mode and only loses its action, so the pointer
    // found above may still be used.
    EXPECT_EQ(pause->defaultAction(), nullptr) << "the playback links go with the playback mode";
    EXPECT_EQ(bar->GetLinkedPlaybackMenu(), nullptr);

    bar->SetMode(CVideoMonitorToolBar::BaseMapMode);
    EXPECT_EQ(shownButtons(), QStringList({"m_pBtnBackGroundControl"}));
}

TEST_F(MonitorToolBar, TellsOfAPressBeforeTheButtonActs)
{
    // Both handlers append to the same list, so it records the order in which the two signals
    // arrive and not just that they came.
    QStringList events;
    QObject::connect(bar, &CVideoMonitorToolBar::SignalBtnPressed, [&] { events.append("pressed"); });
    QObject::connect(menu, &CVideoMonitorMenuMgr::SignalActionTriggered, [&](auto type, int) {
        if (type == CVideoMonitorMenuMgr::Refresh)
            events.append("refresh");
    });
    QTest::mouseClick(bar->findChild<QToolButton*>("m_pBtnRefresh"), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"pressed", "refresh"}));
}

}  // namespace
