/*
 * Keeps the current network and the devices in it, each both as a description in the site and as a
 * live Device under the same GUID. install, add and remove keep the two in step, and logout clears
 * what depends on a login. None of the device methods locks, so the caller holds the mutex.
 */
#include "simulator/Network.h"

#include "simulator/device/Factory.h"

namespace Simulator {
namespace {

std::mutex currentMutex;
std::shared_ptr<Network> currentNetwork;

}  // namespace

std::shared_ptr<Network> Network::current()
{
    const std::scoped_lock lock(currentMutex);
    return currentNetwork;
}

void Network::setCurrent(std::shared_ptr<Network> network)
{
    const std::scoped_lock lock(currentMutex);
    currentNetwork = std::move(network);
}

Device* Network::findDevice(const std::string& guidOrName)
{
    const DeviceDescription* description = site.findDevice(guidOrName);
    // Throws if the site describes a device that was never installed.
    return description ? &devices.at(description->guid) : nullptr;
}

Device* Network::findDevice(LoginID login)
{
    for (auto& [guid, device] : devices) {
        // Logged-out devices all have NoLogin, so without the second test it would match the first
        // of them.
        if (device.login == login && login != NoLogin)
            return &device;
    }
    return nullptr;
}

Device& Network::install(const DeviceDescription& description)
{
    return devices[description.guid] = {description, factoryState(site, description)};
}

bool Network::add(const DeviceDescription& description, std::uint32_t cameras)
{
    if (devices.contains(description.guid))
        return false;
    site.devices.push_back(description);
    for (std::uint32_t channel = 1; channel <= cameras; ++channel) {
        // Stays unique as long as the last camera has the highest id.
        const int id = site.cameras.empty() ? 1 : site.cameras.back().id + 1;
        site.cameras.push_back(
            {id, description.name + " Camera " + std::to_string(channel), description.guid, channel});
    }
    install(description);
    addedDevices[description.guid] = cameras;
    changedDevices.insert(description.guid);
    return true;
}

void Network::remove(Device& device)
{
    // A copy, because the erasing below destroys the device and its description.
    const std::string guid = device.description.guid;
    logout(device);
    std::erase_if(site.cameras, [&](const CameraDescription& camera) { return camera.deviceGuid == guid; });
    // Works only after the cameras are gone, as it drops the ids that findCamera no longer knows.
    for (GroupDescription& group : site.groups)
        std::erase_if(group.cameraIds, [&](int id) { return !site.findCamera(id); });
    std::erase_if(site.devices, [&](const DeviceDescription& each) { return each.guid == guid; });
    devices.erase(guid);
    addedDevices.erase(guid);
    changedDevices.insert(guid);
}

void Network::logout(Device& device)
{
    // Has to come before the login is reset, since the handles are found by it.
    std::erase_if(handleOwners, [&](const auto& entry) { return entry.second == device.login; });
    device.state.playbacks.clear();
    device.state.uploads.clear();
    device.login = NoLogin;
}

}  // namespace Simulator
