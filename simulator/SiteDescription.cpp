/*
 * Turns the JSON of a site file into a SiteDescription and looks things up in it. fromFile() reads
 * the bytes, fromJson() parses them, and readSite() walks down the entries, with a reader for each
 * larger kind of entry. A device starts from what describeDevice() gives for its type, and the
 * file's entries are laid over that. The order matters: stream servers come before the cameras
 * that name them, and all cameras before the windows and groups that show them. The readers count
 * on JsonEntry::fail() not returning.
 */
#include "simulator/SiteDescription.h"

#include "Ortelink/Picture.h"
#include "simulator/JsonEntry.h"
#include "simulator/Models.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace Simulator {
namespace {

constexpr int MaxByte = 255;
constexpr int MaxPort = 65535;
// Cells run from 0 to 19, which with ten cells to a wall makes two walls in each direction: row 12
// is row 2 of the second wall.
constexpr int MaxCell = 19;
constexpr int MaxMonitorSide = 65535;
constexpr int MaxPictureSide = 8192;
constexpr int MaxWindows = 1024;
constexpr int MaxWindowCameras = 36;
constexpr int MinutesPerDay = 24 * 60;
constexpr int MaxHeadBytes = 4096;
constexpr int MaxPieceBytes = 16 << 20;
constexpr int MaxLedText = sizeof(Ortelink::VirtualLEDCfg::text);

// The first match in order, or null. The pointer goes into the vector, so it holds only until an
// item is added or removed.
template <class T, class Key, class Member>
const T* findBy(const std::vector<T>& items, const Key& key, Member member)
{
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? nullptr : &*found;
}

// Counts from 1, so the first item gets 1 and the third 3. Call it before the item is appended,
// and remove none in between, or two items share a number.
int nextId(const auto& items)
{
    return static_cast<int>(items.size()) + 1;
}

/// Such as [row, column] or [width, height].
std::array<std::uint32_t, 2> readPair(const JsonEntry& entry, const QString& form, int least, int most)
{
    const auto numbers = entry.items();
    if (numbers.size() != 2)
        entry.fail("must be " + form);
    return {static_cast<std::uint32_t>(numbers[0].number(least, most)),
            static_cast<std::uint32_t>(numbers[1].number(least, most))};
}

Cell readCell(const JsonEntry& entry)
{
    const auto [row, column] = readPair(entry, "[row, column]", 0, MaxCell);
    return {row, column};
}

// A list in the file replaces the preset numbers instead of adding to them: with 1, 4, 9 and 16
// preset, [1, 25] leaves 1 and 25. An empty list leaves none.
void readBytes(const JsonEntry& entry, std::vector<std::uint32_t>& numbers)
{
    if (entry.exists())
        numbers.clear();
    for (const JsonEntry& item : entry.items())
        item.readInto(numbers.emplace_back(), MaxByte);
}

// Tells a missing list from an empty one: without the key the device does not report the option at
// all, with [] it reports it without a choice.
OptionNames readNames(const JsonEntry& entry)
{
    if (!entry.exists())
        return std::nullopt;
    std::vector<std::string> names;
    for (const JsonEntry& name : entry.items())
        names.push_back(name.text());
    return names;
}

/// A device that describes its LEDs reports only what it names.
void readLedAbilities(const JsonEntry& entry, LedAbilities& led)
{
    if (!entry.exists())
        return;
    entry.allowKeys({"displayModes", "moveModes", "moveDirections", "moveSpeeds", "fontSizes", "maxTextLength"});
    // The whole structure is replaced, defaults included. A file that gives just fontSizes leaves
    // the four other lists and maxTextLength without a value, so the preset 128 is gone too.
    led = {.displayModes = readNames(entry["displayModes"]),
           .moveModes = readNames(entry["moveModes"]),
           .moveDirections = readNames(entry["moveDirections"]),
           .moveSpeeds = readNames(entry["moveSpeeds"]),
           .fontSizes = readNames(entry["fontSizes"]),
           .maxTextLength = std::nullopt};
    if (entry["maxTextLength"].exists())
        led.maxTextLength = entry["maxTextLength"].number(1, MaxLedText);
}

void readAbilities(const JsonEntry& entry, Abilities& abilities)
{
    // Pairs each key with the field it fills. The loops below also add the keys to the allowed
    // ones, which is why allowKeys() has to wait until both are done.
    const std::map<QString, std::uint32_t*> counts{{"decodeChannels", &abilities.decodeChannels},
                                                   {"joinedScreens", &abilities.joinedScreens},
                                                   {"scenes", &abilities.scenes},
                                                   {"plans", &abilities.plans},
                                                   {"pictures", &abilities.pictures},
                                                   {"baseMapWindows", &abilities.baseMapWindows},
                                                   {"logos", &abilities.logos},
                                                   {"virtualLeds", &abilities.virtualLeds}};
    const std::map<QString, bool*> flags{{"outputSettings", &abilities.outputSettings},
                                         {"cycling", &abilities.cycling},
                                         {"playback", &abilities.playback},
                                         {"pictureView", &abilities.pictureView},
                                         {"zoom", &abilities.zoom},
                                         {"tessin", &abilities.tessin},
                                         {"streamIdDecoding", &abilities.streamIdDecoding},
                                         {"resolveServerDecoding", &abilities.resolveServerDecoding},
                                         {"zeroChannelDecoding", &abilities.zeroChannelDecoding}};
    QStringList keys{"windows", "divisions", "protocols", "virtualLed"};
    for (const auto& [key, count] : counts) {
        entry[key].readInto(*count, MaxByte);
        keys << key;
    }
    for (const auto& [key, flag] : flags) {
        entry[key].readInto(*flag);
        keys << key;
    }
    entry.allowKeys(keys);
    // Read apart from the counts above because its limit is 1024 and not 255.
    entry["windows"].readInto(abilities.windows, MaxWindows);
    readBytes(entry["divisions"], abilities.divisions);
    readBytes(entry["protocols"], abilities.protocols);
    readLedAbilities(entry["virtualLed"], abilities.led);
}

// The address and port here say where to log in, which for the modes other than direct is a
// server. The device's own address and port, from which its GUID follows, stay untouched.
void readAccess(const JsonEntry& entry, Access& access)
{
    entry.allowKeys({"mode", "address", "port", "registeredName"});
    if (entry["mode"].exists()) {
        access.mode = entry["mode"].choice<AccessMode>({{"direct", AccessMode::Direct},
                                                        {"resolveServer", AccessMode::ResolveServer},
                                                        {"dynamicDns", AccessMode::DynamicDns}});
    }
    entry["address"].readInto(access.address);
    entry["port"].readInto(access.port, MaxPort);
    if (access.mode != AccessMode::Direct)
        access.registeredName = entry["registeredName"].text();
}

OutputCounts readOutputCounts(const JsonEntry& entry)
{
    OutputCounts counts;
    QStringList names;
    for (const OutputType type : OutputTypes) {
        names << QString::fromStdString(outputTypeName(type));
        entry[names.last()].readInto(counts[type], MaxByte);
    }
    entry.allowKeys(names);
    return counts;
}

// The counts come first because the placed and offline names refer to the final list: the one
// built from the counts, or the model's own when the file gives none.
void readOutputs(const JsonEntry& device, std::vector<OutputDescription>& outputs)
{
    if (device["outputs"].exists())
        outputs = describeOutputs(readOutputCounts(device["outputs"]));

    const auto named = [&](const std::string& name, const JsonEntry& mention) -> OutputDescription& {
        const auto found = std::ranges::find(outputs, name, &OutputDescription::name);
        if (found == outputs.end())
            mention.fail("names no output of the device");
        return *found;
    };
    const JsonEntry placed = device["placed"];
    for (const QString& name : placed.keys())
        named(name.toStdString(), placed[name]).cell = readCell(placed[name]);
    for (const JsonEntry& name : device["offlineOutputs"].items())
        named(name.text(), name).online = false;
}

// Fills a device except for its cameras and windows. Their keys are allowed here, but
// readDevices() reads them later, as they refer to things outside the device.
DeviceDescription readDevice(const JsonEntry& entry)
{
    entry.allowKeys({"name", "type", "address", "port", "category", "featureWord", "online", "user", "password",
                     "access", "monitorSize", "outputs", "placed", "offlineOutputs", "windows", "signalInputs",
                     "abilities", "recordedStream", "cameras"});
    // Read ahead of the other entries, since describeDevice() derives the GUID from address and
    // port. Setting the port afterwards would leave the two apart.
    std::uint16_t port = DefaultPort;
    entry["port"].readInto(port, MaxPort);
    auto device = describeDevice(entry["type"].number(), entry["name"].text(), entry["address"].text(), port);

    if (entry["category"].exists()) {
        device.category = entry["category"].choice<Category>({{"encoder", Category::Encoder},
                                                              {"decoder", Category::Decoder},
                                                              {"matrix", Category::Matrix},
                                                              {"screenController", Category::ScreenController}});
    }
    entry["featureWord"].readInto(device.featureWord);
    entry["online"].readInto(device.online);
    entry["user"].readInto(device.access.user);
    entry["password"].readInto(device.access.password);
    readAccess(entry["access"], device.access);
    if (entry["monitorSize"].exists()) {
        const auto [width, height] = readPair(entry["monitorSize"], "[width, height]", 1, MaxMonitorSide);
        device.monitorSize = {width, height};
    }
    readOutputs(entry, device.outputs);
    readAbilities(entry["abilities"], device.abilities);
    const JsonEntry stream = entry["recordedStream"];
    stream.allowKeys({"headBytes", "pieceBytes"});
    if (stream["headBytes"].exists())
        device.recordedStream.headBytes = stream["headBytes"].number(1, MaxHeadBytes);
    stream["pieceBytes"].readInto(device.recordedStream.pieceBytes, MaxPieceBytes);

    // Even an empty list removes the inputs of the model. Clearing them also lets the numbers
    // start from 1 again.
    if (entry["signalInputs"].exists())
        device.signalInputs.clear();
    for (const JsonEntry& name : entry["signalInputs"].items())
        device.signalInputs.push_back({static_cast<std::uint32_t>(nextId(device.signalInputs)), name.text()});
    return device;
}

RecordingDescription readRecording(const JsonEntry& entry)
{
    entry.allowKeys({"daysAgo", "begin", "minutes", "type"});
    // A recording may run past midnight: begin 23:30 with 60 minutes ends at 00:30 on the next
    // day, as endTime() adds seconds to a date and time.
    RecordingDescription recording{.begin = QTime::fromString(QString::fromStdString(entry["begin"].text()), "HH:mm"),
                                   .minutes = entry["minutes"].number(1, MinutesPerDay)};
    if (!recording.begin.isValid())
        entry["begin"].fail("must be a time such as 08:30");
    entry["daysAgo"].readInto(recording.daysAgo);
    if (entry["type"].exists()) {
        recording.type = entry["type"].choice<RecordingType>({{"continuous", RecordingType::Continuous},
                                                              {"motion", RecordingType::Motion},
                                                              {"alarm", RecordingType::Alarm},
                                                              {"manual", RecordingType::Manual}});
    }
    return recording;
}

// Appends the cameras of one device to those of the whole site, so their ids run on across
// devices. The device is not in site.devices yet and is therefore given by its GUID.
void readCameras(const JsonEntry& list, const std::string& deviceGuid, SiteDescription& site)
{
    std::uint32_t channel = 0;
    for (const JsonEntry& entry : list.items()) {
        entry.allowKeys({"name", "channel", "ptz", "zeroChannel", "panoramic", "thermal", "streamId", "streamServer",
                         "pictureSize", "frameRate", "recordings"});
        // The counter moves on before the entry is read, so a camera without a channel follows the
        // one before it: none, 33, none gives 1, 33, 34.
        entry["channel"].readInto(++channel);
        CameraDescription camera{nextId(site.cameras), entry["name"].text(), deviceGuid, channel};
        // Names are unique across all devices, because windows and groups refer to a camera by
        // name alone.
        if (site.findCamera(camera.name))
            entry["name"].fail("is the name of an earlier camera");
        entry["ptz"].readInto(camera.ptz);
        entry["zeroChannel"].readInto(camera.zeroChannel);
        entry["panoramic"].readInto(camera.panoramic);
        entry["thermal"].readInto(camera.thermal);
        entry["streamId"].readInto(camera.streamId);
        entry["streamServer"].readInto(camera.streamServerId);
        if (camera.streamServerId != NoId &&
            !findBy(site.streamServers, camera.streamServerId, &StreamServerDescription::id))
            entry["streamServer"].fail("names no stream server");
        if (entry["pictureSize"].exists()) {
            const auto [width, height] = readPair(entry["pictureSize"], "[width, height]", 1, MaxPictureSide);
            camera.pictureSize = QSize(static_cast<int>(width), static_cast<int>(height));
        }
        if (entry["frameRate"].exists())
            camera.frameRate = entry["frameRate"].number(1, MaxByte);
        for (const JsonEntry& recording : entry["recordings"].items())
            camera.recordings.push_back(readRecording(recording));
        site.cameras.push_back(std::move(camera));
    }
}

// Keeps the order of the list, and a camera named twice comes twice. It finds only the cameras
// read so far, so it has to run after readCameras() has gone through all devices.
std::vector<int> readCameraIds(const JsonEntry& list, const SiteDescription& site)
{
    std::vector<int> ids;
    for (const JsonEntry& name : list.items()) {
        const CameraDescription* camera = site.findCamera(name.text());
        if (!camera)
            name.fail("names no camera");
        ids.push_back(camera->id);
    }
    return ids;
}

// The device is one of site.devices, so the site changes here although it is const. That works
// because only the device's windows grow, while the look-ups go to site.cameras.
void readWindows(const JsonEntry& list, const SiteDescription& site, DeviceDescription& device)
{
    for (const JsonEntry& entry : list.items()) {
        entry.allowKeys({"at", "rows", "columns", "cameras"});
        WindowDescription window{.cell = readCell(entry["at"]), .cameraIds = readCameraIds(entry["cameras"], site)};
        entry["rows"].readInto(window.rows, MaxCell);
        entry["columns"].readInto(window.columns, MaxCell);
        if (window.cameraIds.size() > MaxWindowCameras)
            entry["cameras"].fail("holds more cameras than a window can show");
        device.windows.push_back(std::move(window));
    }
    // Checked against the final abilities, the file's own included: with windows set to 4 a fifth
    // window fails, and a device with 0 can have none.
    if (device.windows.size() > device.abilities.windows)
        list.fail("holds more windows than the device can open");
}

void readDevices(const JsonEntry& list, SiteDescription& site)
{
    const auto entries = list.items();
    // Each entry adds exactly one device or ends the reading, so in the second loop the index of
    // an entry is also that of its device.
    for (const JsonEntry& entry : entries) {
        DeviceDescription device = readDevice(entry);
        // As the GUID follows from address and port, two devices at one address need different
        // ports.
        if (site.findDevice(device.guid) || site.findDevice(device.name))
            entry.fail("has the name or the address of an earlier device");
        // Has to come before the move below, which takes the GUID out of the device.
        readCameras(entry["cameras"], device.guid, site);
        site.devices.push_back(std::move(device));
    }
    // A window may show the cameras of a later device.
    for (std::size_t index = 0; index < entries.size(); ++index)
        readWindows(entries[index]["windows"], site, site.devices[index]);
}

SiteDescription readSite(const JsonEntry& root)
{
    root.allowKeys({"devices", "groups", "streamServers", "user"});
    SiteDescription site;
    for (const JsonEntry& entry : root["streamServers"].items()) {
        entry.allowKeys({"id", "address", "port"});
        site.streamServers.push_back({entry["id"].number(), entry["address"].text(),
                                      static_cast<std::uint16_t>(entry["port"].number(1, MaxPort))});
    }
    readDevices(root["devices"], site);
    for (const JsonEntry& entry : root["groups"].items()) {
        entry.allowKeys({"name", "cameras"});
        site.groups.push_back({nextId(site.groups), entry["name"].text(), readCameraIds(entry["cameras"], site)});
    }

    const JsonEntry user = root["user"];
    user.allowKeys({"name", "deniedRights"});
    user["name"].readInto(site.user.name);
    for (const JsonEntry& right : user["deniedRights"].items())
        site.user.deniedRights.insert(right.number());
    return site;
}

}  // namespace

