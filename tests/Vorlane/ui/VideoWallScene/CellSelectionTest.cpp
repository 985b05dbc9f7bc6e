#include "Ortelink/Command.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/support/WallFixture.h"

#include <QRubberBand>
#include <QSignalSpy>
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
    const auto records = logRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].type, zelvokorr::LogType::JoinScreens);
    EXPECT_EQ(records[0].text, "Screen1");
    EXPECT_EQ(records[0].elementType, zelvokorr::LogElement::JoinedScreen);
}

TEST_F(Joining, AJoinLeavesAloneAJoinedScreenThatTheDeviceCouldNotReportAtItsLogin)
{
    Ortelink::BigScreenCfg inUse{.enabled = 1, .rows = 1, .columns = 2};
    inUse.screens[0] = {.sequence = 1, .outputNo = 5};
    inUse.screens[1] = {.sequence = 2, .outputNo = 6};
    auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("Joiner"));
    ASSERT_TRUE(display->GetBigScreenData().SetBigScreenCfg(1, inUse));
    site().refuse(Command::GetBigScreen);
    client().logout("Joiner");
    client().login("Joiner");
    client().settle();
    settle();
    site().behave();

    bindBlock(1, 2);
    bandOverCells({0, 0}, {0, 1});
    click(joinButton(), {5, 5});

    const auto held = site().state("Joiner").joinedScreens;
    ASSERT_THAT(held, SizeIs(2));
    EXPECT_EQ(held.at(1).screens[0].outputNo, 5);
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::Connect).at(0))->connect.bigScreenNo, 2U);
}

TEST_F(Joining, AJoinedScreenKeepsItsOutputsAfterALoginThatCouldNotReadTheJoinedScreens)
{
    bindBlock(1, 2);
    bandOverCells({0, 0}, {0, 1});
    click(joinButton(), {5, 5});
    ASSERT_THAT(site().state("Joiner").joinedScreens, SizeIs(1));
    site().refuse(Command::GetBigScreen);
    client().logout("Joiner");
    client().login("Joiner");
    client().settle();
    settle();
    site().behave();
    clearMessages();

    const DevCategoryAndID joiner = keyOf("Joiner");
    const std::string first = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(joiner.id).at(0).guid;
    answerNextQuestion(true);
    drop(cell(1, 0), "DecoderOutput", outputsPayload(joiner, {first}));

    EXPECT_THAT(messages(),
                ElementsAre("This output has already been used for Big Screen.Please close Big Screen first."));
    ASSERT_THAT(monitors(VideoMonitorType::Connect), SizeIs(1));
    EXPECT_EQ(site().state("Joiner").joinedScreens.at(1).screens[0].outputNo, 1);
}

/// Two decoders that join screens, and one that does not.
class JoiningOnASite : public Joining {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        return Simulator::SiteDescription::fromJson(R"({"devices": [
            {"name": "Joiner", "type": 701, "address": "192.0.2.103"},
            {"name": "Other", "type": 701, "address": "192.0.2.113"},
            {"name": "Plain", "type": 27, "address": "192.0.2.101"}]})");
    }

    void SetUp() override
    {
        Joining::SetUp();
        bindCell(0, 0, "Joiner", 1);
        bindCell(0, 1, "Joiner", 2);
        bindCell(0, 2, "Plain", 1);
        bindCell(1, 0, "Other", 1);
        bindCell(1, 1, "Joiner", 3);
        bindCell(2, 0, "Plain", 3);  // BNC
        bindCell(2, 1, "Plain", 4);  // BNC
        site().clearJournal();
    }

    std::vector<VideoMonitorID> cells(std::initializer_list<QPoint> positions)
    {
        std::vector<VideoMonitorID> ids;
        for (const QPoint& position : positions)
            ids.push_back(cell(position.x(), position.y())->GetVideoMonitorID());
        return ids;
    }
};

TEST_F(JoiningOnASite, TheBandOffersToJoinOnlyCellsOfOneDecoderThatJoins)
{
    const struct {
        const char* what;
        QPoint from;
        QPoint to;
        std::size_t selected;
        bool offered;
    } cases[] = {
        {"two cells of the decoder", {0, 0}, {0, 1}, 2, true},
        {"and a cell of a decoder that does not join", {0, 0}, {0, 2}, 3, false},
        {"and a cell of another decoder", {0, 0}, {1, 0}, 2, false},
        {"an unbound cell", {0, 3}, {1, 3}, 2, false},
    };
    for (const auto& c : cases) {
        CVideoMonitorMgr::Instance()->ClearSelection();
        bandOverCells(c.from, c.to);
        EXPECT_THAT(selection(), SizeIs(c.selected)) << c.what;
        EXPECT_EQ(joinButton()->isVisible(), c.offered) << c.what;
    }

    // A band under ten pixels either way is a click.
    CVideoMonitorMgr::Instance()->ClearSelection();
    const QPoint start = cell(0, 0)->geometry().bottomRight() - QPoint(4, 20);
    bandOver(start, start + QPoint(8, 39));
    EXPECT_THAT(selection(), IsEmpty());
    EXPECT_FALSE(joinButton()->isVisible());
    EXPECT_FALSE(canvas().findChild<QRubberBand*>()->isVisible());
    EXPECT_THAT(site().calls(Command::SetBigScreen), IsEmpty());
}

TEST_F(JoiningOnASite, ABandThatTouchesAJoinedScreenSelectsNothingForJoining)
{
    ASSERT_TRUE(canvas().JoinSelectedMonitors(cells({{0, 0}, {0, 1}}), 0));

    bandOverCells({0, 1}, {1, 1});

    // The press selected the window under it, as any press does; the band added nothing.
    EXPECT_FALSE(CVideoMonitorMgr::Instance()->IsMultiSelection());
    EXPECT_FALSE(joinButton()->isVisible());
}

