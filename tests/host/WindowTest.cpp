/*
 * Drives the host's window with real mouse clicks on its menus and checks what reaches the page,
 * the guide dialog and the alarm listener. The fixture builds the window around a page and a
 * client that the base fixture provides, and removes it before they go. Menus open asynchronously,
 * so helpers wait for visibility before the next click. A modal dialog holds up the code that
 * opened it, so whatever inspects or closes the guide is set up beforehand.
 */
#include "host/Window.h"
#include "Quintar/ClientAlarmEventPool.h"
#include "Quintar/ClientConfigManager.h"
#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"
#include "Vorlane/ui/Guide/GuideDlg.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "tests/support/Fixture.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>
#include <tuple>
#include <vector>

using namespace testing;
using zelvokorr::Alarm::AlarmType;

namespace {

// Returns the first entry whose text is equal, or null, which clickEntry() turns into a test
// failure.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList texts(const QMenu* menu)
{
    QStringList found;
    for (const QAction* action : menu->actions())
        found << action->text();
    return found;
}

/// The client's window around the page, and the mouse on its menu.
class ClientWindow : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        // A failed ASSERT in the base SetUp() only leaves that function, so without this check the
        // window would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        window.emplace(page(), client());
        window->show();
        ASSERT_TRUE(waitUntil([this] { return window->isVisible(); }));
    }

    void TearDown() override
    {
        // The window was built from page() and client(), so it goes before the base fixture takes
        // those down.
        window.reset();
        VorlaneTest::TearDown();
    }

    QMenu* clientMenu() { return window->findChild<QMenu*>("clientMenu"); }
    QMenu* alarmMenu() { return window->findChild<QMenu*>("raiseAlarm"); }

    /// Clicks the menu's title in the menu bar, and the entry of that text in it.
    void openClientMenu()
    {
        QMenuBar* bar = window->menuBar();
        // A menu title is no widget of its own, so the click is aimed at the centre of the title's
        // rectangle within the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(clientMenu()->menuAction()).center());
        ASSERT_TRUE(waitUntil([this] { return clientMenu()->isVisible(); }));
    }

    void clickEntry(QMenu* menu, QAction* action)
    {
        // A failed ASSERT ends only this helper. The calling test goes on, but is marked as
        // failed.
        ASSERT_TRUE(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    /// The cameras that the alarm entry offers, with the entry's menu left open.
    QStringList offeredCameras()
    {
        openClientMenu();
        clickEntry(clientMenu(), alarmMenu()->menuAction());
        // ASSERT needs a function that returns nothing, so this one uses EXPECT and still returns
        // the texts.
        EXPECT_TRUE(waitUntil([this] { return alarmMenu()->isVisible(); }));
        return texts(alarmMenu());
    }

    // Optional, so that SetUp() can build it once the page exists and TearDown() can destroy it at
    // a chosen moment.
    std::optional<Host::Window> window;
};

TEST_F(ClientWindow, TheGuideEntryOpensTheModulesGuideOverTheWindowForItsPage)
{
    QPointer<QWidget> guideParent;
    Vorlane::CVideoWallMainFrame* guidePage = nullptr;
    QTimer closer;
    // Polls every 5 ms from inside the dialog's own event loop, since the click below may not
    // return while the guide is open. Parent and page are noted before reject(), as the dialog may
    // be gone afterwards.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* guide = dynamic_cast<Vorlane::CGuideDlg*>(QApplication::activeModalWidget());
        if (!guide)
            return;
        guideParent = guide->parentWidget();
        guidePage = guide->GetMainFrame();
        guide->reject();
    });
    closer.start(5);

    openClientMenu();
    clickEntry(clientMenu(), window->findChild<QAction*>("openGuide"));

    // Waits for the timer's note, so the test holds whether the guide opens within the click or
    // shortly after it.
    ASSERT_TRUE(waitUntil([&] { return !guideParent.isNull(); }));
    EXPECT_EQ(guideParent, window.operator->());
    EXPECT_EQ(static_cast<QWidget*>(guidePage), page().GetWidget());
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(window->centralWidget(), page().GetWidget());
    EXPECT_TRUE(page().GetWidget()->isVisible());
}

TEST_F(ClientWindow, OffersTheGuideUntilTheOperatorHasCompletedIt)
{
    using Settings = Quintar::CClientConfigManager;
    for (const bool bCompleted : {false, true}) {
        SCOPED_TRACE(bCompleted);
        ASSERT_TRUE(Settings::Instance()->SaveConfigXml(Settings::ConfigKey::VideoWallGuideCompleted,
                                                        bCompleted ? "true" : "false"));
        QObject owner;
        bool bOffered = false;
        WhenModal<Vorlane::CGuideDlg>(owner, [&](Vorlane::CGuideDlg&) { bOffered = true; });

        // Nothing is awaited after this call, so a guide that is offered has to open, be seen by
        // the handler and close before offerGuide() returns.
        window->offerGuide();

        EXPECT_EQ(bOffered, !bCompleted);
        EXPECT_EQ(window->centralWidget(), page().GetWidget());
        EXPECT_TRUE(page().GetWidget()->isVisible());
    }
}

TEST_F(ClientWindow, TheAlarmEntryOffersTheCamerasOfNowAndRaisesTheChosenOnesAlarm)
{
    const QStringList atStart = offeredCameras();
    EXPECT_THAT(atStart, AllOf(SizeIs(11), Contains("Gate"), Contains("Remote")));
    // Both menus are closed before the second round. If they stayed open, the waits for visibility
    // would pass at once without a new opening, and the list might not be built again.
    alarmMenu()->hide();
    clientMenu()->hide();

    ASSERT_TRUE(addDevice(zelvokorr::Device::DeviceCategory::Encoder,
                          {.newGroup = true, .nickName = "Garage", .address = "192.0.2.51"}));
    const QStringList later = offeredCameras();
    // The new encoder brings four cameras, so the menu grows from 11 entries to 15.
    EXPECT_EQ(later.size(), atStart.size() + 4);

    const Vorlane::CTVWallAlarmListener listener;
    std::vector<std::tuple<zelvokorr::ID, AlarmType, bool, bool>> raised;
    QObject::connect(&listener, &Vorlane::CTVWallAlarmListener::SignalUpdateAlarmState,
                     [&](zelvokorr::ID camera, AlarmType type, bool bStart, bool bManual) {
                         raised.emplace_back(camera, type, bStart, bManual);
                     });
    // Uses the alarm menu that offeredCameras() left open. The signal has to arrive during the
    // click, because the list is compared straight afterwards.
    clickEntry(alarmMenu(), actionNamed(alarmMenu(), "Lobby"));

    EXPECT_THAT(raised, ElementsAre(std::tuple(client().camera("Lobby").id, AlarmType::MotionDetection, true, false)));
}

TEST_F(ClientWindow, QuitClosesTheWindowAndLeavesThePageToItsOwner)
{
    openClientMenu();
    clickEntry(clientMenu(), window->findChild<QAction*>("quit"));

    EXPECT_TRUE(waitUntil([this] { return !window->isVisible(); }));
    // Closing the window must not delete the page, which the base fixture still has to take down.
    EXPECT_TRUE(page().GetWidget());
}

}  // namespace
