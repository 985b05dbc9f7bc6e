#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Vorlane {

/// The bytes of a logo picture that the operator picked, or none when the file cannot be read.
std::optional<QByteArray> ReadLogoFile(const QString& path);

}  // namespace Vorlane
