#include "Vorlane/Logical/Resource/DecoderRc.h"

#include <algorithm>
#include <limits>

namespace Vorlane {

namespace {

// A display configuration names a channel in one byte.
constexpr std::uint32_t LastChannel = std::numeric_limits<std::uint8_t>::max();

void Free(DecChanBindInfo& entry)
{
    entry.used = false;
    entry.joinedTo = {};
}

}  // namespace

void CDecoderRc::Init(std::uint32_t firstChannel, std::uint32_t count)
{
    m_entries.clear();
    for (std::uint32_t channel = firstChannel; m_entries.size() < count && channel <= LastChannel; ++channel)
        m_entries.push_back({channel, false, {}});
}

void CDecoderRc::ClearAll()
{
    std::ranges::for_each(m_entries, Free);
}

void CDecoderRc::FreeChannel(std::uint32_t channel)
{
    if (const auto entry = std::ranges::find(m_entries, channel, &DecChanBindInfo::channel); entry != m_entries.end())
        Free(*entry);
}

void CDecoderRc::FreeOutput(std::uint32_t output)
{
    for (DecChanBindInfo& entry : m_entries) {
        if (entry.joinedTo.output == output)
            Free(entry);
    }
}

void CDecoderRc::RecordBindings(std::uint32_t output, std::span<const std::uint8_t> wndChannels)
{
    for (DecChanBindInfo& entry : m_entries) {
        const auto window = std::ranges::find(wndChannels, entry.channel);
        if (entry.channel == 0 || window == wndChannels.end())
            continue;
        entry.used = true;
        entry.joinedTo = {output, static_cast<std::uint32_t>(window - wndChannels.begin()) + 1};
    }
}

}  // namespace Vorlane
