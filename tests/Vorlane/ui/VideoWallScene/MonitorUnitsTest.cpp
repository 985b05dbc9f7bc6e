#include "Ortelink/Command.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gmock/gmock.h>

#include <cmath>

using namespace Vorlane;
using Ortelink::Command;
using Ortelink::tagNET_DVR_RECTCFG_EX;
using testing::SizeIs;

namespace {

/// One monitor of the site's walls, in the devices' coordinates.
constexpr QSize Monitor{1920, 1080};

struct WallCase {
    const char* name;
    int tab;
    QPoint origin;  ///< of the wall, in the devices' coordinates
};

void PrintTo(const WallCase& wall, std::ostream* out)
{
    *out << wall.name;
}

/// Wall decoders whose monitors are 1920 x 1080, driven through the page, on the first wall and on a second one.
class FullHdMonitors : public WallTest, public testing::WithParamInterface<WallCase> {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        if (HasFatalFailure() || GetParam().tab == 0)
            return;
        // Walls are added in configuration mode.
        auto* modeSwitch = mainFrame().findChild<QAbstractButton*>("m_pBtn_VideoWallModeSwitch");
        ASSERT_TRUE(modeSwitch);
        modeSwitch->click();
        WhenModal<CAddVideoWallDialog>(mainFrame(), [](CAddVideoWallDialog& dialog) {
            dialog.findChild<QLineEdit*>("m_pLineEditName")->setText("Second");
            dialog.findChild<QLineEdit*>("m_pEditRow")->setText("3");
            dialog.findChild<QLineEdit*>("m_pEditColumn")->setText("3");
            dialog.GetConfirmBtn()->click();
        });
        mainFrame().GetWallTab().OnAddVideoWall();
        settle();
        ASSERT_EQ(mainFrame().GetWallTab().GetScenes().size(), 2u);
        modeSwitch->click();
        settle();
        ASSERT_TRUE(mainFrame().IsOperateMode());
    }

    int tab() const { return GetParam().tab; }
    CVideoMonitorBase* at(int row, int column) { return cell(row, column, tab()); }

