#pragma once

#include "Fundal/Error.h"

namespace Vorlane {

/// Runs a step that undoes what the device did, keeping the reason why it had to be undone.
template <class Undo>
void KeepingLastError(Undo undo)
{
    const auto error = Fundal::Error::GetLastError();
    undo();
    Fundal::Error::SetLastError(error);
}

}  // namespace Vorlane
