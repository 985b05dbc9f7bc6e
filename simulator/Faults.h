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

/// A function that answers some more calls, and refuses those that follow.
struct RefusalAfter {
    int callsLeft = 0;
    std::uint32_t error = 0;
    bool once = false;  ///< Only the first call after them is refused.
};

/// How the site has been told to misbehave. The values are SDK errors.
struct Faults {
    std::map<Command, std::uint32_t> refusedCommands;
    std::map<std::string, std::uint32_t> refusedFunctions;
    /// How many more calls of each function go through before its refusal begins.
    std::map<std::string, RefusalAfter> refusedFunctionsAfter;
    std::set<std::string> heldFunctions;
    std::set<Command> heldCommands;
    std::map<Command, std::uint32_t> refusedItems;
    int callsUntilFailure = 0;
    /// The calls that the journal leaves out, a stream's data, do not count towards the failure.
    bool bJournaledCallsOnly = false;
    std::uint32_t failure = 0;
    std::set<Hostility> hostilities;
    UploadOutcome uploadOutcome = UploadOutcome::Succeeds;
};

}  // namespace Simulator
