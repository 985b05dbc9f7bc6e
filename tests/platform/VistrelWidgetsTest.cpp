#include "Fundal/Singleton.h"
#include "Vistrel/Action.h"
#include "Vistrel/CalendarWidget.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/FullScreenWidget.h"
#include "Vistrel/PlayWndToolBar.h"
#include "Vistrel/TimeSlider.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/WaitWatcher.h"
#include "Vistrel/WarningDlg.h"
#include "Vistrel/WidgetLayoutMgr.h"
#include "Vistrel/Widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

using namespace Vistrel;

namespace {

template <class Dialog, class Act>
void whenShown(Act act)
{
    QTimer::singleShot(0, [act] { act(*qobject_cast<Dialog*>(QApplication::activeModalWidget())); });
}

std::string typed(const char* keys, const QValidator& validator)
{
    CLineEdit edit;
    edit.setValidator(&validator);
    QTest::keyClicks(&edit, keys);
    return edit.text().toStdString();
}

class VistrelLayout : public testing::Test {
    void TearDown() override { Fundal::Shutdown(); }
};

}  // namespace

TEST(VistrelInput, OnlyDottedAddressesParse)
{
    EXPECT_EQ(ParseIp4("192.0.2.255"), 0xC00002FFu);
    for (const char* text : {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.3.-4", " 1.2.3.4", "1.2.3.4\n", "a.b.c.d"})
        EXPECT_FALSE(ParseIp4(text)) << text;
}

TEST(VistrelInput, FieldsDropWhatTheyDoNotTake)
{
    using Kind = CRegExpValidator::Kind;
    EXPECT_EQ(typed("-+1,a10", CIntValidator(2, 10)), "10");
    EXPECT_EQ(typed("Hall/ 1?", CRegExpValidator(Kind::Name, nullptr)), "Hall 1");
    EXPECT_EQ(typed(std::string(40, 'x').c_str(), CRegExpValidator(Kind::Name, nullptr)).size(), 32u);
    EXPECT_EQ(typed("a_1-b.example/\\", CRegExpValidator(Kind::Address, nullptr)), "a_1-b.example");

    CTextEdit edit;
    edit.SetMaxLength(3);
    QTest::keyClicks(&edit, "abcd");
    edit.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&edit, "z");
    EXPECT_EQ(edit.toPlainText().toStdString(), "abc");

    // The limit counts characters, however many bytes each of them takes.
    CTextEdit letters;
    letters.SetMaxLength(3);
    letters.insertPlainText(QString(4, QChar(0xE9)));
    EXPECT_EQ(letters.toPlainText(), QString(3, QChar(0xE9)));
}

TEST(VistrelDialog, ReturnRunsTheReconnectedSlotOnceAndLeavesTheDialogOpen)
{
    CBaseDialogWithBottom dialog;
    auto* edit = new CLineEdit(dialog.GetSetUpUiWidget());
    int confirmations = 0;
    CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), &dialog, [&] { ++confirmations; });
    dialog.show();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(VistrelDialog, QuestionGivesTheAnswer)
{
    whenShown<CWarningDlg>([](CWarningDlg& dialog) { dialog.GetConfirmBtn()->click(); });
    EXPECT_TRUE(CWarningDlg::CheckMessageInfo("Information", "Sure?", nullptr));
    whenShown<CWarningDlg>([](CWarningDlg& dialog) { dialog.GetCloseBtn()->click(); });
    EXPECT_FALSE(CWarningDlg::CheckMessageInfo("Information", "Sure?", nullptr));
}

