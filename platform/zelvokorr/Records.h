#pragma once

#include "zelvokorr/Device.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// The records in which the host describes its devices and their channels. Texts are in the local code page.
namespace zelvokorr {

/// How a device is reached. Unless the access is direct, address and port are those of the server that knows it.
struct ResourceExtStruct {
    Device::AccessMode accessMode = Device::AccessMode::Direct;
    std::string address;  ///< Numeric, or a host name.
    std::int32_t port = 0;
    std::string userName;
    std::string password;
    std::string serialOrName;  ///< Under which the server knows the device.
};

/// What every channel record says about the device that owns the channel.
struct ResourceStruct {
    std::string deviceGUID;
    std::string deviceName;
    Device::DeviceCategory category = Device::DeviceCategory::None;
    std::int32_t deviceType = -1;
    std::int32_t loginID = NoLoginID;
    std::string address;  ///< Where the device really is, with names resolved.
    std::int32_t port = 0;
    ResourceExtStruct access;
};

struct DecodeOutputStruct : ResourceStruct {
    std::string guid;
    std::string name;
    Device::OutputType outputType = Device::OutputType::BNC;
    std::int32_t outputNo = -1;
    bool online = false;
};

struct SignalInputStruct : ResourceStruct {
    std::string guid;
    std::string name;
    std::int32_t inputNo = -1;
    bool online = false;
};

struct BaseMapStruct : ResourceStruct {
    std::string guid;
    std::string name;
    std::int32_t pictureNo = -1;
    bool used = false;
};

struct VirtualLEDStruct : ResourceStruct {
    std::string guid;
    std::string name;
    std::int32_t ledNo = -1;
};

enum class ChannelKind : std::int32_t {
    Normal = 0,
    Zero = 2,    ///< All channels of a recorder in one picture.
    Stream = 3,  ///< Its address is used as it stands, never resolved.
};

/// The host's record of a camera, handed out by value. Its fields stand in the host's order; the module reads only a
/// few of them and carries the rest unchanged, to the operation log for one.
struct CameraStruct : ResourceStruct {
    std::string guid;
    ID channelID = NoID;  ///< The host's number of the device channel behind the camera.
    std::string deviceSerial;
    ID id = NoID;
    std::string name;
    ID groupID = NoID;
    std::string groupName;

    ChannelKind channelKind = ChannelKind::Normal;
    std::int32_t channelNo = -1;
    std::int32_t searchStreamType = 0;  ///< 1 makes a record search ask for the sub-stream.
    std::int32_t cloudSearchStreamType = 0;
    std::int32_t transportProtocol = 0;  ///< 0 is TCP.
    std::int32_t streamType = 0;         ///< 0 is the main stream.
    /// IP talk is possible only when neither of these is 0.
    std::int32_t ipTalkChannel = 0;
    std::int32_t ipTalkEnabled = 0;

    /// A device's host name may be resolved only when both of these are set.
    bool hostNameKnown = false;
    bool hostNameResolvable = false;

    std::string streamKey;   ///< What the player needs to open an encrypted stream.
    bool cloudTalk = false;  ///< A camera of a cloud device can talk.
    ID linkedID = NoID;      ///< The channel that feeds a camera of an auxiliary device.

    // The host's own, which no other party reads.
    ID deviceID = NoID;
    Device::CompanyType companyType = Device::CompanyType::Native;
    ID streamMediaServerID = NoID;
    ID streamID = NoID;
    ID transcoderID = NoID;
};

struct GroupStruct {
    ID id = NoID;
    std::string name;
};

struct StreamMediaServerStruct {
    std::string address;
    std::int32_t port = 0;
    std::int32_t transmitType = 0;
};

struct DeviceStruct {
    ID id = NoID;
    std::string name;
    Device::DeviceCategory category = Device::DeviceCategory::None;
    std::int32_t deviceType = -1;
    std::int32_t loginID = NoLoginID;
    ResourceExtStruct access;
};

/// The outputs of one connector type, which are numbered consecutively.
struct OutputRange {
    std::int32_t first = 0;
    std::int32_t count = 0;
};

struct DeviceInfoStruct : DeviceStruct {
    std::string guid;
    std::string serial;
    std::int32_t talkChannelCount = 0;
    std::array<OutputRange, 4> outputRanges{};  ///< BNC, VGA, HDMI, DVI.

    /// Empty for the connector types that have no range.
    OutputRange GetOutputRange(Device::OutputType type) const
    {
        const auto index = static_cast<std::size_t>(type);
        return index < outputRanges.size() ? outputRanges[index] : OutputRange{};
    }
};

}  // namespace zelvokorr
