#pragma once

#include "Ortelink/Display.h"
#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a decoder says about itself. In the tables, 0 marks an empty entry.
namespace Ortelink {

enum class AbilityType : std::uint32_t {
    Decoder = 608,
    CardServer = 624,
    WallXml = 700,     ///< The input is a 32-bit kind, the answer a terminated text.
    DecoderXml = 701,  ///< The answer is a terminated text.
};

using ResolutionTable = std::array<std::uint32_t, 32>;

/// The outputs of one interface type.
struct OutputAbility {
    std::uint8_t count = 0;
    std::uint8_t first = 0;
    Reserved<2> reserved{};
    ResolutionTable resolutions{};
};
static_assert(sizeof(OutputAbility) == 132 && offsetof(OutputAbility, resolutions) == 4);

/// How one output can be divided.
struct WindowModeAbility {
    OutputType outputType{};
    std::uint8_t outputIndex = 0;  ///< within its type, from 1
    Reserved<2> reserved{};
    std::array<std::uint8_t, 12> windowCounts{};
};
static_assert(sizeof(WindowModeAbility) == 16 && offsetof(WindowModeAbility, windowCounts) == 4);

struct DecoderDevAbility {
    std::uint32_t size = 0;  ///< filled by the device
    Reserved<1> reserved1{};
    std::uint8_t channelCount = 0;
    std::uint8_t firstChannel = 0;
    Reserved<5> reserved2{};
    OutputAbility vga{};
    OutputAbility bnc{};
    OutputAbility hdmi{};
    OutputAbility dvi{};
    std::array<WindowModeAbility, 32> windowModes{};
    std::uint8_t bigScreenCount = 0;
    std::uint8_t firstBigScreen = 0;
    std::array<std::uint8_t, 2> bigScreenValues{};
    Reserved<128> tail{};
};
static_assert(sizeof(DecoderDevAbility) == 1184 && offsetof(DecoderDevAbility, channelCount) == 5);
static_assert(offsetof(DecoderDevAbility, vga) == 12 && offsetof(DecoderDevAbility, bigScreenValues) == 1054);

struct CardOutputAbility {
    std::array<std::uint8_t, 8> windowCounts{};
    Reserved<4> tail{};
};
static_assert(sizeof(CardOutputAbility) == 12);

struct CardAbility {
    std::uint8_t kind = 0;
    std::uint8_t channelCount = 0;
    std::uint8_t outputCount = 0;
    std::uint8_t firstChannel = 0;  ///< relative to the server's base
    std::uint8_t firstOutput = 0;   ///< relative to the server's base
    Reserved<3> reserved{};
    ResolutionTable vgaResolutions{};
    ResolutionTable hdmiResolutions{};
    ResolutionTable dviResolutions{};
    ResolutionTable ypbprResolutions{};
    std::array<std::uint8_t, 8> interfaces{};  ///< flags for BNC, DVI, VGA, HDMI and YPbPr
    std::array<CardOutputAbility, 11> outputs{};
};
static_assert(sizeof(CardAbility) == 660 && offsetof(CardAbility, vgaResolutions) == 8);
static_assert(offsetof(CardAbility, outputs) == 528);

struct CardServerAbility {
    std::uint32_t size = 0;  ///< filled by the device
    std::uint8_t cardCount = 0;
    std::uint8_t base = 0;
    Reserved<2> reserved{};
    std::array<CardAbility, 6> cards{};
    Reserved<64> tail{};
};
static_assert(sizeof(CardServerAbility) == 4032 && offsetof(CardServerAbility, cards) == 8);

struct ProtocolEntry {
    std::uint32_t type = 0;
    std::array<char, 16> description{};
};
static_assert(sizeof(ProtocolEntry) == 20 && offsetof(ProtocolEntry, description) == 4);

/// The camera protocols that a decoder speaks.
struct ProtocolList {
    std::uint32_t size = 0;  ///< filled by the device
    std::uint32_t count = 0;
    std::array<ProtocolEntry, 50> entries{};
    Reserved<8> tail{};
};
static_assert(sizeof(ProtocolList) == 1016 && offsetof(ProtocolList, entries) == 8);

}  // namespace Ortelink
