#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

#include "Fundal/StringUtil.h"
#include "Qrt/Address.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/IGroupManager.h"

#include <algorithm>
#include <span>

namespace Vorlane::VideoWallForSDK {

using namespace Ortelink;
using Fundal::StringUtil::FieldText;
using zelvokorr::CameraStruct;
using zelvokorr::Device::AccessMode;

namespace {

/// Where a decoder would have been sent for the camera. No resolve server is asked.
std::optional<DeviceAddress> KnownAddressOf(const CameraStruct& camera)
{
    const zelvokorr::ResourceExtStruct& access = camera.access;
    if (access.accessMode != AccessMode::Direct)
        return DeviceAddress{camera.address, static_cast<std::uint16_t>(camera.port)};
    if (camera.channelKind == zelvokorr::ChannelKind::Stream || Qrt_InetPton(access.address))
        return DeviceAddress{access.address, static_cast<std::uint16_t>(access.port)};
    if (camera.hostNameKnown && camera.hostNameResolvable)
        return CVideoWallDecoder::GetDevIPByResolveSvr(access);
    return std::nullopt;
}

bool HasChannelNo(const CameraStruct& camera, std::uint32_t channel)
{
    return static_cast<std::uint32_t>(camera.channelNo) == channel;
}

bool IsSameChannel(const auto& source, const CameraStruct& camera)
{
    return HasChannelNo(camera, source.channel) &&
           (camera.channelKind == zelvokorr::ChannelKind::Zero) == (source.channelKind == ChannelKind::Zero);
}

bool IsSameRegistration(const SourceByName& source, const CameraStruct& camera)
{
    return FieldText(source.serverAddress) == camera.access.address &&
           FieldText(source.deviceName) == camera.access.serialOrName;
}

std::vector<CameraMatch> FindCameras(auto matches)
{
    const auto* groups = CPluginContext::Instance()->GetGroupManager();
    if (!groups)
        return {};

    std::vector<CameraMatch> found;
    for (const zelvokorr::GroupStruct& group : groups->GetGroupList()) {
        for (const CameraStruct& camera : groups->GetCameraList(group.id)) {
            if (matches(camera))
                found.push_back({camera.channelID, camera.id});
        }
    }
    return found;
}

std::vector<CameraMatch> FindCamerasByAddress(const SourceDevice& source)
{
    const DeviceAddress device{FieldText(source.address), source.port};
    if (device.address.empty() || device.port == 0 || source.channelKind == ChannelKind::StreamID ||
        source.channelKind == ChannelKind::SignalInput)
        return {};

    // The channel comes first, since the address may cost a lookup.
    return FindCameras(
        [&](const CameraStruct& camera) { return IsSameChannel(source, camera) && KnownAddressOf(camera) == device; });
}

std::vector<CameraMatch> FindCamerasByName(const SourceByName& source)
{
    if (FieldText(source.serverAddress).empty() || FieldText(source.deviceName).empty() ||
        source.channelKind == ChannelKind::StreamID)
        return {};

    return FindCameras([&](const CameraStruct& camera) {
        const AccessMode mode = camera.access.accessMode;
        return (mode == AccessMode::ResolveServer || mode == AccessMode::DynamicDns) &&
               IsSameRegistration(source, camera) && IsSameChannel(source, camera);
    });
}

bool Plays(const LoopEntry& entry, const CameraStruct& camera)
{
    if (entry.mode == StreamMode::ByName)
        return IsSameRegistration(entry.stream.byName, camera) && HasChannelNo(camera, entry.stream.byName.channel);

    const SourceDevice& source = entry.stream.byAddress.device;
    return entry.mode == StreamMode::ByAddress && source.channelKind != ChannelKind::StreamID &&
           FieldText(source.address) == camera.address && source.port == camera.port &&
           HasChannelNo(camera, source.channel);
}

}  // namespace

std::vector<CameraMatch> CVideoWallDecoder::FindCamerasByDecodeSource(StreamMode mode, const StreamSource& stream)
{
    switch (mode) {
    case StreamMode::ByAddress:
        return FindCamerasByAddress(stream.byAddress.device);
    case StreamMode::ByName:
        return FindCamerasByName(stream.byName);
    default:
        return {};
    }
}

std::vector<CameraMatch> CVideoWallDecoder::FindCamerasByDecodeSource(const DecChanInfo& info)
{
    return FindCamerasByDecodeSource(info.mode, info.stream);
}

std::vector<std::string> CVideoWallDecoder::FindSignalInputsByDecodeSource(const std::string& deviceGUID,
                                                                           const SourceDevice& source)
{
    const auto* devices = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (source.channelKind != ChannelKind::SignalInput || !devices)
        return {};
    const auto device = devices->GetDeviceInfo(deviceGUID);
    if (!device || device->access.address != FieldText(source.address))
        return {};

    std::vector<std::string> guids;
    for (const zelvokorr::SignalInputStruct& input : devices->GetSignalInputList(deviceGUID)) {
        if (static_cast<std::uint32_t>(input.inputNo) == source.channel)
            guids.push_back(input.guid);
    }
    return guids;
}

std::optional<zelvokorr::ID> CVideoWallDecoder::FindCameraIDByDecodeSource(const LoopDecChanInfo& loop)
{
    const auto* groups = CPluginContext::Instance()->GetGroupManager();
    const std::span entries(loop.entries.begin(), std::ranges::find(loop.entries, 0, &LoopEntry::enabled));
    if (!groups || entries.empty())
        return std::nullopt;

    for (const zelvokorr::GroupStruct& group : groups->GetGroupList()) {
        if (std::ranges::equal(entries, groups->GetCameraList(group.id), Plays))
            return group.id;
    }
    return std::nullopt;
}

}  // namespace Vorlane::VideoWallForSDK
