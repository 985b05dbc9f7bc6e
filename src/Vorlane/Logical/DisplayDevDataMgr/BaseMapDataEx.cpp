#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapDataEx.h"

#include "Vorlane/Logical/Resource/BaseResource.h"

namespace Vorlane {

using namespace Ortelink;

std::optional<std::uint32_t> CBaseMapDataEx::GetFreeBaseMapWndNo() const
{
    const auto isOpen = [this](std::uint32_t no) {
        return GetBaseMapWndCfg(no).value_or(BaseMapWndCfg{}).enabled != 0;
    };
    return WithLogin([&](LoginID) { return FirstFree(1, GetWindowCount(), isOpen); });
}

bool CBaseMapDataEx::SetBaseMapWndCfg(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect, bool close)
{
    const BaseMapWndCfg cfg{.enabled = !close, .rect = rect};
    if (!WriteBaseMapWndCfg(no, cfg))
        return false;
    UpdateBaseMapWndCfg(no, cfg);
    return true;
}

bool CBaseMapDataEx::ModifyBaseMapWnd(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect)
{
    return SetBaseMapWndCfg(no, rect, false);
}

bool CBaseMapDataEx::CloseBaseMapWnd(std::uint32_t no)
{
    return no != NoNumber && SetBaseMapWndCfg(no, {}, true);
}

bool CBaseMapDataEx::ShowBaseMap(std::uint32_t no, bool show, std::uint32_t pictureNo) const
{
    return WithLogin([&](LoginID) {
        return m_windows.contains(no) && WriteBaseMapCfg(no, {.shown = show, .mode = 1, .pictureNo = pictureNo});
    });
}

bool CBaseMapDataEx::ReadWindows()
{
    const auto resource = GetResource();
    const auto range = resource ? resource->GetBaseMapWndRange() : std::nullopt;
    if (!range)
        return true;

    bool allRead = true;
    const std::uint32_t count = GetWindowCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto cfg = ReadBaseMapWndCfg(range->first + i);
        allRead = allRead && cfg;
        if (cfg && cfg->rect.width != 0 && cfg->rect.height != 0)
            AddBaseMapWndCfg(range->first + i, *cfg);
    }
    return allRead;
}

void CBaseMapDataEx::AddBaseMapWndCfg(std::uint32_t no, const BaseMapWndCfg& cfg)
{
    m_windows[no] = cfg;
}

void CBaseMapDataEx::UpdateBaseMapWndCfg(std::uint32_t no, const BaseMapWndCfg& cfg)
{
    if (m_windows.contains(no))
        m_windows[no] = cfg;
}

}  // namespace Vorlane
