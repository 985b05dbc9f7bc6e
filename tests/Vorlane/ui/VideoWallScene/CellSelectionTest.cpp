#include "Ortelink/Command.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "tests/support/WallFixture.h"

#include <QToolButton>
#include <gmock/gmock.h>

using namespace Vorlane;
using Ortelink::Command;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Cells of the default wall, in configuration mode, some bound to the outputs of the decoder that joins screens.
class Joining : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        canvas().SetOperateMode(false);
    }

    QToolButton* joinButton() { return canvas().findChild<QToolButton*>("toolButton"); }

    /// Binds a block of cells to consecutive outputs of the decoder, row by row.
    void bindBlock(int rows, int columns, const std::string& device = "Joiner", int firstOutput = 1)
    {
        int output = firstOutput;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                bindCell(row, column, device, output++);
        }
    }

    static std::vector<VideoMonitorID> selection() { return CVideoMonitorMgr::Instance()->GetSelection(); }
};

TEST_F(Joining, SpliceJoinsTheBandedCellsIntoOneScreenOfTheirDecoder)
{
    bindBlock(2, 2);

    bandOverCells({0, 0}, {1, 1});
    ASSERT_TRUE(joinButton()->isVisible());
    EXPECT_EQ(joinButton()->toolTip(), "Splice");
    EXPECT_EQ(joinButton()->geometry(), QRect(cell(1, 1)->geometry().bottomRight() - QPoint(24, 24), QSize(24, 24)));
    EXPECT_THAT(selection(), SizeIs(4));

    click(joinButton(), {5, 5});

    EXPECT_THAT(messages(), IsEmpty());
    const auto sent = site().calls(Command::SetBigScreen);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].at<std::uint8_t>(5), 2);  // rows
    EXPECT_EQ(sent[0].at<std::uint8_t>(6), 2);  // columns
    const auto held = site().state("Joiner").joinedScreens;
    ASSERT_THAT(held, SizeIs(1));
    EXPECT_EQ(held.begin()->second.rows, 2);
    EXPECT_EQ(held.begin()->second.columns, 2);

    const auto joined = monitors(VideoMonitorType::Connect);
    ASSERT_THAT(joined, SizeIs(1));
    EXPECT_EQ(joined[0]->GetMonitorName(), "Joiner:Screen1");
    EXPECT_EQ(stateOf(joined[0])->connect, (ConnectMonitorInfo{1, 0, 0, 2, 2}));
    EXPECT_EQ(joined[0]->geometry(), cell(0, 0)->geometry().united(cell(1, 1)->geometry()));
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::JoinScreens));
}

}  // namespace
