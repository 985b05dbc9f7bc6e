/*
 * Sets up a simulated site and gives tests and tools control over its devices, faults and journal.
 * The data lives in a Network that is shared with the SDK's functions, so the methods here take
 * its mutex through Locked and mostly hand out copies. Faults are only recorded here, for the
 * calls that come later. The constructor makes the network current once it is filled, and the
 * destructor withdraws it before the feeds are stopped.
 */
#include "simulator/Site.h"

#include "simulator/Network.h"
#include "simulator/StateStore.h"

#include <algorithm>
#include <atomic>

namespace Simulator {
namespace {

std::atomic<Site*> currentSite = nullptr;

/// Holds the network's mutex while it lives.
class Locked {
public:
    // The mutex is not recursive, so a method must not call another locking method while it has a
    // Locked. Used as a temporary, it holds the mutex to the end of the full expression, which
    // covers the copying of a returned value.
    explicit Locked(const std::shared_ptr<Network>& network)
        : m_network(*network)
        , m_lock(network->mutex)
    {
    }

    Network* operator->() const { return &m_network; }

private:
    Network& m_network;
    std::scoped_lock<std::mutex> m_lock;
};

// The member pointer picks the field to compare, so one function serves both searches. The calls
// keep the order of the journal, and the Locked argument shows that the mutex is held.
std::vector<Call> callsWith(const Locked& network, const auto& value, auto member)
{
    std::vector<Call> calls;
    std::ranges::copy_if(network->journal, std::back_inserter(calls),
                         [&](const Call& call) { return call.*member == value; });
    return calls;
}

}  // namespace

Site::Site(SiteDescription description, const QString& stateFolder)
    : m_pNetwork(std::make_shared<Network>())
{
    // exchange stores this site and returns the one before it in a single step, so two threads
    // cannot both pass. qFatal ends the program.
    if (currentSite.exchange(this))
        qFatal("Only one simulated site can exist at a time");
    m_pNetwork->site = std::move(description);
    for (const DeviceDescription& device : m_pNetwork->site.devices)
        m_pNetwork->install(device);
    // Without a folder there is no store, and save does nothing.
    if (!stateFolder.isEmpty())
        m_pStore = std::make_unique<StateStore>(*m_pNetwork, stateFolder);
    // Comes last, so that nobody gets the network from Network::current before its devices are
    // installed. That is also why the steps above need no lock.
    Network::setCurrent(m_pNetwork);
}

Site::~Site()
{
    // A call that still waits would keep its thread to the end.
    release();
    Network::setCurrent(nullptr);
    // The threads are moved out under the mutex, which is free again at the end of this line.
    // Clearing the local map then asks each thread to stop and joins it, which would deadlock with
    // the mutex held.
    auto feeds = std::exchange(Locked(m_pNetwork)->feeds, {});
    feeds.clear();
    // Reset last, so a new site can only be made once the feeds of this one have ended.
    currentSite = nullptr;
}

Site* Site::current()
{
    return currentSite;
}

SiteDescription Site::description() const
{
    return Locked(m_pNetwork)->site;
}

std::optional<CameraDescription> Site::camera(int id) const
{
    const Locked network(m_pNetwork);
    const CameraDescription* camera = network->site.findCamera(id);
    return camera ? std::optional(*camera) : std::nullopt;
}

// Channels count per device, so the device has to match too. NoLogin finds no device and gives
// nothing.
std::optional<CameraDescription> Site::camera(LoginID login, std::uint32_t channel) const
{
    const Locked network(m_pNetwork);
    const Device* device = network->findDevice(login);
    for (const CameraDescription& camera : network->site.cameras) {
        if (device && camera.channel == channel && camera.deviceGuid == device->description.guid)
            return camera;
    }
    return std::nullopt;
}

// Logging in again returns the login that is already there. An unknown or offline device gives
// NoLogin, though an earlier login stays in place and loginOf still returns it.
LoginID Site::login(const std::string& name)
{
    const Locked network(m_pNetwork);
    Device* device = network->findDevice(name);
    if (!device || !device->description.online)
        return NoLogin;
    if (device->login == NoLogin)
        device->login = network->newHandle();
    return device->login;
}

void Site::logout(const std::string& name)
{
    const Locked network(m_pNetwork);
    if (Device* device = network->findDevice(name))
        network->logout(*device);
}

LoginID Site::loginOf(const std::string& name) const
{
    const Locked network(m_pNetwork);
    const Device* device = network->findDevice(name);
    return device ? device->login : NoLogin;
}

bool Site::addDevice(const DeviceDescription& device, std::uint32_t cameras)
{
    return Locked(m_pNetwork)->add(device, cameras);
}

void Site::removeDevice(const std::string& name)
{
    const Locked network(m_pNetwork);
    if (Device* device = network->findDevice(name))
        network->remove(*device);
}

// An unknown name throws here, as there is no empty state to return. The result is a copy that
// later calls do not change.
DeviceState Site::state(const std::string& name) const
{
    const Locked network(m_pNetwork);
    Device* device = network->findDevice(name);
    if (!device)
        throw std::out_of_range("The site has no device " + name);
    catchUp(*device);
    return device->state;
}

void Site::save()
{
    if (m_pStore)
        m_pStore->save();
}

void Site::refuse(Command command, std::uint32_t error)
{
    Locked(m_pNetwork)->faults.refusedCommands[command] = error;
}

void Site::refuse(const std::string& function, std::uint32_t error)
{
    Locked(m_pNetwork)->faults.refusedFunctions[function] = error;
}

// Shares its entry with the failCall that takes a function, so for one function the later of the
// two replaces the earlier.
void Site::refuseAfter(const std::string& function, int answered, std::uint32_t error)
{
    Locked(m_pNetwork)->faults.refusedFunctionsAfter[function] = {answered, error};
}

void Site::hold(const std::string& function)
{
    Locked(m_pNetwork)->faults.heldFunctions.insert(function);
}

void Site::hold(Command command)
{
    Locked(m_pNetwork)->faults.heldCommands.insert(command);
}

bool Site::isHolding() const
{
    return Locked(m_pNetwork)->waitingCalls > 0;
}

void Site::release()
{
    {
        // Cleared under the mutex, so a call that is about to wait cannot miss the change. The
        // block ends before the notification, so the woken threads find the mutex free.
        const Locked network(m_pNetwork);
        network->faults.heldFunctions.clear();
        network->faults.heldCommands.clear();
    }
    m_pNetwork->released.notify_all();
}

void Site::refuseItems(Command command, std::uint32_t status)
{
    Locked(m_pNetwork)->faults.refusedItems[command] = status;
}

void Site::failCall(int n, std::uint32_t error)
{
    failNthCall(n, error, false);
}

void Site::failJournaledCall(int n, std::uint32_t error)
{
    failNthCall(n, error, true);
}

// There is a single counter for the whole site, so a new failure replaces one that is still
// pending, whichever of the two callers set it.
void Site::failNthCall(int n, std::uint32_t error, bool bJournaledCallsOnly)
{
    const Locked network(m_pNetwork);
    network->faults.callsUntilFailure = n;
    network->faults.failure = error;
    network->faults.bJournaledCallsOnly = bJournaledCallsOnly;
}

void Site::failCall(const std::string& function, int n, std::uint32_t error)
{
    // For n = 3, two calls go through, the third is refused, and those after it are answered
    // again.
    Locked(m_pNetwork)->faults.refusedFunctionsAfter[function] = {.callsLeft = n - 1, .error = error, .once = true};
}

bool Site::isFailurePending() const
{
    return Locked(m_pNetwork)->faults.callsUntilFailure > 0;
}

void Site::answerWith(Hostility hostility)
{
    Locked(m_pNetwork)->faults.hostilities.insert(hostility);
}

void Site::setUploadOutcome(UploadOutcome outcome)
{
    Locked(m_pNetwork)->faults.uploadOutcome = outcome;
}

void Site::behave()
{
    Locked(m_pNetwork)->faults = {};
    // Dropping all faults also lifts the holds, so the waiting calls have to be woken as in
    // release.
    m_pNetwork->released.notify_all();
}

void Site::setAbilities(const std::string& name, const Abilities& abilities)
{
    const Locked network(m_pNetwork);
    // Changes only the live device. The result of description keeps the old abilities, and behave
    // does not bring them back.
    if (Device* device = network->findDevice(name))
        device->description.abilities = abilities;
}

std::vector<Call> Site::journal() const
{
    const Locked network(m_pNetwork);
    return {network->journal.begin(), network->journal.end()};
}

std::vector<Call> Site::calls(Command command) const
{
    return callsWith(Locked(m_pNetwork), command, &Call::command);
}

std::vector<Call> Site::calls(const std::string& function) const
{
    return callsWith(Locked(m_pNetwork), function, &Call::function);
}

void Site::clearJournal()
{
    Locked(m_pNetwork)->journal.clear();
}

}  // namespace Simulator
