#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Vorlane;

namespace {

constexpr auto Decoder = "NewWall";

class LockRows;

/// A place that takes the lock rows of windows off, with what happens to the locked window when the database refuses.
struct Place {
    const char* name;
    /// What the device does behind the page's back before the operator or the host acts.
    std::function<void(LockRows&)> before;
    std::function<void(LockRows&)> act;
    /// Whether the window is still on the device, and so on the page, when the database has refused.
    bool bWindowStays;
    /// Whether the host still has the device afterwards.
    bool bDeviceStays;
    /// What the operator is told: never a success, and where the window is gone that its row is not.
    const char* told;
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.name;
}

/// A window of the decoder, locked, and its lock row.
class LockRows : public WallTest {
public:
    using WallTest::client;
    using WallTest::settle;

    CVideoWallOpeTree& panel() { return *mainFrame().GetOpeTree(); }
    CVWMainToolBar& toolBar() { return mainFrame().GetToolBar(); }
    void answer(bool bYes) { answerNextQuestion(bYes); }

    /// The decoder's window over the first cell, whose output the device shows there, locked in the scene shown.
    void openLockedWindow()
    {
        const DevCategoryAndID key = keyOf(Decoder);
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        ASSERT_FALSE(outputs.empty());
        drop(cell(0, 0), "DecoderOutput", outputsPayload(key, {outputs.front().guid}));
        ASSERT_EQ(stateOf(cell(0, 0))->device, key) << lastMessage().toStdString();
        CVideoMonitorBase* window = openRoamWindow(0, 0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->SetLock(true));
        m_windowNo = stateOf(window)->roam.windowNo;
    }

    std::uint32_t windowNo() const { return m_windowNo; }

    void closeWindowOnTheDevice()
    {
        const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf(Decoder));
        ASSERT_TRUE(display && display->GetWallWindowData().CloseWindowEx(m_windowNo));
    }

    /// The lock of the one roam window that the page shows; none when it shows no window, or more.
    std::optional<bool> drawnLock()
    {
        const auto windows = monitors(VideoMonitorType::Roam);
        return windows.size() == 1 ? std::optional(windows.front()->IsLocked()) : std::nullopt;
    }

    std::optional<bool> storedLock()
    {
        const auto row =
            SelectRoamWndLockMonitor(keyOf(Decoder), CVideoWallState::Instance()->GetCurSceneNo(), m_windowNo);
        return row ? std::optional(row->locked) : std::nullopt;
    }

private:
    std::uint32_t m_windowNo = 0;
};

class RefusedLockRows : public LockRows, public testing::WithParamInterface<Place> {
protected:
    std::vector<std::string> devices() const
    {
        return GetParam().bDeviceStays ? std::vector<std::string>{"OldWall", Decoder} : std::vector<std::string>{};
    }
};

const Place Places[] = {
    {"clearing the scene shown",
     {},
     [](LockRows& test) {
         test.answer(true);
         emit test.panel().SignalInitScence(static_cast<std::uint32_t>(test.toolBar().m_iCurSceneNo));
     },
     true,
     true,
     "Failed to initialize the scene."},
    // Closing all says nothing: the windows that stay are there to see.
    {"closing all roam windows", {}, [](LockRows& test) { test.toolBar().OnCloseAllRoam(); }, true, true, ""},
    {"removing the device",
     {},
     [](LockRows& test) {
         test.client().removeDevice(Decoder);
         test.client().settle();
     },
     false,
     false,
     "The locks of the roaming windows of the removed device could not be deleted."},
    {"a login after the device closed the window", [](LockRows& test) { test.closeWindowOnTheDevice(); },
     [](LockRows& test) {
         test.client().logout(Decoder);
         test.client().login(Decoder);
         test.client().settle();
     },
     false, true, "The locks of the roaming windows of NewWall could not be stored."},
};

}  // namespace

TEST_P(RefusedLockRows, ALockRowThatTheDatabaseKeepsIsShownOrTold)
{
    const Place& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLockedWindow());
    if (place.before) {
        ASSERT_NO_FATAL_FAILURE(place.before(*this));
    }
    settle();
    clearMessages();

    refuseDatabaseWrites(true);
    place.act(*this);
    settle();
    refuseDatabaseWrites(false);

    EXPECT_EQ(lastMessage(), place.told);
    if (place.bWindowStays) {
        // The window stays where the device keeps it, locked on the page and in its row.
        EXPECT_EQ(drawnLock(), true);
        EXPECT_EQ(storedLock(), true);
        EXPECT_TRUE(agree(client(), mainFrame(), devices()));
    } else {
        // The window is gone but its row is not, which the operator has heard.
        EXPECT_EQ(drawnLock(), std::nullopt);
    }

    restart();
    showPage();
    EXPECT_EQ(drawnLock(), place.bWindowStays ? std::optional(true) : std::nullopt);
    EXPECT_TRUE(agree(client(), mainFrame(), devices()));
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedLockRows, testing::ValuesIn(Places));

TEST_F(LockRows, AWindowOpenedWhereTheLockRowOfAClosedOneStayedIsNotLocked)
{
    // The device closed the locked window while the page did not look, and the login could not delete its row.
    ASSERT_NO_FATAL_FAILURE(openLockedWindow());
    ASSERT_NO_FATAL_FAILURE(closeWindowOnTheDevice());
    refuseDatabaseWrites(true);
    client().logout(Decoder);
    client().login(Decoder);
    client().settle();
    refuseDatabaseWrites(false);
    ASSERT_EQ(storedLock(), true);

    // The device gives the next window the number of the one it closed.
    const CVideoMonitorBase* opened = openRoamWindow(0, 0);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(stateOf(opened)->roam.windowNo, windowNo());
    EXPECT_EQ(drawnLock(), false);
    EXPECT_EQ(storedLock(), false);
    restart();
    showPage();
    EXPECT_EQ(drawnLock(), false);
    EXPECT_TRUE(agree(client(), mainFrame(), {Decoder}));
}
