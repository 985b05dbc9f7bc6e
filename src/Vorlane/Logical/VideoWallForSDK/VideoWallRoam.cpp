#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"

#include "Fundal/Log.h"
#include "Fundal/StringUtil.h"
#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/NumberPacking.h"

#include <algorithm>

namespace Vorlane::VideoWallForSDK {

using namespace Fundal::Error;
using namespace Ortelink;

namespace {

constexpr std::size_t MaxWindows = 256;
constexpr std::size_t MaxWindowsEx = 1024;
constexpr std::uint32_t MinWindowSideEx = 480;

template <class Window>
std::optional<std::vector<Window>> SortedByLayer(std::optional<std::vector<Window>> windows)
{
    if (windows)
        std::ranges::stable_sort(*windows, {}, &Window::layer);
    return windows;
}

/// The outcome of a write of a logo slot whose first step the device took.
LogoSlotWrite AfterFirstStep(bool secondStepDone)
{
    return secondStepDone ? LogoSlotWrite::Done : LogoSlotWrite::FirstStepOnly;
}

/// The flag is read as a byte but written as a whole word.
void SetEnabled(auto& window, bool enabled)
{
    window.enabled = enabled;
    std::fill_n(window.reserved.begin(), sizeof(std::uint32_t) - sizeof(window.enabled), 0);
}

void LogMove(const auto& rect)
{
    LOG_DEBUG("CVideoWallRoam::MoveRoamWindow x:%d, y:%d, w:%d, h:%d", rect.x, rect.y, rect.width, rect.height);
}

void LogMoveError()
{
    LOG_DEBUG("CVideoWallRoam::MoveRoamWindow error:%d", GetLastError().code);
}

void LogCloseError()
{
    LOG_DEBUG("CVideoWallRoam::CloseRoamWindow error:%d", GetLastError().code);
}

/// Reads a window, lets the caller edit it and writes it back. Only a refused write is logged.
template <class Window>
bool ModifyWindow(LoginID login, std::uint32_t number, void (*logError)(), auto edit)
{
    auto window = GetItem<Window>(login, number);
    if (!window)
        return false;
    edit(*window);
    if (SetItem(login, number, *window))
        return true;
    logError();
    return false;
}

}  // namespace

std::uint32_t SubWindow::GetDecodeChannel() const
{
    return selector > 0xFFFF ? CombineWallAndWndNo(selector, windowNo)
                             : ComposeWndNo(0, WholeOutput, windowNo, selector);
}

std::optional<std::vector<WallWindowCfg>> CVideoWallRoam::GetAllWindows(LoginID login)
{
    return SortedByLayer(GetEnabledItems<WallWindowCfg, MaxWindows>(login));
}

std::optional<std::vector<WallWindowParam>> CVideoWallRoam::GetAllWindowsEx(LoginID login)
{
    return SortedByLayer(GetEnabledItems<WallWindowParam, MaxWindowsEx>(login, BytesOf(FirstWallID)));
}

std::optional<WallWindowParam> CVideoWallRoam::GetRoamWindowEx(LoginID login, std::uint32_t windowID)
{
    return GetItem<WallWindowParam>(login, windowID);
}

bool CVideoWallRoam::OpenRoamWindow(LoginID login, std::uint32_t window, std::uint32_t layer,
                                    const tagNET_DVR_RECTCFG& rect)
{
    return SetItem(login, window, WallWindowCfg{.enabled = 1, .windowNo = window, .layer = layer, .rect = rect});
}

std::optional<std::uint32_t> CVideoWallRoam::OpenRoamWindowEx(LoginID login, const tagNET_DVR_RECTCFG_EX& rect)
{
    // Window 0 of the wall asks for a new one.
    const WallWindowParam window{.enabled = 1, .windowNo = FirstWallID, .rect = rect};
    std::uint32_t windowID = 0;
    std::uint32_t status = 0;
    const bool succeeded =
        NET_DVR_SetDeviceConfigEx(login, Command::SetWallWindowEx, 1, {BytesOf(FirstWallID), BytesOf(window)},
                                  {WritableBytesOf(windowID), {&status, 1}});
    return CheckedItem(succeeded, status) ? std::optional(windowID) : std::nullopt;
}

bool CVideoWallRoam::MoveRoamWindow(LoginID login, std::uint32_t window, const tagNET_DVR_RECTCFG& rect)
{
    return ModifyWindow<WallWindowCfg>(login, window, LogMoveError, [&](auto& cfg) {
        LogMove(rect);
        cfg.rect = rect;
    });
}

bool CVideoWallRoam::MoveRoamWindowEx(LoginID login, std::uint32_t window, const tagNET_DVR_RECTCFG_EX& rect)
{
    return ModifyWindow<WallWindowParam>(login, OnFirstWall(window), LogMoveError, [&](auto& param) {
        LogMove(rect);
        SetEnabled(param, true);
        param.rect = MovedRectEx(rect);
    });
}

tagNET_DVR_RECTCFG_EX CVideoWallRoam::MovedRectEx(const tagNET_DVR_RECTCFG_EX& rect)
{
    return {rect.x, rect.y, std::max(rect.width, MinWindowSideEx), std::max(rect.height, MinWindowSideEx)};
}

bool CVideoWallRoam::CloseRoamWindow(LoginID login, std::uint32_t window)
{
    return ModifyWindow<WallWindowCfg>(login, window, LogCloseError, [](auto& cfg) {
        SetEnabled(cfg, false);
        cfg.layer = 0;
        cfg.rect = {};
    });
}

bool CVideoWallRoam::CloseRoamWindowEx(LoginID login, std::uint32_t windowID)
{
    return ModifyWindow<WallWindowParam>(login, windowID, LogCloseError, [](auto& param) { SetEnabled(param, false); });
}

bool CVideoWallRoam::CloseAllWindows(LoginID login, std::uint32_t wallNo)
{
    return RemoteControl(login, Command::CloseAllWindows, WallID(wallNo));
}

bool CVideoWallRoam::SetWindowLayer(LoginID login, std::uint32_t window, std::uint32_t layer)
{
    auto cfg = GetItem<WallWindowCfg>(login, window);
    if (!cfg) {
        // When the call itself went through, it was the window that the device did not have.
        if (NET_DVR_GetLastError() == Errors::None)
            SetLastError(DeviceError(Errors::NoResource));
        return false;
    }
    if (cfg->layer == layer)
        return true;
    cfg->layer = layer;
    return SetItem(login, window, *cfg);
}

bool CVideoWallRoam::WindowToTop(LoginID login, std::uint32_t window)
{
    return RemoteControl(login, Command::WindowToTop, window);
}

bool CVideoWallRoam::WindowToBottom(LoginID login, std::uint32_t window)
{
    return RemoteControl(login, Command::WindowToBottom, window);
}

std::optional<std::uint8_t> CVideoWallRoam::GetWndDivideNum(LoginID login, std::uint32_t window)
{
    return FieldOf(GetConfig<WndDisplayCfg>(login, window), &WndDisplayCfg::subWindowCount);
}

bool CVideoWallRoam::SetWndDivideNum(LoginID login, std::uint32_t window, std::uint8_t count)
{
    return ModifyConfig<WndDisplayCfg>(login, window, [&](auto& cfg) { cfg.subWindowCount = count; });
}

std::optional<bool> CVideoWallRoam::IsTransparencyEnabled(LoginID login, std::uint32_t window)
{
    return FlagOf(GetConfig<WndDisplayCfg>(login, window), &WndDisplayCfg::transparent);
}

bool CVideoWallRoam::SetTransparencyEnable(LoginID login, std::uint32_t window, bool on)
{
    return ModifyConfig<WndDisplayCfg>(login, window, [&](auto& cfg) { cfg.transparent = on; });
}

std::optional<bool> CVideoWallRoam::IsTessinEnabled(LoginID login, std::uint32_t window)
{
    return FlagOf(GetConfig<WndDisplayCfg>(login, window), &WndDisplayCfg::tessin);
}

bool CVideoWallRoam::SetTessinEnable(LoginID login, std::uint32_t window, bool on)
{
    return ModifyConfig<WndDisplayCfg>(login, window, [&](auto& cfg) { cfg.tessin = on; });
}

std::optional<std::uint8_t> CVideoWallRoam::GetTransparencyLevel(LoginID login, std::uint32_t window)
{
    return FieldOf(GetConfig<WndTransparencyCfg>(login, window), &WndTransparencyCfg::level);
}

bool CVideoWallRoam::SetTransparencyLevel(LoginID login, std::uint32_t window, std::uint8_t level)
{
    return ModifyConfig<WndTransparencyCfg>(login, window, [&](auto& cfg) { cfg.level = level; });
}

std::optional<EZoomCfg> CVideoWallRoam::GetEZoomCfg(LoginID login, SubWindow window)
{
    return GetConfig<EZoomCfg>(login, window.GetDecodeChannel(), Command::GetEZoom);
}

bool CVideoWallRoam::ScreenZoomIn(LoginID login, SubWindow window, std::uint8_t layer, WallPoint firstCorner,
                                  WallPoint secondCorner)
{
    const ZoomParam zoom{
        .channel = window.GetDecodeChannel(), .firstCorner = firstCorner, .secondCorner = secondCorner, .layer = layer};
    return Checked(NET_DVR_ScreenZoomIn(login, zoom));
}

std::optional<WndStatus> CVideoWallRoam::GetWndStatus(LoginID login, std::uint32_t wallNo, std::uint32_t window,
                                                      std::uint32_t subWindow)
{
    const WndStatusCond condition{.windowNo = window, .subWindow = subWindow, .wallNo = wallNo};
    return GetStatus<WndStatus>(login, condition, Command::GetWndStatus);
}

std::optional<DecChanInfo> CVideoWallRoam::GetWndDecodeInfo(LoginID login, std::uint32_t channel)
{
    return GetItem<DecChanInfo>(login, channel, Command::GetWndDecodeInfo);
}

std::optional<std::uint8_t> CVideoWallRoam::GetDecChanCfg(LoginID login, SubWindow window)
{
    return FieldOf(Read<DecChanCfg>(NET_DVR_MatrixGetDecChanCfg, login, window.GetDecodeChannel()),
                   &DecChanCfg::decodeDelay);
}

bool CVideoWallRoam::SetDecChanCfg(LoginID login, SubWindow window, std::uint8_t decodeDelay)
{
    auto cfg = Read<DecChanCfg>(NET_DVR_MatrixGetDecChanCfg, login, window.GetDecodeChannel());
    if (!cfg)
        return false;
    cfg->decodeDelay = decodeDelay;
    return Checked(NET_DVR_MatrixSetDecChanCfg(login, window.GetDecodeChannel(), *cfg));
}

bool CVideoWallRoam::DisplayControl(LoginID login, SubWindow window, bool on)
{
    const DisplayAction action = on ? DisplayAction::SwitchOn : DisplayAction::SwitchOff;
    return Checked(NET_DVR_MatrixDiaplayControl(login, window.GetDecodeChannel(), action, window.selector));
}

std::optional<LogoInfo> CVideoWallRoam::GetLogoInfo(LoginID login, std::uint32_t logoNo)
{
    return GetConfig<LogoInfo>(login, logoNo);
}

bool CVideoWallRoam::SetLogoInfo(LoginID login, std::uint32_t logoNo, const LogoInfo& info)
{
    return SetConfig(login, logoNo, info);
}

LogoSlotWrite CVideoWallRoam::DeleteLogo(LoginID login, std::uint32_t logoNo)
{
    const auto named = GetConfig<LogoInfo>(login, logoNo);
    if (!named)
        return LogoSlotWrite::Refused;
    LogoInfo unnamed = *named;
    unnamed.name = {};
    if (!SetConfig(login, logoNo, unnamed))
        return LogoSlotWrite::Refused;
    if (RemoteControl(login, Command::DeleteLogo, logoNo))
        return LogoSlotWrite::Done;
    // A logo that the device keeps gets its name back, so that the slot is as it was.
    bool renamed = false;
    KeepingLastError([&] { renamed = SetConfig(login, logoNo, *named); });
    return renamed ? LogoSlotWrite::Refused : LogoSlotWrite::FirstStepOnly;
}

LogoSlotWrite CVideoWallRoam::UploadWallLogo(LoginID login, std::uint32_t logoNo, InBytes data, const std::string& path)
{
    if (!Checked(NET_DVR_UploadLogo_NEW(login, logoNo, {.dataLength = static_cast<std::uint32_t>(data.size())}, data)))
        return LogoSlotWrite::Refused;

    const std::size_t slash = path.rfind('/');
    LogoInfo info;
    Fundal::StringUtil::SetFieldText(info.name, slash == std::string::npos ? path : path.substr(slash + 1));
    return AfterFirstStep(SetLogoInfo(login, logoNo, info));
}

std::optional<LogoDisplayCfg> CVideoWallRoam::GetLogoCfg(LoginID login, SubWindow window)
{
    return GetConfig<LogoDisplayCfg>(login, window.GetDecodeChannel());
}

bool CVideoWallRoam::SetLogoCfg(LoginID login, SubWindow window, const LogoDisplayCfg& cfg)
{
    return SetConfig(login, window.GetDecodeChannel(), cfg);
}

}  // namespace Vorlane::VideoWallForSDK
