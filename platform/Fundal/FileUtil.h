#pragma once

#include <string>

namespace Fundal::FileUtil {

/// The folder beside which the client keeps what it writes, with a closing slash.
std::string GetCurExeDirUtf8();

/// Lets the host put another folder in place of the executable's. Call it before any other thread runs.
void SetCurExeDirUtf8(const std::string& folder);

}  // namespace Fundal::FileUtil
