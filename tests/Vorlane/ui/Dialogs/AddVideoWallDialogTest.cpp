/*
 * Checks the form with which a video wall is added or modified: its defaults, the picker that sets
 * rows and columns by dragging, the rules for names, and the size sent to a screen controller.
 * Form builds the dialog on a TVWallParamForAdd and holds pointers to its widgets; confirm then
 * either writes the input into that record or refuses with a tip. A default record stands for a
 * new wall, one from wallOf for an existing one. Every test finds a stored wall named "Hall" of
 * two by two cells.
 */
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Quintar/InformationMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QComboBox>

using namespace testing;
using Vorlane::AspectMode;
using Vorlane::CAddVideoWallDialog;
using Vorlane::CVirtualScreenFrame;
using Vorlane::TVWallParamForAdd;

namespace {

class AddVideoWallDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Without this wall the tests of taken names mean nothing. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(Vorlane::CTVWallMgr::Instance()->CreateWall({.name = "Hall", .row = 2, .column = 2}));
    }

    /// The record with which the wall tab modifies a wall.
    static TVWallParamForAdd wallOf(const char* name, int deviceID = Vorlane::DecoderWallDeviceID)
    {
        return {
            .name = name, .rows = 2, .columns = 2, .proportion = AspectMode::SixteenToNine, .relatedDevice = deviceID};
    }

    struct Form {
        explicit Form(TVWallParamForAdd* param)
            : dialog(nullptr, param)
        {
        }

        // Has to stay the first member: members are initialised in the order of their declaration,
        // and the lookups below search this dialog.
        CAddVideoWallDialog dialog;
        QLineEdit* name = child<QLineEdit>(&dialog, "m_pLineEditName");
        QLineEdit* rows = child<QLineEdit>(&dialog, "m_pEditRow");
        QLineEdit* columns = child<QLineEdit>(&dialog, "m_pEditColumn");
        QComboBox* proportion = child<QComboBox>(&dialog, "m_pComboxProportion");
        CVirtualScreenFrame* picker = child<CVirtualScreenFrame>(&dialog, "m_pFrameWallArea");

        /// Over the picker's cells of 100 x 50 pixels, from the first to the given one.
        void dragTo(int row, int column)
        {
            // Ten cells of 100 x 50 pixels fill 1000 x 500 of this size. The target is the middle
            // of its cell: row 5, column 7 gives the point (650, 225).
            picker->resize(1006, 506);
            const QPoint to(column * 100 - 50, row * 50 - 25);
            QTest::mousePress(picker, Qt::LeftButton, {}, {10, 10});
            // A move has no button as its cause, but the left one has to be among those held down,
            // or it would not count as a drag.
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(picker, &move);
            QTest::mouseRelease(picker, Qt::LeftButton, {}, to);
        }
    };
};

TEST_F(AddVideoWallDialog, ANewWallIsThreeByThreeUntilTheOperatorDragsAnotherBlock)
{
    TVWallParamForAdd added;
    Form form(&added);
    EXPECT_EQ(form.picker->GetSelection(), (CVirtualScreenFrame::Selection{1, 1, 3, 3}));
    EXPECT_EQ(form.proportion->currentText(), "4:3");
    EXPECT_TRUE(form.dialog.findChild<QWidget*>("m_pCheckBoxDevice")->isHidden());

    form.dragTo(5, 7);
    EXPECT_EQ(form.rows->text(), "5");
    EXPECT_EQ(form.columns->text(), "7");
    EXPECT_EQ(form.picker->GetSelection(), (CVirtualScreenFrame::Selection{1, 1, 5, 7}));
    // Typing a number moves the picker's selection but leaves the name alone. The wall is
    // therefore still called "5 x 7" below, although it is stored with 4 rows.
    type(form.rows, "4");
    EXPECT_EQ(form.picker->GetSelection(), (CVirtualScreenFrame::Selection{1, 1, 4, 7}));

    ASSERT_TRUE(confirm(form.dialog));
    EXPECT_EQ(added.name, "5 x 7");
    EXPECT_EQ(added.rows, 4);
    EXPECT_EQ(added.columns, 7);
    EXPECT_EQ(added.proportion, AspectMode::FourToThree);
    EXPECT_EQ(added.relatedDevice, Vorlane::DecoderWallDeviceID);
}

TEST_F(AddVideoWallDialog, AModifiedWallKeepsItsNameWhileTheOperatorDrags)
{
    TVWallParamForAdd hall = wallOf("Hall");
    Form form(&hall);
    EXPECT_EQ(form.name->text(), "Hall");
    EXPECT_EQ(form.proportion->currentText(), "16:9");
    EXPECT_EQ(form.picker->GetSelection(), (CVirtualScreenFrame::Selection{1, 1, 2, 2}));

    // On a new wall a drag also writes the name. Here the record came with one, which must survive
    // while rows and columns change to 3 and 4.
    form.dragTo(3, 4);

    ASSERT_TRUE(confirm(form.dialog));
    EXPECT_EQ(hall.name, "Hall");
    EXPECT_EQ(hall.rows, 3);
    EXPECT_EQ(hall.columns, 4);
    EXPECT_EQ(hall.proportion, AspectMode::SixteenToNine);
}

