#include "simulator/sdk/Exchange.h"

#include <mutex>
#include <random>

namespace Simulator {
namespace {

constexpr std::size_t JournalLength = 4096;

thread_local std::uint32_t lastError = Errors::None;

QByteArray copyOf(InBytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())};
}

void applyFaults(Faults& faults, const Request& request)
{
    if (faults.callsUntilFailure > 0 && (request.journaled || !faults.bJournaledCallsOnly)) {
        --faults.callsUntilFailure;
        if (faults.callsUntilFailure == 0)
            throw Refusal{faults.failure};
    }
    if (const auto after = faults.refusedFunctionsAfter.find(request.function);
        after != faults.refusedFunctionsAfter.end() && after->second.callsLeft-- <= 0) {
        const std::uint32_t error = after->second.error;
        if (after->second.once)
            faults.refusedFunctionsAfter.erase(after);
        throw Refusal{error};
    }
    if (faults.refusedFunctions.contains(request.function))
        throw Refusal{faults.refusedFunctions.at(request.function)};
    if (request.command && faults.refusedCommands.contains(*request.command))
        throw Refusal{faults.refusedCommands.at(*request.command)};
}

bool isHeld(const Faults& faults, const Request& request)
{
    return faults.heldFunctions.contains(request.function) ||
           (request.command && faults.heldCommands.contains(*request.command));
}

/// As a device that takes its time over a call, until the test lets it answer. A held call lets go of the site while
/// it waits, so that the others are answered meanwhile.
void waitWhileHeld(Network& network, const Request& request, std::unique_lock<std::mutex>& lock)
{
    if (!isHeld(network.faults, request))
        return;
    ++network.waitingCalls;
    network.released.wait(lock, [&] { return !isHeld(network.faults, request); });
    --network.waitingCalls;
}

Device* deviceOf(Network& network, const Request& request)
{
    const auto owner = network.handleOwners.find(request.handle);
    return network.findDevice(owner == network.handleOwners.end() ? request.login : owner->second);
}

void record(const Exchange& exchange, const Request& request, std::uint32_t error)
{
    const Device* device = exchange.pDevice;
    auto& journal = exchange.network.journal;
    journal.push_back({.function = request.function,
                       .login = device ? device->login : request.login,
                       .command = request.command,
                       .channel = request.channel,
                       .block = copyOf(request.block),
                       .condition = copyOf(request.condition),
                       .device = device ? device->description.name : std::string(),
                       .error = error != Errors::None ? error : exchange.itemStatus});
    if (journal.size() > JournalLength)
        journal.pop_front();
}

}  // namespace

void Exchange::scramble(OutBytes answer) const
{
    if (!is(Hostility::RandomBytes))
        return;
    // Seeded by the length of the journal, so that a test meets the same bytes each time.
    std::mt19937 random(network.journal.size());
    std::ranges::generate(answer, [&] { return static_cast<std::byte>(random()); });
}

bool serveWithoutDevice(const Request& request, const Handler& handler)
{
    const auto network = Network::current();
    if (!network) {
        lastError = Errors::ConnectFailed;
        return false;
    }

    std::unique_lock lock(network->mutex);
    waitWhileHeld(*network, request, lock);
    Exchange exchange{*network, deviceOf(*network, request)};
    try {
        applyFaults(network->faults, request);
        handler(exchange);
        lastError = Errors::None;
    } catch (const Refusal& refusal) {
        lastError = refusal.error;
    }
    if (request.journaled)
        record(exchange, request, lastError);
    return lastError == Errors::None;
}

bool serve(const Request& request, const Handler& handler)
{
    return serveWithoutDevice(request, [&](Exchange& exchange) {
        require(exchange.pDevice != nullptr, Errors::NotLoggedIn);
        catchUp(exchange.device());
        handler(exchange);
    });
}

bool serveChange(const Request& request, const Handler& handler)
{
    return serve(request, [&](Exchange& exchange) {
        handler(exchange);
        exchange.network.changedDevices.insert(exchange.device().description.guid);
    });
}

Handle serveStart(const Request& request, const std::function<void(Exchange&, Handle)>& handler)
{
    Handle started = NoHandle;
    serve(request, [&](Exchange& exchange) {
        const Handle handle = exchange.network.newHandle();
        handler(exchange, handle);
        exchange.network.handleOwners[handle] = request.login;
        started = handle;
    });
    return started;
}

bool serveStop(const Request& request, const Handler& handler)
{
    return serveChange(request, [&](Exchange& exchange) {
        exchange.network.handleOwners.erase(request.handle);
        handler(exchange);
    });
}

}  // namespace Simulator

std::uint32_t Ortelink::NET_DVR_GetLastError()
{
    return Simulator::lastError;
}
