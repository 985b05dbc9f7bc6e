#pragma once

#include "Ortelink/Picture.h"
#include "Ortelink/Window.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DecodingPart.h"
#include "Vorlane/Logical/DisplayDevDataMgr/WindowStack.h"
#include "Vorlane/Logical/VideoWallForSDK/LogoSlotWrite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

struct WindowNoAndLayer {
    std::uint32_t windowNo = 0;
    std::uint32_t layer = 0;

    bool operator==(const WindowNoAndLayer&) const = default;
};

/// The roam windows of one device wall. "Cfg" and the plain names belong to the older commands, which address a window
/// by its number; "Param" and "Ex" to the newer ones, which address it by its id. Each generation has its own cache.
/// The decoding operations take a window and a selector of its sub-window, see GetSubWndNoByCategory().
class CWallWindowData final : public CDecodingPart<std::uint32_t, std::uint32_t> {
public:
    // The older commands.
    bool RefreshWallWindowCfgs();
    std::vector<Ortelink::WallWindowCfg> GetWallWindowCfgs() const { return m_cfgs.GetAll(); }
    std::optional<Ortelink::WallWindowCfg> GetWallWindowCfg(std::uint32_t window) const { return m_cfgs.Get(window); }
    std::optional<WindowNoAndLayer> GetFreeWindowNoAndLayer() const;
    bool OpenWindow(std::uint32_t window, std::uint32_t layer, const Ortelink::tagNET_DVR_RECTCFG& rect);
    bool MoveWindow(std::uint32_t window, const Ortelink::tagNET_DVR_RECTCFG& rect);
    bool CloseWindow(std::uint32_t window);
    std::optional<std::uint32_t> GetTopWindowNo() const;
    std::optional<std::uint32_t> GetBottomWindowNo() const;
    bool MoveWindowToTop(std::uint32_t window);
    bool MoveWindowToBottom(std::uint32_t window);
    bool ZoomInWindow(std::uint32_t window, std::uint32_t selector, Ortelink::WallPoint firstCorner,
                      Ortelink::WallPoint secondCorner) const;

    // The newer commands.
    bool RefreshWallWindowParams();
    /// Reads the device and leaves the cache alone.
    std::optional<std::vector<Ortelink::WallWindowParam>> FetchWallWindowParams() const;
    std::vector<Ortelink::WallWindowParam> GetWallWindowParams() const { return m_params.GetAll(); }
    std::optional<Ortelink::WallWindowParam> GetWallWindowParam(std::uint32_t window) const
    {
        return m_params.Get(window);
    }
    /// Gives the id that the device chose.
    std::optional<std::uint32_t> OpenWindowEx(const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    bool MoveWindowEx(std::uint32_t window, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    bool CloseWindowEx(std::uint32_t window);
    std::optional<std::uint32_t> GetTopLayerEx() const;
    /// Asks the device.
    std::optional<std::uint32_t> GetBottomWindowNoEx() const;
    bool MoveWindowToTopEx(std::uint32_t window);
    bool MoveWindowToBottomEx(std::uint32_t window);

    // Either generation.
    bool CloseAllWindows(std::uint32_t wallNo);
    /// These two leave the caches alone.
    bool SendWindowToTop(std::uint32_t window) const;
    bool SendWindowToBottom(std::uint32_t window) const;
    std::optional<Ortelink::WndStatus> GetWindowStatus(std::uint32_t window, std::uint32_t subWnd) const;

    // A window's settings, which are not cached.
    std::optional<std::uint8_t> GetWindowDivideNum(std::uint32_t window) const;
    bool SetWindowDivideNum(std::uint32_t window, std::uint8_t count) const;
    std::optional<bool> IsTessinEnabled(std::uint32_t window) const;
    bool SetTessinEnable(std::uint32_t window, bool enable) const;
    std::optional<bool> IsTransparencyEnabled(std::uint32_t window) const;
    bool SetTransparencyEnable(std::uint32_t window, bool enable) const;
    std::optional<std::uint8_t> GetTransparencyLevel(std::uint32_t window) const;
    bool SetTransparencyLevel(std::uint32_t window, std::uint8_t level) const;
    std::optional<Ortelink::EZoomCfg> GetEZoomCfg(std::uint32_t window, std::uint32_t selector) const;
    std::optional<std::uint8_t> GetDecodeDelay(std::uint32_t window, std::uint32_t selector) const;
    bool SetDecodeDelay(std::uint32_t window, std::uint32_t selector, std::uint8_t level) const;
    std::optional<Ortelink::LogoDisplayCfg> GetLogoCfg(std::uint32_t window, std::uint32_t selector) const;
    bool SetLogoCfg(std::uint32_t window, std::uint32_t selector, const Ortelink::LogoDisplayCfg& cfg) const;

    // The device's logo slots.
    std::optional<Ortelink::LogoInfo> GetLogoList(std::uint32_t logoNo) const;
    bool SetLogoInfo(std::uint32_t logoNo, const Ortelink::LogoInfo& info) const;
    VideoWallForSDK::LogoSlotWrite UploadWallLogo(std::uint32_t logoNo, Ortelink::InBytes data,
                                                  const std::string& path) const;
    VideoWallForSDK::LogoSlotWrite DeleteLogo(std::uint32_t logoNo) const;

    /// A signal input always fills the whole window.
    bool StartDynamicDecodeBySource(std::uint32_t window, std::uint32_t selector,
                                    const zelvokorr::SignalInputStruct& input) override;

    // GetDecChanInfo() and RefreshDecChanInfo() choose the generation by the device. These leave that to the caller.
    std::optional<DecodeChanState> FetchDecChanInfo(std::uint32_t window, std::uint32_t selector);
    std::optional<DecodeChanState> FetchDecChanInfoEx(std::uint32_t window, std::uint32_t selector);
    std::optional<DecodeChanState> GetDecChanState(std::uint32_t window, std::uint32_t selector);
    std::optional<DecodeChanState> GetDecChanStateEx(std::uint32_t window, std::uint32_t selector);
    void ClearDecChanState(std::uint32_t window, std::uint32_t selector);

private:
    using Generation = CDecodeChannel::Generation;

    std::optional<CDecodeChannel> Resolve(Ortelink::LoginID login, std::uint32_t window,
                                          std::uint32_t selector) override;
    CDecodeChannel Channel(Ortelink::LoginID login, std::uint32_t window, std::uint32_t selector,
                           Generation generation);
    std::optional<DecodeChanState> Fetch(std::uint32_t window, std::uint32_t selector, Generation generation);
    std::uint32_t GetCacheKey(std::uint32_t window, std::uint32_t selector) const;

    template <class Window, class Read>
    bool Refresh(CWindowStack<Window>& stack, Read read);
    bool Restack(std::uint32_t window, StackEnd end);
    bool RestackByLayers(Ortelink::LoginID login, std::uint32_t window, StackEnd end);
    bool RestackEx(std::uint32_t window, StackEnd end);

    CWindowStack<Ortelink::WallWindowCfg> m_cfgs;
    CWindowStack<Ortelink::WallWindowParam> m_params;
};

}  // namespace Vorlane
