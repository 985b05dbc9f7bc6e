/*
 * Checks the live preview panel beside the video wall, from the camera that it takes up to the
 * moment its stream ends. A camera reaches the panel by a drop on it or by following the selected
 * wall window, which for a cycling window also needs a timer. The panel remembers the camera, and
 * the preview window inside it plays, reconnects, records and goes full screen. Pictures and
 * streams arrive with a delay, so the tests wait for conditions where the result is not immediate.
 * Several tests also make sure that nothing keeps playing once the panel is hidden or the camera
 * is gone.
 */
#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Corvina/ui/StreamPlayToolBar.h"
#include "Vistrel/Action.h"
#include "Vistrel/FullScreenWidget.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/PreviewDlg.h"
#include "Vorlane/ui/Preview/VideoPreviewWnd.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "simulator/CameraLinks.h"
#include "simulator/CameraPicture.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace Vorlane;
using testing::Contains;
using zelvokorr::LogType;

namespace {

// Opens the panel for each test and offers steps that wait until the preview has reached the state
// they name. The helpers return nothing on failure, and an ASSERT inside one leaves just that
// helper.
class PreviewArea : public DecodingCanvasTest {
protected:
    void SetUp() override
    {
        DecodingCanvasTest::SetUp();
        // The button toggles, so it is clicked just when the panel is folded; an unconditional
        // click would hide a panel that is already open.
        if (!mainFrame().GetPreview().IsVideoWndShown())
            click(button(), button()->rect().center());
        ASSERT_TRUE(panel().isVisible());
    }

    void TearDown() override
    {
        // The link states belong to a shared instance, so a cut made here could carry over into
        // the next test. Just "Gate" is restored: a test that cuts another camera has to restore
        // it itself.
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        DecodingCanvasTest::TearDown();
    }

    CPreviewDlg& panel() { return *mainFrame().Form().m_pVideoDisplay; }
    QPushButton* button() { return mainFrame().Form().m_pBtn_ShowHide; }
    CVideoPreviewWnd& window() { return *panel().GetPreviewWnd(); }
    QImage picture() { return window().GetDisplaySurface()->grab().toImage(); }
    std::uint32_t shown() { return panel().GetCurrentCameraID(); }

    /// Drops the camera on the panel and waits for its picture.
    void preview(const std::string& name)
    {
        drop(&panel(), "GroupStream", camerasPayload({camera(name)}));
        // The panel names the camera as soon as the drop returns, whereas the picture needs the
        // wait that follows. A refused drop thus fails here, with the message that was shown.
        ASSERT_EQ(shown(), static_cast<std::uint32_t>(camera(name))) << lastMessage().toStdString();
        ASSERT_TRUE(waitUntil([&] { return window().IsPreviewing(); }));
    }

    /// The camera's stream is cut until the preview says that it is trying again.
    void loseStream(const std::string& name)
    {
        Simulator::CameraLinks::Instance()->set(camera(name), Simulator::Link::Cut);
        ASSERT_TRUE(waitUntil([&] { return window().IsReconnecting(); }));
        // A preview that is trying to reconnect still counts as running. Tests that expect it to
        // stop rely on this difference between running and previewing.
        ASSERT_TRUE(window().IsPreviewRunning());
    }

    /// Opens the context menu over the picture: whether each entry is enabled, by its text. The entry named is
    /// chosen; otherwise the menu closes untouched.
    std::map<QString, bool> openMenu(const QString& choice = {})
    {
        std::map<QString, bool> entries;
        // The watch is set up before the event is sent, because showing a context menu can block
        // until the menu closes. The timer then finds the popup from within the menu's own event
        // loop.
        auto* watch = new QTimer(&window());
        QObject::connect(watch, &QTimer::timeout, watch, [&, watch] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before anything else, so that no further tick handles the menu again while
            // the chosen entry is at work.
            watch->stop();
            watch->deleteLater();
            QAction* chosen = nullptr;
            for (QAction* entry : menu->actions()) {
                if (entry->isSeparator())
                    continue;
                entries[entry->text()] = entry->isEnabled();
                if (entry->text() == choice)
                    chosen = entry;
            }
            // The entries were read before this point, so the map holds their state from before
            // the choice took effect. The menu closes first and the entry acts afterwards, as with
            // a real click.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        watch->start(5);
        const QPoint centre = window().rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, window().mapToGlobal(centre));
        QApplication::sendEvent(&window(), &event);
        settle();
        return entries;
    }