TEST(VistrelDialog, ProgressStaysUntilItsTaskEnds)
{
    CWaitWatcher watcher;
    EXPECT_NE(watcher.RunTask([] { return QThread::currentThread(); }, nullptr, "Processing..."), qApp->thread());

    QSemaphore cancels;
    whenShown<CChaseDialog>([](CChaseDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        dialog.close();
        dialog.GetCancelBtn()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.GetCancelBtn()->click();
    });
    EXPECT_TRUE(watcher.RunTaskWithCancel([&] { return cancels.tryAcquire(2, 10'000); }, [&] { cancels.release(); },
                                          nullptr, "Searching..."));
}

TEST(VistrelDialog, AWindowsTaskFillsItsMembersAndWorkDeferredMeanwhileRunsAfterIt)
{
    struct Window {
        QSemaphore go;
        int result = 0;
        int cancels = 0;
        void DoWork()
        {
            go.acquire();
            result = 42;
        }
        void OnCancel()
        {
            ++cancels;
            go.release();
        }
    } window;
    CWaitWatcher watcher;
    int seen = -1;
    whenShown<CChaseDialog>([&](CChaseDialog& dialog) {
        EXPECT_TRUE(watcher.IsRunning());
        // A device event while the dialog runs: it must wait for the task's data.
        watcher.RunWhenIdle([&] { seen = window.result; });
        EXPECT_EQ(seen, -1);
        dialog.GetCancelBtn()->click();
    });
    watcher.RunTaskWithCancel(&window, &Window::DoWork, &Window::OnCancel, nullptr, "Searching...");
    EXPECT_EQ(window.cancels, 1);
    EXPECT_EQ(seen, 42);
    EXPECT_FALSE(watcher.IsRunning());

    window.go.release();
    watcher.RunTask(&window, &Window::DoWork, nullptr, "Processing...");
    watcher.RunWhenIdle([&] { seen = 7; });
    EXPECT_EQ(seen, 7) << "nothing runs, so the work is done at once";
}

TEST(VistrelToolBar, ButtonFollowsItsActionWhileItHasAPlace)
{
    CPlayWndToolBar bar;
    CAction action;
    auto* button = new QToolButton(&bar);
    action.SetLinkButton(button);
    bar.AddWidgets({}, {button});
    bar.LayoutAll();
    bar.resize(200, 25);
    bar.show();
    EXPECT_EQ(button->geometry().right(), 199);

    action.setVisible(false);
    EXPECT_FALSE(button->isVisible());
    action.setVisible(true);
    EXPECT_TRUE(button->isVisible());

    bar.DeleteWidgets();
    bar.LayoutAll();
    action.setVisible(false);
    action.setVisible(true);
    EXPECT_FALSE(button->isVisible());

    const QSignalSpy triggered(&action, &QAction::triggered);
    button->click();
    action.ClearLinkButton();
    button->click();
    EXPECT_EQ(triggered.size(), 1);
}

TEST(VistrelToolBar, ButtonsThatDoNotFitGoToTheExtensionAndComeBack)
{
    CPlayWndToolBar bar;
    const QWidgetList buttons{new QToolButton(&bar), new QToolButton(&bar), new QToolButton(&bar)};
    bar.AddWidgets(buttons, {});
    bar.resize(60, 25);
    bar.show();
    EXPECT_TRUE(buttons[0]->isVisible());
    EXPECT_FALSE(buttons[2]->isVisible());

    QTest::mouseClick(bar.childAt(55, 12), Qt::LeftButton);
    EXPECT_TRUE(bar.IsMouseEnterExtend());
    EXPECT_TRUE(buttons[2]->isVisible());

    bar.HideExtendWidget();
    bar.resize(75, 25);
    EXPECT_EQ(bar.childAt(55, 12), buttons[2]);
}

TEST_F(VistrelLayout, SplitsGiveEqualPlacesRowByRow)
{
    QWidget monitor;
    QWidgetList windows;
    while (windows.size() < 64)
        windows.append(new QWidget(&monitor));
    monitor.resize(240, 240);
    monitor.show();

    CWidgetLayoutMgr manager;
    ASSERT_TRUE(manager.Init(GetTargetPathFile("WidgetLayout/WidgetLayout.xml"), &monitor, windows, 17));
    ASSERT_TRUE(manager.ResetWidgets(windows, 3));
    EXPECT_FALSE(manager.ResetWidgets(windows, 0));
    monitor.layout()->activate();

    EXPECT_EQ(windows[4]->geometry(), QRect(80, 120, 80, 120));
    EXPECT_EQ(std::ranges::count_if(windows, &QWidget::isVisible), 6);
}

TEST_F(VistrelLayout, FullScreenWidgetReturnsToItsPlaceWhenClosed)
{
    QWidget parent;
    auto* container = new CFullScreenWidget;
    (new QGridLayout(&parent))->addWidget(container);
    parent.resize(200, 100);
    parent.show();
    const QRect place = container->geometry();

    container->EnterFullScreen();
    EXPECT_TRUE(container->IsFullScreen());
    container->close();
    parent.layout()->activate();

    EXPECT_FALSE(container->IsFullScreen());
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(container->geometry(), place);
}

TEST(VistrelTime, DragOverTheCalendarSelectsARangeFromTheMonthBefore)
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::DaySelection::Range);
    calendar.setFirstDayOfWeek(Qt::Monday);
    calendar.setCurrentPage(2024, 5);
    calendar.show();
    const auto* days = calendar.findChild<QTableView*>();
    const auto cell = [days](int week, int day) { return days->visualRect(days->model()->index(week, day)).center(); };
    const QSignalSpy changed(&calendar, &CCalendarWidget::SignalDateChanged);

    QTest::mousePress(days->viewport(), Qt::LeftButton, {}, cell(1, 0));
    QTest::mouseRelease(days->viewport(), Qt::LeftButton, {}, cell(2, 1));

    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toDate(), QDate(2024, 4, 29));
    EXPECT_EQ(changed[0][1].toDate(), QDate(2024, 5, 7));
}

TEST(VistrelTime, ClickOnTheSliderGivesTheTimeUnderIt)
{
    CMultiTimeSlider slider;
    slider.resize(1000, 52);
    slider.SetTimeRange({2024, 5, 1}, {2024, 5, 2});
    const std::time_t noon = QDateTime({2024, 5, 2}, {12, 0}).toSecsSinceEpoch();
    std::time_t clicked = 0;
    QObject::connect(&slider, &CTimeSlider::SignalMouseClick, [&](int, std::time_t time) { clicked = time; });

    QTest::mouseClick(&slider, Qt::LeftButton, {}, slider.PositionOf(0, noon));

    constexpr int secondsPerPixel = 200;
    EXPECT_NEAR(clicked, noon, secondsPerPixel);
}
