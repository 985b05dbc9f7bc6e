#include "host/NewDevice.h"

#include "Fundal/Error.h"
#include "Quintar/ErrorText.h"

#include <algorithm>
#include <iterator>

using namespace Fundal::Error;
using Simulator::DeviceDescription;
using zelvokorr::Device::DeviceCategory;

namespace Host {

namespace {

constexpr std::uint32_t MostCameras = 256;

struct Model {
    DeviceCategory category;
    int type;
    std::uint32_t cameras;
};

constexpr Model Models[] = {
    {DeviceCategory::Encoder, 2, 4},
    {DeviceCategory::Decoder, 710, 0},
    {DeviceCategory::Matrix, 100, 0},
};

Simulator::Access accessOf(const Quintar::DeviceLoginParamForAdd& param)
{
    Simulator::Access access{.address = param.address.toStdString(),
                             .port = param.port,
                             .user = param.userName.toStdString(),
                             .password = param.password.toStdString()};
    if (param.addMode == AddDeviceMode::IPServer || param.addMode == AddDeviceMode::Nilvex) {
        access.mode = param.addMode == AddDeviceMode::Nilvex ? Simulator::AccessMode::DynamicDns
                                                             : Simulator::AccessMode::ResolveServer;
        access.registeredName = param.serial.toStdString();
    }
    return access;
}

/// Where a device is found that the operator knows only through a server. Empty when all addresses are taken.
std::string freeAddress(const Simulator::SiteDescription& site)
{
    for (int host = 254; host > 0; --host) {
        const std::string address = "192.0.2." + std::to_string(host);
        if (std::ranges::count(site.devices, address, &DeviceDescription::address) == 0)
            return address;
    }
    return {};
}

}  // namespace

std::optional<NewDevice> discoverDevice(DeviceCategory category, const Quintar::DeviceLoginParamForAdd& param,
                                        const Simulator::SiteDescription& site)
{
    const Simulator::Access access = accessOf(param);
    const bool direct = access.mode == Simulator::AccessMode::Direct;
    const std::string address = direct ? access.address : freeAddress(site);
    const auto model = std::ranges::find(Models, category, &Model::category);
    if (model == std::end(Models) || address.empty() || param.nickName.isEmpty())
        return Fail(InvalidParameter);

    const auto isSame = [&](const DeviceDescription& known) {
        return known.access.address == access.address && known.access.port == access.port &&
               known.access.registeredName == access.registeredName;
    };
    if (std::ranges::any_of(site.devices, isSame))
        return Fail(Quintar::DeviceExists);

    NewDevice device{Simulator::describeDevice(model->type, param.nickName.toStdString(), address,
                                               direct ? param.port : Simulator::DefaultPort),
                     param.offlineAdd ? std::min<std::uint32_t>(param.channelCount, MostCameras) : model->cameras};
    device.description.access = access;
    return device;
}

}  // namespace Host
