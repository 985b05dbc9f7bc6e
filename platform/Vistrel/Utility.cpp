/*
 * Stateless helpers for text, addresses, waiting, windows and files, none of which calls another.
 */
#include "Vistrel/Utility.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <thread>

namespace Vistrel {

QString ConvertToUnicode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string ConvertFromUnicode(const QString& text)
{
    return text.toStdString();
}

std::optional<std::uint32_t> ParseIp4(const QString& text)
{
    // At most three ASCII digits per field keep toUInt from failing or overflowing. \z also
    // refuses a trailing line break, which $ would let through.
    static const QRegularExpression dotted(R"(\A[0-9]{1,3}(\.[0-9]{1,3}){3}\z)");
    if (!dotted.match(text).hasMatch())
        return std::nullopt;

    std::uint32_t address = 0;
    for (const QString& field : text.split('.')) {
        const std::uint32_t number = field.toUInt();
        if (number > UINT8_MAX)
            return std::nullopt;
        address = address << 8 | number;
    }
    return address;
}

void qSleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

QWidget* GetParentWindow(const QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

QString GetTargetPathFile(const QString& relativePath)
{
    return ":/" + relativePath;
}

QString ResourcePath(const QString& path)
{
    if (!QFile::exists(path))
        qWarning("No resource %s", qUtf8Printable(path));
    return path;
}

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    // Text mode turns CRLF line ends into plain line feeds before the decoding.
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace Vistrel
