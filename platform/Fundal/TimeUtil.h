#pragma once

#include <ctime>
#include <string>

namespace Fundal::TimeUtil {

/// The local time as "yyyyMMddhhmmss", which is fit for a file name.
std::string TimeT2StrShortDatetime(std::time_t time);

}  // namespace Fundal::TimeUtil
