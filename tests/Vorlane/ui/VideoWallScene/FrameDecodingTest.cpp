/*
 * The tests drive the canvas through drops, clicks and direct calls, then compare what the
 * simulated decoders hold, which device calls went out, what was logged and which messages were
 * shown. A test binds wall cells to device outputs, brings a window into the state it needs, calls
 * ready() and then acts, so that later checks on logs and calls leave the setup out. A command
 * made to fail with refuse() keeps failing until behave(), which lets one test cover both the
 * refusal and the success after it.
 */
#include "Vistrel/Action.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;
using zelvokorr::LogType;

namespace {

class CanvasDecoding : public DecodingCanvasTest {
protected:
    // Puts the camera on the window by a drop instead of a direct StartDecode call. ASSERT_THAT
    // returns from this helper alone, so after a failed drop the test body still goes on.
    void decode(CVideoMonitorBase* target, const std::string& name)
    {
        drop(target, "GroupStream", camerasPayload({camera(name)}));
        ASSERT_THAT(messages(), IsEmpty());
    }

    // Reads the device's state anew on each call, so a result does not follow later changes and
    // tests ask again after a step. The first channel in the container's order is taken, which is
    // unambiguous while the device runs just one. With no channel the result is empty, and value()
    // on it throws.
    std::optional<Simulator::Channel> channelOf(const std::string& device)
    {
        const auto held = site().state(device);
        if (held.channels.empty())
            return std::nullopt;
        return held.channels.begin()->second;
    }
};

}  // namespace

TEST_F(CanvasDecoding, StoppingAWindowLogsTheCameraItShowed)
{
    auto* target = bind(0, 0, "Plain", 1);
    decode(target, "Gate");
    // The camera selected in the tree has nothing to do with the window.
    CVideoWallState::Instance()->SetSelGroupCamera({groupID("Entrances"), camera("Lobby")});
    ready();
    // With the stop refused, the channel must still show Gate and the log must stay empty: a stop
    // is recorded once the device has accepted it, not when it is asked for.
    site().refuse("NET_DVR_MatrixSetDecChanEnable");

    EXPECT_FALSE(canvas().StopDecode(target->GetVideoMonitorID(), 0));
    EXPECT_THAT(decodedCameraChannels("Plain"), ElementsAre(cameraChannel("Gate")));
    EXPECT_THAT(logTypes(), IsEmpty());

    site().behave();
    EXPECT_TRUE(canvas().StopDecode(target->GetVideoMonitorID(), 0));
    EXPECT_FALSE(channelOf("Plain").value().decoding);
    // The record names Gate, although Lobby is selected in the tree.
    ASSERT_EQ(logRecords().size(), 1u);
    EXPECT_EQ(logRecords().front().type, LogType::StopDecode);
    EXPECT_EQ(logRecords().front().name, "Gate");
}