    /// Selects a window of the wall and has it cycle the cameras of "Entrances".
    void cycleGroupInAWindow()
    {
        auto* cycling = bind(0, 0, "Plain", 1);
        ready();
        // The window is selected before the signal is sent, since the signal names the group alone
        // and the cycling goes to the selected window.
        canvas().OnSignalMonitorAreaClick(cycling->GetVideoMonitorID(), 0, true);
        const QModelIndex entrances =
            mainFrame().GetOpeTree()->GetGroupModel()->GetAreaIndexByAreaID(groupID("Entrances"));
        // Sends the tree's signal directly, which saves going through the tree's own menu.
        emit mainFrame().GetOpeTree()->SignalGroupItemCycle(entrances);
        settle();
    }

    void trigger(CLiveViewMenuMgr::LiveViewActionType type)
    {
        Vistrel::CAction* action = window().GetMenu()->GetAction(type);
        // Both checks come first so that an absent or disabled entry fails here, and not as an
        // unexplained timeout in the test that called.
        ASSERT_NE(action, nullptr) << type;
        ASSERT_TRUE(action->isEnabled()) << type;
        action->trigger();
        settle();
    }
};

}  // namespace

TEST_F(PreviewArea, ADroppedCameraShowsItsMovingPicture)
{
    // Taken before the drop as a reference: the first picture is recognised by differing from it,
    // and movement by a later picture differing from the first.
    const QImage idle = picture();
    clearLog();

    drop(&panel(), "GroupStream", camerasPayload({camera("Gate"), camera("Lobby"), camera("Yard")}));

    EXPECT_EQ(shown(), static_cast<std::uint32_t>(camera("Gate"))) << "only the first dragged row counts";
    QImage first;
    ASSERT_TRUE(waitUntil([&] {
        first = picture();
        return first != idle;
    }));
    EXPECT_TRUE(waitUntil([&] { return picture() != first; })) << "the picture stands still";
    EXPECT_EQ(window().GetPictureSize(), Simulator::CameraResolution);
    EXPECT_THAT(logTypes(), Contains(LogType::StartLiveView));

    // Asking for the camera that already plays returns false and must leave the running preview
    // undisturbed.
    EXPECT_FALSE(panel().StartPreview(camera("Gate"), CPreviewDlg::PanelStreamType)) << "it plays already";
    EXPECT_TRUE(window().IsPreviewing());

    drop(&panel(), "GroupStream", camerasPayload({camera("Wide")}));
    EXPECT_TRUE(waitUntil([&] { return window().GetPictureSize() == QSize(1920, 1080); })) << "of the camera's size";
}

TEST_F(PreviewArea, TheSelectedWallWindowsCameraIsPreviewed)
{
    auto* yard = bind(0, 0, "Plain", 1);
    auto* lobby = bind(0, 1, "Plain", 2);
    ready();

    // No click is needed here: the drop on a wall window alone is expected to bring its camera
    // into the preview.
    drop(yard, "GroupStream", camerasPayload({camera("Yard")}));
    EXPECT_TRUE(waitUntil([&] { return shown() == static_cast<std::uint32_t>(camera("Yard")); }));
    drop(lobby, "GroupStream", camerasPayload({camera("Lobby")}));
    EXPECT_TRUE(waitUntil([&] { return shown() == static_cast<std::uint32_t>(camera("Lobby")); }));

    click(yard, yard->rect().center());
    EXPECT_TRUE(waitUntil([&] { return shown() == static_cast<std::uint32_t>(camera("Yard")); }));
    EXPECT_TRUE(waitUntil([&] { return window().IsPreviewing(); }));

    // This cell decodes nothing, so the panel has to let go of "Yard" instead of showing the
    // camera of the window selected before.
    click(cell(1, 1), cell(1, 1)->rect().center());
    EXPECT_EQ(shown(), CPreviewDlg::NoCamera) << "a window that decodes nothing has nothing to preview";
    EXPECT_FALSE(window().IsPreviewRunning());
}

TEST_F(PreviewArea, ACyclingWindowIsFollowedUntilItStops)
{
    auto& follower = mainFrame().GetPreview();
    EXPECT_FALSE(follower.IsLoopTimerRunning());

    cycleGroupInAWindow();

    EXPECT_TRUE(follower.IsLoopTimerRunning());
    ASSERT_TRUE(waitUntil([&] { return window().IsPreviewing(); })) << lastMessage().toStdString();
    const std::uint32_t first = shown();
    // Which camera of the group is on show depends on how far the cycle has got, so any of the
    // four will do.
    EXPECT_THAT((std::vector{camera("Gate"), camera("Lobby"), camera("Yard"), camera("Dock")}),
                Contains(static_cast<int>(first)));

    // A tick reads the window again from the device.
    ASSERT_TRUE(QMetaObject::invokeMethod(&follower, "OnLoopTimerOut"));
    EXPECT_EQ(shown(), first);
    EXPECT_TRUE(follower.IsLoopTimerRunning());

    mainFrame().Form().m_pBtn_Circle->click();
    settle();
    EXPECT_FALSE(follower.IsLoopTimerRunning());
}

