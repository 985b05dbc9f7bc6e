#pragma once

#include "Ortelink/Rect.h"
#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Decoder outputs: their windows, their pictures, their places on the wall, and joined screens.
namespace Ortelink {

enum class OutputType : std::uint8_t { BNC = 0, VGA = 1, HDMI = 2, DVI = 3, SDI = 4, YPbPr = 5 };
enum class DisplayAction : std::uint32_t { Enlarge = 1, Restore = 2, SwitchOn = 3, SwitchOff = 4 };

/// The code of a progressive mode. Bit 28 would make it interlaced.
constexpr std::uint32_t ResolutionCode(std::uint32_t width, std::uint32_t height, std::uint32_t frameRate)
{
    return (width / 8) << 19 | (height / 2) << 8 | frameRate;
}

inline constexpr std::uint32_t DefaultResolution = ResolutionCode(1024, 768, 60);
static_assert(DefaultResolution == 0x0401803C);

inline constexpr std::uint8_t VideoStandardNTSC = 1;
inline constexpr std::uint8_t VideoStandardPAL = 2;
inline constexpr std::size_t MaxOutputWindows = 36;
/// In place of an output number: every output of the first wall.
inline constexpr std::uint32_t AllOutputsOfFirstWall = 0x01FFFFFF;

struct DisplayCfgV41 {
    std::uint32_t size = sizeof(DisplayCfgV41);
    std::uint8_t audioOn = 0;
    std::uint8_t audioWindow = 0;  ///< from 1
    std::uint8_t displayFormat = 0;
    std::uint8_t videoStandard = 0;
    std::uint32_t resolution = 0;
    std::uint32_t windowCount = 0;
    std::array<std::uint8_t, MaxOutputWindows> decodeChannels{};  ///< of each window; 0 for none
    std::uint8_t enlarged = 0;
    std::uint8_t enlargedWindow = 0;  ///< from 1
    Reserved<2> reserved{};
    std::array<std::uint8_t, MaxOutputWindows> channelDetails{};  ///< cleared together with the channel
    std::array<std::uint8_t, MaxOutputWindows> windowDetails{};   ///< cleared with the whole output
    Reserved<168> tail{};
};
static_assert(sizeof(DisplayCfgV41) == 296 && offsetof(DisplayCfgV41, channelDetails) == 56);
static_assert(offsetof(DisplayCfgV41, windowDetails) == 92);

struct PictureValues {
    std::uint8_t brightness = 0;
    std::uint8_t contrast = 0;
    std::uint8_t sharpness = 0;
    std::uint8_t saturation = 0;
    std::uint8_t hue = 0;
};
static_assert(sizeof(PictureValues) == 5 && offsetof(PictureValues, hue) == 4);

struct DecOutputCfg {
    std::uint32_t size = sizeof(DecOutputCfg);
    std::uint32_t resolution = 0;
    PictureValues picture{};
    Reserved<3> reserved{};
    std::uint8_t videoStandard = 0;
    std::uint8_t displayFormat = 0;
    Reserved<62> tail{};
};
static_assert(sizeof(DecOutputCfg) == 80 && offsetof(DecOutputCfg, videoStandard) == 16);
static_assert(offsetof(DecOutputCfg, displayFormat) == 17);

/// Where an output stands on the wall, for the older commands.
struct DisplayPositionCfg {
    std::uint32_t size = sizeof(DisplayPositionCfg);
    std::uint8_t enabled = 0;
    Reserved<3> reserved{};
    std::uint32_t outputNo = 0;
    tagNET_DVR_RECTCFG rect{};
    Reserved<36> tail{};
};
static_assert(sizeof(DisplayPositionCfg) == 56 && offsetof(DisplayPositionCfg, outputNo) == 8);
static_assert(offsetof(DisplayPositionCfg, rect) == 12);

/// The same for the newer commands.
struct DisplayPositionCfgEx {
    std::uint32_t size = sizeof(DisplayPositionCfgEx);
    std::uint8_t enabled = 0;
    Reserved<3> reserved{};
    std::uint32_t wallID = 0;
    std::uint32_t outputNo = 0;
    tagNET_DVR_RECTCFG_EX rect{};
    Reserved<64> tail{};
};
static_assert(sizeof(DisplayPositionCfgEx) == 100 && offsetof(DisplayPositionCfgEx, wallID) == 8);
static_assert(offsetof(DisplayPositionCfgEx, rect) == 16);

struct BigScreenEntry {
    std::uint8_t sequence = 0;  ///< of the cell within the joined screen; 0 in an unused entry
    Reserved<1> reserved{};
    std::uint8_t outputNo = 0;  ///< 255 for none
    Reserved<9> tail{};
};
static_assert(sizeof(BigScreenEntry) == 12 && offsetof(BigScreenEntry, outputNo) == 2);

/// Several outputs that show one picture.
struct BigScreenCfg {
    std::uint32_t size = sizeof(BigScreenCfg);
    std::uint8_t enabled = 0;
    std::uint8_t rows = 0;
    std::uint8_t columns = 0;
    std::uint8_t decodeChannel = 0;
    Reserved<1> reserved1{};
    std::uint8_t videoStandard = 0;
    Reserved<2> reserved2{};
    std::uint32_t resolution = 0;
    std::array<BigScreenEntry, 100> screens{};
    Reserved<16> tail{};
};
static_assert(sizeof(BigScreenCfg) == 1232 && offsetof(BigScreenCfg, videoStandard) == 9);
static_assert(offsetof(BigScreenCfg, resolution) == 12 && offsetof(BigScreenCfg, screens) == 16);

struct WallModeCfg {
    std::uint32_t size = sizeof(WallModeCfg);
    std::uint8_t enabled = 0;
    Reserved<3> reserved{};
    tagNET_DVR_RECTCFG_EX rect{};
    Reserved<132> tail{};
};
static_assert(sizeof(WallModeCfg) == 160 && offsetof(WallModeCfg, rect) == 8);

inline constexpr std::uint32_t AllOutputs = 0xFFFFFFFF;
enum class OutputNoMode : std::uint8_t { Hidden = 1, Shown = 2 };

/// Makes outputs show their own numbers.
struct OutputNoControlParam {
    std::uint32_t size = sizeof(OutputNoControlParam);
    std::uint32_t outputNo = 0;
    std::uint8_t shown = 0;
    OutputNoMode mode{};
    Reserved<2> reserved{};
    std::uint32_t wallID = 0;
    Reserved<56> tail{};
};
static_assert(sizeof(OutputNoControlParam) == 72 && offsetof(OutputNoControlParam, wallID) == 12);

}  // namespace Ortelink
