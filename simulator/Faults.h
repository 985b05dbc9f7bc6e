#pragma once

#include "simulator/Call.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Simulator {

/// A way in which devices answer what no sound device would.
enum class Hostility { HugeCounts, ReversedRanges, UnterminatedTexts, RandomBytes };

enum class UploadOutcome { Succeeds, Fails, Stalls };

/// How the site has been told to misbehave. The values are SDK errors.
struct Faults {
    std::map<Command, std::uint32_t> refusedCommands;
    std::map<std::string, std::uint32_t> refusedFunctions;
    std::set<std::string> heldFunctions;
    std::map<Command, std::uint32_t> refusedItems;
    int callsUntilFailure = 0;
    std::uint32_t failure = 0;
    std::set<Hostility> hostilities;
    UploadOutcome uploadOutcome = UploadOutcome::Succeeds;
};

}  // namespace Simulator
