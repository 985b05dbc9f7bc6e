#pragma once

#include "simulator/sdk/Exchange.h"

/// Which command reaches which part of a device, and through which SDK function.
namespace Simulator::Commands {

enum class Route { Config, Items, Status, RemoteControl, Standard };

struct Reader {
    Route route;
    std::function<void(Exchange&, InBytes condition, OutBytes record)> read;
    /// Answers with a count word and every record. Not every command has that form.
    std::function<void(Exchange&, OutBytes buffer)> readAll;
};

struct Writer {
    Route route;
    /// Gives the number of what was written, where the device chooses it.
    std::function<std::uint32_t(Device&, InBytes condition, InBytes record)> write;
};

/// Both refuse a command that does not go by that route.
const Reader& reader(Command command, Route route);
const Writer& writer(Command command, Route route);

}  // namespace Simulator::Commands
