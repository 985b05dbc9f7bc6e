/*
 * Runs the PTZ window against a simulated device and checks which steering commands reach the
 * camera that the selected wall window decodes. A test first has the camera decoded, then acts
 * through the pad buttons, the key entry point or the click handlers. It judges the outcome by the
 * device's own state and journal, by the messages shown and by the look of the form. The selected
 * window decides the target, so a test that skips decoding has no camera to steer.
 */
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/PTZ/PTZControlForm.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <QTimer>
#include <gmock/gmock.h>

#include <functional>

using namespace Vorlane;
using Ortelink::PTZCommand;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The PTZ window beside a wall whose selected window decodes the camera that can turn.
class PTZWindow : public DecodingCanvasTest {
protected:
    void SetUp() override
    {
        DecodingCanvasTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // asked for here before the window is built on a half-made program.
        if (HasFatalFailure())
            return;
        m_window.emplace();
        m_window->show();
    }

    void TearDown() override
    {
        // The window goes before the base tears down the program around it. Left to the member's
        // own destructor, it would outlive that tear-down.
        m_window.reset();
        DecodingCanvasTest::TearDown();
    }

    /// Decodes the camera in a cell, which becomes the selected window, and enables the window as its holder does.
    void decodeGate()
    {
        auto* target = bind(0, 0, "Plain", 1);
        ASSERT_NE(target, nullptr);
        drop(target, "GroupStream", camerasPayload({camera("Gate")}));
        ASSERT_THAT(decodedCameraChannels("Plain"), ElementsAre(cameraChannel("Gate")));
        m_window->setEnabled(true);
        ready();
    }

    // Returns a copy of the state at the moment of the call, so an expectation made after a
    // command has to call it again.
    Simulator::PtzState ptz(const std::string& name = "Gate") { return site().state("Plain").ptz[camera(name)]; }
    const CPTZControlClassEx& form() { return m_window->Form(); }

    std::optional<CWallPTZCtrlWnd> m_window;
};

TEST_F(PTZWindow, AHeldButtonTurnsTheCameraOfTheSelectedWindowUntilReleased)
{
    decodeGate();
    QWidget* up = form().m_pBtnUp;
    press(up, up->rect().center());
    EXPECT_THAT(ptz().running, ElementsAre(PTZCommand::Up));
    // The test never touches the slider, so 4 is the speed that the form starts with.
    EXPECT_EQ(ptz().speed, 4u);
    release(up, up->rect().center());
    EXPECT_THAT(ptz().running, IsEmpty());

    // Emptied here so that the check at the end covers just the right button and the disabled
    // button, neither of which may send anything.
    site().clearJournal();
    press(up, up->rect().center(), Qt::NoModifier, Qt::RightButton);
    release(up, up->rect().center(), Qt::NoModifier, Qt::RightButton);
    up->setEnabled(false);
    press(up, up->rect().center());
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(PTZWindow, AReleaseThatTheDeviceRefusesTellsThatTheCameraGoesOnTurning)
{
    decodeGate();
    QWidget* up = form().m_pBtnUp;
    press(up, up->rect().center());
    // The refusal begins after the start was accepted. The stop therefore fails while the device
    // still reports Up as running, and the operator has to be told.
    site().refuse("NET_DVR_PTZControlWithSpeed_Other");
    release(up, up->rect().center());
    EXPECT_THAT(ptz().running, ElementsAre(PTZCommand::Up));
    EXPECT_TRUE(lastMessage().contains("PTZ control failed.")) << lastMessage().toStdString();

    // Once the device accepts commands again, a fresh press and release must stop the camera: the
    // failed stop may not leave the pad stuck.
    site().behave();
    press(up, up->rect().center());
    release(up, up->rect().center());
    EXPECT_THAT(ptz().running, IsEmpty());
}

TEST_F(PTZWindow, AReleaseStopsTheCameraItsPressStartedWhateverChangedMeanwhile)
{
    decodeGate();
    // Noted while this window is still the current one, because the drop on the second window
    // below may move the selection.
    const VideoMonitorID gate = CVideoMonitorMgr::Instance()->GetCurrentID()->monitor;
    auto* other = bind(0, 1, "Plain", 2);
    ASSERT_NE(other, nullptr);
    drop(other, "GroupStream", camerasPayload({camera("Panorama")}));
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the selection moved to another camera",
         [&] { canvas().OnSignalMonitorAreaClick(other->GetVideoMonitorID(), 0, true); }},
        {"the right to steer was withdrawn and the pad disabled",
         [&] {
             // Both happen while the button is held. Disabling the window disables its buttons
             // too, so the pressed button is already disabled when the release arrives, and the
             // camera must stop all the same.
             client().deny(Quintar::CameraRight::ControlPTZ, camera("Gate"));
             m_window->setEnabled(false);
         }},
    };
    QWidget* up = form().m_pBtnUp;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Each round restores selection, right and enabled state, since the case before it left
        // one of them changed. Without this the press would not start the camera "Gate".
        canvas().OnSignalMonitorAreaClick(gate, 0, true);
        client().grant(Quintar::CameraRight::ControlPTZ, camera("Gate"));
        m_window->setEnabled(true);
        press(up, up->rect().center());
        ASSERT_THAT(ptz().running, ElementsAre(PTZCommand::Up));

        each.change();
        release(up, up->rect().center());

        EXPECT_THAT(ptz().running, IsEmpty());
        // A stop or start sent to the newly selected camera instead of the one that was started
        // would show up in one of these two checks.
        EXPECT_THAT(ptz("Panorama").running, IsEmpty());
    }
}

