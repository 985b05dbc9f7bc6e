/*
 * Tests the dialog that controls the screens of a video wall, from a drag on the picture down to
 * the bytes that reach the simulated site. open builds the dialog for a grid of screens, drag and
 * choose set the selection and the lists, and a click on a button sends a ControlScreen block.
 * sent reads the blocks back from the site's journal as Sent values, which are compared whole and
 * in the order of the clicks. Selection, lists and journal last for the whole test, so each step
 * builds on the ones before it.
 */
#include "Vorlane/ui/Dialogs/ScreenCfg.h"
#include "Ortelink/Command.h"
#include "Ortelink/Plan.h"
#include "Quintar/InformationMgr.h"
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

#include <optional>

using namespace testing;
using Ortelink::Command;
using Vorlane::CScreenCfg;
using Vorlane::CVirtualScreenFrame;

namespace {

/// What one remote-control block of the screen controller asked for.
struct Sent {
    // The length that the block states about itself, 80 bytes in every block expected here.
    std::uint32_t size;
    std::uint8_t screenType;
    std::uint32_t command;
    std::uint8_t item;
    std::int8_t step;
    // Stays 1 even when the region is empty.
    std::uint8_t regionUsed;
    // Left, top, width and height, with 1920 for each screen on both axes. Row 2, columns 2 to 3
    // give (1920, 1920, 3840, 1920).
    std::array<std::uint32_t, 4> region;

    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this function by its name and argument type when a comparison fails. The casts
// to int are needed because the 8-bit fields would otherwise print as characters. The size and
// regionUsed are compared but not printed.
void PrintTo(const Sent& s, std::ostream* out)
{
    *out << "type " << int(s.screenType) << " command " << s.command << " item " << int(s.item) << " step "
         << int(s.step) << " region (" << s.region[0] << ", " << s.region[1] << ", " << s.region[2] << ", "
         << s.region[3] << ")";
}

class ScreenControl : public DialogTest {
protected:
    void open(int rows, int columns)
    {
        m_dialog.emplace(keyOf("Controller"), rows, columns, nullptr);
        m_dialog->show();
        // The picker must have its final geometry before screen() can compute points in it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*m_dialog));
        m_rows = rows;
        m_columns = columns;
        // Cleared last, so that calls made while the dialog opens do not count in the test.
        site().clearJournal();
    }

    void TearDown() override
    {
        // The dialog is a member and would otherwise outlive the base fixture's TearDown.
        m_dialog.reset();
        DialogTest::TearDown();
    }

