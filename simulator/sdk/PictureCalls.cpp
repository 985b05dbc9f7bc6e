#include "simulator/device/Decoding.h"
#include "simulator/device/Pictures.h"
#include "simulator/sdk/Exchange.h"

using namespace Simulator;

namespace Ortelink {
namespace {

std::optional<Upload> lookAtUpload(const char* function, Handle handle)
{
    std::optional<Upload> upload;
    serve({.function = function, .handle = handle}, [&](Exchange& exchange) {
        const auto& uploads = exchange.device().state.uploads;
        require(uploads.contains(handle), Errors::BadParameter);
        upload = uploads.at(handle);
    });
    return upload;
}

}  // namespace

Handle NET_DVR_PicUpload(LoginID login, std::string_view path, const PicUploadParam& param)
{
    return serveStart({__func__, login, param.pictureNo, BytesOf(param)}, [&](Exchange& exchange, Handle handle) {
        Device& device = exchange.device();
        device.state.uploads[handle] =
            Pictures::startUpload(device, path, checked(param), exchange.network.faults.uploadOutcome);
    });
}

UploadState NET_DVR_GetPicUploadState(Handle handle)
{
    const auto upload = lookAtUpload(__func__, handle);
    return upload ? upload->state : UploadState::Unknown;
}

std::int32_t NET_DVR_GetPicUploadProgress(Handle handle)
{
    const auto upload = lookAtUpload(__func__, handle);
    return upload ? Pictures::progressOf(*upload) : -1;
}

bool NET_DVR_CloseUploadHandle(Handle upload)
{
    return serveStop({.function = __func__, .handle = upload}, [&](Exchange& exchange) {
        require(exchange.device().state.uploads.erase(upload) > 0, Errors::BadParameter);
    });
}

bool NET_DVR_PicControl(LoginID login, PictureUse use, std::uint32_t picture, Visibility visibility)
{
    const std::array words{static_cast<std::uint32_t>(use), static_cast<std::uint32_t>(visibility)};
    return serveChange({__func__, login, picture, BytesOf(words)}, [&](Exchange& exchange) {
        require(use == PictureUse::Background, Errors::BadParameter);
        Pictures::showBackground(exchange.device(), picture, visibility);
    });
}

bool NET_DVR_UploadLogo(LoginID login, std::uint32_t channel, const LogoUploadParam& param, InBytes data)
{
    return serveChange({__func__, login, channel, BytesOf(param)}, [&](Exchange& exchange) {
        Pictures::uploadChannelLogo(exchange.device(), channel, param, data);
    });
}

bool NET_DVR_UploadLogo_NEW(LoginID login, std::uint32_t logo, const WallLogoUploadParam& param, InBytes data)
{
    return serveChange({__func__, login, logo, BytesOf(param)}, [&](Exchange& exchange) {
        Pictures::uploadLogo(exchange.device(), logo, checked(param), data);
    });
}

bool NET_DVR_LogoSwitch(LoginID login, std::uint32_t channel, Visibility visibility)
{
    return serveChange({__func__, login, channel, BytesOf(visibility)}, [&](Exchange& exchange) {
        Decoding::channelOf(exchange.device(), channel).logo.enabled = visibility == Visibility::Show;
    });
}

}  // namespace Ortelink
