#include "Quintar/DBCheck.h"

#include "Fundal/FileUtil.h"
#include "Migrano/DBUpdate.h"

#include <QFileInfo>

namespace Quintar {
namespace {

std::string DatabasePath(const std::string& name)
{
    return Fundal::FileUtil::GetCurExeDirUtf8() + name;
}

}  // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& message, const std::string& name)
{
    const std::string path = DatabasePath(name);
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return ImportData(message, {}, path);

    Migrano::CDBUpdate update;
    const bool usable = update.IsUsable(path);
    message = QString::fromStdString(update.GetLastErrorMsg());
    return usable;
}

bool CDBImportImplHelper::ImportSingleDB2x(QString& message, const QString& path, const std::string& name)
{
    Migrano::CDBUpdate update;
    const bool imported = update.ImportData(path.toStdString(), DatabasePath(name));
    message = QString::fromStdString(update.GetLastErrorMsg());
    return imported;
}

}  // namespace Quintar
