/*
 * Checks how a wall of rows and columns is fitted into a page and centred there, first as plain
 * arithmetic and then on a page that is shown. The default wall comes from the fixture's main
 * frame, while the last test creates a wall in the manager and a page of its own for it. That test
 * reads the result twice: from the frame's geometry and from the size that the manager holds.
 */
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/WallGeometry.h"
#include "tests/support/WallFixture.h"

#include <QGridLayout>
#include <QTabWidget>
#include <gmock/gmock.h>

using namespace Vorlane;

TEST(WallGeometry, FitsTheWallAtItsAspect)
{
    // At 16:9 a column of the 1000 pixels may take 333, which holds 20 units of 16, so a cell is
    // 320 by 180 and the wall 960 by 360. Centring halves what is left; of an odd rest, as 1000
    // less 999, the spare pixel goes to the right.
    const struct {
        QSize page;
        int rows;
        int columns;
        AspectMode mode;
        QSize wall;
        QMargins margins;
    } cases[] = {
        {{1000, 600}, 2, 3, AspectMode::SixteenToNine, {960, 360}, {20, 120, 20, 120}},
        {{1000, 600}, 2, 3, AspectMode::FullScreen, {999, 600}, {0, 0, 1, 0}},
        {{1000, 600}, 2, 3, AspectMode::FourToThree, {996, 498}, {2, 51, 2, 51}},
        {{1000, 600}, 2, 3, static_cast<AspectMode>(3), {900, 600}, {50, 0, 50, 0}},
        // Too small a page still gives cells of a pixel, which the canvas divides by.
        {{5, 5}, 4, 4, AspectMode::SixteenToNine, {64, 36}, {0, 0, 0, 0}},
        {{2, 2}, 4, 4, AspectMode::FullScreen, {4, 4}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const QSize wall = FitWall(c.page, c.rows, c.columns, c.mode);
        EXPECT_EQ(wall, c.wall) << static_cast<int>(c.mode) << " on " << c.page.width() << "x" << c.page.height();
        EXPECT_EQ(CentringMargins(c.page, wall), c.margins) << static_cast<int>(c.mode);
    }
}

class ScenePage : public WallTest {};

TEST_F(ScenePage, AFirstStartShowsADefaultWallOfFourByFour)
{
    auto* tabs = mainFrame().findChild<QTabWidget*>("m_pTabWidget_VideoWall");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Default Wall");
    EXPECT_EQ(canvas().GetRows(), 4);
    EXPECT_EQ(canvas().GetColumns(), 4);
    EXPECT_EQ(scene().GetFrame(1), nullptr);
    EXPECT_EQ(scene().GetFrame(-1), nullptr);
}

TEST_F(ScenePage, CentresTheWallAndStoresItsSize)
{
    TVWallInfo info;
    info.name = "Wide";
    info.row = 2;
    info.column = 3;
    info.modeWidthToHeight = AspectMode::SixteenToNine;
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->CreateWall(info);
    ASSERT_TRUE(wall);

    CVideoWallScene page(nullptr, static_cast<unsigned>(wall->GetID()));
    page.resize(1000, 600);
    page.show();
    // The layout may settle only while events run, so the size is awaited before position and
    // stored size are read.
    ASSERT_TRUE(waitUntil([&] { return page.GetFrame(0)->size() == QSize(960, 360); }));

    EXPECT_EQ(page.GetFrame(0)->pos(), QPoint(20, 120));
    EXPECT_EQ(CTVWallMgr::Instance()->GetWallInfo(wall->GetID())->wallWidth, 960);
    EXPECT_EQ(CTVWallMgr::Instance()->GetWallInfo(wall->GetID())->wallHeight, 360);
}
