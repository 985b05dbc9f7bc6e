/*
 * Keeps the state of the devices, and the devices that were added, in a folder from one run to the
 * next. The constructor adds the remembered devices, loads the states and only then starts a
 * thread that calls save() about once a second; the destructor ends the thread and saves once
 * more. save() copies what changed under the network's mutex and writes the files after letting it
 * go. The fields() functions define the file format, and the same ones serve for reading and
 * writing.
 */
#include "simulator/StateStore.h"

#include "Fundal/StopToken.h"
#include "simulator/Archive.h"
#include "simulator/device/Factory.h"
#include "simulator/device/Sources.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <functional>

namespace Simulator {

/// What is remembered of a device that is not in the site file.
struct AddedDevice {
    int type = 0;
    std::string name;
    std::string address;
    std::uint16_t port = 0;
    Category category{};
    Access access;
    std::uint32_t cameras = 0;
};

// The password is left out, so a device that is loaded again has an empty one.
static void fields(Archive& archive, AddedDevice& device)
{
    Access& access = device.access;
    archive(device.type, device.name, device.address, device.port, device.category, device.cameras, access.mode,
            access.address, access.port, access.user, access.registeredName);
}

// Masks in place, so it would alter the live channel of a device. save() therefore hands over
// copies.
static void fields(Archive& archive, Channel& channel)
{
    Sources::maskPassword(channel.source.mode, channel.source.stream);
    for (LoopEntry& entry : channel.cycle)
        Sources::maskPassword(entry.mode, entry.stream);
    archive(channel.decoding, channel.cycling, channel.source, channel.cycle, channel.dwellSeconds, channel.since,
            channel.audio, channel.cfg, channel.logo, channel.logoBytes, channel.zoom);
}

static void fields(Archive& archive, Layout& layout)
{
    archive(layout.positions, layout.windows, layout.channels);
}

static void fields(Archive& archive, Scene& scene)
{
    archive(scene.cfg, scene.layout);
}

static void fields(Archive& archive, DeviceState& state)
{
    archive(static_cast<Layout&>(state), state.outputs, state.joinedScreens, state.wallMode, state.scenes,
            state.currentScene, state.plans, state.pictures, state.backgroundPicture, state.baseMapWindows,
            state.baseMaps, state.logos, state.virtualLeds, state.zeroChannelZooms, state.thermometryRules);
}

namespace {

constexpr auto SaveInterval = std::chrono::seconds(1);
constexpr auto AddedDevicesFile = "added.devices";
/// Part of the checksum. Change it with the fields above, and older files are passed over.
constexpr auto FormatVersion = "1";

QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(FormatVersion + bytes, QCryptographicHash::Sha1);
}

/// Another model at the same address does not inherit the state.
QString stateFileOf(const DeviceDescription& device)
{
    return QStringLiteral("%1-%2.state").arg(QString::fromStdString(device.guid)).arg(device.type);
}

template <class T>
std::optional<T> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray checksum = file.read(QCryptographicHash::hashLength(QCryptographicHash::Sha1));
    Archive archive(file.readAll());
    // The checksum covers the version as well, so a file of another version fails here just as a
    // cut or damaged one does.
    if (checksum != checksumOf(archive.bytes()))
        return std::nullopt;
    T value;
    archive(value);
    return archive.isComplete() ? std::optional(std::move(value)) : std::nullopt;
}

void write(const QString& path, auto& value)
{
    Archive archive;
    archive(value);
    // QSaveFile replaces the old file only in commit(), so a write that breaks off leaves the
    // previous one as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(checksumOf(archive.bytes()) + archive.bytes()) < 0 ||
        !file.commit())
        qWarning("Cannot save %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

}  // namespace

StateStore::StateStore(Network& network, const QString& folder)
    : m_network(network)
    , m_folder(folder)
{
    m_folder.mkpath(".");
    loadAddedDevices();
    for (auto& [guid, device] : m_network.devices)
        loadState(device);
    m_network.changedDevices.clear();
    // Started last, since loadState() takes no lock. The thread passes its own stop token as the
    // argument left open.
    m_saver = std::jthread(std::bind_front(&StateStore::saveRegularly, this));
}

StateStore::~StateStore()
{
    // Assigning an empty thread asks the old one to stop and waits for it, so no regular save
    // follows the one below.
    m_saver = {};
    save();
}

void StateStore::save()
{
    // Held to the end, so that an older copy cannot overwrite a newer one. As the network's mutex
    // is taken inside it, do not call save() with that one locked.
    const std::scoped_lock saving(m_saveMutex);
    std::map<QString, DeviceState> states;
    std::vector<AddedDevice> added;
    std::vector<std::string> removed;
    {
        const std::scoped_lock lock(m_network.mutex);
        if (m_network.changedDevices.empty())
            return;
        for (const std::string& guid : m_network.changedDevices) {
            if (!m_network.devices.contains(guid))
                removed.push_back(guid);
        }
        for (const DeviceDescription& device : m_network.site.devices) {
            if (m_network.changedDevices.contains(device.guid))
                states[stateFileOf(device)] = m_network.devices.at(device.guid).state;
            if (m_network.addedDevices.contains(device.guid)) {
                added.push_back({device.type, device.name, device.address, device.port, device.category, device.access,
                                 m_network.addedDevices.at(device.guid)});
            }
        }
        // Under the same lock as the copies: a change that comes later is marked anew and goes
        // into the next save.
        m_network.changedDevices.clear();
    }
    for (auto& [file, state] : states)
        write(m_folder.filePath(file), state);
    // A device that has left the site keeps nothing: should the site have it again, it comes afresh, as one added.
    for (const std::string& guid : removed)
        forgetStates(guid);
    // An empty list is written over an existing file too, or the last added device would be back
    // in the next run after its removal.
    if (!added.empty() || m_folder.exists(AddedDevicesFile))
        write(m_folder.filePath(AddedDevicesFile), added);
}

void StateStore::forgetStates(const std::string& guid)
{
    // The type stands after the dash, so the pattern covers the states of every model at that
    // GUID.
    for (const QString& file : m_folder.entryList({QString::fromStdString(guid) + "-*.state"}, QDir::Files))
        m_folder.remove(file);
}

void StateStore::loadAddedDevices()
{
    using List = std::vector<AddedDevice>;
    // value_or() gives a list of its own, which the loop keeps alive; a reference into the result
    // of read() would not last.
    for (const AddedDevice& added : read<List>(m_folder.filePath(AddedDevicesFile)).value_or(List{})) {
        DeviceDescription device = describeDevice(added.type, added.name, added.address, added.port);
        device.category = added.category;
        device.access = added.access;
        // The host removed the site's device at that place before it added this one, which is what it has now.
        if (const auto replaced = m_network.devices.find(device.guid); replaced != m_network.devices.end())
            m_network.remove(replaced->second);
        m_network.add(device, added.cameras);
    }
}

void StateStore::loadState(Device& device)
{
    if (auto state = read<DeviceState>(m_folder.filePath(stateFileOf(device.description)))) {
        device.state = std::move(*state);
        equip(device.state, m_network.site, device.description);
    }
}

void StateStore::saveRegularly(std::stop_token stop)
{
    while (Fundal::SleepUnlessStopped(stop, SaveInterval))
        save();
}

}  // namespace Simulator
