#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <QFile>

namespace Vorlane {

std::optional<QByteArray> ReadLogoFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

}  // namespace Vorlane
