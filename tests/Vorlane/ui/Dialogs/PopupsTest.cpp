/*
 * Tests the popups that drop out of a tool bar button: when they hide, which choices they offer
 * and what they signal. The fixture holds one tool bar with one button, and the popups are built
 * on that button, except one that gets a null pointer to show the contrast. clickAway moves the
 * active window and the mouse together, because whether a popup hides depends on where the cursor
 * is at that moment. The tests about choices leave the popup unshown and read or click its child
 * widgets by name.
 */
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/ui/Dialogs/CycleConfigWidget.h"
#include "Vorlane/ui/Dialogs/SaveLayoutAs.h"
#include "Vorlane/ui/Dialogs/SelectCutNum.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

using namespace testing;
using Vorlane::CCycleConfigWidget;
using Vorlane::CSaveLayoutAs;
using Vorlane::CSelectCutNum;

namespace {

class Popups : public DialogTest {
protected:
    /// The tool bar, with the button that the popups drop out of.
    Popups()
        : m_button(new QPushButton("Open", &m_toolBar))
    {
        // The button covers x 10 to 89 and y 10 to 39 of the bar, so the point (300, 50) of
        // awayFromButton lies inside the bar but clear of the button.
        m_toolBar.setGeometry(100, 100, 400, 60);
        m_button->setGeometry(10, 10, 80, 30);
        m_toolBar.show();
    }

    QPushButton* button() const { return m_button; }

    /// The operator clicks into another window, with the mouse at the point.
    void clickAway(QWidget* popup, QPoint globalMouse)
    {
        // A popup can only lose the active window after it has had it. The cursor is placed before
        // the tool bar is activated, so that it is already there when the popup notices the
        // change.
        popup->show();
        QApplication::setActiveWindow(popup);
        QCursor::setPos(globalMouse);
        QApplication::setActiveWindow(&m_toolBar);
        settle();
    }

    QPoint overButton() const { return m_button->mapToGlobal(m_button->rect().center()); }
    QPoint awayFromButton() const { return m_toolBar.mapToGlobal({300, 50}); }

private:
    QWidget m_toolBar;
    QPushButton* m_button;
};

TEST_F(Popups, APopupHidesItselfWhenTheOperatorTurnsToAnotherWindow)
{
    CSelectCutNum picker(button());
    CSaveLayoutAs saveAs(button());
    CCycleConfigWidget cycle(button());
    // Without a button to belong to, this popup stays open under the same click that hides the
    // other three.
    CSelectCutNum orphan(nullptr);
    for (Vorlane::CSelfHidingPopup* popup :
         std::initializer_list<Vorlane::CSelfHidingPopup*>{&picker, &saveAs, &cycle}) {
        // A fresh spy for each popup, so the count of 1 belongs to this popup alone.
        const QSignalSpy hidden(popup, &Vorlane::CSelfHidingPopup::SignalHide);
        clickAway(popup, awayFromButton());
        EXPECT_FALSE(popup->isVisible()) << popup->metaObject()->className();
        EXPECT_EQ(hidden.size(), 1);
    }

    const QSignalSpy hidden(&orphan, &Vorlane::CSelfHidingPopup::SignalHide);
    clickAway(&orphan, awayFromButton());
    EXPECT_TRUE(orphan.isVisible());
    EXPECT_EQ(hidden.size(), 0);
}

TEST_F(Popups, ThePickerOffersTheDivisionsOfTheOutputFromTheLeft)
{
    CSelectCutNum picker(button());
    picker.UpdateBtnToolTips();
    const auto* layout = static_cast<QGridLayout*>(picker.layout());
    // A widget outside the layout has index -1, which leaves all four numbers at 0; a column span
    // of 0 thus tells it from a placed widget.
    const auto placeOf = [&](QWidget* widget) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return std::array{row, column, columnSpan};
    };
    // The picker is never shown here, so isVisible would be false for all its buttons. isHidden
    // tells only whether a button was hidden itself.
    const auto shown = [&] {
        std::vector<std::string> tips;
        for (const QPushButton* cut : picker.findChildren<QPushButton*>()) {
            if (!cut->isHidden())
                tips.push_back(cut->toolTip().toStdString());
        }
        return tips;
    };
    EXPECT_EQ(picker.GetAllCutNums(), (QVector<int>{1, 4, 6, 8, 9, 12, 16, 25, 36, 64}));
    EXPECT_THAT(shown(), SizeIs(10));

