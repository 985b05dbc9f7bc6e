/*
 * Reads the values of a site file and reports wrong ones by their path. Each step into an object
 * or list makes a new entry with a longer path, such as devices[0].name, and every check ends in
 * fail, which throws a SiteFileError with that path.
 */
#include "simulator/JsonEntry.h"

#include "simulator/SiteDescription.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Simulator {

JsonEntry::JsonEntry(QJsonValue value, QString path)
    : m_value(std::move(value))
    , m_path(std::move(path))
{
}

JsonEntry JsonEntry::operator[](const QString& key) const
{
    // A missing key gives an undefined value and no error, so optional entries can be asked for
    // and tested with exists.
    return JsonEntry(m_value[key], m_path.isEmpty() ? key : m_path + '.' + key);
}

void JsonEntry::allowKeys(const QStringList& allowed) const
{
    for (const QString& key : keys()) {
        if (!allowed.contains(key))
            (*this)[key].fail("is not one of " + allowed.join(", "));
    }
}

QStringList JsonEntry::keys() const
{
    if (exists() && !m_value.isObject())
        fail("must be an object");
    return m_value.toObject().keys();
}

std::vector<JsonEntry> JsonEntry::items() const
{
    if (exists() && !m_value.isArray())
        fail("must be a list");
    std::vector<JsonEntry> items;
    for (const QJsonValue item : m_value.toArray())
        items.emplace_back(item, QStringLiteral("%1[%2]").arg(m_path).arg(items.size()));
    return items;
}

std::string JsonEntry::text() const
{
    // A value that is no string reads as empty here, so it fails in the same way as an empty text.
    if (m_value.toString().isEmpty())
        fail("must be a text");
    return m_value.toString().toStdString();
}

int JsonEntry::number(int least, int most) const
{
    // Anything but a whole number becomes least - 1 and so fails the range check: for 1 to 10, a
    // text reads as 0.
    const int value = m_value.toInt(least - 1);
    if (value < least || value > most)
        fail(QStringLiteral("must be a whole number from %1 to %2").arg(least).arg(most));
    return value;
}

void JsonEntry::readInto(std::string& target) const
{
    if (exists())
        target = text();
}

void JsonEntry::readInto(bool& target) const
{
    if (exists() && !m_value.isBool())
        fail("must be true or false");
    target = m_value.toBool(target);
}

void JsonEntry::fail(const QString& problem) const
{
    throw SiteFileError(((m_path.isEmpty() ? "the site" : m_path) + ' ' + problem).toStdString());
}

}  // namespace Simulator
