/*
 * Runs the operator's guide from opening to closing and checks its pages, the tip bubble, the
 * recorded completion and the state in which the main window is given back. The guide takes the
 * main window into its own stacked widget while it is open, so it has to be destroyed before the
 * fixture ends that window; close() and TearDown see to this. The bubble is held by a singleton
 * manager and not by the dialog, so it is looked up through the manager and checked separately.
 * Rights and the operating mode are shared with the page, and the tests set them before they open
 * the guide.
 */
#include "Vorlane/ui/Guide/GuideDlg.h"

#include "Quintar/ClientConfigManager.h"
#include "Vorlane/ui/Guide/GuideTipMgr.h"
#include "Vorlane/ui/Guide/GuideWidget.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "tests/support/WallFixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace Vorlane;
using Quintar::Right;
using Settings = Quintar::CClientConfigManager;
using testing::HasSubstr;

namespace {

class Guide : public WallTest {
protected:
    // The guide goes first because it may still hold the main window, which it hands back when it
    // is destroyed.
    void TearDown() override
    {
        guide.reset();
        WallTest::TearDown();
    }

    // Uses show() and not exec(), so the test goes on while the guide is open. A null frame is
    // allowed and gives a guide without a window to explain.
    void open(CVideoWallMainFrame* frame)
    {
        guide = std::make_unique<CGuideDlg>(nullptr, frame);
        guide->show();
    }
    void open() { open(&mainFrame()); }
    void close() { guide.reset(); }

    // Valid only between open() and close(), as the form belongs to the guide.
    const CGuideDlgClass& form() const { return guide->Form(); }
    QPushButton* modeSwitch() { return mainFrame().Form().m_pBtn_VideoWallModeSwitch; }

    static CGuideWidget* bubble() { return CGuideTipMgr::Instance()->GetTipWidget(); }
    /// The tip's text while the bubble shows in the main window, else empty.
    QString shownTip()
    {
        const CGuideWidget* tip = bubble();
        // A bubble that hangs in another window, or in none, counts as no tip.
        return tip && tip->isVisible() && tip->parentWidget() == &mainFrame() ? tip->GetText() : QString();
    }

    static bool recorded()
    {
        return Settings::Instance()->GetValue(Settings::ConfigKey::VideoWallGuideCompleted) == "true";
    }

    // Sets both rights and has the page apply them at once. A test that calls deny() alone leaves
    // this last step to the guide.
    void holdRights(bool bConfigure, bool bOperate)
    {
        bConfigure ? client().grant(Right::ConfigureWall) : client().deny(Right::ConfigureWall);
        bOperate ? client().grant(Right::OperateWall) : client().deny(Right::OperateWall);
        page().UpdateRights();
    }

    std::unique_ptr<CGuideDlg> guide;
};

TEST_F(Guide, IsWalkedToItsEndInTheMainWindowAndGivesTheWindowBack)
{
    // The wall starts in operate mode, so that the guide's switch to configuration can be seen and
    // undone.
    ASSERT_TRUE(mainFrame().IsOperateMode());
    open();
    EXPECT_EQ(guide->windowTitle(), "Guide");
    EXPECT_EQ(guide->size(), QSize(1000, 732));
    EXPECT_EQ(form().pGuideWidget->currentWidget(), &mainFrame());
    EXPECT_FALSE(mainFrame().IsOperateMode());
    EXPECT_FALSE(modeSwitch()->isVisible());

    // One row for each page. The five marks are the three steps and the two lines between them,
    // from left to right.
    const struct {
        QString tip;
        bool back;
        bool next;
        const char* marks[5];
    } pages[] = {
        {"Right Click The Mouse to Modiy Video Wall",
         false,
         true,
         {"StepCurrentLeft", "StepBgLine", "StepBgMiddle", "StepBgLine", "StepBgRight"}},
        {"Click Here to add Decoder Resources",
         true,
         true,
         {"StepCompleteLeft", "StepBgLineComplete", "StepCurrentMiddle", "StepBgLine", "StepBgRight"}},
        {"Dragging decoder output here to TVWall to config decoder output",
         true,
         false,
         {"StepCompleteLeft", "StepBgLineComplete", "StepCompleteMiddle", "StepBgLineComplete", "StepCurrentRight"}},
    };
    // Kept to check that the pages reuse one bubble and only change its text and place.
    const CGuideWidget* firstBubble = bubble();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // Covers both ways forward: the Next button leads to page 1, the main window's signal to
        // page 2.
        if (page > 0)
            page == 1 ? form().pNextBtn->click() : emit mainFrame().SignalGuideNextStep();
        EXPECT_EQ(guide->GetCurrentPage(), page);
        EXPECT_EQ(shownTip(), pages[page].tip);
        EXPECT_EQ(bubble(), firstBubble);
        EXPECT_EQ(form().pBackBtn->isVisible(), pages[page].back);
        EXPECT_EQ(form().pNextBtn->isVisible(), pages[page].next);
        const QLabel* marks[] = {form().m_pStep1Label, form().m_pStep12Label, form().m_pStep2Label,
                                 form().m_pStep23Label, form().m_pStep3Label};
        // The slash and the extension make the match exact: "/StepBgLine.png" is not found in
        // "/StepBgLineComplete.png", though one name begins with the other.
        for (int mark = 0; mark < 5; ++mark)
            EXPECT_THAT(marks[mark]->styleSheet().toStdString(),
                        HasSubstr(std::string("/") + pages[page].marks[mark] + ".png"))
                << mark;
    }
    // Showing the last page is not enough for the record; it is made when the guide ends.
    EXPECT_FALSE(recorded());

