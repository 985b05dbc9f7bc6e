/*
 * Paints one Picture into an image. draw() prepares a transparent canvas, lays the optional panel
 * under everything and chooses a painter by the part of the drawing before the colon. What is not
 * a known shape goes to drawIcon(), which looks the text up in the icon font. Grid, line, bubble
 * and spinner use the brush and the missing pen that draw() has set.
 */
#include "Drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace {

/// The font turns a glyph's name into one square ligature.
void drawGlyph(QPainter& painter, QFont font, const QString& name, const QRectF& square, const QColor& colour)
{
    constexpr int designSize = 96;
    font.setPixelSize(designSize);
    // A name without a ligature is not drawn as one square, so its width gives it away.
    if (QFontMetrics(font).horizontalAdvance(name) != designSize)
        throw std::runtime_error("the icon font has no glyph " + name.toStdString());

    QPainterPath outline;
    outline.addText(0, designSize, font, name);
    // The outline fills a square of 96 pixels with the baseline at its bottom; it is scaled first
    // and moved afterwards.
    const qreal scale = square.width() / designSize;
    painter.fillPath(QTransform::fromTranslate(square.x(), square.y()).scale(scale, scale).map(outline), colour);
}

void drawIcon(QPainter& painter, const Picture& picture, const QFont& font)
{
    // Large buttons want air around their glyph.
    constexpr int largestUnpadded = 26;
    const int side = qMin(picture.size.width(), picture.size.height());
    // An explicit size wins. Otherwise a 32x32 button gets a glyph of 24, while one of 26x26 is
    // filled completely.
    const int glyph = picture.glyphSize > 0 ? picture.glyphSize : side > largestUnpadded ? side * 3 / 4 : side;
    const QSize spare = picture.size - QSize(glyph, glyph);
    // At the right end the side margin equals the top one: 100x32 with a glyph of 24 leaves 76x8
    // spare, so left is 72 and 4 pixels remain.
    const int left = picture.atRightEnd ? spare.width() - spare.height() / 2 : spare.width() / 2;
    drawGlyph(painter, font, picture.drawing, QRectF(left, spare.height() / 2, glyph, glyph), picture.colour);
    if (picture.badge.isEmpty())
        return;

    QRectF corner(0, 0, side * 0.6, side * 0.6);
    corner.moveBottomRight(QPointF(picture.size.width(), picture.size.height()));
    // Punches a transparent hole so that the badge stands clear of the glyph. The normal mode must
    // return before the badge is drawn, or it would erase as well.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(corner);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawGlyph(painter, font, picture.badge, corner, picture.colour);
}

void drawPanel(QPainter& painter, const QRect& area, const QColor& colour)
{
    painter.fillRect(area, colour.lighter(125));
    painter.fillRect(area.adjusted(1, 1, -1, -1), colour);
}

void drawGrid(QPainter& painter, const QRect& area, int rows, int columns)
{
    // Whole pixels keep the one-pixel gaps sharp.
    const QSize pitch(area.width() * 7 / 8 / columns, area.height() * 7 / 8 / rows);
    // The last cell's gap is not drawn, hence the + 1. Four columns in 64 pixels have a pitch of
    // 14 and start at 4.
    const QPoint origin((area.width() - pitch.width() * columns + 1) / 2,
                        (area.height() - pitch.height() * rows + 1) / 2);
    for (int cell = 0; cell < rows * columns; ++cell) {
        const QPoint offset(cell % columns * pitch.width(), cell / columns * pitch.height());
        painter.drawRect(QRect(origin + offset, pitch - QSize(1, 1)));
    }
}

/// A speech bubble that points up from its middle.
void drawBubble(QPainter& painter, const QRect& area)
{
    constexpr int tip = 8;
    const int middle = area.center().x();
    painter.drawRoundedRect(area.adjusted(0, tip, 0, 0), 5, 5);
    // The triangle's base reaches one pixel into the body, so no seam shows.
    painter.drawPolygon(QPolygon({{middle - tip, tip + 1}, {middle, 0}, {middle + tip, tip + 1}}));
}

void drawSpinner(QPainter& painter, const QRect& area, int step)
{
    constexpr qreal stepAngle = 360.0 / SpinnerSteps;
    const qreal side = area.width();
    painter.translate(QRectF(area).center());
    painter.rotate(step * stepAngle);
    // The dots grow more opaque as they go round, and the ninth, fully opaque one lands at step
    // times 40 degrees.
    for (int dot = 1; dot <= SpinnerSteps; ++dot) {
        painter.rotate(stepAngle);
        painter.setOpacity(qreal(dot) / SpinnerSteps);
        painter.drawEllipse(QPointF(0, -side * 0.36), side * 0.085, side * 0.085);
    }
}

}  // namespace

QImage draw(const Picture& picture, const QFont& iconFont)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture.colour);
    if (picture.panel.isValid())
        drawPanel(painter, image.rect(), picture.panel);

    // "@grid:3x4" gives the shape "@grid" and 3 rows of 4 columns. A grid without usable numbers
    // falls through to drawIcon().
    const QString shape = picture.drawing.section(':', 0, 0);
    const QSize numbers = parseSize(picture.drawing.section(':', 1));
    if (shape == "@grid" && !numbers.isEmpty())
        drawGrid(painter, image.rect(), numbers.width(), numbers.height());
    else if (shape == "@panel")
        drawPanel(painter, image.rect(), picture.colour);
    else if (shape == "@line")
        painter.drawRect(0, image.height() / 2 - 1, image.width(), 2);
    else if (shape == "@bubble")
        drawBubble(painter, image.rect());
    else if (shape == "@spinner")
        drawSpinner(painter, image.rect(), numbers.width());
    else
        drawIcon(painter, picture, iconFont);
    painter.end();
    return image;
}