TEST_F(PTZWindow, NoCommandGoesToACameraTheOperatorMayNotSteer)
{
    decodeGate();
    // The right is withdrawn after decoding, with the window left enabled, so it is the right
    // itself that has to hold back the button, the keys and the auto turn, and not a greyed-out
    // pad.
    client().deny(Quintar::CameraRight::ControlPTZ, camera("Gate"));

    QWidget* up = form().m_pBtnUp;
    press(up, up->rect().center());
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyLeft, false, 0, 3);
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyPreset, false, 7, 0);
    m_window->OnAutoTurn();

    EXPECT_THAT(ptz().running, IsEmpty());
    // The calls are checked as well as the state, because a command that reached the device
    // without effect would leave the state empty too.
    EXPECT_THAT(site().calls("NET_DVR_PTZControlWithSpeed_Other"), IsEmpty());
    EXPECT_THAT(site().calls("NET_DVR_PTZPreset_Other"), IsEmpty());
}

TEST_F(PTZWindow, KeysRunTheirCommandsAtTheirOwnSpeedOrTheSliders)
{
    decodeGate();
    // The arguments are the key, whether it is released, the preset number and the speed. Speed 0
    // falls back to the slider, hence 4 here, while the 6 given for zooming in is used as it is.
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyUp, false, 0, 0);
    EXPECT_THAT(ptz().running, ElementsAre(PTZCommand::Up));
    EXPECT_EQ(ptz().speed, 4u);
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyUp, true, 0, 0);
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyZoomIn, false, 0, 6);
    EXPECT_THAT(ptz().running, ElementsAre(PTZCommand::ZoomIn));
    EXPECT_EQ(ptz().speed, 6u);
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyZoomIn, true, 0, 6);
    EXPECT_THAT(ptz().running, IsEmpty());

    EXPECT_TRUE(m_window->ControlByKey(CWallPTZCtrlWnd::KeyPreset, false, 7, 0));
    EXPECT_EQ(ptz().preset, 7u);

    site().clearJournal();
    // Keys without a command return false and send nothing, even with a preset number of 3 beside
    // them.
    for (const int key : {19, 20, 0, 99})
        EXPECT_FALSE(m_window->ControlByKey(key, false, 3, 0)) << key;
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(PTZWindow, TheLastPresetRowCallsPreset300AndTheSpeedStaysInRange)
{
    decodeGate();
    // Rows count from 0 and presets from 1, so row 299 calls preset 300 and row 0 is labelled
    // "01".
    form().m_pTreeViewPreset->setCurrentCell(299, 0);
    m_window->OnClickBtnPresetRun();
    EXPECT_EQ(ptz().preset, 300u);
    EXPECT_EQ(form().m_pTreeViewPreset->item(299, 1)->text(), "Preset 300");
    EXPECT_EQ(form().m_pTreeViewPreset->item(0, 0)->text(), "01");

    auto* speed = form().m_pSliderSpeed;
    // More steps than the range holds, in both directions: the value has to stop at 7 going up and
    // at 1 going down.
    for (int i = 0; i < 5; ++i)
        m_window->ChangeSpeed(true);
    EXPECT_EQ(speed->value(), 7);
    for (int i = 0; i < 9; ++i)
        m_window->ChangeSpeed(false);
    EXPECT_EQ(speed->value(), 1);
}