    /// Binds the device's output to the cell as the operator does, and gives what the device was told.
    std::optional<tagNET_DVR_RECTCFG_EX> bind(int row, int column, const std::string& device, int output)
    {
        const auto channel = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf(device), output);
        EXPECT_TRUE(channel);
        if (!channel)
            return std::nullopt;
        site().clearJournal();
        drop(at(row, column), "DecoderOutput", outputsPayload(keyOf(device), {channel->GetOutputGUID()}));
        const auto newer = site().calls(Command::SetDisplayPositionEx);
        if (!newer.empty())
            return newer.back().at<Ortelink::DisplayPositionCfgEx>().rect;
        const auto older = site().calls(Command::SetDisplayPosition);
        if (older.empty())
            return std::nullopt;
        const auto rect = older.back().at<Ortelink::DisplayPositionCfg>().rect;
        return tagNET_DVR_RECTCFG_EX{rect.x, rect.y, rect.width, rect.height};
    }

    /// The rectangle of the last roam window that the decoder was told to open or move.
    std::optional<tagNET_DVR_RECTCFG_EX> toldWindow()
    {
        const auto calls = site().calls(Command::SetWallWindowEx);
        if (calls.empty())
            return std::nullopt;
        return calls.back().at<Ortelink::WallWindowParam>().rect;
    }

    /// The device's rectangle of a cell.
    tagNET_DVR_RECTCFG_EX cellOnDevice(int row, int column) const
    {
        const QPoint origin = GetParam().origin;
        return {static_cast<std::uint32_t>(origin.x() + column * Monitor.width()),
                static_cast<std::uint32_t>(origin.y() + row * Monitor.height()),
                static_cast<std::uint32_t>(Monitor.width()), static_cast<std::uint32_t>(Monitor.height())};
    }

    /// Whether the device was told the rectangle of the canvas, in which a cell stands for one monitor. A pixel stands
    /// for several units and place and size are rounded apart, so each edge may be off by two pixels' worth.
    testing::AssertionResult isOnDevice(const std::optional<tagNET_DVR_RECTCFG_EX>& told, QRect pixels)
    {
        if (!told)
            return testing::AssertionFailure() << "the device was told nothing";
        const QSize cellSize = at(0, 0)->size();
        const double perPixelX = double(Monitor.width()) / cellSize.width();
        const double perPixelY = double(Monitor.height()) / cellSize.height();
        const QPoint origin = GetParam().origin;
        const double edges[][2] = {
            {double(told->x), origin.x() + pixels.left() * perPixelX},
            {double(told->y), origin.y() + pixels.top() * perPixelY},
            {double(told->x + told->width), origin.x() + (pixels.right() + 1) * perPixelX},
            {double(told->y + told->height), origin.y() + (pixels.bottom() + 1) * perPixelY},
        };
        for (const auto& [edge, expected] : edges) {
            if (std::abs(edge - expected) > 2 * std::max(perPixelX, perPixelY) + 1)
                return testing::AssertionFailure() << "told " << told->x << "," << told->y << " " << told->width << "x"
                                                   << told->height << "; an edge at " << edge << " for " << expected;
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(FullHdMonitors, TheDevicesAreToldEveryRectangleInTheirUnits)
{
    // Outputs side by side and one under the other.
    EXPECT_EQ(bind(0, 0, "NewWall", 1), cellOnDevice(0, 0));
    EXPECT_EQ(bind(0, 1, "NewWall", 2), cellOnDevice(0, 1));
    EXPECT_EQ(bind(1, 0, "NewWall", 3), cellOnDevice(1, 0));
    EXPECT_EQ(bind(1, 1, "OldWall", 1), cellOnDevice(1, 1));

    // A camera dropped on a cell opens a roam window over the whole monitor.
    site().clearJournal();
    drop(at(1, 0), "GroupStream", camerasPayload({client().camera("Lobby").id}));
    ASSERT_THAT(monitors(VideoMonitorType::Roam, tab()), SizeIs(1));
    EXPECT_EQ(toldWindow(), cellOnDevice(1, 0));

    // A band drawn inside a cell: the middle of the monitor.
    const QRect first = at(0, 0)->geometry();
    const QSize quarter = first.size() / 4;
    CVideoWallState::Instance()->SetSelGroupCamera({.cameraID = client().camera("Gate").id});
    site().clearJournal();
    bandOver(first.topLeft() + QPoint(quarter.width(), quarter.height()),
             first.topLeft() + QPoint(3 * quarter.width(), 3 * quarter.height()), tab());
    const auto drawn = monitors(VideoMonitorType::Roam, tab());
    ASSERT_THAT(drawn, SizeIs(2));
    CVideoMonitorBase* window = drawn.back();
    EXPECT_TRUE(isOnDevice(toldWindow(), window->geometry()));

    // Moved by a quarter of a monitor to the right and down, which is 480 x 270 units, give or take a few pixels.
    const auto drawnOnDevice = toldWindow();
    site().clearJournal();
    dragBy(window, window->rect().center(), QPoint(quarter.width(), quarter.height()));
    ASSERT_THAT(site().calls(Command::SetWallWindowEx), SizeIs(1));
    EXPECT_TRUE(isOnDevice(toldWindow(), window->geometry()));
    const auto movedOnDevice = toldWindow();
    ASSERT_TRUE(drawnOnDevice && movedOnDevice);
    EXPECT_NEAR(double(movedOnDevice->x) - drawnOnDevice->x, Monitor.width() / 4.0, Monitor.width() / 40.0);
    EXPECT_NEAR(double(movedOnDevice->y) - drawnOnDevice->y, Monitor.height() / 4.0, Monitor.height() / 40.0);

    // Widened by its right edge to the right edge of the monitor beside it.
    site().clearJournal();
    const QPoint edge(window->width() - 3, window->height() / 2);
    dragBy(window, edge, QPoint(at(0, 1)->geometry().right() - window->geometry().right(), 0));
    ASSERT_THAT(site().calls(Command::SetWallWindowEx), SizeIs(1));
    EXPECT_TRUE(isOnDevice(toldWindow(), window->geometry()));
    EXPECT_GT(window->width(), first.width());

    // The text of the decoder of the older commands, moved by a quarter of a monitor.
    drop(at(1, 1), "VirtualLED", QString("%1#1").arg(static_cast<int>(keyOf("OldWall").category)));
    const auto leds = monitors(VideoMonitorType::VirtualLED, tab());
    ASSERT_THAT(leds, SizeIs(1)) << lastMessage().toStdString();
    site().clearJournal();
    dragBy(leds[0], leds[0]->rect().center(), QPoint(quarter.width(), quarter.height()));
    const auto written = site().calls(Command::SetVirtualLED);
    ASSERT_THAT(written, SizeIs(1));
    EXPECT_TRUE(isOnDevice(written.back().at<Ortelink::VirtualLEDCfg>().rect, leds[0]->geometry()));
    EXPECT_TRUE(leds[0]->geometry().intersects(at(1, 1)->geometry()));
}

TEST_P(FullHdMonitors, AWindowMadeLowerThanTheDecodersLeastSideShowsWhatTheDecoderHas)
{
    ASSERT_EQ(bind(0, 0, "NewWall", 1), cellOnDevice(0, 0));
    const QRect first = at(0, 0)->geometry();
    const QSize quarter = first.size() / 4;
    CVideoWallState::Instance()->SetSelGroupCamera({.cameraID = client().camera("Gate").id});
    bandOver(first.topLeft() + QPoint(quarter.width(), quarter.height()),
             first.topLeft() + QPoint(3 * quarter.width(), 3 * quarter.height()), tab());
    const auto drawn = monitors(VideoMonitorType::Roam, tab());
    ASSERT_THAT(drawn, SizeIs(1));
    CVideoMonitorBase* window = drawn.front();

    // Half a monitor high is 540 units; a quarter, 270, is less than the 480 that the decoder makes of it.
    site().clearJournal();
    dragBy(window, QPoint(window->width() / 2, 3), QPoint(0, quarter.height()));
    ASSERT_THAT(site().calls(Command::SetWallWindowEx), SizeIs(1));
    const auto held = site().state("NewWall").windows.at(stateOf(window)->roam.windowNo & 0xFFFF).rect;
    EXPECT_GE(held.height, 480u);
    EXPECT_TRUE(isOnDevice(held, window->geometry())) << "the page shows the window as the decoder has it";
}

INSTANTIATE_TEST_SUITE_P(Walls, FullHdMonitors,
                         testing::Values(WallCase{"First", 0, {0, 0}}, WallCase{"Second", 1, {19200, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
