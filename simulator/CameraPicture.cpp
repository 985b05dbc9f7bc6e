/*
 * Draws the picture of a simulated camera and packs it as a JPEG frame. renderCamera scales a
 * painter from the camera's resolution to the size asked for, lets Street paint the scene, and
 * lays the caption over it. Street takes its random numbers from a generator seeded by the name,
 * and the time enters the scene only through travel. The street keeps its look from frame to frame
 * only while the number and order of the draws do not depend on the time.
 */
#include "simulator/CameraPicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <array>

namespace Simulator {
namespace {

// The scene is laid out at the camera's own resolution and scaled to the size asked for.
constexpr int Width = CameraResolution.width();
constexpr int Height = CameraResolution.height();
// Both are distances from the top: the houses stand on 244, the pavement is 22 pixels high, and
// the road runs from 266 to the bottom edge.
constexpr int Pavement = 244;
constexpr int Road = 266;
constexpr int JpegQuality = 80;

struct Mood {
    QRgb zenith;
    QRgb horizon;
    QRgb sun;
    QRgb house;
};

// The colours have no alpha byte and still paint opaque, because QColor ignores the alpha of a
// QRgb. The index is drawn from the size of this list, so adding a mood can recolour existing
// cameras.
constexpr std::array Moods{
    Mood{0x2f74c0, 0xbfe0f5, 0xfff6cf, 0x51657d}, Mood{0x35306e, 0xf79d65, 0xffe0a3, 0x3b3150},
    Mood{0x0a1230, 0x34508c, 0xe8eefc, 0x1a2340}, Mood{0x1d8a99, 0xdff3e3, 0xfffbe0, 0x3d6468},
    Mood{0x7161a8, 0xf9c6c9, 0xfff0dc, 0x5b4a6b}, Mood{0x5a8fb5, 0xf6dfa4, 0xffffff, 0x7a5c48},
};

/// Paints one camera's street. The dice are seeded by the camera, so only the time moves anything.
class Street {
public:
    Street(QPainter& painter, const QString& name, const QDateTime& time)
        : m_painter(painter)
        , m_dice(qHash(name))
        , m_mood(Moods[m_dice.bounded(int(Moods.size()))])
        , m_milliseconds(time.toMSecsSinceEpoch())
    {
    }

    // Goes from far to near, since later shapes cover earlier ones. This is also the order in
    // which the dice are used, so swapping two steps changes the look of every street.
    void paint()
    {
        m_painter.setPen(Qt::NoPen);
        paintSky();
        paintHouses(QColor(m_mood.house).lighter(150), 170, false);
        paintHouses(m_mood.house, 125, true);
        paintRoad();
        paintLane(Road + 10, -1);
        paintLane(Road + 52, 1);
    }

private:
    /// Where something is that crosses the picture again and again, from just outside to just outside.
    qreal travel(int start, int pixelsPerSecond) const
    {
        // Milliseconds times pixels per second gives thousandths of a pixel, hence the factor
        // 1000. With start 100, speed 5 and 2000 ms, 100000 + 10000 makes 110 pixels, and less 110
        // that is x = 0. Clouds are 90 pixels wide and cars 78, so both are out of sight when a
        // lap begins again.
        constexpr int Outside = 110;
        constexpr qint64 Lap = qint64{Width + 2 * Outside} * 1000;
        return qreal((qint64{start} * 1000 + m_milliseconds * pixelsPerSecond) % Lap) / 1000 - Outside;
    }

    void paintSky()
    {
        QLinearGradient sky(0, 0, 0, Pavement);
        sky.setStops({{0, m_mood.zenith}, {1, m_mood.horizon}});
        m_painter.fillRect(0, 0, Width, Pavement, sky);

        m_painter.setBrush(QColor(m_mood.sun));
        // Braces evaluate their arguments from left to right. With parentheses the compiler could
        // swap the two draws and move the sun.
        m_painter.drawEllipse(QPoint{m_dice.bounded(80, Width - 80), m_dice.bounded(70, 100)}, 22, 22);

        m_painter.setBrush(QColor(255, 255, 255, 70));
        for (int cloud = 0; cloud < 3; ++cloud) {
            const qreal x = travel(m_dice.bounded(Width), 5 + 3 * cloud);
            const int y = m_dice.bounded(45, 110);
            m_painter.drawRoundedRect(QRectF(x, y, 90, 18), 9, 9);
            m_painter.drawRoundedRect(QRectF(x + 24, y - 10, 50, 18), 9, 9);
        }
    }

    void paintHouses(const QColor& colour, int tallest, bool withWindows)
    {
        // Starts up to 29 pixels left of the picture, so that the edge can cut the first house.
        for (int x = -m_dice.bounded(30); x < Width;) {
            // The upper limit of bounded is left out: with tallest 125, a house is 41 to 124
            // pixels high.
            const QSize size{m_dice.bounded(44, 90), m_dice.bounded(tallest / 3, tallest)};
            const QRect house({x, Pavement - size.height()}, size);
            m_painter.fillRect(house, colour.darker(m_dice.bounded(95, 120)));
            if (withWindows)
                paintWindows(house);
            x += size.width() + m_dice.bounded(16);
        }
    }

