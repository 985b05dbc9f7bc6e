/*
 * Formats seconds since the epoch as fourteen digits of local 24-hour time.
 */
#include "Fundal/TimeUtil.h"

#include <QDateTime>

namespace Fundal::TimeUtil {

std::string TimeT2StrShortDatetime(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString("yyyyMMddhhmmss").toStdString();
}

}  // namespace Fundal::TimeUtil