    // On the last page the same signal has no page to move to and finishes the guide as accepted.
    emit mainFrame().SignalGuideNextStep();

    EXPECT_EQ(guide->result(), QDialog::Accepted);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(recorded());
    // Looks into the files too, since the setting could otherwise have changed in memory only.
    EXPECT_FALSE(filesContaining("<VideoWallGuideCompleted>true</VideoWallGuideCompleted>").empty());
    close();
    // A widget is deleted together with its parent, so the main window must have been taken out of
    // the guide before that was destroyed.
    EXPECT_EQ(mainFrame().parentWidget(), nullptr);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_EQ(bubble()->parentWidget(), nullptr);
    EXPECT_TRUE(mainFrame().IsOperateMode());
    // Asks whether the button would show if the main window did, because the window has no parent
    // now and is shown again only further down.
    EXPECT_TRUE(modeSwitch()->isVisibleTo(&mainFrame()));
    EXPECT_TRUE(modeSwitch()->isEnabled());

    showPage();
    modeSwitch()->click();
    EXPECT_FALSE(mainFrame().IsOperateMode());
}

TEST_F(Guide, ChangesTheModeOnlyAsTheOperatorsRightsAllowAndAppliesThemAtTheEnd)
{
    // Example, last row: with both rights the guide switches to configuration; the operate right
    // is then lost, so closing stays in configuration and disables the switch. Without the
    // configure right, as in the third row, the wall remains in operate mode throughout.
    const struct {
        bool configure;
        bool operate;
        bool operateAtEnd;  ///< taken away while the guide runs
        bool operateDuring;
        bool operateAfter;
        bool switchEnabled;
        bool pageEnabled;
    } cases[] = {
        {true, true, true, false, true, true, true},    {true, false, false, false, false, false, true},
        {false, true, true, true, true, false, true},   {false, false, false, true, true, false, false},
        {true, true, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "403 " << c.configure << ", 201 " << c.operate << " then "
                                        << c.operateAtEnd);
        // Both rights are granted first, as the mode button has to work to bring each case back to
        // operate mode, whatever the one before left.
        holdRights(true, true);
        if (!mainFrame().IsOperateMode())
            modeSwitch()->click();
        holdRights(c.configure, c.operate);

        open();
        EXPECT_EQ(mainFrame().IsOperateMode(), c.operateDuring);
        // Taken away without the UpdateRights call that holdRights makes, so the end of the guide
        // has to apply it.
        if (!c.operateAtEnd)
            client().deny(Right::OperateWall);
        close();

        EXPECT_EQ(mainFrame().IsOperateMode(), c.operateAfter);
        EXPECT_EQ(modeSwitch()->isEnabled(), c.switchEnabled);
        EXPECT_EQ(mainFrame().isEnabled(), c.pageEnabled);
    }
}

