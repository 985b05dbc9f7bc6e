#include "Vorlane/Logical/DisplayDevDataMgr/WallWindowData.h"

#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/NumberPacking.h"

namespace Vorlane {

using namespace Ortelink;
using Fundal::Error::InvalidParameter;
using VideoWallForSDK::CVideoWallRoam;
using VideoWallForSDK::LogoSlotWrite;
using VideoWallForSDK::SubWindow;

namespace {

/// The number of roam windows on a device that does not say.
constexpr std::uint32_t DefaultWindowCount = 32;

template <class Window>
std::optional<std::uint32_t> NumberOf(const std::optional<Window>& window)
{
    return window ? std::optional(window->windowNo) : std::nullopt;
}

bool SendWindowTo(LoginID login, std::uint32_t window, StackEnd end)
{
    return end == StackEnd::Top ? CVideoWallRoam::WindowToTop(login, window)
                                : CVideoWallRoam::WindowToBottom(login, window);
}

/// By the device's own command. Nothing is sent for a window that is there already.
template <class Window>
bool MoveToEnd(LoginID login, CWindowStack<Window>& stack, std::uint32_t window, StackEnd end)
{
    if (stack.IsAt(window, end))
        return true;
    if (!SendWindowTo(login, window, end))
        return false;
    stack.MoveTo(window, end);
    return true;
}

}  // namespace

bool CWallWindowData::RefreshWallWindowCfgs()
{
    return Refresh(m_cfgs, CVideoWallRoam::GetAllWindows);
}

std::optional<WindowNoAndLayer> CWallWindowData::GetFreeWindowNoAndLayer() const
{
    const auto top = m_cfgs.GetAt(StackEnd::Top);
    if (!top)
        return WindowNoAndLayer{.windowNo = 1, .layer = 1};

    const auto resource = GetResource();
    const std::uint32_t count = resource ? resource->GetWallWndCount().value_or(DefaultWindowCount) : 0;
    if (count == 0)
        return Fail(InvalidParameter);
    if (count <= m_cfgs.GetAll().size())
        return std::nullopt;

    const auto number = FirstFree(1, count, [this](auto window) { return m_cfgs.Get(window).has_value(); });
    return WindowNoAndLayer{.windowNo = *number, .layer = top->layer + 1};
}

bool CWallWindowData::OpenWindow(std::uint32_t window, std::uint32_t layer, const tagNET_DVR_RECTCFG& rect)
{
    if (!WithLogin(CVideoWallRoam::OpenRoamWindow, window, layer, rect))
        return false;
    m_cfgs.Add({.enabled = 1, .windowNo = window, .layer = layer, .rect = rect});
    return true;
}

bool CWallWindowData::MoveWindow(std::uint32_t window, const tagNET_DVR_RECTCFG& rect)
{
    if (!WithLogin(CVideoWallRoam::MoveRoamWindow, window, rect))
        return false;
    m_cfgs.SetRect(window, rect);
    return true;
}

bool CWallWindowData::CloseWindow(std::uint32_t window)
{
    if (!WithLogin(CVideoWallRoam::CloseRoamWindow, window))
        return false;
    m_cfgs.Remove(window);
    return true;
}

std::optional<std::uint32_t> CWallWindowData::GetTopWindowNo() const
{
    return NumberOf(m_cfgs.GetAt(StackEnd::Top));
}

std::optional<std::uint32_t> CWallWindowData::GetBottomWindowNo() const
{
    return NumberOf(m_cfgs.GetAt(StackEnd::Bottom));
}

bool CWallWindowData::MoveWindowToTop(std::uint32_t window)
{
    return Restack(window, StackEnd::Top);
}

bool CWallWindowData::MoveWindowToBottom(std::uint32_t window)
{
    return Restack(window, StackEnd::Bottom);
}

bool CWallWindowData::ZoomInWindow(std::uint32_t window, std::uint32_t selector, WallPoint firstCorner,
                                   WallPoint secondCorner) const
{
    return WithLogin([&](LoginID login) -> bool {
        const auto cfg = m_cfgs.Get(window);
        if (!cfg)
            return Fail(InvalidParameter);
        return CVideoWallRoam::ScreenZoomIn(login, {window, selector}, static_cast<std::uint8_t>(cfg->layer),
                                            firstCorner, secondCorner);
    });
}

bool CWallWindowData::RefreshWallWindowParams()
{
    return Refresh(m_params, CVideoWallRoam::GetAllWindowsEx);
}

std::optional<std::vector<WallWindowParam>> CWallWindowData::FetchWallWindowParams() const
{
    return WithLogin(CVideoWallRoam::GetAllWindowsEx);
}

std::optional<std::uint32_t> CWallWindowData::OpenWindowEx(const tagNET_DVR_RECTCFG_EX& rect)
{
    const auto id = WithLogin(CVideoWallRoam::OpenRoamWindowEx, rect);
    if (!id)
        return std::nullopt;

    // Reading it back only adds the layer. The window is open even if that fails.
    const auto stored = IsScreenControllerDevCategory(GetKey().category)
                            ? std::nullopt
                            : WithLogin(CVideoWallRoam::GetRoamWindowEx, *id);
    m_params.Add(stored.value_or(WallWindowParam{.enabled = 1, .windowNo = *id, .rect = rect}));
    return id;
}

bool CWallWindowData::MoveWindowEx(std::uint32_t window, const tagNET_DVR_RECTCFG_EX& rect)
{
    if (!WithLogin(CVideoWallRoam::MoveRoamWindowEx, window, rect))
        return false;
    // As the device has it, which may be larger than asked for.
    m_params.SetRect(window, CVideoWallRoam::MovedRectEx(rect));
    return true;
}

bool CWallWindowData::CloseWindowEx(std::uint32_t window)
{
    if (!WithLogin(CVideoWallRoam::CloseRoamWindowEx, window))
        return false;
    m_params.Remove(window);
    return true;
}

std::optional<std::uint32_t> CWallWindowData::GetTopLayerEx() const
{
    const auto top = m_params.GetAt(StackEnd::Top);
    return top ? std::optional(top->layer) : std::nullopt;
}

std::optional<std::uint32_t> CWallWindowData::GetBottomWindowNoEx() const
{
    const auto windows = FetchWallWindowParams();
    return windows ? NumberOf(CWindowStack(*windows).GetAt(StackEnd::Bottom)) : std::nullopt;
}

bool CWallWindowData::MoveWindowToTopEx(std::uint32_t window)
{
    return RestackEx(window, StackEnd::Top);
}

bool CWallWindowData::MoveWindowToBottomEx(std::uint32_t window)
{
    return RestackEx(window, StackEnd::Bottom);
}

bool CWallWindowData::CloseAllWindows(std::uint32_t wallNo)
{
    if (!WithLogin(CVideoWallRoam::CloseAllWindows, wallNo))
        return false;
    m_cfgs = {};
    m_params = {};
    States().clear();
    return true;
}

bool CWallWindowData::SendWindowToTop(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::WindowToTop, window);
}

