#pragma once

#include <string>

namespace Fundal::GuidUtil {

/// A random GUID of 36 characters, without braces.
std::string CreateGuid();

}  // namespace Fundal::GuidUtil