TEST_F(CanvasDecoding, ResumingACycleGivesItTheCanvassDwell)
{
    auto* target = bind(0, 0, "Plain", 1);
    const auto id = target->GetVideoMonitorID();
    // OpenWindowAndCycle gets no window id, so this click has to make the window current first.
    canvas().OnSignalMonitorAreaClick(id, 0, true);
    ASSERT_TRUE(canvas().OpenWindowAndCycle({camera("Gate"), camera("Lobby")}, 20)) << lastMessage().toStdString();
    EXPECT_THAT(logTypes(), testing::IsSupersetOf({LogType::SetCycle, LogType::StartCycle}));
    ASSERT_TRUE(channelOf("Plain").value().cycling);
    ASSERT_EQ(channelOf("Plain")->dwellSeconds, 20u);
    ready();

    // 20 equals the dwell the channel already holds, so resuming succeeds without sending the loop
    // command. The -1 in the camera's place makes the window go on with the cycle it has.
    canvas().SetCycleTime(20);
    EXPECT_TRUE(canvas().StartDecode(id, 0, -1, -1, {}));
    EXPECT_THAT(site().calls("NET_DVR_MatrixSetLoopDecChanInfo_V41"), IsEmpty());

    // 8 differs from the held 20, so this time the new dwell must reach the channel.
    canvas().SetCycleTime(8);
    EXPECT_TRUE(canvas().StartDecode(id, 0, -1, -1, {}));
    EXPECT_EQ(channelOf("Plain")->dwellSeconds, 8u);

    site().refuse("NET_DVR_MatrixSetLoopDecChanInfo_V41");
    // The refused 9 must leave the accepted 8 in place.
    canvas().SetCycleTime(9);
    EXPECT_FALSE(canvas().StartDecode(id, 0, -1, -1, {}));
    EXPECT_EQ(channelOf("Plain")->dwellSeconds, 8u);
    EXPECT_TRUE(lastMessageStartsWith("Failed to start decode!"));
    // Nothing has been logged since ready(), so this covers the two successful resumes as well as
    // the refused one.
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(CanvasDecoding, ACameraWithAStreamOfAnotherDeviceIsRefusedButTheWindowRefreshed)
{
    auto* target = bind(0, 0, "Plain", 1);
    CVideoMonitorMgr::Instance()->ClearSelection();
    ready();
    // Created after the setup, so the single signal counted below comes from the refused start.
    QSignalSpy refreshed(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateMonitorMainFrameState);

    EXPECT_FALSE(canvas().StartDecode(target->GetVideoMonitorID(), 0, camera("Gate"), 4, {}));

    // The start is turned down before its command goes out, yet the window is still told to
    // refresh its capture state.
    EXPECT_THAT(site().calls("NET_DVR_MatrixStartDynamic_V41"), IsEmpty());
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_EQ(refreshed.front().at(0).value<VideoMonitorID>(), target->GetVideoMonitorID());
    EXPECT_EQ(refreshed.front().at(2).toUInt(), MainFrameView::CaptureState);
}

TEST_F(CanvasDecoding, StopAllStopsEveryWindowOfTheWall)
{
    decode(bind(0, 0, "Plain", 1), "Gate");
    decode(bind(1, 1, "Plain", 2), "Lobby");
    // Both outputs belong to one device, so its state lists two decoded channels.
    ASSERT_EQ(decoded("Plain").size(), 2u);
    ready();

    canvas().EnableAllDecoding(false);

    EXPECT_THAT(decoded("Plain"), IsEmpty());
    // Stopping two windows writes one record, named after the wall and not after a camera.
    ASSERT_EQ(logRecords().size(), 1u);
    EXPECT_EQ(logRecords().front().type, LogType::StopAllDecoding);
    EXPECT_EQ(logRecords().front().name, "Default Wall");

    // No camera is dropped again, so both windows must have kept theirs. The stop record is still
    // in the log, hence back().
    canvas().EnableAllDecoding(true);
    EXPECT_EQ(decoded("Plain").size(), 2u);
    EXPECT_EQ(logTypes().back(), LogType::StartAllDecoding);
}

TEST_F(CanvasDecoding, TheMenuFollowsTheWindowsDecoding)
{
    auto* target = bind(0, 0, "Plain", 1);
    const auto id = target->GetVideoMonitorID();
    auto* menu = target->GetMenuMgr();
    ASSERT_NE(menu, nullptr);
    const auto action = [menu](CVideoMonitorMenuMgr::MenuActionType type) { return menu->GetAction(type); };
    ASSERT_NE(action(CVideoMonitorMenuMgr::StartDecode), nullptr);
    using Type = CVideoMonitorMenuMgr::MenuActionType;
    // These must be disabled before the drop and enabled after it. An action that is absent or
    // hidden for this window is passed over in both loops, so the checks bear on what the menu
    // offers.
    const std::vector<Type> needDecoding{CVideoMonitorMenuMgr::OpenSound, CVideoMonitorMenuMgr::DecodeDelay,
                                         CVideoMonitorMenuMgr::FullWindow, CVideoMonitorMenuMgr::OpenZoom};

    canvas().UpdateMonitorMenu(id, 0);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Start Decode");
    for (const auto type : needDecoding) {
        if (action(type) && action(type)->isVisible()) {
            EXPECT_FALSE(action(type)->isEnabled()) << type;
        }
    }

    decode(target, "Gate");
    canvas().UpdateMonitorMenu(id, 0);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Stop Decode");
    for (const auto type : needDecoding) {
        if (action(type) && action(type)->isVisible()) {
            EXPECT_TRUE(action(type)->isEnabled()) << type;
        }
    }
    // It is enough that the action is absent, hidden or disabled; a window decoding one camera
    // must not offer all three conditions at once.
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::StartCycling) &&
                 action(CVideoMonitorMenuMgr::StartCycling)->isVisible() &&
                 action(CVideoMonitorMenuMgr::StartCycling)->isEnabled());
}

