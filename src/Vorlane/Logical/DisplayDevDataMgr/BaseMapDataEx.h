#pragma once

#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapWindows.h"

#include <cstdint>
#include <optional>

namespace Vorlane {

/// The base-map windows of every device but a matrix. They lie on the device's first wall.
class CBaseMapDataEx final : public CBaseMapWindows {
public:
    /// The lowest free number.
    std::optional<std::uint32_t> GetFreeBaseMapWndNo() const override;
    bool SetBaseMapWndCfg(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect, bool close);
    bool ModifyBaseMapWnd(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect) override;
    /// The window stays in the cache, disabled.
    bool CloseBaseMapWnd(std::uint32_t no) override;
    /// Only for a cached window.
    bool ShowBaseMap(std::uint32_t no, bool show, std::uint32_t pictureNo) const;
    bool ShowPicture(std::uint32_t no, std::uint32_t pictureNo, bool show) const override
    {
        return ShowBaseMap(no, show, pictureNo);
    }

private:
    std::uint32_t GetChannel(std::uint32_t no) const override { return Ortelink::OnFirstWall(no); }
    bool ReadWindows() override;
    void AddBaseMapWndCfg(std::uint32_t no, const Ortelink::BaseMapWndCfg& cfg) override;
    void UpdateBaseMapWndCfg(std::uint32_t no, const Ortelink::BaseMapWndCfg& cfg);
};

}  // namespace Vorlane
