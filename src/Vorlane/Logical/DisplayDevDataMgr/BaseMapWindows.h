#pragma once

#include "Ortelink/Picture.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Vorlane {

/// The windows in which a device shows background pictures: what CBaseMapData and CBaseMapDataEx have in common.
class CBaseMapWindows : public CDevicePart {
public:
    using Windows = std::map<std::uint32_t, Ortelink::BaseMapWndCfg>;

    /// False, and the cache as it was, without a login or when a window cannot be read.
    bool RefreshBaseMapWnds();
    virtual std::optional<std::uint32_t> GetFreeBaseMapWndNo() const = 0;
    bool OpenBaseMapWnd(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    virtual bool ModifyBaseMapWnd(std::uint32_t no, const Ortelink::tagNET_DVR_RECTCFG_EX& rect) = 0;
    virtual bool CloseBaseMapWnd(std::uint32_t no) = 0;
    /// Asks the device which picture the window has, and whether it is shown.
    std::optional<Ortelink::BaseMapCfg> GetBaseMapCfg(std::uint32_t no) const;
    /// Shows the picture in the window, or hides what the window shows.
    virtual bool ShowPicture(std::uint32_t no, std::uint32_t pictureNo, bool show) const = 0;

    Windows GetBaseMapWndCfgs() const { return m_windows; }
    std::optional<Ortelink::BaseMapWndCfg> GetBaseMapWndCfg(std::uint32_t no) const { return Cached(m_windows, no); }

protected:
    /// Devices have a handful. A larger claim is not followed.
    static constexpr std::uint32_t MaxWindows = 256;

    ~CBaseMapWindows() = default;

    virtual std::uint32_t GetChannel(std::uint32_t no) const = 0;
    /// False when the device would not give a window, which leaves the cache short of it.
    virtual bool ReadWindows() = 0;
    virtual void AddBaseMapWndCfg(std::uint32_t no, const Ortelink::BaseMapWndCfg& cfg) = 0;

    std::uint32_t GetWindowCount() const;
    std::optional<Ortelink::BaseMapWndCfg> ReadBaseMapWndCfg(std::uint32_t no) const;
    bool WriteBaseMapWndCfg(std::uint32_t no, const Ortelink::BaseMapWndCfg& cfg) const;
    bool WriteBaseMapCfg(std::uint32_t no, const Ortelink::BaseMapCfg& cfg) const;

    Windows m_windows;
};

}  // namespace Vorlane
