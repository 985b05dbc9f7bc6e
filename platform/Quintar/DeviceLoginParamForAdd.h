#pragma once

#include <QString>

#include <cstdint>

namespace AddDeviceMode {
enum Type { None = 0, IPRegion = 1, IPOrDomain = 2, IPServer = 3, Nilvex = 4 };
}

namespace Quintar {

/// A device that the operator wants to add, or a range of them.
struct DeviceLoginParamForAdd {
    bool offlineAdd = false;  ///< Add it without logging in, with the counts below.
    bool newGroup = false;    ///< Put its cameras into a group of its name.
    std::uint16_t port = 8000;
    std::uint16_t channelCount = 0;
    std::uint16_t alarmInputCount = 0;
    AddDeviceMode::Type addMode = AddDeviceMode::None;
    QString nickName;
    QString address;     ///< Of the device, of the first device of a range, or of the server that knows the device.
    QString endAddress;  ///< Of the last device of a range.
    QString serial;      ///< Under which the server knows the device.
    QString userName;
    QString password;
};

}  // namespace Quintar