TEST_F(JoiningOnASite, JoiningRefusesWhatTheDecoderCannotShowAndSendsNothing)
{
    const struct {
        const char* what;
        std::vector<QPoint> cells;
        QString message;
    } cases[] = {
        {"three cells in an L",
         {{0, 0}, {0, 1}, {1, 1}},
         "The device only support 1x2,2x1,2x2,2x3,3x2,2x4,4x2,1x3,1x4,2x5,3x3,3x4,3x5,4x3,4x4,5x2,5x3 mode."},
        {"cells of two decoders", {{0, 0}, {1, 0}}, "All the sub-screen must relate to the decoding output."},
        {"an unbound cell", {{0, 1}, {0, 3}}, "All the sub-screen must relate to the decoding output."},
        {"BNC outputs", {{2, 0}, {2, 1}}, "BNC do not support big screen."},
    };
    for (const auto& c : cases) {
        clearMessages();
        std::vector<VideoMonitorID> ids;
        for (const QPoint& position : c.cells)
            ids.push_back(cell(position.x(), position.y())->GetVideoMonitorID());

        EXPECT_FALSE(canvas().JoinSelectedMonitors(ids, 0)) << c.what;

        EXPECT_EQ(lastMessage(), c.message) << c.what;
    }
    EXPECT_THAT(site().calls(Command::SetBigScreen), IsEmpty());
    EXPECT_THAT(monitors(VideoMonitorType::Connect), IsEmpty());
    EXPECT_THAT(logRecords(), IsEmpty());
}

TEST_F(Joining, TheScreensOfAJoinedScreenAreNumberedRowByRowAfterTheWallGrew)
{
    ASSERT_TRUE(canvas().SetWallSize(wallID(), 4, 5));
    // The cells of the new column were made last, so their ids do not follow the rows.
    bindCell(0, 3, "Joiner", 1);
    bindCell(0, 4, "Joiner", 2);
    bindCell(1, 3, "Joiner", 3);
    bindCell(1, 4, "Joiner", 4);

    bandOverCells({0, 3}, {1, 4});
    click(joinButton(), {5, 5});

    const auto sent = site().calls(Command::SetBigScreen);
    ASSERT_THAT(sent, SizeIs(1));
    const auto entry = [&](int i) {
        constexpr int Screens = 16;
        constexpr int EntrySize = 12;
        return std::pair(sent[0].at<std::uint8_t>(Screens + i * EntrySize),
                         sent[0].at<std::uint8_t>(Screens + i * EntrySize + 2));
    };
    const auto number = [&](int output) {
        return static_cast<std::uint8_t>(
            CDisplayDevDataMgr::Instance()->GetDecOutputChannel(keyOf("Joiner"), output)->GetOutputNo());
    };
    EXPECT_EQ(entry(0), std::pair(std::uint8_t{1}, number(1)));
    EXPECT_EQ(entry(1), std::pair(std::uint8_t{2}, number(2)));
    EXPECT_EQ(entry(2), std::pair(std::uint8_t{3}, number(3)));
    EXPECT_EQ(entry(3), std::pair(std::uint8_t{4}, number(4)));
    ASSERT_THAT(monitors(VideoMonitorType::Connect), SizeIs(1));
    EXPECT_EQ(stateOf(monitors(VideoMonitorType::Connect)[0])->connect, (ConnectMonitorInfo{1, 0, 3, 2, 2}));
}

TEST_F(Joining, AJoinTellsTheMainWindowOfTheRecordingThatTheFirstGivenCellPlaysHere)
{
    bindBlock(1, 2);
    canvas().SetOperateMode(true);
    cell(0, 1)->GetSubArea(0)->SetLocalPlay(true);
    ASSERT_TRUE(cell(0, 1)->IsSubAreaLocalPlaying(0));
    const QSignalSpy told(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateMonitorMainFrameState);

    // The first cell given is not the first of the screen's block.
    ASSERT_TRUE(canvas().JoinSelectedMonitors({cell(0, 1)->GetVideoMonitorID(), cell(0, 0)->GetVideoMonitorID()}, 0));

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].value<VideoMonitorID>(), cell(0, 1)->GetVideoMonitorID());
    EXPECT_EQ(told[0][1].toInt(), 0);
    EXPECT_EQ(told[0][2].toUInt(), static_cast<uint>(MainFrameView::WallPlayback));
}

TEST_F(Joining, EnteringOperateModeKeepsOnlyTheCurrentCellOfAnOfferedJoin)
{
    bindBlock(2, 2);
    bandOverCells({0, 0}, {1, 1});
    ASSERT_TRUE(joinButton()->isVisible());

    // The operator looks at another wall when the mode changes.
    canvas().hide();
    canvas().SetOperateMode(true);
    canvas().show();

    EXPECT_FALSE(joinButton()->isVisible());
    EXPECT_FALSE(CVideoMonitorMgr::Instance()->IsMultiSelection());
    EXPECT_EQ(CVideoMonitorMgr::Instance()->GetCurrentID()->monitor, cell(0, 0)->GetVideoMonitorID());
}

TEST_F(JoiningOnASite, EnteringOperateModeKeepsASelectionThatOfferedNoJoin)
{
    bandOverCells({0, 0}, {0, 2});
    ASSERT_FALSE(joinButton()->isVisible());

    canvas().SetOperateMode(true);

    EXPECT_THAT(selection(), SizeIs(3));
}

}  // namespace