    void paintWindows(const QRect& house)
    {
        const QColor lit(0xffdf91);
        const QColor dark = QColor(m_mood.house).lighter(130);
        // The limits keep some wall around the windows. A house of 44 by 41 pixels gets rows at 8
        // and 24 and columns at 7 and 20, so four windows.
        for (int y = house.top() + 8; y < house.bottom() - 14; y += 16) {
            for (int x = house.left() + 7; x < house.right() - 10; x += 13)
                m_painter.fillRect(x, y, 7, 9, m_dice.bounded(3) == 0 ? lit : dark);
        }
    }

    void paintRoad()
    {
        m_painter.fillRect(0, Pavement, Width, Road - Pavement, QColor(0x7b8087));
        m_painter.fillRect(0, Road, Width, Height - Road, QColor(0x30343a));
        for (int x = 12; x < Width; x += 64)
            m_painter.fillRect(x, Road + 45, 34, 3, QColor(0xd8d8d0));

        // The trunk reaches 12 pixels into the pavement, and the crown is painted after it to hide
        // its top.
        for (int x = m_dice.bounded(90); x < Width; x += m_dice.bounded(90, 220)) {
            m_painter.fillRect(x - 2, Pavement - 14, 5, 26, QColor(0x46352a));
            m_painter.setBrush(QColor(0x3f8552).darker(m_dice.bounded(100, 140)));
            m_painter.drawEllipse(QPoint(x, Pavement - 26), 17, 20);
        }
    }

    void paintLane(int y, int direction)
    {
        // Drawn once for the lane, so its cars never catch up with each other. Neighbouring starts
        // are at least 280 - 149 = 131 pixels apart, more than the length of a car.
        const int speed = m_dice.bounded(60, 130);
        for (int car = 0; car < 3; ++car) {
            const qreal x = travel(car * 280 + m_dice.bounded(150), speed);
            m_painter.save();
            // For direction -1 the position runs from right to left, and the negative scale
            // mirrors the car so that its headlight points forward.
            m_painter.translate(direction > 0 ? x : Width - x, y);
            m_painter.scale(direction, 1);
            paintCar(QColor::fromHsv(m_dice.bounded(360), 150, 225));
            m_painter.restore();
        }
    }

    // The car faces right and reaches from y = -8 to 29. In the upper lane, at 276, it ends at 305
    // and stays clear of the dashes at 311.
    void paintCar(const QColor& colour)
    {
        m_painter.setBrush(colour);
        m_painter.drawRoundedRect(14, -8, 44, 22, 9, 9);
        m_painter.drawRoundedRect(0, 5, 78, 17, 6, 6);
        m_painter.fillRect(21, -4, 14, 9, QColor(0x22303f));
        m_painter.fillRect(38, -4, 14, 9, QColor(0x22303f));
        m_painter.fillRect(73, 9, 5, 4, QColor(0xfff6cf));
        m_painter.setBrush(QColor(0x121417));
        m_painter.drawEllipse(QPoint(18, 22), 7, 7);
        m_painter.drawEllipse(QPoint(60, 22), 7, 7);
    }

    QPainter& m_painter;
    // Must be declared before m_mood: members are initialised in this order, and the mood is
    // picked with the first draw.
    QRandomGenerator m_dice;
    const Mood& m_mood;
    const qint64 m_milliseconds;
};

void paintCaption(QPainter& painter, const QString& name, const QDateTime& time)
{
    const QRect band(0, 0, Width, CaptionHeight);
    painter.fillRect(band, QColor(0, 0, 0, 110));

    QFont font;
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    // Needed for any text to appear, since Street leaves the painter without a pen.
    painter.setPen(Qt::white);

    const QRect line = band.adjusted(12, 0, -12, 0);
    const QString clock = time.toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignRight, clock);
    // The name gets at most half the width, which leaves the right side to the clock.
    painter.drawText(line, Qt::AlignVCenter, painter.fontMetrics().elidedText(name, Qt::ElideRight, Width / 2));
}

}  // namespace

QImage renderCamera(const QString& name, const QDateTime& time, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // An empty size or a lack of memory gives a null image, which cannot be painted on. The caller
    // gets it as it is.
    if (picture.isNull())
        return picture;
    // A new QImage holds uninitialised memory, which would shine through where scaled edges are
    // blended.
    picture.fill(Qt::black);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height are scaled separately, so a size of another shape stretches the scene. At
    // half the resolution the caption is 17 pixels high.
    painter.scale(qreal(size.width()) / Width, qreal(size.height()) / Height);
    Street(painter, name, time).paint();
    paintCaption(painter, name, time);
    return picture;
}

QByteArray encodeFrame(const QImage& picture, const QDateTime& time)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    // Has to be set before write. It is in UTC and has milliseconds, while the painted clock shows
    // local time in whole seconds.
    writer.setText("Time", time.toUTC().toString(Qt::ISODateWithMs));
    writer.write(picture);
    return buffer.data();
}

}  // namespace Simulator
