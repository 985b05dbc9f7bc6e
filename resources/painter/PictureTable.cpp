/*
 * Reads the picture table line by line into a list of Pictures. A line in brackets sets the folder
 * for those after it, the section "colours" fills a map, and lines elsewhere describe pictures.
 * Colours are looked up as soon as a picture is read, so their section has to come first.
 */
#include "PictureTable.h"

#include <QFile>
#include <QMap>

#include <stdexcept>

namespace {

class TableReader {
public:
    void readLine(const QString& line)
    {
        const QStringList fields = line.split(' ');
        if (line.isEmpty() || line.startsWith('#'))
            return;
        if (line.startsWith('['))
            m_folder = line.mid(1, line.size() - 2);
        else if (m_folder == "colours")
            m_colours.insert(fields.first(), fields.last());
        else
            readPicture(fields);
    }

    std::vector<Picture> pictures;

private:
    void readPicture(const QStringList& fields)
    {
        // value() yields an empty text for a missing field, so a short line ends in the error
        // below.
        const QSize size = parseSize(fields.value(1));
        if (fields.size() < 4 || size.isEmpty())
            throw std::runtime_error("expected a name, a size, a drawing and a colour");

        Picture picture{.path = pathOf(fields[0]), .size = size, .drawing = fields[2], .colour = colour(fields[3])};
        QStringList suffixes;
        // Suffixes are only collected here, so extras that follow them still apply to the
        // variants.
        for (const QString& extra : fields.mid(4)) {
            if (extra.startsWith('+'))
                suffixes.append(extra.mid(1));
            else
                applyExtra(picture, extra.section('=', 0, 0), extra.section('=', 1));
        }
        pictures.push_back(picture);
        // A suffix is both a name part and a colour: "arrow 16 left grey +blue" under [icons]
        // gives icons/arrow.png in grey and icons/arrowblue.png in blue.
        for (const QString& suffix : suffixes) {
            picture.path = pathOf(fields[0] + suffix);
            picture.colour = colour(suffix);
            pictures.push_back(picture);
        }
    }

    void applyExtra(Picture& picture, const QString& name, const QString& value) const
    {
        if (name == "on")
            picture.panel = colour(value);
        else if (name == "glyph")
            picture.glyphSize = value.toInt();
        else if (name == "right")
            picture.atRightEnd = true;
        else if (name == "badge")
            picture.badge = value;
        else
            throw std::runtime_error("unknown extra " + name.toStdString());
    }

    QString pathOf(const QString& name) const { return m_folder + '/' + name + (name.contains('.') ? "" : ".png"); }

    QColor colour(const QString& name) const
    {
        const QString value = m_colours.value(name, name);
        // Demanding the # refuses names such as "red", which Qt itself would accept, unless the
        // table defines them.
        if (!value.startsWith('#') || !QColor::isValidColor(value))
            throw std::runtime_error("unknown colour " + name.toStdString());
        return value;
    }

    QString m_folder;
    QMap<QString, QString> m_colours;
};

}  // namespace

std::vector<Picture> readPictureTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());

    TableReader reader;
    for (int number = 1; !file.atEnd(); ++number) {
        try {
            // Simplifying drops the line end and folds runs of blanks, on which the bracket test
            // and the split at single blanks depend.
            reader.readLine(file.readLine().simplified());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(QString("%1:%2: %3").arg(path).arg(number).arg(error.what()).toStdString());
        }
    }
    return reader.pictures;
}

QSize parseSize(const QString& text)
{
    // Without an x the first and last sections are the same. Text that is no number counts as 0.
    return {text.section('x', 0, 0).toInt(), text.section('x', -1).toInt()};
}
