#pragma once

#include "Vorlane/model/MonitorTypes.h"

#include <cstdint>
#include <string>

namespace Vorlane {

/// The ID of a row that has not been stored yet.
inline constexpr int NoRowID = -1;

inline constexpr std::size_t MaxWallNameBytes = 64;
inline constexpr std::size_t MaxGUIDBytes = 64;

/// The walls of one device lie this many device units apart, so that ten cells of 1920 never overlap the next wall.
inline constexpr int WallOriginStep = 19200;

/// The most rows and columns that a wall can have.
inline constexpr int MaxWallRows = 10;
inline constexpr int MaxWallColumns = 10;

/// The device ID of a wall of decoding devices. Any other marks the wall of a screen controller.
inline constexpr int DecoderWallDeviceID = 0;
inline constexpr int ScreenControllerWallDeviceID = -1;

/// The proportion of a wall's cells on the canvas.
enum class AspectMode : std::int32_t { FourToThree = 0, SixteenToNine = 1, FullScreen = 2 };

struct TVWallInfo {
    int id = NoRowID;
    std::string name;
    int row = 0;     ///< the number of rows
    int column = 0;  ///< the number of columns
    int positionX = 0;
    int positionY = 0;
    int wallWidth = 0;  ///< in pixels of the canvas
    int wallHeight = 0;
    int wallStartDevX = 0;  ///< the origin, in device units
    int wallStartDevY = 0;
    AspectMode modeWidthToHeight = AspectMode::FourToThree;
    int deviceID = DecoderWallDeviceID;

    bool operator==(const TVWallInfo&) const = default;
};

/// One cell of a wall.
struct SingleMonitorInfo {
    int id = NoRowID;
    int tvWallID = NoRowID;
    bool groupID = false;  ///< the bound device is a matrix
    std::string outputGUID;
    int monitorType = 1;
    DivideModeType::Type divideType = DivideModeType::One;
    std::string pluginID;  ///< the monitor's name
    int row = 0;
    int column = 0;
    int alarmWndIndex = 0;
    VMAreaDevType::Type decOutputOnWall = VMAreaDevType::None;
    std::string deviceGUID;

    bool operator==(const SingleMonitorInfo&) const = default;
};

/// Where an alarm window lies.
enum class AlarmWindowType : std::int32_t {
    DecoderOutput = 1,
    DecoderRoam = 2,
    MatrixRoam = 3,
    JoinedScreen = 4,
    ScreenControllerRoam = 5,
    EncoderRoam = 6,
};

struct AlarmWndInfo {
    int id = NoRowID;
    std::uint32_t windowID = 0;  ///< the number of the roam window or the joined screen
    int subWndID = 0;            ///< a window's index, or WholeMonitor
    AlarmWindowType windowType = AlarmWindowType::DecoderOutput;
    int sceneNo = 0;
    bool isAlarm = false;
    std::string deviceGUID;
    std::string outputGUID;

    bool operator==(const AlarmWndInfo&) const = default;
};

struct RoamWndLockMonitorInfo {
    int id = NoRowID;
    int sceneNo = 0;
    std::uint32_t roamWndNo = 0;
    bool locked = false;
    bool matrix = false;
    std::string deviceGUID;

    bool operator==(const RoamWndLockMonitorInfo&) const = default;
};

}  // namespace Vorlane
