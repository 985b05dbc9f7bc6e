// paint-pictures TABLE FONT FOLDER paints the pictures of the table into the folder, and lists them in pictures.qrc.

#include "Drawing.h"
#include "Gif.h"
#include "PictureTable.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <iostream>
#include <stdexcept>

namespace {

// Has no alpha bits, but QColor ignores those of a QRgb and makes it opaque.
constexpr QRgb DialogBackground = 0x2b2f36;

QFont loadFont(const QString& path)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    // A font that fails to load has no families either, so this one test covers both.
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font " + path.toStdString());
    QFont font(families.first());
    // Otherwise Qt could borrow missing characters from other fonts, and drawGlyph() could no
    // longer rely on the width.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QByteArray paintStill(const Picture& picture, const QFont& font)
{
    QBuffer png;
    draw(picture, font).save(&png, "PNG");
    return png.data();
}

QByteArray paintAnimation(const Picture& picture, const QFont& font)
{
    std::vector<QImage> frames;
    for (int step = 1; step <= SpinnerSteps; ++step) {
        Picture frame = picture;
        // Turns "@spinner" into "@spinner:1" to "@spinner:9". At 9 centiseconds a frame, one turn
        // takes 0.81 seconds.
        frame.drawing += ':' + QString::number(step);
        frames.push_back(draw(frame, font));
    }
    return encodeGif(frames, picture.colour, DialogBackground);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // The order matters: the folder must exist before the file can be opened.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void paintAll(const QString& table, const QFont& font, const QDir& folder)
{
    QString list = "<RCC><qresource>\n";
    for (const Picture& picture : readPictureTable(table)) {
        const bool animated = picture.path.endsWith(".gif");
        writeFile(folder.filePath(picture.path), animated ? paintAnimation(picture, font) : paintStill(picture, font));
        list += "<file>" + picture.path + "</file>\n";
    }
    // Written last, so a picture that fails leaves no new list behind. The listed paths are
    // relative to this folder.
    writeFile(folder.filePath("pictures.qrc"), (list + "</qresource></RCC>\n").toUtf8());
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when constructed; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        // Tested only now because Qt removes its own options from the arguments first.
        if (argc != 4)
            throw std::runtime_error("usage: paint-pictures TABLE FONT FOLDER");
        paintAll(argv[1], loadFont(argv[2]), QDir(argv[3]));
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
