/*
 * Reads and changes the virtual LED of a device and remembers its rectangle. Each change reads the
 * current configuration, alters a few fields and writes it back, so that the other settings
 * survive. Only rectangles are cached: RefreshVirtualLED() fills the cache with the first LED, and
 * later changes update numbers already in it. Font and screen size are asked of the device each
 * time.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/VirtualLEDData.h"

#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

#include <algorithm>
#include <array>

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallDecoder;
using VideoWallForSDK::CVideoWallDisplay;

namespace {

constexpr std::uint32_t FirstLED = 1;
constexpr std::uint32_t FirstOutput = 1;
constexpr std::uint32_t BaseFontHeight = 128;
constexpr QSize DefaultScreenSize{1024, 768};

struct ScreenMode {
    QSize size;
    std::uint32_t frameRate;
    bool interlaced = false;

    std::uint32_t GetCode() const
    {
        // Interlaced modes differ from progressive ones only in bit 28: 1920x1080 at 50 interlaced
        // is the progressive code with 0x10000000 added.
        return ResolutionCode(size.width(), size.height(), frameRate) | std::uint32_t{interlaced} << 28;
    }
};

/// The output modes on which a device lays its LED out at their own size.
constexpr auto ScreenModes = std::to_array<ScreenMode>({
    {{800, 600}, 60},   {{800, 600}, 75},   {{1024, 768}, 60},  {{1024, 768}, 75},        {{1280, 720}, 50},
    {{1280, 720}, 60},  {{1280, 960}, 60},  {{1280, 1024}, 60}, {{1360, 768}, 60},        {{1400, 1050}, 60},
    {{1600, 1200}, 30}, {{1600, 1200}, 60}, {{1680, 1050}, 60}, {{1920, 1080}, 24},       {{1920, 1080}, 25},
    {{1920, 1080}, 30}, {{1920, 1080}, 50}, {{1920, 1080}, 60}, {{1920, 1080}, 50, true}, {{1920, 1080}, 60, true},
    {{1920, 1200}, 30}, {{1920, 1200}, 60},
});

}  // namespace

bool CVirtualLEDData::RefreshVirtualLED()
{
    // A refused read keeps what was known: the LED is still drawn on the device.
    const auto cfg = Read(FirstLED);
    if (!cfg)
        return false;
    m_rects = {{FirstLED, cfg->rect}};
    return true;
}

bool CVirtualLEDData::SetVirtualLEDRect(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect, bool close)
{
    // The write comes first, so a refusal by the device leaves the cached rectangle as it was.
    if (!WriteVirtualLEDRect(no, rect, close))
        return false;
    KeepVirtualLEDRect(no, rect);
    return true;
}

bool CVirtualLEDData::WriteVirtualLEDRect(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect, bool close) const
{
    // Without the current configuration nothing is written, since a blank one would wipe the
    // settings not changed here.
    auto cfg = Read(no);
    if (!cfg)
        return false;
    cfg->enabled = !close;
    cfg->rect = rect;
    return Write(no, *cfg);
}

void CVirtualLEDData::KeepVirtualLEDRect(std::uint32_t no, const tagNET_DVR_RECTCFG_EX& rect)
{
    if (m_rects.contains(no))
        m_rects[no] = rect;
}

bool CVirtualLEDData::CloseVirtualLED(std::uint32_t no)
{
    // Closing also sets an empty rectangle, on the device and in the cache, whereas
    // ShowVirtualLED() leaves the rectangle alone.
    return no != NoNumber && SetVirtualLEDRect(no, {}, true);
}

bool CVirtualLEDData::ShowVirtualLED(std::uint32_t no, bool show) const
{
    auto cfg = no == NoNumber ? std::nullopt : Read(no);
    if (!cfg)
        return false;
    // Already in the wanted state, so the write is spared.
    if ((cfg->enabled == 1) == show)
        return true;
    cfg->enabled = show;
    return Write(no, *cfg);
}

std::uint32_t CVirtualLEDData::GetVirtualLEDFontSize(std::uint32_t no) const
{
    // The outer WithLogin() separates the cases: 0 comes back when it yields nothing, while a
    // login gives 128, 256 or 512.
    const auto height = WithLogin([&](LoginID) -> std::optional<std::uint32_t> {
        switch (Read(no).value_or(VirtualLEDCfg{}).fontSize) {
        case LEDFontSize::TwoTimes:
            return 2 * BaseFontHeight;
        case LEDFontSize::FourTimes:
            return 4 * BaseFontHeight;
        default:
            return BaseFontHeight;
        }
    });
    return height.value_or(0);
}

std::optional<QSize> CVirtualLEDData::GetScreenSize() const
{
    return WithLogin([](LoginID login) {
        const auto output = CVideoWallDisplay::GetOutputResolution(login, FirstOutput);
        // A failed read searches for code 0, matches no mode and ends at 1024x768, as does a mode
        // missing from the table such as 3840x2160. A listed one, say 1920x1200 at 60, gives its
        // own size.
        const auto mode = std::ranges::find(ScreenModes, output ? output->resolution : 0, &ScreenMode::GetCode);
        return std::optional(mode == ScreenModes.end() ? DefaultScreenSize : mode->size);
    });
}

std::optional<VirtualLEDCfg> CVirtualLEDData::Read(std::uint32_t no) const
{
    // Read() and Write() must map the number in the same way, or a change would land on another
    // LED than the one read.
    return WithLogin(CVideoWallDecoder::GetVirtualLEDCfg, OnFirstWall(no));
}

bool CVirtualLEDData::Write(std::uint32_t no, const VirtualLEDCfg& cfg) const
{
    return WithLogin(CVideoWallDecoder::SetVirtualLEDCfg, OnFirstWall(no), cfg);
}

}  // namespace Vorlane
