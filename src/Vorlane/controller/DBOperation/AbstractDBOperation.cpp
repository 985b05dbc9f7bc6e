/*
 * Restores the module's database from a given file and tells the host the one database name it
 * answers for.
 */
#include "Vorlane/controller/DBOperation/AbstractDBOperation.h"

#include "Fundal/Log.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

namespace Vorlane {

bool CAbstractDBOperation::ImportDB(const QString& path)
{
    // Compares the end of the path, case included, so a full path passes and a renamed copy is
    // refused without a log entry.
    if (!path.endsWith(DatabaseName))
        return false;

    QString message;
    if (ImportSingleDB2x(message, path, DatabaseName))
        return true;
    LOG_ERROR("ImportDB error, msg: %s", qUtf8Printable(message));
    return false;
}

std::vector<std::string> CAbstractDBOperation::GetDBNames() const
{
    return {DatabaseName};
}

}  // namespace Vorlane
