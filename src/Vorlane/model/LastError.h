#pragma once

#include "Fundal/Error.h"

#include <optional>

namespace Vorlane {

/// Runs a step that undoes what the device did, keeping the reason why it had to be undone.
template <class Undo>
void KeepingLastError(Undo undo)
{
    const auto error = Fundal::Error::GetLastError();
    undo();
    Fundal::Error::SetLastError(error);
}

/// Writes back what a refused action had already changed, keeping the reason for the refusal. Gives nothing when the
/// device took that back. One that refused it as well is read, so that the page shows what it holds; one that will
/// not even say is taken to hold what it last accepted, the action's own change, as no one else is known to have
/// written since.
template <class Value, class Write, class Read>
std::optional<Value> PutBack(const Value& previous, const Value& accepted, Write write, Read read)
{
    std::optional<Value> held;
    KeepingLastError([&] {
        if (!write(previous))
            held = read().value_or(accepted);
    });
    return held;
}

}  // namespace Vorlane