    CVirtualScreenFrame* picker() { return child<CVirtualScreenFrame>(&*m_dialog, "m_pFrameWallArea"); }
    QComboBox* list(const char* name) { return child<QComboBox>(&*m_dialog, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(&*m_dialog, name); }

    /// The middle of a screen of the picture, counted from 1.
    QPoint screen(int row, int column)
    {
        // Follows the picker's own division of the frame: 2 pixels are free at the left and top, 4
        // at the right and bottom. For a frame 306 wide with 3 columns, 300 remain, a cell is 100,
        // and the middle of column 2 is at 2 + 100 + 50 = 152.
        const QRect grid = picker()->frameRect() - QMargins(2, 2, 4, 4);
        const QSize cell(grid.width() / m_columns, grid.height() / m_rows);
        return grid.topLeft() +
               QPoint((column - 1) * cell.width() + cell.width() / 2, (row - 1) * cell.height() + cell.height() / 2);
    }

    void drag(QPoint from, QPoint to)
    {
        const auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, picker()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(picker(), &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        // On release the button is no longer among the pressed ones, hence NoButton.
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void choose(const char* name, const QString& text)
    {
        QComboBox* combo = list(name);
        // findText gives -1 for a missing entry. The assertion then leaves only this function, and
        // the calling test goes on with the old choice.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    std::vector<Sent> sent()
    {
        std::vector<Sent> blocks;
        // The numbers are byte offsets in the block. They are written out here so that a field
        // that moves makes the tests fail; the bytes between them are not looked at.
        for (const Simulator::Call& call : site().calls(Command::ControlScreen)) {
            blocks.push_back({call.at<std::uint32_t>(0),
                              call.at<std::uint8_t>(7),
                              call.at<std::uint32_t>(8),
                              call.at<std::uint8_t>(12),
                              call.at<std::int8_t>(13),
                              call.at<std::uint8_t>(28),
                              {call.at<std::uint32_t>(32), call.at<std::uint32_t>(36), call.at<std::uint32_t>(40),
                               call.at<std::uint32_t>(44)}});
        }
        return blocks;
    }

    static QStringList items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    static QString lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage(); }

    // Optional, because the grid is known only once a test calls open.
    std::optional<CScreenCfg> m_dialog;
    int m_rows = 0;
    int m_columns = 0;
};

// The length of one screen in a region, the same across and down.
constexpr std::uint32_t Unit = 1920;
// The type number expected while the list stands at ZRM, which is its state after opening; W5 is
// the one for PNX-W5.
constexpr std::uint8_t Zrm = 4;
constexpr std::uint8_t W5 = 6;

TEST_F(ScreenControl, TheInputSourceGoesToTheScreensDraggedOut)
{
    open(2, 3);
    drag(screen(2, 2), screen(2, 3));
    // The selection is first row, first column, rows, columns, with the first two counted from 1.
    EXPECT_EQ(picker()->GetSelection(), (CVirtualScreenFrame::Selection{2, 2, 1, 2}));
    choose("m_pInputTypeCombox", "BNC");
    button("m_pInputTypeBtn")->click();

    ASSERT_EQ(site().calls(Command::ControlScreen).size(), 1u);
    // The number and the block length are checked as plain values, so a change to the enum or the
    // structure cannot pass unnoticed.
    EXPECT_EQ(static_cast<std::uint32_t>(Command::ControlScreen), 1625u);
    EXPECT_EQ(site().calls(Command::ControlScreen).front().block.size(), 80);
    // BNC stands at index 3 of the list but goes out as item 4, so the item is not the list index.
    EXPECT_THAT(sent(), ElementsAre(Sent{80, Zrm, 3, 4, 0, 1, {Unit, Unit, 2 * Unit, Unit}}));
}

TEST_F(ScreenControl, EachButtonSendsItsCommandForTheSelection)
{
    open(3, 4);
    // Before any drag nothing is selected, and nothing is the empty region.
    button("m_pOpenBtn")->click();
    // Opening all screens also selects them all, which is why the close button after it sends the
    // whole wall.
    button("m_pOpenAllBtn")->click();
    EXPECT_EQ(picker()->GetSelection(), (CVirtualScreenFrame::Selection{1, 1, 3, 4}));
    button("m_pCloseBtn")->click();
    choose("m_pScreenTypeCombox", "PNX-W5");
    // A press and release on one point selects just that screen.
    drag(screen(3, 4), screen(3, 4));
    choose("m_pImageParamCombox", "Contrast");
    button("m_pImageParamUpBtn")->click();
    button("m_pImageParamDownBtn")->click();
    choose("m_pScreenPositionCombox", "Vertical");
    button("m_pPositionUpBtn")->click();
    button("m_pPositionDownBtn")->click();
    // Sends the whole wall although only the corner screen is selected.
    button("m_pCloseAllBtn")->click();

    const std::array<std::uint32_t, 4> none{};
    // Three rows of four columns: 4 * 1920 = 7680 wide and 3 * 1920 = 5760 high.
    const std::array<std::uint32_t, 4> all{0, 0, 4 * Unit, 3 * Unit};
    const std::array<std::uint32_t, 4> corner{3 * Unit, 2 * Unit, Unit, Unit};
    // Up and down differ only in the step, 1 or -1. Opening and closing carry item 0 and step 0,
    // and the type changes to W5 from the fourth block on.
    EXPECT_THAT(sent(), ElementsAre(Sent{80, Zrm, 1, 0, 0, 1, none}, Sent{80, Zrm, 1, 0, 0, 1, all},
                                    Sent{80, Zrm, 2, 0, 0, 1, all}, Sent{80, W5, 4, 2, 1, 1, corner},
                                    Sent{80, W5, 4, 2, -1, 1, corner}, Sent{80, W5, 5, 2, 1, 1, corner},
                                    Sent{80, W5, 5, 2, -1, 1, corner}, Sent{80, W5, 2, 0, 0, 1, all}));
}

TEST_F(ScreenControl, ADragThatMeetsNoScreenSendsTheEmptyRegion)
{
    open(2, 3);
    // Makes a selection first, so that the zeros below show that the second drag cleared it.
    drag(screen(1, 1), screen(2, 2));
    // The grid leaves a strip free along the right edge.
    const QRect frame = picker()->frameRect();
    // The grid ends 4 pixels before the right and bottom edges; this drag starts 2 pixels from the
    // corner and so never touches a screen.
    drag(frame.bottomRight() - QPoint(2, 2), frame.bottomRight());
    EXPECT_EQ(picker()->GetSelection(), (CVirtualScreenFrame::Selection{0, 0, 0, 0}));
    button("m_pOpenBtn")->click();
    // The command is still sent, with an empty region, and does not fall back to the last
    // selection.
    EXPECT_THAT(sent(), ElementsAre(Sent{80, Zrm, 1, 0, 0, 1, {0, 0, 0, 0}}));
}

TEST_F(ScreenControl, TheListsFollowTheScreenTypeAndItsInput)
{
    open(2, 2);
    const QStringList basic{"Bright", "Contrast"};
    const QStringList all{"Bright", "Contrast", "Saturation", "Definition"};
    EXPECT_EQ(items(list("m_pScreenTypeCombox")), QStringList({"ZRM", "PNX-W5"}));
    EXPECT_EQ(items(list("m_pInputTypeCombox")), QStringList({"VGA", "YPbPr", "DVI", "BNC"}));
    // One dialog runs through all the cases, so each also tests the change from the one before.
    // VGA and BNC allow two parameters and the position buttons; HDMI and DVI on the PNX-W5 allow
    // four parameters and no position.
    const struct {
        const char* screenType;
        const char* input;
        QStringList params;
        bool bPosition;
    } cases[] = {
        {"ZRM", "BNC", basic, true},   {"PNX-W5", "HDMI", all, false}, {"PNX-W5", "VGA", basic, true},
        {"PNX-W5", "DVI", all, false}, {"ZRM", "VGA", basic, true},
    };
    for (const auto& [screenType, input, params, bPosition] : cases) {
        SCOPED_TRACE(std::string(screenType) + " " + input);
        // The type comes first because it decides which inputs are listed: HDMI can be found only
        // under PNX-W5.
        choose("m_pScreenTypeCombox", screenType);
        choose("m_pInputTypeCombox", input);
        EXPECT_EQ(items(list("m_pImageParamCombox")), params);
        EXPECT_EQ(button("m_pPositionUpBtn")->isEnabled(), bPosition);
        EXPECT_EQ(button("m_pPositionDownBtn")->isEnabled(), bPosition);
    }
    // The last case went back to ZRM, so HDMI must be gone from the list again.
    EXPECT_EQ(list("m_pInputTypeCombox")->findText("HDMI"), -1);
}

TEST_F(ScreenControl, ARefusedCommandIsReported)
{
    open(2, 2);
    // From here on the site answers this command with a failure; the dialog must report it and
    // stay open.
    site().refuse(Command::ControlScreen);
    button("m_pOpenAllBtn")->click();
    EXPECT_EQ(lastMessage(), "Set ScreenControl failed.");
    EXPECT_TRUE(m_dialog->isVisible());
}

}  // namespace
