/*
 * Looks for the module's database at start-up and keeps the reason of a failure in m_message for
 * GetErrorMsg.
 */
#include "Vorlane/controller/DBOperation/DBCheckImpl.h"

#include "Migrano/DBUpdate.h"
#include "Vistrel/Utility.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

namespace Vorlane {

bool CDBCheckImpl::Check()
{
    return CheckSingleDBExisted(m_message, DatabaseName);
}

bool CDBCheckImpl::ImportData(QString& message, const std::string& source, const std::string& destination)
{
    Migrano::CDBUpdate update;
    // The message is written on failure only; on success the caller's text stays as it was.
    if (update.ImportData(source, destination))
        return true;
    message = Vistrel::ConvertToUnicode(update.GetLastErrorMsg());
    return false;
}

}  // namespace Vorlane
