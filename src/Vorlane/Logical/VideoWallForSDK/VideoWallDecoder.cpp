#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"
#include "Vorlane/model/VideoWallState.h"

#include <algorithm>

namespace Vorlane::VideoWallForSDK {

using namespace Fundal::Error;
using namespace Ortelink;

namespace {

constexpr std::size_t MinLoopCameras = 2;

bool StartDynamicDecode(LoginID login, std::uint32_t channel, const std::optional<DynamicDecodeSource>& source)
{
    return source && Checked(NET_DVR_MatrixStartDynamic_V41(login, channel, *source));
}

Visibility ToVisibility(bool show)
{
    return show ? Visibility::Show : Visibility::Hide;
}

}  // namespace

bool CVideoWallDecoder::StartDynamicDecodeByCamera(LoginID login, std::uint32_t channel, zelvokorr::ID cameraID)
{
    return StartDynamicDecode(login, channel, MakeDecodeSourceFromCamera(login, cameraID));
}

bool CVideoWallDecoder::StartDynamicDecodeBySignalInput(LoginID login, std::uint32_t channel,
                                                        const zelvokorr::SignalInputStruct& input)
{
    return StartDynamicDecode(login, channel, MakeDecodeSourceFromSignalInput(login, input));
}

bool CVideoWallDecoder::StopDynamicDecode(LoginID login, std::uint32_t channel)
{
    return Checked(NET_DVR_MatrixStopDynamic(login, channel));
}

std::optional<std::uint32_t> CVideoWallDecoder::GetDecChanEnable(LoginID login, std::uint32_t channel)
{
    return Read<std::uint32_t>(NET_DVR_MatrixGetDecChanEnable, login, channel);
}

bool CVideoWallDecoder::SetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled)
{
    return Checked(NET_DVR_MatrixSetDecChanEnable(login, channel, enabled));
}

std::optional<DecChanInfo> CVideoWallDecoder::GetDecChanInfo(LoginID login, std::uint32_t channel)
{
    return Read<DecChanInfo>(NET_DVR_MatrixGetDecChanInfo_V41, login, channel);
}

std::optional<DecChanStatus> CVideoWallDecoder::GetDecChanStatus(LoginID login, std::uint32_t channel)
{
    return Read<DecChanStatus>(NET_DVR_MatrixGetDecChanStatus, login, channel);
}

std::optional<DecodeStatusInfo> CVideoWallDecoder::GetDecodeStatus(LoginID login, std::uint32_t channel)
{
    return GetStatus<DecodeStatusInfo>(login, channel, Command::GetDecodeStatus);
}

std::optional<DecoderDevStatus> CVideoWallDecoder::GetDecoderDevStatus(LoginID login)
{
    return Read<DecoderDevStatus>(NET_DVR_MatrixGetDeviceStatus_V41, login);
}

std::optional<std::uint32_t> CVideoWallDecoder::GetLoopDecChanEnable(LoginID login, std::uint32_t channel)
{
    return Read<std::uint32_t>(NET_DVR_MatrixGetLoopDecChanEnable, login, channel);
}

bool CVideoWallDecoder::SetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled)
{
    return Checked(NET_DVR_MatrixSetLoopDecChanEnable(login, channel, enabled));
}

std::optional<LoopDecChanInfo> CVideoWallDecoder::GetLoopDecChanInfo(LoginID login, std::uint32_t channel)
{
    return Read<LoopDecChanInfo>(NET_DVR_MatrixGetLoopDecChanInfo_V41, login, channel);
}

bool CVideoWallDecoder::SetLoopDecChanInfo(LoginID login, std::uint32_t channel, const LoopDecChanInfo& loop)
{
    return Checked(NET_DVR_MatrixSetLoopDecChanInfo_V41(login, channel, loop));
}

bool CVideoWallDecoder::SetLoopInterval(LoginID login, std::uint32_t channel, std::uint32_t seconds)
{
    auto loop = GetLoopDecChanInfo(login, channel);
    if (!loop)
        return false;
    loop->dwellSeconds = seconds;
    return SetLoopDecChanInfo(login, channel, *loop);
}

bool CVideoWallDecoder::SetLoopDecCameras(LoginID login, std::uint32_t channel,
                                          const std::vector<zelvokorr::ID>& cameraIDs, std::uint32_t seconds)
{
    if (cameraIDs.size() < MinLoopCameras || cameraIDs.size() > MaxLoopEntries)
        return Fail(InvalidParameter);
    // A builder that fails for a reason of its own, such as a name that does not resolve, leaves that reason.
    SetLastError(InvalidParameter);
    const LoopDecChanInfo loop = MakeLoopDecChanInfo(login, cameraIDs, seconds);
    // A cycle of which no camera could be built would run black on the wall.
    if (std::ranges::none_of(loop.entries, &LoopEntry::enabled))
        return false;
    return SetLoopDecChanInfo(login, channel, loop);
}