bool CWallWindowData::SendWindowToBottom(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::WindowToBottom, window);
}

std::optional<WndStatus> CWallWindowData::GetWindowStatus(std::uint32_t window, std::uint32_t subWnd) const
{
    const auto resource = GetResource();
    if (resource && resource->GetDevType() == DevType::DividingWallDecoder)
        return WithLogin(CVideoWallRoam::GetWndStatus, window >> 24, window & 0xFFFF, subWnd);
    return WithLogin(CVideoWallRoam::GetWndStatus, 0, window, subWnd);
}

std::optional<std::uint8_t> CWallWindowData::GetWindowDivideNum(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::GetWndDivideNum, window);
}

bool CWallWindowData::SetWindowDivideNum(std::uint32_t window, std::uint8_t count) const
{
    return WithLogin(CVideoWallRoam::SetWndDivideNum, window, count);
}

std::optional<bool> CWallWindowData::IsTessinEnabled(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::IsTessinEnabled, window);
}

bool CWallWindowData::SetTessinEnable(std::uint32_t window, bool enable) const
{
    return WithLogin(CVideoWallRoam::SetTessinEnable, window, enable);
}

std::optional<bool> CWallWindowData::IsTransparencyEnabled(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::IsTransparencyEnabled, window);
}

bool CWallWindowData::SetTransparencyEnable(std::uint32_t window, bool enable) const
{
    return WithLogin(CVideoWallRoam::SetTransparencyEnable, window, enable);
}

std::optional<std::uint8_t> CWallWindowData::GetTransparencyLevel(std::uint32_t window) const
{
    return WithLogin(CVideoWallRoam::GetTransparencyLevel, window);
}

bool CWallWindowData::SetTransparencyLevel(std::uint32_t window, std::uint8_t level) const
{
    return WithLogin(CVideoWallRoam::SetTransparencyLevel, window, level);
}

std::optional<EZoomCfg> CWallWindowData::GetEZoomCfg(std::uint32_t window, std::uint32_t selector) const
{
    return WithLogin(CVideoWallRoam::GetEZoomCfg, SubWindow{window, selector});
}

std::optional<std::uint8_t> CWallWindowData::GetDecodeDelay(std::uint32_t window, std::uint32_t selector) const
{
    return WithLogin(CVideoWallRoam::GetDecChanCfg, SubWindow{window, selector});
}

bool CWallWindowData::SetDecodeDelay(std::uint32_t window, std::uint32_t selector, std::uint8_t level) const
{
    return WithLogin(CVideoWallRoam::SetDecChanCfg, SubWindow{window, selector}, level);
}

std::optional<LogoDisplayCfg> CWallWindowData::GetLogoCfg(std::uint32_t window, std::uint32_t selector) const
{
    return WithLogin(CVideoWallRoam::GetLogoCfg, SubWindow{window, selector});
}

bool CWallWindowData::SetLogoCfg(std::uint32_t window, std::uint32_t selector, const LogoDisplayCfg& cfg) const
{
    return WithLogin(CVideoWallRoam::SetLogoCfg, SubWindow{window, selector}, cfg);
}

