#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorlane {

/// A window of a decoder's output. Windows are numbered from 1.
struct OutputWnd {
    std::uint32_t output = 0;
    std::uint32_t window = 0;
};

/// How many windows of one output can hold a decode channel.
inline constexpr std::uint32_t MaxWndsPerOutput = 16;
/// Where the hardware ties decode channels to outputs, it does so in groups of this many.
inline constexpr std::uint32_t ChansPerGroup = 4;

struct DecChanBindInfo {
    std::uint32_t channel = 0;
    bool used = false;
    OutputWnd joinedTo;
};

/// Which window each decode channel of a device is joined to. The device holds the truth; this is a copy of it.
class CDecoderRc {
public:
    /// Starts afresh with these channels, all free.
    void Init(std::uint32_t firstChannel, std::uint32_t count);

    /// In channel order.
    const std::vector<DecChanBindInfo>& GetEntries() const { return m_entries; }

    void ClearAll();
    void FreeChannel(std::uint32_t channel);
    void FreeOutput(std::uint32_t output);
    /// Takes the decode channel of each window of the output, 0 for none.
    void RecordBindings(std::uint32_t output, std::span<const std::uint8_t> wndChannels);

private:
    std::vector<DecChanBindInfo> m_entries;
};

}  // namespace Vorlane
