#include "Vorlane/Logical/Resource/OutputAbility.h"

#include <array>

namespace Vorlane {

namespace {

// The order in which a decoder numbers its outputs.
constexpr std::array NumberingOrder{OutputType::VGA, OutputType::BNC, OutputType::HDMI, OutputType::DVI};

}  // namespace

COutputAbility::COutputAbility(const Ortelink::DecoderDevAbility& block)
    : m_block(block)
{
}

std::vector<std::uint32_t> COutputAbility::GetOutputs() const
{
    std::vector<std::uint32_t> outputs;
    for (const OutputType type : NumberingOrder) {
        const Ortelink::OutputAbility& ofType = *Find(type);
        for (std::uint32_t index = 0; index < ofType.count; ++index)
            outputs.push_back(ofType.first + index);
    }
    return outputs;
}

std::optional<OutputPlace> COutputAbility::Classify(std::uint32_t output) const
{
    if (output == 0)
        return std::nullopt;

    std::optional<OutputPlace> place;
    for (const OutputType type : NumberingOrder) {
        // A type without outputs may give any first number, often 0.
        const Ortelink::OutputAbility& ofType = *Find(type);
        if (ofType.count == 0)
            continue;
        if (output < ofType.first)
            break;
        place = {type, output - ofType.first};
    }
    return place;
}

std::vector<std::uint32_t> COutputAbility::GetWndModes(std::uint32_t output, OutputType type) const
{
    const Ortelink::OutputAbility* ofType = Find(type);
    if (!ofType)
        return {};

    std::vector<std::uint32_t> counts;
    for (const Ortelink::WindowModeAbility& mode : m_block.windowModes) {
        if (static_cast<OutputType>(mode.outputType) == type && mode.outputIndex == output - ofType->first + 1)
            AppendFilledEntries(counts, mode.windowCounts);
    }
    return counts;
}

std::vector<std::uint32_t> COutputAbility::GetResolutions(OutputType type) const
{
    const Ortelink::OutputAbility* ofType = Find(type);
    if (!ofType)
        return {};

    std::vector<std::uint32_t> codes;
    // Except for BNC, an empty first entry stands for the first VGA resolution.
    if (type != OutputType::BNC && ofType->resolutions.front() == 0)
        codes.push_back(m_block.vga.resolutions.front());
    AppendFilledEntries(codes, ofType->resolutions);
    return codes;
}

BigScreenAbility COutputAbility::GetBigScreens() const
{
    return {m_block.bigScreenCount, m_block.firstBigScreen, m_block.bigScreenValues[1], m_block.bigScreenValues[0]};
}

const Ortelink::OutputAbility* COutputAbility::Find(OutputType type) const
{
    switch (type) {
    case OutputType::BNC:
        return &m_block.bnc;
    case OutputType::VGA:
        return &m_block.vga;
    case OutputType::HDMI:
        return &m_block.hdmi;
    case OutputType::DVI:
        return &m_block.dvi;
    default:
        return nullptr;
    }
}

}  // namespace Vorlane