TEST_F(Guide, RecordsItsCompletionOnlyOnceTheLastStepWasShown)
{
    enum Closer { CompleteButton, CloseButton, EscapeKey };
    // Two nexts reach the last step. The row with two nexts and one back is still recorded,
    // because the step was shown, even though the guide is closed from the middle page.
    const struct {
        int nexts;
        int backs;
        Closer closer;
        bool recorded;
    } cases[] = {
        {0, 0, CompleteButton, false}, {1, 0, CompleteButton, false}, {1, 1, CloseButton, false},
        {2, 1, CompleteButton, true},  {2, 0, CloseButton, true},     {2, 0, EscapeKey, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nexts << " next, " << c.backs << " back, closer " << c.closer);
        // The setting outlives a guide, so a completion recorded by one case would hide a missing
        // one in the next.
        ASSERT_TRUE(Settings::Instance()->SaveConfigXml(Settings::ConfigKey::VideoWallGuideCompleted, "false"));
        open();
        for (int i = 0; i < c.nexts; ++i)
            form().pNextBtn->click();
        for (int i = 0; i < c.backs; ++i)
            form().pBackBtn->click();

        if (c.closer == CompleteButton)
            form().pComplateBtn->click();
        else if (c.closer == CloseButton)
            guide->GetCloseBtn()->click();
        else
            QTest::keyClick(guide.get(), Qt::Key_Escape);

        // All three closers reject the dialog, the completion button too; accepting it is left to
        // the main window's signal on the last page.
        EXPECT_EQ(guide->result(), QDialog::Rejected);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_FALSE(bubble()->isVisible());
        EXPECT_EQ(recorded(), c.recorded);
        close();
    }
}

TEST_F(Guide, ConfiguringAnOutputHidesTheTipOfTheLastStepOnly)
{
    open();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // Setting the page shows its tip anew. The ASSERT makes sure there is a tip to hide, or
        // the check after the signal would pass for nothing.
        guide->SetCurrentPage(page);
        ASSERT_FALSE(shownTip().isEmpty());
        emit mainFrame().SignalConfigOutput();
        EXPECT_EQ(shownTip().isEmpty(), page == 2);
    }
}

TEST_F(Guide, WithoutAMainWindowMovesThroughItsStepsWithoutTips)
{
    open(nullptr);
    // No window is taken in, so the stack stays empty and the current page has to be counted
    // independently of it.
    EXPECT_EQ(form().pGuideWidget->count(), 0);
    form().pNextBtn->click();
    form().pNextBtn->click();
    EXPECT_EQ(guide->GetCurrentPage(), 2);
    EXPECT_EQ(bubble(), nullptr);
    EXPECT_THAT(logText(), HasSubstr("[m_pVideoWallFrame Load Fail.]"));
    form().pComplateBtn->click();
    // The last step was reached, so completing the guide is recorded even though no tip was ever
    // shown.
    EXPECT_TRUE(recorded());
}

TEST_F(Guide, TheBubbleGoesWithTheWindowItShowsInAndNeverOutlivesTheManager)
{
    auto holder = std::make_unique<QWidget>();
    CGuideTipMgr::Instance()->ShowTip(holder.get(), {100, 200}, "First");
    // A QPointer becomes null when its widget is deleted, which a plain pointer could not tell.
    QPointer<CGuideWidget> first = bubble();
    ASSERT_TRUE(first);
    // The bubble stands 85 pixels to the left of the given x and keeps the given y.
    EXPECT_EQ(first->pos(), QPoint(15, 200));

    // Deleting the window deletes the bubble inside it. The manager must notice that, and the
    // HideTip below has to cope with having none.
    holder.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(bubble(), nullptr);
    CGuideTipMgr::Instance()->HideTip();

    CGuideTipMgr::Instance()->ShowTip(&mainFrame(), {300, 40}, "Second");
    QPointer<CGuideWidget> second = bubble();
    ASSERT_TRUE(second);
    CGuideTipMgr::Instance()->HideTip();
    // Hiding takes the bubble out of the window without deleting it, so from here on the window no
    // longer disposes of it.
    EXPECT_EQ(second->parentWidget(), nullptr);

    // As the host ends the program: the singletons go while the application object is still there.
    restart();
    EXPECT_TRUE(second.isNull());
}

TEST_F(Guide, TheBubbleIsSizedForItsText)
{
    CGuideTipMgr::Instance()->HideTip();
    EXPECT_EQ(bubble(), nullptr);

    // Measures with the font of a bubble, so the long text below is long enough whatever fonts the
    // machine has.
    const QFontMetrics metrics = CGuideWidget(nullptr).fontMetrics();
    QString wide;
    // Adds words until the line is at least 320 pixels wide, more than the 180 of the bubble. The
    // width then stays and the height grows from 75 to 95.
    while (metrics.boundingRect(QRect(), Qt::AlignLeft, wide).width() < 320)
        wide += "word ";
    const struct {
        QString text;
        QSize size;
    } cases[] = {{"", {180, 75}}, {"Short", {180, 75}}, {wide, {180, 95}}};
    for (const auto& c : cases) {
        CGuideTipMgr::Instance()->ShowTip(&mainFrame(), {100, 100}, c.text);
        EXPECT_EQ(bubble()->size(), c.size) << c.text.toStdString();
        EXPECT_EQ(bubble()->GetLabel()->text(), c.text);
    }
}

}  // namespace
