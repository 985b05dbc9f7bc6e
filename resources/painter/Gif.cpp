/*
 * Writes an animated GIF byte by byte: header, one shared colour table, the loop extension, then
 * each frame. A pixel is stored as a shade from its alpha alone; the colour table turns the shade
 * into a blend of background and colour.
 */
#include "Gif.h"

#include <QDataStream>

namespace {

// With 128 shades every LZW code is one byte, as long as the dictionary is cleared before it outgrows them.
// So nothing needs compressing.
constexpr int Shades = 128;
constexpr quint8 CodeBits = 7;
constexpr quint8 ClearCode = Shades;
constexpr quint8 EndCode = Shades + 1;
// The codes after a clear start at 130, and 120 pixels add fewer than 126 entries, so no code
// needs a ninth bit.
constexpr int PixelsPerBlock = 120;
// Must stay below 256, since writeFrame() writes the high byte of the delay as 0.
constexpr quint16 FrameCentiseconds = 9;

void writeBytes(QDataStream& out, std::initializer_list<int> bytes)
{
    for (const int byte : bytes)
        out << quint8(byte);
}

void writeFrame(QDataStream& out, const QImage& frame)
{
    // Graphic control: restore the background afterwards, and shade 0 is transparent.
    writeBytes(out, {0x21, 0xF9, 4, 0x09, FrameCentiseconds, 0, 0, 0});
    out << quint8(',') << quint16(0) << quint16(0) << quint16(frame.width()) << quint16(frame.height());
    writeBytes(out, {0, CodeBits});

    const int pixels = frame.width() * frame.height();
    for (int first = 0; first < pixels; first += PixelsPerBlock) {
        const int count = qMin(PixelsPerBlock, pixels - first);
        writeBytes(out, {count + 1, ClearCode});
        for (int pixel = first; pixel < first + count; ++pixel)
            out << quint8(qAlpha(frame.pixel(pixel % frame.width(), pixel / frame.width())) * Shades / 256);
    }
    writeBytes(out, {1, EndCode, 0});
}

}  // namespace

// Needs at least one frame, whose size becomes that of the whole animation.
QByteArray encodeGif(const std::vector<QImage>& frames, const QColor& colour, const QColor& background)
{
    QByteArray gif = "GIF89a";
    QDataStream out(&gif, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(frames.front().width()) << quint16(frames.front().height());

    writeBytes(out, {0xF0 | (CodeBits - 1), 0, 0});  // One colour table for all frames.
    for (int shade = 0; shade < Shades; ++shade) {
        const auto blend = [shade](int from, int to) { return from + (to - from) * shade / (Shades - 1); };
        writeBytes(out, {blend(background.red(), colour.red()), blend(background.green(), colour.green()),
                         blend(background.blue(), colour.blue())});
    }

    constexpr char loopForever[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0";
    // The size counts the literal's closing NUL, which serves as the block terminator.
    out.writeRawData(loopForever, sizeof loopForever);
    for (const QImage& frame : frames)
        writeFrame(out, frame);
    out << quint8(';');
    return gif;
}
