#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"
#include "Vorlane/model/NumberPacking.h"

#include <algorithm>
#include <array>

namespace Vorlane::VideoWallForSDK {

using namespace Fundal::Error;
using namespace Ortelink;

namespace {

constexpr std::size_t MaxPositions = 256;

struct Division {
    DivideModeType::Type mode;
    DivideGrid grid;
};

constexpr std::array<Division, 10> Divisions{{
    {DivideModeType::One, {1, 1}},
    {DivideModeType::Four, {2, 2}},
    {DivideModeType::Six, {2, 3}},
    {DivideModeType::Eight, {2, 4}},
    {DivideModeType::Nine, {3, 3}},
    {DivideModeType::Twelve, {3, 4}},
    {DivideModeType::Sixteen, {4, 4}},
    {DivideModeType::TwentyFive, {5, 5}},
    {DivideModeType::ThirtySix, {6, 6}},
    {DivideModeType::SixtyFour, {8, 8}},
}};

std::uint32_t OutputNoOf(OutputIndex index)
{
    return ComposeOutputNo(index.a, index.b, index.c, index.d);
}

std::optional<OutputCfg> ReadOutputFromDisplayCfg(LoginID login, std::uint32_t output)
{
    const auto cfg = CVideoWallDisplay::GetDisplayCfg(login, output);
    if (!cfg)
        return std::nullopt;
    return OutputCfg{cfg->resolution, cfg->videoStandard, cfg->displayFormat};
}

/// Edits the block of the output command. On a device without it, the display configuration takes the wanted values.
bool WriteOutput(LoginID login, std::uint32_t output, const OutputCfg& wanted, auto edit)
{
    if (auto cfg = GetItem<DecOutputCfg>(login, output)) {
        edit(*cfg);
        return SetItem(login, output, *cfg);
    }
    // The display configuration has no picture values: taking the rest alone would drop them unnoticed.
    if (GetLastError() == DeviceError(Errors::ConnectFailed) || wanted.picture)
        return false;

    return CVideoWallDisplay::ModifyDisplayCfg(login, output, [&](DisplayCfgV41& cfg) {
        cfg.resolution = wanted.resolution;
        cfg.videoStandard = wanted.videoStandard;
        cfg.displayFormat = wanted.displayFormat;
    });
}

/// The position is written even when the device refuses the default resolution.
bool PlaceOutput(LoginID login, std::uint32_t output, const auto& position)
{
    const auto current = CVideoWallDisplay::GetOutputCfg(login, output);
    if (current && current->resolution == 0) {
        WriteOutput(login, output, {DefaultResolution, current->videoStandard},
                    [](DecOutputCfg& cfg) { cfg.resolution = DefaultResolution; });
    }
    return SetItem(login, output, position);
}

}  // namespace

std::optional<DisplayCfgV41> CVideoWallDisplay::GetDisplayCfg(LoginID login, std::uint32_t output)
{
    return Read<DisplayCfgV41>(NET_DVR_MatrixGetDisplayCfg_V41, login, output);
}

bool CVideoWallDisplay::SetDisplayCfg(LoginID login, std::uint32_t output, const DisplayCfgV41& cfg)
{
    return Checked(NET_DVR_MatrixSetDisplayCfg_V41(login, output, cfg));
}

bool CVideoWallDisplay::ModifyDisplayCfg(LoginID login, std::uint32_t output,
                                         const std::function<void(DisplayCfgV41&)>& edit)
{
    auto cfg = GetDisplayCfg(login, output);
    if (!cfg)
        return false;
    edit(*cfg);
    return SetDisplayCfg(login, output, *cfg);
}

std::optional<bool> CVideoWallDisplay::IsWndAudioOn(LoginID login, std::uint32_t output, int window)
{
    const auto cfg = GetDisplayCfg(login, output);
    if (!cfg)
        return std::nullopt;
    return cfg->audioOn == 1 && cfg->audioWindow == window + 1;
}

bool CVideoWallDisplay::SetWndAudio(LoginID login, std::uint32_t output, int window, bool on)
{
    return ModifyDisplayCfg(login, output, [&](DisplayCfgV41& cfg) {
        cfg.audioOn = on;
        cfg.audioWindow = window + 1;
    });
}

std::optional<EnlargeState> CVideoWallDisplay::GetEnlargeState(LoginID login, std::uint32_t output)
{
    const auto cfg = GetDisplayCfg(login, output);
    if (!cfg)
        return std::nullopt;
    return EnlargeState{.window = cfg->enlargedWindow - 1, .enlarged = cfg->enlarged == 1};
}

bool CVideoWallDisplay::DisplayControl(LoginID login, std::uint32_t output, int window, bool enlarge)
{
    // The device numbers windows from 1 when enlarging but from 0 when restoring.
    if (enlarge)
        return Checked(NET_DVR_MatrixDiaplayControl(login, output, DisplayAction::Enlarge, window + 1));
    return Checked(NET_DVR_MatrixDiaplayControl(login, output, DisplayAction::Restore, window));
}

bool CVideoWallDisplay::SetDisplayDivide(LoginID login, std::uint32_t output, std::uint32_t windowCount,
                                         const std::vector<std::uint32_t>& channels)
{
    return ModifyDisplayCfg(login, output, [&](DisplayCfgV41& cfg) {
        cfg.windowCount = windowCount;
        cfg.decodeChannels = {};
        std::copy_n(channels.begin(), std::min(channels.size(), MaxOutputWindows), cfg.decodeChannels.begin());
        if (cfg.resolution == 0)
            cfg.resolution = DefaultResolution;
        if (cfg.videoStandard == 0)
            cfg.videoStandard = VideoStandardPAL;
    });
}

std::optional<OutputCfg> CVideoWallDisplay::GetOutputCfg(LoginID login, std::uint32_t output)
{
    if (const auto cfg = GetItem<DecOutputCfg>(login, output))
        return OutputCfg{.resolution = cfg->resolution, .videoStandard = cfg->videoStandard, .picture = cfg->picture};
    return ReadOutputFromDisplayCfg(login, output);
}

std::optional<OutputCfg> CVideoWallDisplay::GetOutputCfgByIndex(LoginID login, OutputIndex index)
{
    return GetOutputCfg(login, OutputNoOf(index));
}

std::optional<OutputCfg> CVideoWallDisplay::GetOutputResolution(LoginID login, std::uint32_t output)
{
    if (const auto cfg = GetItem<DecOutputCfg>(login, output))
        return OutputCfg{
            .resolution = cfg->resolution, .videoStandard = cfg->videoStandard, .displayFormat = cfg->displayFormat};
    return ReadOutputFromDisplayCfg(login, output);
}

bool CVideoWallDisplay::SetOutputCfg(LoginID login, std::uint32_t output, const OutputCfg& wanted)
{
    return WriteOutput(login, output, wanted, [&](DecOutputCfg& cfg) {
        if (wanted.displayFormat == 0)
            cfg.videoStandard = wanted.videoStandard;
        else
            cfg.resolution = wanted.resolution;
        cfg.picture = wanted.picture.value_or(cfg.picture);
    });
}

bool CVideoWallDisplay::SetOutputResolutionByIndex(LoginID login, OutputIndex index, std::uint32_t resolution,
                                                   std::uint8_t videoStandard, std::uint8_t displayFormat)
{
    return SetOutputCfg(login, OutputNoOf(index), {resolution, videoStandard, displayFormat});
}

bool CVideoWallDisplay::SetAllOutputsResolution(LoginID login, std::uint32_t output, std::uint32_t resolution)
{
    auto cfg = GetItem<DecOutputCfg>(login, output);
    if (!cfg)
        return false;
    cfg->resolution = resolution;
    return Checked(NET_DVR_SetDeviceConfig(login, Command::SetOutput, AllItems, BytesOf(AllOutputsOfFirstWall), {},
                                           BytesOf(*cfg)));
}

std::optional<DisplayPositionCfg> CVideoWallDisplay::GetDisplayPosition(LoginID login, std::uint32_t output)
{
    return GetItem<DisplayPositionCfg>(login, output);
}

std::optional<DisplayPositionCfgEx> CVideoWallDisplay::GetDisplayPositionEx(LoginID login, std::uint32_t output)
{
    return GetItem<DisplayPositionCfgEx>(login, output);
}

std::optional<DisplayPositionCfg> CVideoWallDisplay::GetDisplayPositionByIndex(LoginID login, OutputIndex index)
{
    return GetDisplayPosition(login, OutputNoOf(index));
}

bool CVideoWallDisplay::SetDisplayPosition(LoginID login, std::uint32_t output, const DisplayPositionCfg& position)
{
    return PlaceOutput(login, output, position);
}

bool CVideoWallDisplay::SetDisplayPositionEx(LoginID login, std::uint32_t output, const DisplayPositionCfgEx& position)
{
    return PlaceOutput(login, output, position);
}

bool CVideoWallDisplay::SetDisplayPositionByIndex(LoginID login, OutputIndex index, const DisplayPositionCfg& position)
{
    return SetDisplayPosition(login, OutputNoOf(index), position);
}

std::optional<std::vector<DisplayPositionCfg>> CVideoWallDisplay::GetAllDisplayPositions(LoginID login)
{
    return GetEnabledItems<DisplayPositionCfg, MaxPositions>(login);
}

std::optional<std::vector<DisplayPositionCfgEx>> CVideoWallDisplay::GetAllDisplayPositionsEx(LoginID login)
{
    return GetEnabledItems<DisplayPositionCfgEx, MaxPositions>(login);
}

DivideModeType::Type CVideoWallDisplay::GetDivideModeByWndNum(int windowCount)
{
    const auto found =
        std::ranges::find(Divisions, windowCount, [](const Division& division) { return division.grid.GetWndNum(); });
    return found == Divisions.end() ? DivideModeType::None : found->mode;
}

DivideGrid CVideoWallDisplay::GetDivideModeRowCol(DivideModeType::Type mode)
{
    const auto found = std::ranges::find(Divisions, mode, &Division::mode);
    return found == Divisions.end() ? DivideGrid{} : found->grid;
}

int CVideoWallDisplay::GetWndNumByDivideMode(DivideModeType::Type mode)
{
    return GetDivideModeRowCol(mode).GetWndNum();
}

}  // namespace Vorlane::VideoWallForSDK
