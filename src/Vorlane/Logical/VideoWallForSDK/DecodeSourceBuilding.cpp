#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Ortelink/Sdk.h"
#include "Qrt/Address.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/ICamera.h"

#include <QString>

#include <algorithm>

namespace Vorlane::VideoWallForSDK {

using namespace Ortelink;
using Fundal::StringUtil::FieldText;
using Fundal::StringUtil::SetFieldText;
using Quintar::CPublicClientController;
using zelvokorr::CameraStruct;
using zelvokorr::Device::AccessMode;

namespace {

constexpr std::uint16_t ResolveServerPort = 7071;
constexpr std::uint16_t DynamicDnsPort = 80;

/// IPv6 is written out in full, without dropping zeros.
std::string AddressText(const Qrt_Address& address)
{
    const auto& bytes = address.bytes;
    if (address.family == Qrt_Address::Family::IPv4)
        return QString::asprintf("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]).toStdString();

    QString text;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        text += QString::asprintf("%02x%02x:", bytes[i], bytes[i + 1]);
    return text.chopped(1).toStdString();
}

std::optional<DeviceAddress> AskResolveServer(const DeviceAddress& server, std::string_view name,
                                              std::string_view serial)
{
    std::array<char, 64> address{};
    std::uint16_t port = 0;
    if (!Checked(NET_DVR_GetDVRIPByResolveSvr_EX(server.address, server.port, name, serial, address, port)))
        return std::nullopt;
    return DeviceAddress{FieldText(address), port};
}

StreamMediaServer MediaServerOf(const CameraStruct& camera)
{
    const auto* servers = CPublicClientController::Instance()->GetStreamMediaServerMgrModel();
    if (camera.streamMediaServerID == zelvokorr::NoID || !servers)
        return {};
    const auto server = servers->GetStreamMediaServer(camera.streamMediaServerID);
    if (!server)
        return {};

    StreamMediaServer block{
        .used = 1, .port = static_cast<std::uint16_t>(server->port), .transmit = server->transmitType != 0};
    SetFieldText(block.address, server->address);
    return block;
}

void SetCredentials(auto& source, const zelvokorr::ResourceExtStruct& access)
{
    SetFieldText(source.userName, access.userName);
    SetFieldText(source.password, access.password);
}

/// Fills the fields that both stream modes have.
void SetCamera(auto& source, const CameraStruct& camera)
{
    source.channelKind = camera.channelKind == zelvokorr::ChannelKind::Zero ? ChannelKind::Zero : ChannelKind::Normal;
    source.channel = camera.channelNo;
    source.connectionFlags = {camera.transportProtocol != 0, camera.streamType != 0};
    source.protocolType = CPublicClientController::ChangeToTransportCompanyType(camera.companyType);
    SetCredentials(source, camera.access);
}

std::optional<DynamicDecodeSource> MakeSourceByAddress(const CameraStruct& camera)
{
    const auto device = CVideoWallDecoder::GetDevIPByResolveSvr(camera.access);
    if (!device)
        return std::nullopt;

    SourceByAddress source{.mediaServer = MediaServerOf(camera), .device = {.port = device->port}};
    SetFieldText(source.device.address, device->address);
    SetCamera(source.device, camera);
    return DynamicDecodeSource{.mode = StreamMode::ByAddress, .stream = source};
}

DynamicDecodeSource MakeSourceByName(const CameraStruct& camera)
{
    SourceByName source{.devicePort = static_cast<std::uint16_t>(camera.port), .mediaServer = MediaServerOf(camera)};
    SetFieldText(source.deviceName, camera.access.serialOrName);
    SetFieldText(source.serverAddress, camera.access.address);
    SetCamera(source, camera);

    if (camera.access.accessMode == AccessMode::ResolveServer) {
        source.serverType = ResolveServerType::ResolveServer;
        source.serverPort = ResolveServerPort;
    } else if (camera.access.accessMode == AccessMode::DynamicDns) {
        source.serverType = ResolveServerType::DynamicDns;
        source.serverPort = DynamicDnsPort;
    }
    return {.mode = StreamMode::ByName, .stream = source};
}

}  // namespace

std::optional<DynamicDecodeSource> CVideoWallDecoder::MakeDecodeSourceFromCamera(LoginID login, zelvokorr::ID cameraID)
{
    if (cameraID == zelvokorr::NoID)
        return std::nullopt;
    const zelvokorr::ICamera* hostCamera = CPublicClientController::Instance()->GetICameraByID(cameraID);
    const auto decoder = CResourceMgr::Instance()->FindResourceByLoginID(login);
    if (!hostCamera || !decoder)
        return std::nullopt;

    const CameraStruct camera = hostCamera->GetCameraStruct();
    if (camera.streamID != zelvokorr::NoID)
        return std::nullopt;
    if (camera.access.accessMode != AccessMode::Direct && decoder->IsResolveSvrDecodeSupported())
        return MakeSourceByName(camera);
    return MakeSourceByAddress(camera);
}

std::optional<DynamicDecodeSource>
CVideoWallDecoder::MakeDecodeSourceFromSignalInput(LoginID login, const zelvokorr::SignalInputStruct& input)
{
    const auto* devices = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (input.guid.empty() || !devices)
        return std::nullopt;
    const auto current = devices->GetSignalInput(input.guid);
    const auto decoder = devices->GetDeviceInfoByLoginID(login);
    if (!current || !decoder)
        return std::nullopt;

    SourceDevice device{.channelKind = ChannelKind::SignalInput,
                        .channel = static_cast<std::uint32_t>(current->inputNo),
                        .port = static_cast<std::uint16_t>(decoder->access.port)};
    SetFieldText(device.address, decoder->access.address);
    SetCredentials(device, decoder->access);
    return DynamicDecodeSource{.mode = StreamMode::ByAddress, .stream = SourceByAddress{.device = device}};
}

LoopDecChanInfo CVideoWallDecoder::MakeLoopDecChanInfo(LoginID login, const std::vector<zelvokorr::ID>& cameraIDs,
                                                       std::uint32_t seconds)
{
    LoopDecChanInfo loop{.dwellSeconds = seconds};
    for (std::size_t i = 0; i < std::min(cameraIDs.size(), loop.entries.size()); ++i) {
        if (const auto source = MakeDecodeSourceFromCamera(login, cameraIDs[i]))
            loop.entries[i] = {.enabled = 1, .mode = source->mode, .stream = source->stream};
    }
    return loop;
}

std::optional<DeviceAddress> CVideoWallDecoder::GetDevIPByResolveSvr(const zelvokorr::ResourceExtStruct& access)
{
    const auto addresses =
        Qrt_InetPton(access.address) ? std::vector{access.address} : ResolveHostAddresses(access.address);
    if (addresses.empty())
        return std::nullopt;

    const DeviceAddress address{addresses.front(), static_cast<std::uint16_t>(access.port)};
    if (access.accessMode != AccessMode::ResolveServer && access.accessMode != AccessMode::DynamicDns)
        return address;
    if (auto bySerial = AskResolveServer(address, {}, access.serialOrName))
        return bySerial;
    return AskResolveServer(address, access.serialOrName, {});
}

std::vector<std::string> CVideoWallDecoder::ResolveHostAddresses(const std::string& host)
{
    if (host.empty())
        return {};

    std::vector<std::string> texts;
    for (const Qrt_Address& address : Qrt_LookUpHost(host))
        texts.push_back(AddressText(address));
    if (texts.empty())
        Fundal::Error::SetLastError({Fundal::Error::Kind::Runtime, Qrt_GetLastError()});
    return texts;
}

}  // namespace Vorlane::VideoWallForSDK
