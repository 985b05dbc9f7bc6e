/*
 * Renders the guide's self-painted widgets into images and checks their colours at single pixels
 * or within areas, so no window has to be on the screen.
 */
#include "Vorlane/ui/Guide/DrawButton.h"
#include "Vorlane/ui/Guide/DrawLabel.h"
#include "Vorlane/ui/Guide/GuideFrame.h"
#include "Vorlane/ui/Guide/PicLabel.h"

#include <QEvent>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The size is set before the grab, because the positions checked by the tests depend on it.
QImage look(QWidget& widget, QSize size)
{
    widget.resize(size);
    return widget.grab().toImage();
}

// Counts exact matches only, so a blended pixel at the edge of a letter does not qualify. QRect's
// bottom and right are the last row and column inside, hence the inclusive loops.
bool anyPixelOf(const QImage& image, QRect area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST(PaintedGuideWidgets, PicLabelLightsItsOutlineWhileSelectedOrHovered)
{
    CPicLabel label(nullptr);
    EXPECT_EQ(look(label, {40, 30}).pixelColor(0, 0), QColor(210, 210, 210));

    // The events are sent straight to the label, so the test needs no real pointer.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(look(label, {40, 30}).pixelColor(39, 29), QColor(254, 254, 254));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(look(label, {40, 30}).pixelColor(0, 0), QColor(210, 210, 210));

    // The hover has ended before, so the selection alone lights the outline here.
    label.SetSelected(true);
    EXPECT_EQ(look(label, {40, 30}).pixelColor(0, 29), QColor(254, 254, 254));
}

TEST(PaintedGuideWidgets, GuideFrameStretchesItsPictureOverItself)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("red.png");
    // The picture is 2:1 and the frame 4:3, so only a picture stretched in both directions reaches
    // both opposite corners.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    ASSERT_TRUE(red.save(path));

    CGuideFrame frame(nullptr);
    frame.SetPicture(path);
    const QImage shown = look(frame, {120, 90});
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(200, 0, 0));
    EXPECT_EQ(shown.pixelColor(119, 89), QColor(200, 0, 0));
}

TEST(PaintedGuideWidgets, DrawLabelPutsTheColouredTitleAboveTheGreyText)
{
    CDrawLabel label(nullptr);
    // Set by its property name: without a declared property of that name, Qt would store a dynamic
    // one and GetColor would not change.
    label.setProperty("m_qColor", QColor(0, 0, 250));
    EXPECT_EQ(label.GetColor(), QColor(0, 0, 250));
    label.SetTitle("Title");
    label.SetText("Text");
    const QImage both = look(label, {300, 160});
    // Of the 136 pixels left after the gap, the title gets 58 at the top and the text the 77 below the gap.
    EXPECT_TRUE(anyPixelOf(both, {2, 2, 296, 58}, QColor(0, 0, 250)));
    EXPECT_FALSE(anyPixelOf(both, {2, 60, 296, 98}, QColor(0, 0, 250)));
    EXPECT_TRUE(anyPixelOf(both, {2, 80, 296, 40}, QColor(143, 143, 143)));

    // Without a title the text moves up: it starts below the first 50 rows but is found within
    // rows 60 to 99.
    label.SetTitle({});
    const QImage textOnly = look(label, {300, 160});
    EXPECT_FALSE(anyPixelOf(textOnly, {2, 2, 296, 50}, QColor(143, 143, 143)));
    EXPECT_TRUE(anyPixelOf(textOnly, {2, 60, 296, 40}, QColor(143, 143, 143)));
}

TEST(PaintedGuideWidgets, DrawButtonFramesItsPictureAboveItsCaption)
{
    CDrawButton button(nullptr);
    QPixmap green(16, 16);
    green.fill(QColor(0, 160, 0));
    button.SetPixmap(green);
    button.SetText("Add");
    const QImage shown = look(button, {100, 90});
    // The outermost pixels belong to the frame, so they differ from the background a few pixels
    // further in.
    EXPECT_NE(shown.pixelColor(1, 1), shown.pixelColor(5, 5));
    EXPECT_EQ(shown.pixelColor(50, 24), QColor(0, 160, 0));
    // The picture lies in the middle and leaves the rows from 2 to 21 free; the caption is
    // searched for from row 64 on.
    EXPECT_FALSE(anyPixelOf(shown, {2, 2, 96, 20}, QColor(0, 160, 0)));
    EXPECT_TRUE(anyPixelOf(shown, {30, 64, 40, 24}, QColor(0, 0, 0)));
}

}  // namespace
