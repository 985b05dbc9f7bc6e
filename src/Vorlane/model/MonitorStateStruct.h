#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace Vorlane {

inline constexpr std::size_t MaxMonitorNameBytes = 32;

/// The shape of a joined screen.
struct BigScreenMode {
    int rows = 0;
    int columns = 0;

    bool operator==(const BigScreenMode&) const = default;
};

struct NormalMonitorInfo {
    std::string outputGUID;
    DivideModeType::Type division = DivideModeType::One;
    int row = 0;
    int column = 0;

    bool operator==(const NormalMonitorInfo&) const = default;
    /// Cells are ordered row by row.
    bool operator<(const NormalMonitorInfo& other) const
    {
        using Position = std::tuple<unsigned, unsigned>;
        return Position(row, column) < Position(other.row, other.column);
    }
    bool operator>=(const NormalMonitorInfo& other) const { return !(*this < other); }
};

struct RoamMonitorInfo {
    std::uint32_t windowNo = 0;
    DivideModeType::Type division = DivideModeType::One;

    bool operator==(const RoamMonitorInfo&) const = default;
};

struct ConnectMonitorInfo {
    std::uint32_t bigScreenNo = 0;
    int startRow = 0;
    int startColumn = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    bool Covers(int row, int column) const;
    bool operator==(const ConnectMonitorInfo&) const = default;
};

struct BaseMapMonitorInfo {
    std::uint32_t windowNo = 0;
    std::string guid;
    std::uint32_t pictureNo = 0;

    bool operator==(const BaseMapMonitorInfo&) const = default;
};

struct VirtualLEDMonitorInfo {
    std::uint32_t ledNo = 0;
    std::string guid;

    bool operator==(const VirtualLEDMonitorInfo&) const = default;
};

/// The state of one monitor. The default is that of an empty cell.
struct MonitorStateStruct {
    bool shown = true;
    DevCategoryAndID device;
    int wallID = 0;
    std::uint32_t devWallNo = 0;  ///< the wall's number on the device, for roam windows
    VMAreaDevType::Type areaType = VMAreaDevType::None;
    std::string name;  ///< write it with SetName()
    std::array<SubWndState::Type, MaxSubWindows> windowStates{SubWndState::Normal};
    VideoMonitorType::Type kind = VideoMonitorType::Normal;

    // Only the part of the monitor's own kind has a meaning; the others keep their defaults.
    NormalMonitorInfo normal;
    RoamMonitorInfo roam;
    ConnectMonitorInfo connect;
    BaseMapMonitorInfo baseMap;
    VirtualLEDMonitorInfo virtualLED;

    /// Starts afresh as a monitor of that kind. The creator of a virtual LED sets its area type.
    void Init(VideoMonitorType::Type newKind);
    /// Keeps as much of the text as a monitor's name can hold.
    void SetName(std::string_view text);
    /// The division of a cell or a roam window. The other kinds have one window.
    DivideModeType::Type Division() const;

    bool operator==(const MonitorStateStruct&) const = default;
};

}  // namespace Vorlane
