/*
 * Drives the block picker with synthetic mouse events and reads back its selection, its signal and
 * its painted pixels. A drag reports once, with the block's rows and columns, while a block set
 * from code is selected and painted without a signal. Rows and columns count from one, and an
 * empty selection is four zeros.
 */
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

using Vorlane::CVirtualScreenFrame;
using Selection = CVirtualScreenFrame::Selection;

namespace {

/// Three rows of four cells, each 100 by 100 pixels.
struct Picker : CVirtualScreenFrame {
    Picker()
        : CVirtualScreenFrame(nullptr, 3, 4)
    {
        resize(406, 306);
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(this, Qt::LeftButton, {}, from);
        // Built by hand so that it carries the left button as held and names none as changed.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(this, &move);
        QTest::mouseRelease(this, Qt::LeftButton, {}, to);
    }

    bool showsMarked(int row, int column)
    {
        // The middle of the cell's width, just under its top: row 2, column 2 is read at 150, 101.
        return grab().toImage().pixelColor(column * 100 - 50, row * 100 - 99) == QColor(230, 70, 5);
    }

    QSignalSpy reports{this, &CVirtualScreenFrame::SignalSelectedRowColumn};
};

TEST(VirtualScreenFrame, DragSelectsTheCellsItMeets)
{
    // A drag may run backwards, is cut at the last cell, and selects nothing when it starts right
    // of the last column.
    const struct {
        QPoint from, to;
        Selection expected;
    } drags[] = {
        {{50, 50}, {250, 150}, {1, 1, 2, 3}},
        {{350, 250}, {150, 150}, {2, 2, 2, 3}},
        {{250, 250}, {900, 900}, {3, 3, 1, 2}},
        {{403, 10}, {500, 200}, {0, 0, 0, 0}},
    };
    Picker picker;
    for (const auto& [from, to, expected] : drags) {
        picker.drag(from, to);

        EXPECT_EQ(picker.GetSelection(), expected);
        ASSERT_EQ(picker.reports.size(), 1);
        EXPECT_EQ(picker.reports.takeFirst(), (QVariantList{expected.rows, expected.columns}));
    }
}

TEST(VirtualScreenFrame, ShowsAGivenBlockSilently)
{
    Picker picker;
    picker.drag({350, 250}, {360, 260});
    picker.reports.clear();

    picker.SetSelectedRowColumn(2, 2);
    picker.SetSelectedRowColumn(0, 3);
    picker.SetRowColumn(5, 0);

    EXPECT_EQ(picker.GetSelection(), (Selection{1, 1, 2, 2}));
    EXPECT_TRUE(picker.reports.isEmpty());
    EXPECT_TRUE(picker.showsMarked(2, 2));
    EXPECT_FALSE(picker.showsMarked(2, 3));
    EXPECT_FALSE(picker.showsMarked(3, 4));
}

}  // namespace
