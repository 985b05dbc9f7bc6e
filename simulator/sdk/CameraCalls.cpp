/*
 * Answers questions about a camera's features and a device's stream check from the simulated site.
 * Each call runs a handler through ask, which turns a refusal inside it into the library's own
 * error.
 */
#include "Fundal/Error.h"
#include "Ortelink/CameraStream.h"
#include "simulator/sdk/Exchange.h"

using namespace Simulator;

namespace Ortelink {
namespace {

/// What a recorder answers when it is asked for the abilities of its zero channel.
constexpr std::uint32_t NoSuchAbility = 23;

// The last error is read only after serve has failed, which is when it describes this request.
bool ask(const Request& request, const Handler& handler)
{
    return serve(request, handler) || Fundal::Error::Fail(Fundal::Error::DeviceError(NET_DVR_GetLastError()));
}

}  // namespace

std::optional<ChannelFeatures> GetChannelFeatures(std::int32_t loginID, std::int32_t channel)
{
    // Stays empty unless the handler gets past its checks, so a refused request returns no
    // features.
    std::optional<ChannelFeatures> features;
    const Request request{__func__, loginID, static_cast<std::uint32_t>(channel)};
    ask(request, [&](Exchange& exchange) {
        const auto& cameras = exchange.network.site.cameras;
        const auto camera = std::ranges::find_if(cameras, [&](const CameraDescription& candidate) {
            return candidate.deviceGuid == exchange.device().description.guid && candidate.channel == request.channel;
        });
        require(camera != cameras.end(), Errors::UnknownChannel);
        // A zero channel exists but has no abilities to report, hence a different error from that
        // of an unknown channel.
        require(!camera->zeroChannel, NoSuchAbility);
        features = {.panoramic = camera->panoramic, .tracking = camera->ptz};
    });
    return features;
}

std::optional<bool> SupportsStreamCheck(std::int32_t loginID)
{
    std::optional<bool> supported;
    // A device that is no encoder gives false, which differs from the empty result of a failed
    // request.
    ask({__func__, loginID}, [&](Exchange& exchange) { supported = exchange.device().is(Category::Encoder); });
    return supported;
}

bool SetStreamCheck(std::int32_t loginID, const std::string& salt, const std::string& digest)
{
    return ask({__func__, loginID}, [&](Exchange& exchange) {
        require(exchange.device().is(Category::Encoder), Errors::NotSupported);
        // Salt and digest are stored as a pair: if either is empty, both old values stay.
        require(!salt.empty() && !digest.empty(), Errors::StreamCheckRefused);
        exchange.device().state.streamCheckSalt = salt;
        exchange.device().state.streamCheckDigest = digest;
    });
}

}  // namespace Ortelink
