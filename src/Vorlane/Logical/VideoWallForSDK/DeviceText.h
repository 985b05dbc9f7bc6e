#pragma once

#include "Fundal/StringUtil.h"

#include <array>
#include <string>

namespace Vorlane {

/// The name of a scene, plan, picture or logo as a device keeps it. A name of 32 bytes has no terminator.
inline std::string CharArray32ToStdString(const std::array<char, 32>& name)
{
    return Fundal::StringUtil::FieldText(name);
}

}  // namespace Vorlane
