#pragma once

#include "Ortelink/Ability.h"
#include "zelvokorr/Device.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace Vorlane {

using zelvokorr::Device::OutputType;

/// The joined screens that a device can form. They are numbered consecutively.
struct BigScreenAbility {
    std::uint32_t count = 0;
    std::uint32_t first = 0;
    std::uint32_t value3 = 0;
    std::uint32_t value4 = 0;
};

struct OutputPlace {
    OutputType type = OutputType::BNC;
    std::uint32_t index = 0;  ///< among the outputs of its type, from 0
};

/// Appends the entries of an ability table that are not empty.
template <class Table>
void AppendFilledEntries(std::vector<std::uint32_t>& list, const Table& table)
{
    std::ranges::copy_if(table, std::back_inserter(list), [](auto entry) { return entry != 0; });
}

/// What a decoder's ability block says about its outputs.
class COutputAbility {
public:
    COutputAbility() = default;
    explicit COutputAbility(const Ortelink::DecoderDevAbility& block);

    /// VGA, BNC, HDMI, then DVI.
    std::vector<std::uint32_t> GetOutputs() const;
    std::optional<OutputPlace> Classify(std::uint32_t output) const;
    std::vector<std::uint32_t> GetWndModes(std::uint32_t output, OutputType type) const;
    std::vector<std::uint32_t> GetResolutions(OutputType type) const;
    BigScreenAbility GetBigScreens() const;

private:
    /// Null for the types that the block does not describe.
    const Ortelink::OutputAbility* Find(OutputType type) const;

    Ortelink::DecoderDevAbility m_block;
};

}  // namespace Vorlane
