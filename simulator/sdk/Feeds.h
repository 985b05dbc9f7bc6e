#pragma once

#include "simulator/sdk/Exchange.h"

#include <chrono>

/// Answers that keep coming, each series on a thread of its own.
namespace Simulator::Feeds {

/// Calls the user back. It runs without the network's mutex, so the user may call the SDK.
using Delivery = std::function<void()>;
/// Looks at the device and prepares a delivery. A refusal skips the round.
using Round = std::function<Delivery(Exchange&)>;

/// The first round comes after one interval, when the caller has long had its handle.
void start(Exchange& exchange, Handle handle, std::chrono::milliseconds interval, Round round);
/// Serves the call that ends a feed. Once it has succeeded, nothing more is delivered.
bool stop(const char* function, Handle handle);

}  // namespace Simulator::Feeds
