#pragma once

#include "Fundal/Error.h"

namespace Medora {

/// Nothing is playing, or there is no picture yet.
inline constexpr Fundal::Error::ErrorCode NotPlaying{Fundal::Error::Kind::Player, 2};
inline constexpr Fundal::Error::ErrorCode NotSupported{Fundal::Error::Kind::Player, 16};
inline constexpr Fundal::Error::ErrorCode CannotOpenFile{Fundal::Error::Kind::Player, 17};
inline constexpr Fundal::Error::ErrorCode CannotWriteFile{Fundal::Error::Kind::Player, 18};

}  // namespace Medora
