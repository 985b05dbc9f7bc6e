#pragma once

#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where a decoder fetches a stream from, and the cycles of such sources.
namespace Ortelink {

enum class StreamMode : std::uint8_t { None = 0, ByAddress = 1, ByName = 3 };
enum class ChannelKind : std::uint8_t { Normal = 0, Zero = 1, StreamID = 2, SignalInput = 3 };
enum class ResolveServerType : std::uint8_t { ResolveServer = 0, DynamicDns = 4 };
/// Further values mean playback.
enum class DecodeState : std::uint32_t { Dynamic = 0, Loop = 1 };

struct StreamMediaServer {
    std::uint8_t used = 0;
    Reserved<3> reserved{};
    std::array<char, 64> address{};
    std::uint16_t port = 0;
    std::uint8_t transmit = 0;
    Reserved<5> tail{};
};
static_assert(sizeof(StreamMediaServer) == 76 && offsetof(StreamMediaServer, address) == 4);
static_assert(offsetof(StreamMediaServer, transmit) == 70);

/// A channel of the device at an address.
struct SourceDevice {
    ChannelKind channelKind{};
    std::array<char, 32> streamID{};
    Reserved<3> reserved1{};
    std::uint32_t channel = 0;
    Reserved<24> reserved2{};
    std::array<char, 64> address{};
    std::uint16_t port = 0;
    std::uint8_t shortChannel = 0;  ///< the channel again, filled in by the decoder
    std::array<std::uint8_t, 2> connectionFlags{};
    std::uint8_t protocolType = 0;
    Reserved<6> reserved3{};
    std::array<char, 32> userName{};
    std::array<char, 16> password{};
    Reserved<36> tail{};
};
static_assert(sizeof(SourceDevice) == 224 && offsetof(SourceDevice, channel) == 36);
static_assert(offsetof(SourceDevice, address) == 64 && offsetof(SourceDevice, userName) == 140);
static_assert(offsetof(SourceDevice, password) == 172);

struct SourceByAddress {
    StreamMediaServer mediaServer{};
    SourceDevice device{};
};
static_assert(sizeof(SourceByAddress) == 300 && offsetof(SourceByAddress, device) == 76);

/// A channel of a device that is registered on a resolve server.
struct SourceByName {
    std::array<char, 64> deviceName{};
    std::array<std::uint8_t, 2> connectionFlags{};
    ResolveServerType serverType{};
    Reserved<1> reserved1{};
    std::array<char, 64> serverAddress{};
    std::uint16_t serverPort = 0;
    ChannelKind channelKind{};
    std::uint8_t protocolType = 0;
    std::uint32_t channel = 0;
    std::array<char, 32> streamID{};
    std::array<char, 32> userName{};
    std::array<char, 16> password{};
    std::uint16_t devicePort = 0;
    Reserved<2> reserved2{};
    StreamMediaServer mediaServer{};
};
static_assert(sizeof(SourceByName) == 300 && offsetof(SourceByName, serverAddress) == 68);
static_assert(offsetof(SourceByName, mediaServer) == 224);

/// The StreamMode beside it tells which member holds.
union StreamSource {
    SourceByAddress byAddress;
    SourceByName byName;

    constexpr StreamSource(const SourceByAddress& source)
        : byAddress(source)
    {
    }
    constexpr StreamSource(const SourceByName& source)
        : byName(source)
    {
    }
    constexpr StreamSource()
        : byAddress()
    {
    }
};

struct DynamicDecodeSource {
    std::uint32_t size = sizeof(DynamicDecodeSource);
    StreamMode mode{};
    Reserved<3> reserved{};
    StreamSource stream{};
    Reserved<64> tail{};
};
static_assert(sizeof(DynamicDecodeSource) == 372 && offsetof(DynamicDecodeSource, stream) == 8);

/// What a decoding channel is showing.
struct DecChanInfo {
    std::uint32_t size = sizeof(DecChanInfo);
    StreamMode mode{};
    Reserved<3> reserved{};
    StreamSource stream{};
    DecodeState decodeState{};
    Reserved<368> tail{};
};
static_assert(sizeof(DecChanInfo) == 680 && offsetof(DecChanInfo, stream) == 8);
static_assert(offsetof(DecChanInfo, decodeState) == 308);

struct LoopEntry {
    std::uint8_t enabled = 0;
    StreamMode mode{};
    Reserved<2> reserved{};
    StreamSource stream{};
};
static_assert(sizeof(LoopEntry) == 304 && offsetof(LoopEntry, stream) == 4);

inline constexpr std::size_t MaxLoopEntries = 64;

/// The sources that a decoding channel cycles through.
struct LoopDecChanInfo {
    std::uint32_t size = sizeof(LoopDecChanInfo);
    std::uint32_t dwellSeconds = 0;
    std::array<LoopEntry, MaxLoopEntries> entries{};
    Reserved<16> tail{};
};
static_assert(sizeof(LoopDecChanInfo) == 19480 && offsetof(LoopDecChanInfo, entries) == 8);

}  // namespace Ortelink
