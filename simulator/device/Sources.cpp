/*
 * Converts between the cameras of the site and the stream sources that a decoder is given. A
 * source is held by name or by address, and its mode says which form to read, so the helpers look
 * at the mode first. Going back from a source to a camera takes two steps: find the device that
 * the source names, then the camera on that device with the same channel and channel kind.
 */
#include "simulator/device/Sources.h"

#include "Fundal/StringUtil.h"

#include <algorithm>

namespace Simulator::Sources {
namespace {

using Fundal::StringUtil::FieldText;
using Fundal::StringUtil::SetFieldText;

// Any mode other than ByName is read as by address, so a mode from outside has to be checked
// before this result means anything.
ChannelKind kindOf(const LoopEntry& source)
{
    return source.mode == StreamMode::ByName ? source.stream.byName.channelKind
                                             : source.stream.byAddress.device.channelKind;
}

std::uint32_t channelOf(const LoopEntry& source)
{
    return source.mode == StreamMode::ByName ? source.stream.byName.channel : source.stream.byAddress.device.channel;
}

ChannelKind kindOf(const CameraDescription& camera)
{
    return camera.zeroChannel ? ChannelKind::Zero : ChannelKind::Normal;
}

// By name, the registered name alone decides. By address, both address and port must match, so two
// devices behind one address on different ports stay apart.
bool namesDevice(const LoopEntry& source, const DeviceDescription& device)
{
    if (source.mode == StreamMode::ByName)
        return FieldText(source.stream.byName.deviceName) == device.access.registeredName;
    const SourceDevice& named = source.stream.byAddress.device;
    return FieldText(named.address) == device.address && named.port == device.port;
}

}  // namespace

LoopEntry of(const SiteDescription& site, const CameraDescription& camera)
{
    // The camera's deviceGuid must belong to a device of this site, because the lookup result is
    // dereferenced at once.
    const DeviceDescription& device = *site.findDevice(camera.deviceGuid);
    // Address, port, channel and kind are the very fields that findCamera compares later, so they
    // must stay in step with it.
    SourceByAddress source{.device = {.channelKind = kindOf(camera), .channel = camera.channel, .port = device.port}};
    SetFieldText(source.device.address, device.address);
    SetFieldText(source.device.userName, device.access.user);
    return {.enabled = 1, .mode = StreamMode::ByAddress, .stream = source};
}

const CameraDescription* findCamera(const SiteDescription& site, const LoopEntry& source)
{
    const auto device = std::ranges::find_if(site.devices, [&](const auto& each) { return namesDevice(source, each); });
    if (device == site.devices.end())
        return nullptr;
    const auto camera = std::ranges::find_if(site.cameras, [&](const CameraDescription& each) {
        // The channel number alone is not enough: a zero channel and a normal one may both be
        // number 1, and devices reuse numbers. A camera's kind is either Zero or Normal, so a
        // source of another kind, such as SignalInput, matches no camera.
        return each.channel == channelOf(source) && kindOf(each) == kindOf(source) && each.deviceGuid == device->guid;
    });
    // The pointer leads into site.cameras and is good only while the site lives and that list
    // stays unchanged.
    return camera == site.cameras.end() ? nullptr : &*camera;
}

std::string nameOf(const SiteDescription& site, const DeviceDescription& decoder, const LoopEntry& source)
{
    // Signal inputs belong to the decoder itself, so their number is looked up in its own list and
    // not among the site's cameras.
    if (kindOf(source) == ChannelKind::SignalInput) {
        const auto input = std::ranges::find(decoder.signalInputs, channelOf(source), &SignalInputDescription::number);
        return input == decoder.signalInputs.end() ? std::string() : input->name;
    }
    const CameraDescription* camera = findCamera(site, source);
    return camera ? camera->name : std::string();
}

void requireDecodable(const Device& device, const LoopEntry& source)
{
    const Abilities& abilities = device.abilities();
    if (source.mode == StreamMode::ByName) {
        require(abilities.resolveServerDecoding, Errors::NotSupported);
        require(!FieldText(source.stream.byName.serverAddress).empty(), Errors::BadParameter);
    } else {
        // This refuses a mode that is neither of the two. It has to come before the kind checks
        // below, since kindOf would read such a source as by address.
        require(source.mode == StreamMode::ByAddress, Errors::BadParameter);
        require(!FieldText(source.stream.byAddress.device.address).empty(), Errors::BadParameter);
    }
    require(kindOf(source) != ChannelKind::Zero || abilities.zeroChannelDecoding, Errors::NotSupported);
    require(kindOf(source) != ChannelKind::StreamID || abilities.streamIdDecoding, Errors::NotSupported);
}

void maskPassword(StreamMode mode, StreamSource& stream)
{
    auto& password = mode == StreamMode::ByName ? stream.byName.password : stream.byAddress.device.password;
    // An empty password stays empty, so a reader can still tell that none was set. The mask has a
    // fixed length and does not show how long the password was.
    if (!FieldText(password).empty())
        SetFieldText(password, "********");
}

}  // namespace Simulator::Sources
