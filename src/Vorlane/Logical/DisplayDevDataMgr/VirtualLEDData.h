#pragma once

#include "Ortelink/Picture.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include <QSize>

#include <cstdint>
#include <map>
#include <optional>

namespace Vorlane {

/// The text windows that a device draws over its wall.
class CVirtualLEDData final : public CDevicePart {
public:
    using Rects = std::map<std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX>;

    /// Reads the first LED, the only one that devices have.
    bool RefreshVirtualLED();
    bool SetVirtualLEDRect(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect, bool close);
    /// The device's half of SetVirtualLEDRect(), for a pool task: the GUI thread may read the cache meanwhile.
    bool WriteVirtualLEDRect(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect, bool close) const;
    /// The cache's half. An LED that is not cached stays so.
    void KeepVirtualLEDRect(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    bool CloseVirtualLED(std::uint32_t no);
    bool ShowVirtualLED(std::uint32_t no, bool show) const;
    /// The height of the text in wall units. 0 without a login.
    std::uint32_t GetVirtualLEDFontSize(std::uint32_t no) const;
    /// In pixels, of the device's first output.
    std::optional<QSize> GetScreenSize() const;

    Rects GetVirtualLEDRects() const { return m_rects; }
    std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> GetVirtualLEDRect(std::uint32_t no) const
    {
        return Cached(m_rects, no);
    }

private:
    std::optional<Ortelink::VirtualLEDCfg> Read(std::uint32_t no) const;
    bool Write(std::uint32_t no, const Ortelink::VirtualLEDCfg& cfg) const;

    Rects m_rects;
};

}  // namespace Vorlane
