/*
 * Makes GUID text from Qt's random UUIDs, keeping the hyphens.
 */
#include "Fundal/GuidUtil.h"

#include <QUuid>

namespace Fundal::GuidUtil {

std::string CreateGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace Fundal::GuidUtil
