#pragma once

#include "Fundal/Singleton.h"
#include "Ortelink/Display.h"
#include "Vorlane/model/MonitorTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vorlane::VideoWallForSDK {

using Ortelink::LoginID;

/// The four parts of an output number, as ComposeOutputNo() takes them.
struct OutputIndex {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t d = 0;
};

struct OutputCfg {
    std::uint32_t resolution = 0;
    std::uint8_t videoStandard = 0;
    std::uint8_t displayFormat = 0;
    /// Empty when read from a device that has none. Empty when written keeps the device's.
    std::optional<Ortelink::PictureValues> picture;
};

struct EnlargeState {
    int window = -1;
    bool enlarged = false;
};

struct DivideGrid {
    int rows = 0;
    int columns = 0;

    int GetWndNum() const { return rows * columns; }
    bool operator==(const DivideGrid&) const = default;
};

/// The commands for decoder outputs. Their windows count from 0 here.
class CVideoWallDisplay : public Fundal::CSingleton<CVideoWallDisplay> {
public:
    // The windows of an output
    static std::optional<Ortelink::DisplayCfgV41> GetDisplayCfg(LoginID login, std::uint32_t output);
    static bool SetDisplayCfg(LoginID login, std::uint32_t output, const Ortelink::DisplayCfgV41& cfg);
    static bool ModifyDisplayCfg(LoginID login, std::uint32_t output,
                                 const std::function<void(Ortelink::DisplayCfgV41&)>& edit);
    static std::optional<bool> IsWndAudioOn(LoginID login, std::uint32_t output, int window);
    static bool SetWndAudio(LoginID login, std::uint32_t output, int window, bool on);
    static std::optional<EnlargeState> GetEnlargeState(LoginID login, std::uint32_t output);
    static bool DisplayControl(LoginID login, std::uint32_t output, int window, bool enlarge);
    static bool SetDisplayDivide(LoginID login, std::uint32_t output, std::uint32_t windowCount,
                                 const std::vector<std::uint32_t>& channels);

    // The picture of an output. Devices without the output command are served through their display configuration.
    /// The output command gives no display format here.
    static std::optional<OutputCfg> GetOutputCfg(LoginID login, std::uint32_t output);
    static std::optional<OutputCfg> GetOutputCfgByIndex(LoginID login, OutputIndex index);
    /// The output command gives no picture values here. A BNC output's video standard comes with it, for it is set too.
    static std::optional<OutputCfg> GetOutputResolution(LoginID login, std::uint32_t output);
    /// The output command takes the video standard when the display format is 0, and the resolution otherwise.
    static bool SetOutputCfg(LoginID login, std::uint32_t output, const OutputCfg& wanted);
    /// Keeps the picture values.
    static bool SetOutputResolutionByIndex(LoginID login, OutputIndex index, std::uint32_t resolution,
                                           std::uint8_t videoStandard, std::uint8_t displayFormat);
    /// Gives every output of the first wall the settings of this one, with a new resolution.
    static bool SetAllOutputsResolution(LoginID login, std::uint32_t output, std::uint32_t resolution);

    // The place of an output on the wall. One that has no resolution yet gets the default before it is placed.
    static std::optional<Ortelink::DisplayPositionCfg> GetDisplayPosition(LoginID login, std::uint32_t output);
    static std::optional<Ortelink::DisplayPositionCfgEx> GetDisplayPositionEx(LoginID login, std::uint32_t output);
    static std::optional<Ortelink::DisplayPositionCfg> GetDisplayPositionByIndex(LoginID login, OutputIndex index);
    static bool SetDisplayPosition(LoginID login, std::uint32_t output, const Ortelink::DisplayPositionCfg& position);
    static bool SetDisplayPositionEx(LoginID login, std::uint32_t output,
                                     const Ortelink::DisplayPositionCfgEx& position);
    static bool SetDisplayPositionByIndex(LoginID login, OutputIndex index,
                                          const Ortelink::DisplayPositionCfg& position);
    /// Only the outputs that are placed.
    static std::optional<std::vector<Ortelink::DisplayPositionCfg>> GetAllDisplayPositions(LoginID login);
    static std::optional<std::vector<Ortelink::DisplayPositionCfgEx>> GetAllDisplayPositionsEx(LoginID login);

    // Division modes. An unknown mode or count gives 0.
    static DivideModeType::Type GetDivideModeByWndNum(int windowCount);
    static DivideGrid GetDivideModeRowCol(DivideModeType::Type mode);
    static int GetWndNumByDivideMode(DivideModeType::Type mode);
};

}  // namespace Vorlane::VideoWallForSDK
