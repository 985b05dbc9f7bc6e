#include "Vorlane/Logical/VideoWallForSDK/VideoWallBigScreen.h"

#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"

namespace Vorlane::VideoWallForSDK {

using Ortelink::BigScreenCfg;

std::optional<BigScreenCfg> CVideoWallBigScreen::GetBigScreenCfg(LoginID login, std::uint32_t screenNo)
{
    return GetConfig<BigScreenCfg>(login, screenNo);
}

bool CVideoWallBigScreen::SetBigScreenCfg(LoginID login, std::uint32_t screenNo, const BigScreenCfg& cfg)
{
    return SetConfig(login, screenNo, cfg);
}

std::optional<std::uint32_t> CVideoWallBigScreen::GetBigScreenResolution(LoginID login, std::uint32_t screenNo)
{
    return FieldOf(GetBigScreenCfg(login, screenNo), &BigScreenCfg::resolution);
}

bool CVideoWallBigScreen::SetBigScreenResolution(LoginID login, std::uint32_t screenNo, std::uint32_t resolution)
{
    return ModifyConfig<BigScreenCfg>(login, screenNo, [&](auto& cfg) { cfg.resolution = resolution; });
}

}  // namespace Vorlane::VideoWallForSDK