TEST_F(CanvasDecoding, TessinIsOfferedOnlyToAMatrixWindowOnWholeScreens)
{
    admit("Matrix");
    auto* matrixCell = bind(0, 0, "Matrix", 1);
    canvas().OpenWindowAndDecode(camera("Gate"), matrixCell->GetVideoMonitorID(), 0, {});
    const auto windows = monitors(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 1u) << lastMessage().toStdString();
    auto* window = dynamic_cast<CVideoMonitorRoam*>(windows.front());
    ASSERT_NE(window, nullptr);
    window->SetSourceType(CVideoMonitorRoam::FluencySource);
    const auto found = CVideoWallCenter::Instance()->GetMonitorDevData(window->GetVideoMonitorID()).value();
    // Held by reference, so that MoveWindow below acts on the device's own wall data. Moving the
    // window there instead of dragging the widget gives exact device units, with no pixel
    // rounding.
    auto& wall = found.device->GetWallWindowData(found.state.devWallNo);
    const auto unit = CResourceMgr::Instance()->GetResource(keyOf("Matrix"))->GetUnitScreenSize().value();
    const QPoint origin = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID()))->GetWallStartDev();
    auto* tessin = window->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::EnableTessin);
    ASSERT_NE(tessin, nullptr);

    // Each rectangle is two screens wide and one high. Counted from the origin with a unit width
    // U, the first runs from U to 3U and covers the second and third screens exactly. The second
    // runs from 100 to 2U + 100 and, with U above 100, cuts through a screen at both ends.
    const struct {
        int x;
        bool enabled;
    } cases[] = {{origin.x() + static_cast<int>(unit.width), true}, {origin.x() + 100, false}};
    for (const auto& c : cases) {
        const Ortelink::tagNET_DVR_RECTCFG rect{static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(origin.y()),
                                                static_cast<std::uint16_t>(2 * unit.width),
                                                static_cast<std::uint16_t>(unit.height)};
        ASSERT_TRUE(wall.MoveWindow(found.state.roam.windowNo, rect));
        canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
        // Off the screen grid the action is disabled but still visible; the change of source below
        // is what hides it.
        EXPECT_TRUE(tessin->isVisible());
        EXPECT_EQ(tessin->isEnabled(), c.enabled) << c.x;
    }

    window->SetSourceType(CVideoMonitorRoam::HdmiSource);
    canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
    EXPECT_FALSE(tessin->isVisible());
}

TEST_F(CanvasDecoding, TheContextMenuIsThatOfTheCurrentMonitorWhereverTheClickIs)
{
    auto* decoding = bind(0, 0, "Plain", 1);
    auto* other = bind(1, 1, "Plain", 2);
    decode(decoding, "Gate");
    canvas().OnSignalMonitorAreaClick(decoding->GetVideoMonitorID(), 0, true);

    QPointer<QWidget> shown;
    // The menu runs its own event loop inside sendEvent, so the timer must be queued beforehand.
    // It fires within that loop, notes the popup and closes it; without the close, sendEvent would
    // not return.
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activePopupWidget();
        if (shown)
            shown->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, other->rect().center(),
                            other->mapToGlobal(other->rect().center()));
    QApplication::sendEvent(other, &click);

    // A QPointer turns null when its widget is deleted, so this requires both that a menu appeared
    // and that it outlived its closing.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown->parentWidget(), decoding);
    EXPECT_EQ(decoding->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::StartDecode)->text(), "Stop Decode");
}

TEST_F(CanvasDecoding, EnteringOperateModeMakesNoToolBars)
{
    auto* wallCell = bind(0, 0, "NewWall", 1);
    // Away from the wall, so that no monitor makes its bar for the mouse.
    QCursor::setPos(canvas().mapToGlobal(QPoint(-100, -100)));
    canvas().OpenWindowAndDecode(camera("Gate"), wallCell->GetVideoMonitorID(), 0, {});
    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    auto* window = monitors(VideoMonitorType::Roam).front();
    // Pending events run first, so the assertion below shows that opening the window made no bar.
    // A bar found at the end can then come only from the mode switches.
    settle();
    ASSERT_EQ(window->findChild<CVideoMonitorToolBar*>(), nullptr);

    canvas().SetOperateMode(false);
    canvas().SetOperateMode(true);

    EXPECT_EQ(window->findChild<CVideoMonitorToolBar*>(), nullptr);
}
