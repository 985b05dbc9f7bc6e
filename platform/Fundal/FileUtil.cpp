/*
 * Names the folder that the host chose, or else the executable's.
 */
#include "Fundal/FileUtil.h"

#include <QCoreApplication>
#include <QDir>

namespace Fundal::FileUtil {
namespace {

QString chosenFolder;

}  // namespace

std::string GetCurExeDirUtf8()
{
    const QString folder = chosenFolder.isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder;
    return folder.toStdString() + '/';
}

void SetCurExeDirUtf8(const std::string& folder)
{
    // Made absolute now, so a later change of working directory cannot move it.
    chosenFolder = QDir(QString::fromStdString(folder)).absolutePath();
}

}  // namespace Fundal::FileUtil
