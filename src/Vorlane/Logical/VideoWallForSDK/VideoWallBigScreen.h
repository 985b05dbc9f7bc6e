#pragma once

#include "Fundal/Singleton.h"
#include "Ortelink/Display.h"

#include <cstdint>
#include <optional>

namespace Vorlane::VideoWallForSDK {

using Ortelink::LoginID;

/// The commands for joined screens.
class CVideoWallBigScreen : public Fundal::CSingleton<CVideoWallBigScreen> {
public:
    static std::optional<Ortelink::BigScreenCfg> GetBigScreenCfg(LoginID login, std::uint32_t screenNo);
    static bool SetBigScreenCfg(LoginID login, std::uint32_t screenNo, const Ortelink::BigScreenCfg& cfg);
    static std::optional<std::uint32_t> GetBigScreenResolution(LoginID login, std::uint32_t screenNo);
    static bool SetBigScreenResolution(LoginID login, std::uint32_t screenNo, std::uint32_t resolution);
};

}  // namespace Vorlane::VideoWallForSDK