std::optional<LogoInfo> CWallWindowData::GetLogoList(std::uint32_t logoNo) const
{
    return WithLogin(CVideoWallRoam::GetLogoInfo, logoNo);
}

bool CWallWindowData::SetLogoInfo(std::uint32_t logoNo, const LogoInfo& info) const
{
    return WithLogin(CVideoWallRoam::SetLogoInfo, logoNo, info);
}

LogoSlotWrite CWallWindowData::UploadWallLogo(std::uint32_t logoNo, InBytes data, const std::string& path) const
{
    return WithLogin(CVideoWallRoam::UploadWallLogo, logoNo, data, path);
}

LogoSlotWrite CWallWindowData::DeleteLogo(std::uint32_t logoNo) const
{
    return WithLogin(CVideoWallRoam::DeleteLogo, logoNo);
}

bool CWallWindowData::StartDynamicDecodeBySource(std::uint32_t window, std::uint32_t selector,
                                                 const zelvokorr::SignalInputStruct& input)
{
    if (!CDecodingPart::StartDynamicDecodeBySource(window, WholeOutput, input))
        return false;
    if (GetCacheKey(window, selector) != GetCacheKey(window, WholeOutput))
        RefreshDecChanInfo(window, selector);
    return true;
}

std::optional<DecodeChanState> CWallWindowData::FetchDecChanInfo(std::uint32_t window, std::uint32_t selector)
{
    return Fetch(window, selector, Generation::Older);
}

std::optional<DecodeChanState> CWallWindowData::FetchDecChanInfoEx(std::uint32_t window, std::uint32_t selector)
{
    return Fetch(window, selector, Generation::Newer);
}

std::optional<DecodeChanState> CWallWindowData::GetDecChanState(std::uint32_t window, std::uint32_t selector)
{
    const auto state = Cached(States(), GetCacheKey(window, selector));
    return state ? state : FetchDecChanInfo(window, selector);
}

std::optional<DecodeChanState> CWallWindowData::GetDecChanStateEx(std::uint32_t window, std::uint32_t selector)
{
    const auto state = Cached(States(), GetCacheKey(window, selector));
    return state ? state : FetchDecChanInfoEx(window, selector);
}

void CWallWindowData::ClearDecChanState(std::uint32_t window, std::uint32_t selector)
{
    States().erase(GetCacheKey(window, selector));
}

std::optional<CDecodeChannel> CWallWindowData::Resolve(LoginID login, std::uint32_t window, std::uint32_t selector)
{
    return Channel(login, window, selector, UsesWallCommands() ? Generation::Newer : Generation::Older);
}

CDecodeChannel CWallWindowData::Channel(LoginID login, std::uint32_t window, std::uint32_t selector,
                                        Generation generation)
{
    return {login, SubWindow{window, selector}.GetDecodeChannel(), States(), GetCacheKey(window, selector), generation};
}

std::optional<DecodeChanState> CWallWindowData::Fetch(std::uint32_t window, std::uint32_t selector,
                                                      Generation generation)
{
    return WithLogin(
        [&](LoginID login) { return std::optional(Channel(login, window, selector, generation).Fetch()); });
}

std::uint32_t CWallWindowData::GetCacheKey(std::uint32_t window, std::uint32_t selector) const
{
    // The windows of a screen controller are never divided.
    return IsScreenControllerDevCategory(GetKey().category) ? window : SubWindow{window, selector}.GetDecodeChannel();
}

template <class Window, class Read>
bool CWallWindowData::Refresh(CWindowStack<Window>& stack, Read read)
{
    States().clear();
    auto windows = WithLogin(read);
    if (windows)
        stack = CWindowStack(std::move(*windows));
    return windows.has_value();
}

bool CWallWindowData::Restack(std::uint32_t window, StackEnd end)
{
    return WithLogin(
        [&](LoginID login) { return MoveToEnd(login, m_cfgs, window, end) || RestackByLayers(login, window, end); });
}

bool CWallWindowData::RestackByLayers(LoginID login, std::uint32_t window, StackEnd end)
{
    // No two windows may share a layer, so this one waits just beyond the end while the others close the gap.
    const std::uint32_t layer = m_cfgs.GetAt(end)->layer;
    if (!CVideoWallRoam::SetWindowLayer(login, window, end == StackEnd::Top ? layer + 1 : layer - 1))
        return false;

    const auto write = [login](const WallWindowCfg& cfg) {
        return CVideoWallRoam::SetWindowLayer(login, cfg.windowNo, cfg.layer);
    };
    if (std::ranges::all_of(m_cfgs.MoveTo(window, end), write) && CVideoWallRoam::SetWindowLayer(login, window, layer))
        return true;
    RefreshWallWindowCfgs();
    return false;
}

bool CWallWindowData::RestackEx(std::uint32_t window, StackEnd end)
{
    return WithLogin([&](LoginID login) { return MoveToEnd(login, m_params, window, end); });
}

}  // namespace Vorlane
