#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Simulator {

/// A value of a site file that knows where it stands, so that it can say so in a SiteFileError.
class JsonEntry {
public:
    explicit JsonEntry(QJsonValue value, QString path = {});

    bool exists() const { return !m_value.isUndefined(); }
    JsonEntry operator[](const QString& key) const;
    /// Demands an object, if anything, with none but these keys.
    void allowKeys(const QStringList& keys) const;
    /// Both are empty for an entry that does not exist.
    QStringList keys() const;
    std::vector<JsonEntry> items() const;

    std::string text() const;
    int number(int least = 0, int most = std::numeric_limits<int>::max()) const;

    template <class T>
    T choice(const std::map<std::string, T>& choices) const
    {
        if (const auto found = choices.find(text()); found != choices.end())
            return found->second;
        QStringList names;
        for (const auto& [name, value] : choices)
            names << QString::fromStdString(name);
        fail("must be one of " + names.join(", "));
    }

    /// These leave the target as it is when the entry does not exist.
    void readInto(std::string& target) const;
    void readInto(bool& target) const;
    template <std::integral Number>
    void readInto(Number& target, int most = std::numeric_limits<int>::max()) const
    {
        if (exists())
            target = static_cast<Number>(number(0, most));
    }

    [[noreturn]] void fail(const QString& problem) const;

private:
    QJsonValue m_value;
    QString m_path;
};

}  // namespace Simulator
