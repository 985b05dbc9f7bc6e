#pragma once

#include <QMetaType>

#include <cstdint>

namespace zelvokorr {

/// The host's number of a device, camera, group or alarm source.
using ID = std::int32_t;
inline constexpr ID NoID = -1;

/// The login handle of a device that is not logged in.
inline constexpr std::int32_t NoLoginID = -1;

namespace Device {

enum class DeviceCategory : std::int32_t {
    None = -1,
    Encoder = 0,
    Decoder = 1,
    Matrix = 4,
    MatrixOutput = 6,
    Auxiliary = 7,  ///< Its channels come from the auxiliary device manager.
    ScreenController = 9,
    Cloud = 100,
};

/// Whose protocol a device speaks. Every other value names a third party.
enum class CompanyType : std::int32_t { Native = 1 };

enum class AccessMode : std::int32_t { Direct = 0, ResolveServer = 2, DynamicDns = 3 };

/// The connector of a decoder output.
enum class OutputType : std::int32_t { BNC = 0, VGA = 1, HDMI = 2, DVI = 3, SDI = 4, YPbPr = 5 };

/// What happened to the host's list of devices.
enum class ManagerState : std::int32_t { DeviceAdded = 0, DeviceRemoved = 1 };

/// What happened to one device.
enum class DeviceState : std::int32_t {
    LoggedIn = 0,
    LoggedOut = 2,
    ChannelsChanged = 3,  ///< A channel has a new name or is now in use.
    Renamed = 8,
    Withdrawn = 17,  ///< Taken out of service for good. A lost connection is LoggedOut.
    WallEnabled = 44,
    WallDisabled = 45,
};

/// The bit of the feature word by which a decoder says that it takes the newer wall commands.
inline constexpr std::uint32_t WallCommandsFeature = 4;

}  // namespace Device
}  // namespace zelvokorr

// Signals carry it across threads.
Q_DECLARE_METATYPE(zelvokorr::Device::DeviceCategory)