std::optional<Handle> CVideoWallDecoder::StartPassiveDecode(LoginID login, std::uint32_t channel, std::uint16_t port)
{
    return CheckedHandle(
        NET_DVR_MatrixStartPassiveDecode(login, channel, {.port = port, .streamType = RecordedStream}));
}

bool CVideoWallDecoder::PassiveDecodeControl(LoginID login, std::uint32_t channel, PassiveControl control,
                                             std::uint32_t parameter)
{
    return Checked(NET_DVR_MatrixPassiveDecodeControl(login, channel, {.control = control, .parameter = parameter}));
}

bool CVideoWallDecoder::MatrixSendData(Handle decoding, InBytes data)
{
    return Checked(NET_DVR_MatrixSendData(decoding, data));
}

bool CVideoWallDecoder::StopPassiveDecode(Handle decoding)
{
    return Checked(NET_DVR_MatrixStopPassiveDecode(decoding));
}

bool CVideoWallDecoder::PTZControl(LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action,
                                   int speed)
{
    if (speed == NoPTZSpeed)
        return Checked(NET_DVR_PTZControl_Other(login, channel, command, action));
    return Checked(NET_DVR_PTZControlWithSpeed_Other(login, channel, command, action, speed));
}

bool CVideoWallDecoder::PTZPreset(LoginID login, std::uint32_t channel, PTZCommand command, std::uint32_t preset)
{
    return Checked(NET_DVR_PTZPreset_Other(login, channel, command, preset));
}

bool CVideoWallDecoder::PicControl(LoginID login, PictureUse use, std::uint32_t pictureNo, bool show)
{
    return Checked(NET_DVR_PicControl(login, use, pictureNo, ToVisibility(show)));
}

std::optional<Handle> CVideoWallDecoder::UploadPicture(LoginID login, const std::string& path, std::uint8_t pictureNo)
{
    return UploadPictureWithParam(login, {.pictureNo = pictureNo}, path);
}

std::optional<Handle> CVideoWallDecoder::UploadPictureWithParam(LoginID login, const PicUploadParam& param,
                                                                const std::string& path)
{
    const auto upload = CheckedHandle(NET_DVR_PicUpload(login, path, param));

    // The SDK may hand out a handle and report an error all the same.
    if (upload && !Checked(NET_DVR_GetLastError() == Errors::None)) {
        NET_DVR_CloseUploadHandle(*upload);
        return std::nullopt;
    }
    return upload;
}

bool CVideoWallDecoder::UploadLogo(LoginID login, std::uint32_t channel, const LogoUploadParam& param, InBytes data)
{
    return Checked(NET_DVR_UploadLogo(login, channel, param, data));
}

bool CVideoWallDecoder::LogoSwitch(LoginID login, std::uint32_t channel, bool show)
{
    return Checked(NET_DVR_LogoSwitch(login, channel, ToVisibility(show)));
}

std::optional<BaseMapCfg> CVideoWallDecoder::GetBaseMapCfg(LoginID login, std::uint32_t channel)
{
    return GetConfig<BaseMapCfg>(login, channel);
}

bool CVideoWallDecoder::SetBaseMapCfg(LoginID login, std::uint32_t channel, const BaseMapCfg& cfg)
{
    return SetConfig(login, channel, cfg);
}

std::optional<BaseMapWndCfg> CVideoWallDecoder::GetBaseMapWndCfg(LoginID login, std::uint32_t channel)
{
    return GetConfig<BaseMapWndCfg>(login, channel);
}

bool CVideoWallDecoder::SetBaseMapWndCfg(LoginID login, std::uint32_t channel, const BaseMapWndCfg& cfg)
{
    return SetConfig(login, channel, cfg);
}

std::optional<VirtualLEDCfg> CVideoWallDecoder::GetVirtualLEDCfg(LoginID login, std::uint32_t channel)
{
    return GetConfig<VirtualLEDCfg>(login, channel);
}

bool CVideoWallDecoder::SetVirtualLEDCfg(LoginID login, std::uint32_t channel, const VirtualLEDCfg& cfg)
{
    if (SetConfig(login, channel, cfg))
        return true;
    CVideoWallState::Instance()->SetVirtualLEDError(GetLastError());
    return false;
}

bool CVideoWallDecoder::ScreenControl(LoginID login, const ScreenControlParam& param)
{
    return RemoteControl(login, Command::ControlScreen, param);
}

bool CVideoWallDecoder::SetWallMode(LoginID login, std::uint32_t channel, const WallModeCfg& mode)
{
    return SetConfig(login, channel, mode, Command::SetWallMode);
}

bool CVideoWallDecoder::DisplayChanNoControl(LoginID login, const OutputNoControlParam& param)
{
    return RemoteControl(login, Command::ShowOutputNo, param);
}

}  // namespace Vorlane::VideoWallForSDK
