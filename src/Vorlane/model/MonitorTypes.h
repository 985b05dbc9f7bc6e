#pragma once

#include <QMetaType>

#include <cstdint>

namespace Vorlane {

/// The kind of a monitor.
namespace VideoMonitorType {
enum Type : std::int32_t {
    Normal = 0,   ///< a cell of the wall's grid
    Roam = 1,     ///< a window that floats over the cells
    Connect = 2,  ///< several cells joined into one screen
    BaseMap = 3,
    VirtualLED = 4,
};
}

/// What a monitor shows. The numbers are stored, and are not those of the device categories.
namespace VMAreaDevType {
enum Type : std::int32_t {
    None = 0,
    DecoderOutput = 1,
    BigScreenOutput = 2,  ///< of a decoder that can join its outputs
    WallOutput = 3,       ///< of a decoder that drives a wall of its own
    MatrixOutput = 4,
    RoamWindow = 5,
    JoinedScreen = 6,
    ScreenControllerOutput = 8,
    BaseMap = 9,
    VirtualLED = 10,
    WallRecorderOutput = 11,  ///< of an encoding device that drives a wall
};
}

/// The state of one window of a divided monitor.
namespace SubWndState {
enum Type : std::int32_t { Unused = 0, Normal = 1, Alarm = 2, NoChannel = 4 };
}

/// What has changed about a monitor. The first six combine; the last two stand alone, so test for them first.
namespace VMUpdateFlag {
enum Type : std::uint32_t {
    WindowState = 1,
    Division = 2,
    Name = 8,
    AreaType = 16,
    Device = 32,
    Output = 64,
    Visibility = 254,
    Cleared = 255,
};
}

/// A division into windows. The value is a code, not the number of windows.
namespace DivideModeType {
enum Type : std::int32_t {
    None = 0,
    One = 1,
    Four = 3,
    Nine = 4,
    Sixteen = 5,
    Six = 6,
    Eight = 7,
    Twelve = 8,
    TwentyFive = 9,
    ThirtySix = 10,
    SixtyFour = 11,
};
}

inline constexpr int MaxSubWindows = 64;
/// In place of a window's index: the monitor as a whole.
inline constexpr int WholeMonitor = 255;

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::VMAreaDevType::Type)
Q_DECLARE_METATYPE(Vorlane::DivideModeType::Type)
