#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace Vistrel {

/// From and to the local 8-bit code page, which is UTF-8.
QString ConvertToUnicode(std::string_view text);
std::string ConvertFromUnicode(const QString& text);

/// The value of a dotted IPv4 address, first number in the top byte. Empty for any other text.
std::optional<std::uint32_t> ParseIp4(const QString& text);

/// Blocks the calling thread.
void qSleep(std::chrono::milliseconds duration);

/// The top-level window that the widget is in. Null for null.
QWidget* GetParentWindow(const QWidget* widget);

/// Where one of the toolkit's data files is, such as "WidgetLayout/WidgetLayout.xml".
QString GetTargetPathFile(const QString& relativePath);

struct CFile {
    /// The text of a file or resource. Empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

}  // namespace Vistrel