TEST_F(PTZWindow, TheLightBlinksWhileItIsOnAndAutoPanShowsItsState)
{
    m_window->setEnabled(true);
    m_window->OnClickBtnLight();
    EXPECT_THAT(messages(), IsEmpty()) << "no window is selected";

    decodeGate();
    // Qt lists children in the order they were added, so the indexes below depend on the order in
    // which the window creates its timers: the light's first, the wiper's second. Searching direct
    // children keeps out timers that belong to nested widgets.
    const auto timers = m_window->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 2);
    m_window->OnClickBtnLight();
    EXPECT_TRUE(timers[0]->isActive());
    EXPECT_THAT(messages(), IsEmpty());
    const bool phase = form().m_pBtnLight->isCheckable();
    // Called directly instead of waiting for the timer. The button's checkable flag serves as the
    // mark of the blink phase, so one call has to flip it.
    m_window->OnUpdateLightIcon();
    EXPECT_NE(form().m_pBtnLight->isCheckable(), phase);

    m_window->UpdateLightBtn();
    EXPECT_TRUE(timers[0]->isActive()) << "the device layer remembers that the light is on";
    m_window->OnClickBtnLight();
    EXPECT_FALSE(timers[0]->isActive());

    m_window->OnAutoTurn();
    EXPECT_TRUE(form().m_pBtnMiddle->styleSheet().contains("ButtonHover.png); border: none;}"));
    // "ButtonHover.png)" does not contain "Button.png)", so this proves that the normal picture
    // was replaced and not merely joined by the other.
    EXPECT_FALSE(form().m_pBtnMiddle->styleSheet().contains("Button.png)"));
    m_window->OnAutoTurn();
    EXPECT_TRUE(form().m_pBtnMiddle->styleSheet().startsWith(
        "QPushButton{border-image:url(:/ZelvoKorr/Button/Images/Public/Control/Button/Button.png)"));

    // With the command refused, the wiper's timer must not be left running, or the button would
    // show a wiper that never started.
    site().refuse("NET_DVR_PTZControlWithSpeed_Other");
    m_window->OnClickBtnWiper();
    EXPECT_FALSE(timers[1]->isActive());
    EXPECT_TRUE(lastMessage().contains("PTZ control failed.")) << lastMessage().toStdString();
}

TEST_F(PTZWindow, ARoamWindowSteersTheCameraItDecodes)
{
    // The roam window is opened over this cell, on another device than the other tests use. That
    // is why the state is read from "NewWall" below and not through ptz(), which asks "Plain".
    bind(0, 0, "NewWall", 1);
    auto* roam = openRoamWindow(0, 0);
    ASSERT_NE(roam, nullptr);
    drop(roam, "GroupStream", camerasPayload({camera("Gate")}));
    ASSERT_THAT(decodedCameraChannels("NewWall"), ElementsAre(cameraChannel("Gate")));
    m_window->setEnabled(true);

    m_window->ControlByKey(CWallPTZCtrlWnd::KeyLeft, false, 0, 3);
    EXPECT_THAT(site().state("NewWall").ptz[camera("Gate")].running, ElementsAre(PTZCommand::Left));
    m_window->ControlByKey(CWallPTZCtrlWnd::KeyLeft, true, 0, 3);
    EXPECT_THAT(site().state("NewWall").ptz[camera("Gate")].running, IsEmpty());
}

}  // namespace