TEST_F(PreviewArea, ACyclingWindowIsNotPreviewedBehindTheConfiguration)
{
    cycleGroupInAWindow();
    auto& follower = mainFrame().GetPreview();
    ASSERT_TRUE(waitUntil([&] { return window().IsPreviewing(); })) << lastMessage().toStdString();
    // The preview has already logged its start. Clearing the log makes any StartLiveView found
    // later one that happened behind the configuration.
    clearLog();

    mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
    settle();
    ASSERT_FALSE(panel().isVisible());
    // The window goes on cycling on the wall; a timer that still runs ticks.
    if (follower.IsLoopTimerRunning())
        QMetaObject::invokeMethod(&follower, "OnLoopTimerOut");

    EXPECT_FALSE(window().IsPreviewRunning()) << "a hidden panel previews the cycling window";
    EXPECT_FALSE(follower.IsLoopTimerRunning());
    EXPECT_THAT(logTypes(), testing::Not(Contains(LogType::StartLiveView)));

    // The same button leads back. The panel gave up the window while hidden, so it has to find the
    // cycling again by itself, with no new selection.
    mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
    settle();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(follower.IsLoopTimerRunning()) << "back in operate mode the window is followed again";
    EXPECT_TRUE(waitUntil([&] { return window().IsPreviewing(); }));
}

TEST_F(PreviewArea, NoPreviewRunsBehindTheConfigurationThatAWithdrawnRightBrings)
{
    auto* yard = bind(0, 0, "Plain", 1);
    drop(yard, "GroupStream", camerasPayload({camera("Yard")}));
    ASSERT_TRUE(waitUntil([&] { return window().IsPreviewing(); }));
    clearLog();

    // Here the page leaves operate mode because of the rights and not because of the button, and
    // the preview must stop on that path as well.
    client().deny(Quintar::Right::OperateWall);
    mainFrame().UpdateRights();
    settle();

    ASSERT_FALSE(mainFrame().IsOperateMode());
    EXPECT_FALSE(window().IsPreviewRunning());
    EXPECT_THAT(logTypes(), testing::Not(Contains(LogType::StartLiveView)));

    client().grant(Quintar::Right::OperateWall);
    mainFrame().UpdateRights();
    // The right alone is not taken as enough to return: the click on the mode button switches the
    // page back to operate mode.
    mainFrame().Form().m_pBtn_VideoWallModeSwitch->click();
    settle();
    EXPECT_TRUE(waitUntil([&] { return window().IsPreviewing(); })) << "back in operate mode the window is followed";
}

