#pragma once

#include "Fundal/Error.h"

#include <QString>

namespace Quintar {

inline constexpr Fundal::Error::ErrorCode DeviceExists{Fundal::Error::Kind::Client, 120};

/// A sentence for the operator, followed by the code for whoever is called to help. Empty when there is no error.
QString ErrorText(Fundal::Error::ErrorCode error);

}  // namespace Quintar
