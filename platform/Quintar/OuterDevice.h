#pragma once

#include <QMetaType>

/// Keyboards and joysticks that are attached to the host.
namespace Quintar {

/// The kind of window that they steer.
enum class OuterDeviceControlWndType { None = 0, MonitorWindow = 5, RoamWindow = 6 };

enum class OuterDeviceControlType {
    None = 0,
    SwitchScreen = 1,
    SpeedUp = 2,
    SpeedDown = 3,
    FirstPadKey = 4,  ///< The nine keys of the direction pad.
    LastPadKey = 12,
    Locate = 13,
    FirstFunctionKey = 14,  ///< The eight keys of lens, light and wiper.
    LastFunctionKey = 21,
    AuxiliaryFocus = 22,
    ResetLens = 23,
    Menu = 24,
    GotoPreset = 101,
    Snapshot = 501,
    Record = 601,
    PreviousWindow = 705,
    NextWindow = 706,
    SelectWindow = 707,
};

struct ControlledWindow {
    OuterDeviceControlWndType type = OuterDeviceControlWndType::None;
    int index = -1;

    bool operator==(const ControlledWindow&) const = default;
};

}  // namespace Quintar

Q_DECLARE_METATYPE(Quintar::OuterDeviceControlWndType)
Q_DECLARE_METATYPE(Quintar::OuterDeviceControlType)