SiteDescription SiteDescription::fromFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw SiteFileError(file.errorString().toStdString());
        return fromJson(file.readAll());
    } catch (const SiteFileError& error) {
        throw SiteFileError(path.toStdString() + ": " + error.what());
    }
}

SiteDescription SiteDescription::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = json.left(error.offset).count('\n') + 1;
        throw SiteFileError("line " + std::to_string(line) + ": " + error.errorString().toStdString());
    }
    return readSite(JsonEntry(document.isObject() ? QJsonValue(document.object()) : QJsonValue()));
}

// A GUID wins over a name, so a device whose name equals the GUID of another is not found by that
// name.
const DeviceDescription* SiteDescription::findDevice(const std::string& guidOrName) const
{
    const auto* device = findBy(devices, guidOrName, &DeviceDescription::guid);
    return device ? device : findBy(devices, guidOrName, &DeviceDescription::name);
}

const CameraDescription* SiteDescription::findCamera(int id) const
{
    return findBy(cameras, id, &CameraDescription::id);
}

const CameraDescription* SiteDescription::findCamera(const std::string& name) const
{
    return findBy(cameras, name, &CameraDescription::name);
}

const GroupDescription* SiteDescription::findGroup(const std::string& name) const
{
    return findBy(groups, name, &GroupDescription::name);
}

}  // namespace Simulator
