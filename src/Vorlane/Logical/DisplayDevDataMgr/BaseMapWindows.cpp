#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapWindows.h"

#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"

#include <algorithm>
#include <utility>

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallDecoder;

bool CBaseMapWindows::RefreshBaseMapWnds()
{
    return WithLogin([this](LoginID) {
        // A refused read keeps what was known: the windows are still open on the device.
        Windows known = std::exchange(m_windows, {});
        if (ReadWindows())
            return true;
        m_windows.swap(known);
        return false;
    });
}

bool CBaseMapWindows::OpenBaseMapWnd(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect)
{
    const BaseMapWndCfg cfg{.enabled = 1, .rect = rect};
    if (!WriteBaseMapWndCfg(no, cfg))
        return false;
    AddBaseMapWndCfg(no, cfg);
    return true;
}

std::optional<BaseMapCfg> CBaseMapWindows::GetBaseMapCfg(std::uint32_t no) const
{
    return WithLogin(CVideoWallDecoder::GetBaseMapCfg, GetChannel(no));
}

std::uint32_t CBaseMapWindows::GetWindowCount() const
{
    const auto resource = GetResource();
    return resource ? std::min(resource->GetBaseMapWndCount(), MaxWindows) : 0;
}

std::optional<BaseMapWndCfg> CBaseMapWindows::ReadBaseMapWndCfg(std::uint32_t no) const
{
    return WithLogin(CVideoWallDecoder::GetBaseMapWndCfg, GetChannel(no));
}

bool CBaseMapWindows::WriteBaseMapWndCfg(std::uint32_t no, const BaseMapWndCfg& cfg) const
{
    return WithLogin(CVideoWallDecoder::SetBaseMapWndCfg, GetChannel(no), cfg);
}

bool CBaseMapWindows::WriteBaseMapCfg(std::uint32_t no, const BaseMapCfg& cfg) const
{
    return WithLogin(CVideoWallDecoder::SetBaseMapCfg, GetChannel(no), cfg);
}

}  // namespace Vorlane
