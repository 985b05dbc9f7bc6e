/*
 * Models one simulated device: its information, its login and its outputs, inputs, base maps and
 * virtual LEDs. The constructor builds the channel lists from the description, and names that the
 * operator stored earlier replace the described ones. Login and logout go to the site, and the
 * resulting login ID is kept here. The mutex guards what changes afterwards, so readers get copies
 * rather than references.
 */
#include "host/Device.h"

#include "simulator/Site.h"

using namespace zelvokorr;
using zelvokorr::Device::DeviceState;

namespace Host {

namespace {

ResourceExtStruct accessRecord(const Simulator::Access& access)
{
    // Enumerators are carried over by number, so both access-mode enums must keep the same values.
    return {.accessMode = static_cast<zelvokorr::Device::AccessMode>(access.mode),
            .address = access.address,
            .port = access.port,
            .userName = access.user,
            .password = access.password,
            .serialOrName = access.registeredName};
}

}  // namespace

Device::Device(Context& context, ID id, const Simulator::DeviceDescription& description)
    : m_context(context)
    , m_address(description.address)
    , m_port(description.port)
    , m_featureWord(description.featureWord)
    , m_observers(context.notifier)
{
    m_info.id = id;
    // Must be set before any name is looked up, because nameKey() builds on it.
    m_info.guid = description.guid;
    m_info.name = context.names.value(nameKey(guid()), description.name.c_str()).toString().toStdString();
    m_info.category = static_cast<zelvokorr::Device::DeviceCategory>(description.category);
    m_info.deviceType = description.type;
    m_info.access = accessRecord(description.access);
    // A GUID that starts with "12345678-" gives the serial "SIM-12345678".
    m_info.serial = "SIM-" + description.guid.substr(0, 8);
    m_info.talkChannelCount = description.category == Simulator::Category::Encoder ? 1 : 0;

    addOutputs(description.outputs);
    addBaseMaps(description.abilities.pictures);
    for (const Simulator::SignalInputDescription& input : description.signalInputs) {
        auto& record = addChannel<SignalInputStruct>("input", input.number, input.name);
        record.inputNo = static_cast<std::int32_t>(input.number);
        record.online = true;
    }
    for (std::uint32_t number = 1; number <= description.abilities.virtualLeds; ++number) {
        auto& record = addChannel<VirtualLEDStruct>("led", number, "Virtual LED " + std::to_string(number));
        record.ledNo = static_cast<std::int32_t>(number);
    }
}

template <class Record>
Record& Device::addChannel(const std::string& kind, std::uint32_t number, const std::string& name)
{
    // The record type selects the list. The returned reference holds only until the next record of
    // that type is added, as the vector may then move its elements.
    Record& record = std::get<std::vector<Record>>(m_channels).emplace_back();
    // Number 3 of kind "output" becomes "<device>-output-3". The device's GUID must stay in front,
    // since nameKey() cuts it off.
    record.guid = guid() + '-' + kind + '-' + std::to_string(number);
    record.name = name;
    return record;
}

void Device::addOutputs(const std::vector<Simulator::OutputDescription>& outputs)
{
    for (const Simulator::OutputDescription& output : outputs) {
        auto& record = addChannel<DecodeOutputStruct>("output", output.number, output.name);
        record.outputNo = static_cast<std::int32_t>(output.number);
        record.outputType = static_cast<zelvokorr::Device::OutputType>(output.type);
        record.online = output.online;

        const auto type = static_cast<std::size_t>(output.type);
        // The first output listed for a type sets the start of its range, and each one counts:
        // outputs 5, 6 and 7 of one type give first 5, count 3. A type beyond the table gets no
        // range but keeps its channel.
        if (type < m_info.outputRanges.size() && m_info.outputRanges[type].count++ == 0)
            m_info.outputRanges[type].first = record.outputNo;
    }
}

void Device::addBaseMaps(std::uint32_t count)
{
    for (std::uint32_t number = 1; number <= count; ++number) {
        auto& record = addChannel<BaseMapStruct>("picture", number, "Picture " + std::to_string(number));
        record.pictureNo = static_cast<std::int32_t>(number);
        // A base map counts as used once a name has been stored for it; until then it shows its
        // default name.
        record.used = m_context.names.contains(nameKey(record.guid));
        if (record.used)
            record.name = m_context.names.value(nameKey(record.guid)).toString().toStdString();
    }
}

QString Device::nameKey(const std::string& guid) const
{
    // For device "abc", its own GUID gives "abc/name" and "abc-picture-2" gives
    // "abc/name-picture-2". The argument must begin with the device's GUID; one that is shorter
    // makes substr() throw.
    return QString::fromStdString(m_info.guid + "/name" + guid.substr(m_info.guid.size()));
}

ResourceStruct Device::resource() const
{
    // One lock over the whole copy, so that name and login ID belong to the same moment.
    const std::scoped_lock lock(m_mutex);
    return {.deviceGUID = m_info.guid,
            .deviceName = m_info.name,
            .category = m_info.category,
            .deviceType = m_info.deviceType,
            .loginID = m_info.loginID,
            .address = m_address,
            .port = m_port,
            .access = m_info.access};
}

bool Device::login()
{
    // The site's answer is stored whether or not the login worked, and the online state is then
    // read back. Observers are not told here; that is left to the caller.
    setLogin(m_context.site.login(guid()));
    return IsOnline();
}

void Device::logout()
{
    m_context.site.logout(guid());
    setLogin(NoLoginID);
}

void Device::setLogin(std::int32_t loginId)
{
    // Held for the assignment only; the calls to the site happen outside it.
    const std::scoped_lock lock(m_mutex);
    m_info.loginID = loginId;
}

void Device::rename(const std::string& name)
{
    // Stored in the settings as well, so the constructor finds the new name the next time the
    // device is built.
    m_context.names.setValue(nameKey(guid()), QString::fromStdString(name));
    const std::scoped_lock lock(m_mutex);
    m_info.name = name;
    report(DeviceState::Renamed);
}

bool Device::renameBaseMap(const std::string& guid, const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    auto& baseMaps = std::get<std::vector<BaseMapStruct>>(m_channels);
    const auto baseMap = std::ranges::find(baseMaps, guid, &BaseMapStruct::guid);
    // An unknown GUID leaves both the list and the settings as they were. Past this point the GUID
    // is one of this device's, as nameKey() requires.
    if (baseMap == baseMaps.end())
        return false;
    baseMap->name = name;
    baseMap->used = true;
    m_context.names.setValue(nameKey(guid), QString::fromStdString(name));
    report(DeviceState::ChannelsChanged);
    return true;
}

DeviceInfoStruct Device::GetDeviceInfo() const
{
    const std::scoped_lock lock(m_mutex);
    return m_info;
}

bool Device::GetChannelFlag(std::int32_t channelNo) const
{
    // A simulated device flags its thermal channels.
    const auto camera = m_context.site.camera(GetLoginID(), static_cast<std::uint32_t>(channelNo));
    // A channel that the site does not find counts as not flagged.
    return camera && camera->thermal;
}

std::optional<DecodeOutputStruct> Device::GetDecodeOutputByNo(std::int32_t outputNo) const
{
    // The member pointer names both the record type to search and the field to compare.
    return findChannel(&DecodeOutputStruct::outputNo, outputNo);
}

std::optional<BaseMapStruct> Device::GetBaseMapChannel(std::int32_t pictureNo) const
{
    return findChannel(&BaseMapStruct::pictureNo, pictureNo);
}

std::optional<VirtualLEDStruct> Device::GetVirtualLEDChannel(std::int32_t ledNo) const
{
    return findChannel(&VirtualLEDStruct::ledNo, ledNo);
}

}  // namespace Host
