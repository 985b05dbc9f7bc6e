#include "Ortelink/Command.h"
#include "Quintar/Rights.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

using namespace Vorlane;
using Ortelink::Command;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// Roam windows on cells of a decoder that drives a wall of its own.
class RoamWindows : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        for (int column = 0; column < 4; ++column)
            bindCell(0, column, "NewWall", column + 1);
    }

    /// The device's rectangle of a roam window.
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> heldRect(const CVideoMonitorBase* window)
    {
        const auto windows = site().state("NewWall").windows;
        const auto found = windows.find(stateOf(window)->roam.windowNo & 0xFFFF);
        if (found == windows.end())
            return std::nullopt;
        return found->second.rect;
    }
};

TEST_F(RoamWindows, ADragWritesTheWindowOnceWhenTheMouseIsReleased)
{
    const QRect start(cell(0, 0)->geometry().topLeft() + QPoint(20, 20), cell(0, 0)->size() / 2);
    CVideoMonitorBase* window = openRoamWindow(0, 0, start);
    ASSERT_TRUE(window);
    const auto before = heldRect(window);
    site().clearJournal();

    const QPoint grip = window->rect().center();
    press(window, grip);
    moveTo(window, grip + QPoint(30, 0));
    moveTo(window, grip + QPoint(60, 0));

    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_NE(window->geometry().topLeft(), start.topLeft());

    release(window, grip + QPoint(60, 0));

    EXPECT_THAT(site().calls(Command::SetWallWindowEx), SizeIs(1)) << site().journal().size();
    EXPECT_NE(heldRect(window), before);
    EXPECT_THAT(messages(), IsEmpty());
}

}  // namespace