TEST_F(PreviewArea, AReconnectingPreviewStopsWhenThePanelGoes)
{
    const struct {
        const char* what;
        std::function<void()> leave;
        std::function<void()> comeBack;
    } cases[] = {
        {"folding the panel", [&] { click(button(), button()->rect().center()); },
         [&] { click(button(), button()->rect().center()); }},
        {"entering configuration mode", [&] { mainFrame().Form().m_pBtn_VideoWallModeSwitch->click(); },
         [&] { mainFrame().Form().m_pBtn_VideoWallModeSwitch->click(); }},
        {"closing the page", [&] { mainFrame().OnClose(); }, [] {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Starts from a live picture in each round, then cuts it, so that leaving has to end a
        // preview that is in the middle of reconnecting and not one that plays.
        preview("Gate");
        loseStream("Gate");

        each.leave();

        EXPECT_FALSE(window().IsPreviewRunning());
        EXPECT_EQ(shown(), CPreviewDlg::NoCamera);
        // Restored before coming back, as the next round needs a working stream for its first
        // step.
        Simulator::CameraLinks::Instance()->set(camera("Gate"), Simulator::Link::Up);
        each.comeBack();
        // Closing the page has nothing to undo, so for that case this also shows that the panel
        // stays visible after OnClose.
        ASSERT_TRUE(panel().isVisible());
    }
}

TEST_F(PreviewArea, DropsThatNameNoCameraLeaveThePreviewAlone)
{
    const QString gate = QString::number(camera("Gate"));
    const struct {
        const char* property;
        QString payload;
        bool bStops;
    } cases[] = {
        {"GroupStream", "", false},
        {"GroupStream", "7", false},
        {"GroupStream", "###0," + gate, false},
        {"GroupStream", "0,camera", false},
        {"SignalInput", "", false},
        {"SignalInput", "1,input", false},
        {"SignalInput", "1,{input},0", false},
        {"SignalInput", "1,{input},9", true},
    };
    for (const auto& each : cases) {
        // The parentheses make the first sum a std::string; two plain character pointers could not
        // be added.
        SCOPED_TRACE(each.property + (": \"" + each.payload.toStdString() + '"'));
        // Repeated for each payload so that a round does not depend on the one before, which may
        // have stopped the preview.
        preview("Lobby");

        drop(&panel(), each.property, each.payload);

        // Of these payloads just "1,{input},9" ends the preview and clears the camera. The others,
        // even the closely similar "1,{input},0", have to leave "Lobby" playing.
        EXPECT_EQ(window().IsPreviewRunning(), !each.bStops);
        EXPECT_EQ(shown(), each.bStops ? CPreviewDlg::NoCamera : static_cast<std::uint32_t>(camera("Lobby")));
    }
}

TEST_F(PreviewArea, TheMenuAndToolBarActOnThePreview)
{
    using Type = CLiveViewMenuMgr;
    preview("Gate");
    clearLog();

    trigger(Type::Snapshot);
    trigger(Type::StartRecording);
    // One entry both starts and stops recording. The wait between the two triggers makes sure that
    // the second one meets a running recording and ends it.
    EXPECT_TRUE(waitUntil([&] { return window().IsRecording(); }));
    trigger(Type::StartRecording);
    EXPECT_TRUE(waitUntil([&] { return !window().IsRecording(); }));
    EXPECT_THAT(logTypes(), Contains(LogType::LiveViewSnapshot));
    EXPECT_THAT(logTypes(), Contains(LogType::StartLocalRecord));

    // The events are sent by hand, so the result does not depend on where the real mouse pointer
    // is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&window(), &enter);
    EXPECT_TRUE(window().GetToolBar()->isVisible()) << "the tool bar shows while the mouse is over the picture";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window(), &leave);
    EXPECT_FALSE(window().GetToolBar()->isVisible());

    const auto offered = openMenu("Stop Preview");
    EXPECT_THAT(offered, Contains(std::pair<const QString, bool>("Stop Preview", true)));
    EXPECT_THAT(offered, Contains(std::pair<const QString, bool>("Full Screen", true)));
    EXPECT_FALSE(window().IsPreviewRunning());
    // The window drops its camera on "Stop Preview" and reports 0, which is why "Start Preview" is
    // listed but disabled in the next menu.
    EXPECT_EQ(window().GetCurrentCameraID(), 0u);
    EXPECT_THAT(openMenu(), Contains(std::pair<const QString, bool>("Start Preview", false)))
        << "the window forgot the camera";

    // The panel still names the camera, so the next drop of it starts the preview again.
    preview("Gate");
}

TEST_F(PreviewArea, ACameraThatTheHostRemovesStopsAndItsRecordingIsFinished)
{
    preview("Gate");
    trigger(CLiveViewMenuMgr::StartRecording);
    ASSERT_TRUE(waitUntil([&] { return window().IsRecording(); }));
    clearLog();

    // Nobody stops the recording here. The removal alone has to end the preview and close the file
    // properly.
    client().removeCamera(camera("Gate"));

    EXPECT_TRUE(waitUntil([&] { return !window().IsPreviewRunning(); })) << "the preview shows a camera that is gone";
    const auto records = logRecords();
    const auto stopped = std::ranges::find(records, LogType::StopLocalRecord, &zelvokorr::OperationLogStruct::type);
    ASSERT_NE(stopped, records.end()) << "the recording is logged as any other";
    // The file is under its final name, with its cover beside it.
    const QString path = QString::fromStdString(stopped->text).section(" (", 0, 0);
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_EQ(QImageReader(QString(path).replace(".mjpeg", ".jpg")).format(), "jpeg");
}

TEST_F(PreviewArea, FullScreenComesAndGoes)
{
    preview("Gate");
    // The container, and not the preview window itself, is what goes to full screen. It is fetched
    // beforehand to check later that it returned to the panel.
    auto* container = qobject_cast<Vistrel::CFullScreenWidget*>(window().parentWidget());
    ASSERT_NE(container, nullptr);
    QWidget* surface = window().GetDisplaySurface();

    doubleClick(surface, surface->rect().center());
    EXPECT_TRUE(waitUntil([&] { return window().IsFullScreen(); }));
    EXPECT_EQ(window().GetFullScreenAction()->text(), "Exit Full Screen");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(surface, &escape);
    EXPECT_TRUE(waitUntil([&] { return !window().IsFullScreen(); }));
    EXPECT_EQ(window().GetFullScreenAction()->text(), "Full Screen");
    EXPECT_EQ(container->parentWidget(), &panel());

    window().GetFullScreenAction()->trigger();
    EXPECT_TRUE(waitUntil([&] { return window().IsFullScreen(); }));
    // The first Escape went to the picture, this one goes to the container: both have to leave
    // full screen, whichever holds the focus.
    QApplication::sendEvent(container, &escape);
    EXPECT_TRUE(waitUntil([&] { return !window().IsFullScreen(); }));
    // Two rounds of full screen may not interrupt the stream.
    EXPECT_TRUE(window().IsPreviewing());
}
