#pragma once

#include "simulator/Call.h"
#include "simulator/Faults.h"
#include "simulator/device/Device.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Simulator {

/// The inside of a Site, which the SDK's functions share with it. Whoever touches it holds the mutex.
struct Network {
    /// Null while there is no site.
    static std::shared_ptr<Network> current();
    static void setCurrent(std::shared_ptr<Network> network);

    /// These give null for what the site does not have.
    Device* findDevice(const std::string& guidOrName);
    Device* findDevice(LoginID login);

    /// Gives a device of the description its factory state.
    Device& install(const DeviceDescription& description);
    /// Adds a device with that many cameras, unless there is one at its address and port.
    bool add(const DeviceDescription& description, std::uint32_t cameras);
    void remove(Device& device);
    /// Ends what the login had started.
    void logout(Device& device);

    /// Logins and handles share their numbers, and none is used twice.
    Handle newHandle() { return ++lastHandle; }

    std::mutex mutex;
    /// Told when the held calls may go on.
    std::condition_variable released;
    SiteDescription site;
    std::map<std::string, Device> devices;              ///< By GUID.
    std::map<std::string, std::uint32_t> addedDevices;  ///< How many cameras each has, by GUID.
    std::set<std::string> changedDevices;               ///< Since they were last saved.
    Faults faults;
    std::deque<Call> journal;
    Handle lastHandle = 0;
    std::map<Handle, LoginID> handleOwners;
    std::map<Handle, std::jthread> feeds;  ///< They take the mutex, so they are joined without it.
};

}  // namespace Simulator
