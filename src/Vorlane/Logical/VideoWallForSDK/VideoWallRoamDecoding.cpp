#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"

#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

namespace Vorlane::VideoWallForSDK {

using namespace Ortelink;

bool CVideoWallRoam::StartDynamicDecodeByCamera(LoginID login, SubWindow window, zelvokorr::ID cameraID)
{
    return CVideoWallDecoder::StartDynamicDecodeByCamera(login, window.GetDecodeChannel(), cameraID);
}

bool CVideoWallRoam::StopDynamicDecode(LoginID login, SubWindow window)
{
    return CVideoWallDecoder::StopDynamicDecode(login, window.GetDecodeChannel());
}

std::optional<std::uint32_t> CVideoWallRoam::GetDecChanEnable(LoginID login, SubWindow window)
{
    return CVideoWallDecoder::GetDecChanEnable(login, window.GetDecodeChannel());
}

bool CVideoWallRoam::SetDecChanEnable(LoginID login, SubWindow window, std::uint32_t enabled)
{
    return CVideoWallDecoder::SetDecChanEnable(login, window.GetDecodeChannel(), enabled);
}

std::optional<DecChanInfo> CVideoWallRoam::GetDecChanInfo(LoginID login, SubWindow window)
{
    return CVideoWallDecoder::GetDecChanInfo(login, window.GetDecodeChannel());
}

std::optional<std::uint32_t> CVideoWallRoam::GetLoopDecChanEnable(LoginID login, SubWindow window)
{
    return CVideoWallDecoder::GetLoopDecChanEnable(login, window.GetDecodeChannel());
}

bool CVideoWallRoam::SetLoopDecChanEnable(LoginID login, SubWindow window, std::uint32_t enabled)
{
    return CVideoWallDecoder::SetLoopDecChanEnable(login, window.GetDecodeChannel(), enabled);
}

std::optional<LoopDecChanInfo> CVideoWallRoam::GetLoopDecChanInfo(LoginID login, SubWindow window)
{
    return CVideoWallDecoder::GetLoopDecChanInfo(login, window.GetDecodeChannel());
}

bool CVideoWallRoam::SetLoopDecChanInfo(LoginID login, SubWindow window, const LoopDecChanInfo& loop)
{
    return CVideoWallDecoder::SetLoopDecChanInfo(login, window.GetDecodeChannel(), loop);
}

bool CVideoWallRoam::SetLoopDecCameras(LoginID login, SubWindow window, const std::vector<zelvokorr::ID>& cameraIDs,
                                       std::uint32_t seconds)
{
    return CVideoWallDecoder::SetLoopDecCameras(login, window.GetDecodeChannel(), cameraIDs, seconds);
}

bool CVideoWallRoam::SetLoopInterval(LoginID login, SubWindow window, std::uint32_t seconds)
{
    return CVideoWallDecoder::SetLoopInterval(login, window.GetDecodeChannel(), seconds);
}

bool CVideoWallRoam::PTZControl(LoginID login, SubWindow window, PTZCommand command, PTZAction action, int speed)
{
    return CVideoWallDecoder::PTZControl(login, window.GetDecodeChannel(), command, action, speed);
}

bool CVideoWallRoam::PTZPreset(LoginID login, SubWindow window, PTZCommand command, std::uint32_t preset)
{
    return CVideoWallDecoder::PTZPreset(login, window.GetDecodeChannel(), command, preset);
}

bool CVideoWallRoam::UploadLogo(LoginID login, SubWindow window, const LogoUploadParam& param, InBytes data)
{
    return CVideoWallDecoder::UploadLogo(login, window.GetDecodeChannel(), param, data);
}

bool CVideoWallRoam::StartDynamicDecodeBySignalInput(LoginID login, std::uint32_t channel,
                                                     const zelvokorr::SignalInputStruct& input)
{
    return CVideoWallDecoder::StartDynamicDecodeBySignalInput(login, channel, input);
}

std::optional<DynamicDecodeSource> CVideoWallRoam::MakeDecodeSourceFromCamera(LoginID login, zelvokorr::ID cameraID)
{
    return CVideoWallDecoder::MakeDecodeSourceFromCamera(login, cameraID);
}

std::optional<DynamicDecodeSource>
CVideoWallRoam::MakeDecodeSourceFromSignalInput(LoginID login, const zelvokorr::SignalInputStruct& input)
{
    return CVideoWallDecoder::MakeDecodeSourceFromSignalInput(login, input);
}

}  // namespace Vorlane::VideoWallForSDK
