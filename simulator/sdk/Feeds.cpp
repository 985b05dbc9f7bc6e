#include "simulator/sdk/Feeds.h"

#include "Fundal/StopToken.h"

namespace Simulator::Feeds {
namespace {

Delivery prepare(Network& network, LoginID login, const Round& round)
{
    const std::scoped_lock lock(network.mutex);
    Exchange exchange{network, network.findDevice(login)};
    try {
        return exchange.pDevice ? round(exchange) : nullptr;
    } catch (const Refusal&) {
        return nullptr;
    }
}

}  // namespace

void start(Exchange& exchange, Handle handle, std::chrono::milliseconds interval, Round round)
{
    // A round that is refused now would be refused every time, so the start is.
    round(exchange);
    Network& network = exchange.network;
    network.feeds[handle] = std::jthread(
        [&network, login = exchange.device().login, interval, round = std::move(round)](std::stop_token stop) {
            while (Fundal::SleepUnlessStopped(stop, interval)) {
                if (const Delivery deliver = prepare(network, login, round))
                    deliver();
            }
        });
}

bool stop(const char* function, Handle handle)
{
    // A feed can be stopped after its device has gone.
    std::jthread feed;
    const bool stopped = serveWithoutDevice({.function = function, .handle = handle}, [&](Exchange& exchange) {
        Network& network = exchange.network;
        require(network.feeds.contains(handle), Errors::BadParameter);
        feed = std::move(network.feeds.extract(handle).mapped());
        network.handleOwners.erase(handle);
    });
    feed.request_stop();
    if (feed.get_id() == std::this_thread::get_id())
        feed.detach();
    return stopped;
}

}  // namespace Simulator::Feeds