TEST_F(AddVideoWallDialog, WhatCannotBeAWallIsRefusedAtItsField)
{
    // Names are judged without the blanks around them: three blanks count as empty and " Hall " as
    // taken. An empty row count gets the same tip as 0.
    const struct {
        const char* name;
        const char* rows;
        const char* columns;
        const char* refusal;
    } cases[] = {
        {"   ", "3", "3", "TV wall name cannot be empty."},
        {"Hall", "3", "3", "TV wall name is existed."},
        {" Hall ", "3", "3", "TV wall name is existed."},
        {"Annex", "0", "3", "Row Count ranges could be from 1 to 10"},
        {"Annex", "", "3", "Row Count ranges could be from 1 to 10"},
        {"Annex", "3", "0", "Column Count ranges could be from 1 to 10"},
    };
    for (const auto& [name, rows, columns, refusal] : cases) {
        TVWallParamForAdd added;
        Form form(&added);
        form.name->setText(name);
        type(form.rows, rows);
        type(form.columns, columns);

        EXPECT_FALSE(confirm(form.dialog)) << name << rows << columns;
        EXPECT_EQ(lastTip(), refusal);
        // A refused form must leave the record as it was.
        EXPECT_TRUE(added.name.isEmpty());
    }
}

TEST_F(AddVideoWallDialog, OnlyTheExactNameOfAnotherWallIsTaken)
{
    // Upper and lower case differ, so "hall" is free beside "Hall". A wall that is being modified
    // may keep its own name, and the blanks before a new one are dropped.
    const struct {
        TVWallParamForAdd param;
        const char* typed;
        const char* stored;
    } cases[] = {
        {{}, " hall ", "hall"},
        {wallOf("Hall"), "Hall", "Hall"},
        {wallOf("Hall"), "  Lobby", "Lobby"},
    };
    // Copied by value, because the form writes into the record and the table is const.
    for (auto [param, typed, stored] : cases) {
        Form form(&param);
        form.name->setText(typed);
        EXPECT_TRUE(confirm(form.dialog)) << typed;
        EXPECT_EQ(param.name, stored);
    }
}

// A wall keeps 64 bytes of its name, so names that differ only beyond them are the same name.
TEST_F(AddVideoWallDialog, NamesAreComparedAndHandedBackAsTheWallKeepsThem)
{
    const QString euro(1, QChar(0x20AC));
    // The euro sign takes 3 bytes in UTF-8, so 21 of them make 63. Another one no longer fits into
    // 64 bytes and is dropped whole, which leaves the name that is already taken. Of "ab" only the
    // "a" fits, which makes a new name. The 22 letters of 2 bytes in the last case need 44 and
    // stay complete.
    const QString kept = euro.repeated(21);
    ASSERT_TRUE(Vorlane::CTVWallMgr::Instance()->CreateWall({.name = kept.toStdString(), .row = 1, .column = 1}));
    const struct {
        QString typed;
        // The name expected in the record, or nothing where the form has to refuse.
        std::optional<QString> stored;
    } cases[] = {
        {kept + euro, std::nullopt},
        {kept + "ab", kept + "a"},
        {QString(22, QChar(0x00E9)), QString(22, QChar(0x00E9))},
    };
    for (const auto& [typed, stored] : cases) {
        TVWallParamForAdd added;
        Form form(&added);
        form.name->setText(typed);

        EXPECT_EQ(confirm(form.dialog), stored.has_value());
        EXPECT_EQ(added.name, stored.value_or(QString()));
        EXPECT_EQ(lastTip(), stored ? "" : "TV wall name is existed.");
    }
}

TEST_F(AddVideoWallDialog, AProportionThatNoItemHasIsWrittenBackAsTheFirst)
{
    TVWallParamForAdd hall = wallOf("Hall");
    // A value that matches no item, so the box starts without a selection, at index -1. Confirming
    // such a form is allowed and stores the first item.
    hall.proportion = static_cast<AspectMode>(7);
    Form form(&hall);
    EXPECT_EQ(form.proportion->currentIndex(), -1);

    ASSERT_TRUE(confirm(form.dialog));
    EXPECT_EQ(hall.proportion, AspectMode::FourToThree);
}

TEST_F(AddVideoWallDialog, AWallOfAScreenControllerIsGivenItsSizeOnlyWhereTheControllerIsKnown)
{
    // Empties the list of recorded calls, so that the ones read below were made by this test.
    site().clearJournal();
    TVWallParamForAdd related = wallOf("Hall", Vorlane::ScreenControllerWallDeviceID);
    {
        Form form(&related);
        // With no controller known the form is accepted all the same, and there is neither a
        // command nor a message.
        ASSERT_TRUE(confirm(form.dialog));
    }
    EXPECT_THAT(site().calls(Ortelink::Command::SetWallMode), IsEmpty());
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());

    // The controller is the one that the wall tab tells about the wall.
    Vorlane::CVideoWallState::Instance()->SetScreenControllerID("controller");
    ASSERT_TRUE(Vorlane::CResourceMgr::Instance()->GetOrCreateResource(Vorlane::CVideoWallTab::ScreenControllerKey()));
    Form form(&related);
    form.dragTo(3, 4);
    ASSERT_TRUE(confirm(form.dialog));
    // The form was accepted even though the command failed. The failure shows up as a message
    // only.
    EXPECT_EQ(Quintar::CInformationMgr::Instance()->GetLastMessage(), "Set wallmode failed.");
    const std::vector<Simulator::Call> calls = site().calls(Ortelink::Command::SetWallMode);
    ASSERT_THAT(calls, SizeIs(1));
    EXPECT_EQ(calls[0].channel, 0x01000000u);
    EXPECT_EQ(calls[0].block.size(), 160);
    EXPECT_EQ(calls[0].at<std::uint8_t>(4), 1);
    // Without a cell size from the controller, each cell counts 128 units.
    EXPECT_EQ(calls[0].at<std::uint32_t>(16), 4u * 128);
    // Width comes first, then height: 4 columns make 512 units at offset 16, and 3 rows make 384
    // at offset 20.
    EXPECT_EQ(calls[0].at<std::uint32_t>(20), 3u * 128);
}

}  // namespace
