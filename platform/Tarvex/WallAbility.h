#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvex {

/// Both ends belong to the range. They are as the device sent them, so `last` may lie before `first`.
struct Range {
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    /// How many numbers it holds; none when it is reversed.
    constexpr std::uint32_t Count() const { return last < first ? 0 : last - first + 1; }
    bool operator==(const Range&) const = default;
};

/// A size in the coordinates of a device wall.
struct ScreenSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const ScreenSize&) const = default;
};

struct Resolution {
    std::uint32_t code = 0;
    std::string name;
};

/// The picture values of an output that can be adjusted, and how far.
struct PictureRanges {
    std::optional<Range> brightness;
    std::optional<Range> contrast;
    std::optional<Range> sharpness;
    std::optional<Range> saturation;
    std::optional<Range> hue;
};

/// The outputs that have one kind of connector.
struct OutputTypeAbility {
    std::string name;  ///< "bnc", "vga", "hdmi", "dvi", "sdi" or "ypbpr"; some devices write it in capitals
    std::vector<std::uint32_t> outputNos;
    std::vector<Resolution> resolutions;
    std::optional<PictureRanges> picture;
};

struct LogoSizeLimits {
    std::optional<std::uint32_t> maxWidth;
    std::optional<std::uint32_t> maxHeight;
    bool flash = false;        ///< a logo can be made to flash
    bool translucent = false;  ///< a logo can be made translucent
};

struct LogoSizeRanges {
    std::optional<Range> width;
    std::optional<Range> height;
};

struct LogoAbility {
    std::optional<Range> logoNos;
    std::optional<Range> areas;  ///< its count is the largest logo file the device takes
    LogoSizeRanges sizes;
    LogoSizeLimits limits;
};

using OptionNames = std::optional<std::vector<std::string>>;

struct VirtualLEDAbility {
    OptionNames displayModes;    ///< such as "transparent"
    OptionNames moveModes;       ///< such as "smooth"
    OptionNames moveDirections;  ///< such as "lefttoright"
    OptionNames moveSpeeds;      ///< such as "speed1"
    OptionNames fontSizes;       ///< such as "2times"
    std::optional<std::uint32_t> maxTextLength;
};

/// What a device reports beyond the values to which the client gives a meaning.
struct ExtraWallAbility {
    struct Ranges {
        std::optional<Range> first;
        std::optional<Range> second;
        std::uint32_t value = 0;
    };

    std::optional<std::uint32_t> value;
    std::optional<Ranges> ranges;
    std::uint8_t byte = 0;
    bool flagA = false;
    bool flagB = false;
};

/// A decoder has one wall ability; an encoder with wall outputs has two.
enum class WallAbilityKind : std::uint32_t { Whole = 0, Secondary = 1, Primary = 2 };

/// What a device can do on a video wall. A value that the device does not report is empty, or false.
struct WallAbility {
    /// Asks the device. On failure the reason is left with the device SDK.
    static std::optional<WallAbility> GetWallAbility(std::int32_t loginID, WallAbilityKind kind);

    bool loaded = false;  ///< set in every record that was read from a device

    std::optional<Range> roamWndNos;
    std::optional<std::vector<std::uint32_t>> wndCounts;  ///< into how many windows a division may go
    std::optional<ScreenSize> unitScreenSize;
    std::optional<std::vector<OutputTypeAbility>> outputTypes;

    std::optional<Range> sceneNos;
    std::optional<Range> alternativeSceneNos;
    Range planNos;

    std::optional<Range> baseMapPicNos;
    std::optional<Range> baseMapWndNos;  ///< present when the device shows base maps
    bool matrixBaseMap = false;
    std::optional<LogoAbility> logo;  ///< present when the device shows logos
    VirtualLEDAbility virtualLED;

    bool loopDecode = false;
    bool playback = false;
    bool tessin = false;
    bool eZoom = false;
    std::uint32_t pictureView = 0;  ///< 0 when the picture of a window cannot be viewed

    ExtraWallAbility extra;
};

}  // namespace Tarvex