    // The order given does not matter: 16 before 4 still comes out as 4, 16. The 99 matches no
    // button and is dropped. The buttons that stay close up to columns 0 and 1, while the label
    // keeps a span of four.
    picker.ShowSupportedCutNums({Vorlane::DivideModeType::Sixteen, Vorlane::DivideModeType::Four, 99});
    EXPECT_THAT(shown(), ElementsAre("4", "16"));
    EXPECT_EQ(placeOf(child(&picker, "m_pBtnCut4")), (std::array{1, 0, 1}));
    EXPECT_EQ(placeOf(child(&picker, "m_pBtnCut16")), (std::array{1, 1, 1}));
    EXPECT_EQ(placeOf(child(&picker, "m_pStanderdLabel")), (std::array{0, 0, 4}));

    // With no division left the label shrinks to one column, but keeps its place.
    picker.ShowSupportedCutNums({});
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(placeOf(child(&picker, "m_pStanderdLabel")), (std::array{0, 0, 1}));
}

TEST_F(Popups, AButtonOfThePickerGivesItsDivisionMode)
{
    CSelectCutNum picker(button());
    QSignalSpy chosen(&picker, &CSelectCutNum::SignalClickedBtn);
    child<QPushButton>(&picker, "m_pBtnCut9")->click();
    child<QPushButton>(&picker, "m_pBtnCut64")->click();
    EXPECT_EQ(chosen.takeFirst(), QVariantList{int{Vorlane::DivideModeType::Nine}});
    EXPECT_EQ(chosen.takeFirst(), QVariantList{int{Vorlane::DivideModeType::SixtyFour}});

    CSaveLayoutAs saveAs(button());
    const QSignalSpy saving(&saveAs, &CSaveLayoutAs::SignalClickedSaveAsBtn);
    // The second click must signal as well, so the first may not disable the button.
    child<QPushButton>(&saveAs, "m_pBtnSaveAs")->click();
    child<QPushButton>(&saveAs, "m_pBtnSaveAs")->click();
    EXPECT_EQ(saving.size(), 2);
}

TEST_F(Popups, TheDwellTimeTakesTheLongestStepThatFits)
{
    CCycleConfigWidget cycle(button());
    EXPECT_EQ(cycle.GetDwellTime(), 30u);
    // A value between two steps goes down: 45 gives 30, because the next step is 60. Below the
    // shortest step, 0 goes up to 5, and above the longest, 3600 comes down to 300.
    const std::pair<unsigned, unsigned> cases[] = {{45, 30}, {0, 5}, {9, 5}, {3600, 300}, {179, 120}};
    for (const auto& [given, step] : cases) {
        cycle.SetDwellTime(given);
        EXPECT_EQ(cycle.GetDwellTime(), step) << given;
    }
    // A value that equals a step keeps it, so the limits are inclusive.
    for (unsigned step : {5, 10, 20, 30, 60, 120, 180, 300}) {
        cycle.SetDwellTime(step);
        EXPECT_EQ(cycle.GetDwellTime(), step);
    }

    // Disabling locks the slider but leaves the cycle setting itself as it was.
    cycle.SetConfigEnabled(false);
    EXPECT_FALSE(child<QSlider>(&cycle, "m_pSliderTime")->isEnabled());
    EXPECT_TRUE(cycle.IsMoreWndCycle());
}

// The button toggles the popup: a click on it must not hide the popup before the button closes it.
TEST_F(Popups, TheDwellTimeIsHandedOnAlsoWhenTheButtonClosesThePopup)
{
    CCycleConfigWidget cycle(button());
    QSignalSpy hidden(&cycle, &CCycleConfigWidget::SignalHide);
    cycle.SetDwellTime(120);

    clickAway(&cycle, overButton());
    EXPECT_TRUE(cycle.isVisible());
    EXPECT_EQ(hidden.size(), 0);

    // The hiding itself sends the signal, whoever asks for it, and the dwell time can still be
    // read afterwards.
    cycle.hide();
    EXPECT_EQ(hidden.size(), 1);
    EXPECT_EQ(cycle.GetDwellTime(), 120u);
}

}  // namespace
