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

/// A path of the client's resources that is put together at run time, such as a folder and a name from a table. It
/// is given back as it is; one that names no resource is the program's fault, and says so as a Qt warning.
QString ResourcePath(const QString& path);

struct CFile {
    /// The text of a file or resource. Empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

}  // namespace Vistrel
