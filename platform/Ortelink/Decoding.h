#pragma once

#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Status, settings and controls of decoding channels.
namespace Ortelink {

struct DecChanStatus {
    std::uint32_t size = sizeof(DecChanStatus);
    std::uint8_t decoding = 0;
    Reserved<71> tail{};
};
static_assert(sizeof(DecChanStatus) == 76 && offsetof(DecChanStatus, decoding) == 4);

/// The values of DecodeStatusInfo::decodeState.
enum ChannelUse : std::uint8_t { ChannelUnused = 0, ChannelUsed = 1 };

struct DecodeStatusInfo {
    std::uint8_t decodeState = ChannelUnused;  ///< A ChannelUse.
    std::uint8_t streamType = 0;
    std::uint8_t packetType = 0;
    Reserved<2> reserved1{};
    std::uint8_t videoFrameRate = 0;
    std::uint8_t audioFrameRate = 0;
    std::uint8_t cpuLoad = 0;
    Reserved<4> reserved2{};
    std::uint32_t videoFrames = 0;
    std::uint32_t audioFrames = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t videoStandard = 0;
    Reserved<27> tail{};
};
static_assert(sizeof(DecodeStatusInfo) == 52 && offsetof(DecodeStatusInfo, videoFrameRate) == 5);
static_assert(offsetof(DecodeStatusInfo, videoFrames) == 12 && offsetof(DecodeStatusInfo, videoStandard) == 24);

/// The status of a whole decoder. Its size word is not sent.
struct DecoderDevStatus {
    Reserved<4> reserved{};
    std::array<DecodeStatusInfo, 32> channels{};  ///< channel 1 first
    Reserved<3648> tail{};
};
static_assert(sizeof(DecoderDevStatus) == 5316 && offsetof(DecoderDevStatus, channels) == 4);

struct DecChanCfg {
    std::uint32_t size = sizeof(DecChanCfg);
    Reserved<1> reserved{};
    std::uint8_t decodeDelay = 0;  ///< 1 shortest delay to 5 most fluent
    Reserved<66> tail{};
};
static_assert(sizeof(DecChanCfg) == 72 && offsetof(DecChanCfg, decodeDelay) == 5);

/// The stream type of a recording that is pushed into a decoding channel.
inline constexpr std::uint8_t RecordedStream = 2;

struct PassiveDecodeMode {
    std::uint16_t transportProtocol = 0;
    std::uint16_t port = 0;
    Reserved<144> reserved{};
    std::uint8_t streamType = 0;
    Reserved<7> tail{};
};
static_assert(sizeof(PassiveDecodeMode) == 156 && offsetof(PassiveDecodeMode, streamType) == 148);

enum class PassiveControl : std::uint32_t {
    Pause = 1,
    Resume = 2,
    Faster = 3,
    Slower = 4,
    Begin = 5,
    SingleFrame = 6,
    ResetBuffer = 9
};

struct PassiveControlParam {
    std::uint32_t size = sizeof(PassiveControlParam);
    PassiveControl control{};
    std::uint32_t parameter = 0;
    Reserved<16> tail{};
};
static_assert(sizeof(PassiveControlParam) == 28 && offsetof(PassiveControlParam, parameter) == 8);

enum class PTZCommand : std::uint32_t {
    Light = 2,
    Wiper = 3,
    ZoomIn = 11,
    ZoomOut = 12,
    FocusIn = 13,
    FocusOut = 14,
    IrisOpen = 15,
    IrisClose = 16,
    Up = 21,
    Down = 22,
    Left = 23,
    Right = 24,
    UpLeft = 25,
    UpRight = 26,
    DownLeft = 27,
    DownRight = 28,
    AutoPan = 29,
    RunPattern = 36,
    RunPatrol = 37,
    GotoPreset = 39,
};

/// The stop flag of a PTZ command.
enum class PTZAction : std::uint32_t { Start = 0, Stop = 1 };

}  // namespace Ortelink
