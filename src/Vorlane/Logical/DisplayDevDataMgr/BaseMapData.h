#pragma once

#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapWindows.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorlane {

/// The base-map windows of a matrix, which addresses them by their plain numbers.
class CBaseMapData final : public CBaseMapWindows {
public:
    /// The highest free number.
    std::optional<std::uint32_t> GetFreeBaseMapWndNo() const override;
    bool ModifyBaseMapWnd(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect) override;
    bool CloseBaseMapWnd(std::uint32_t no) override;
    bool ShowBaseMap(std::uint32_t no, std::uint8_t mode, std::uint32_t pictureNo, bool show) const;
    /// Plainly, over the whole window.
    bool ShowPicture(std::uint32_t no, std::uint32_t pictureNo, bool show) const override;
    /// Only starts the upload. The caller polls the handle.
    std::optional<Ortelink::Handle> UploadPicture(const std::string& path, const Ortelink::PicUploadParam& param) const;

private:
    std::uint32_t GetChannel(std::uint32_t no) const override { return no; }
    bool ReadWindows() override;
    void AddBaseMapWndCfg(std::uint32_t no, const Ortelink::BaseMapWndCfg& cfg) override;
    void UpdateBaseMapWndRect(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    void RemoveBaseMapWndCfg(std::uint32_t no) { m_windows.erase(no); }
};

}  // namespace Vorlane
