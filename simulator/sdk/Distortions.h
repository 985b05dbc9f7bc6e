#pragma once

#include "simulator/device/Device.h"

#include <limits>

/// What a hostile device makes of the blocks it answers with.
namespace Simulator::Distortions {

void maximize(auto&... numbers)
{
    ((numbers = std::numeric_limits<std::remove_reference_t<decltype(numbers)>>::max()), ...);
}

void fillUp(auto&... texts)
{
    (texts.fill('X'), ...);
}

template <class Block>
void inflateCounts(Block& block)
{
    if constexpr (std::is_same_v<Block, ProtocolList>) {
        maximize(block.count);
    } else if constexpr (std::is_same_v<Block, CardServerAbility>) {
        maximize(block.cardCount);
        for (CardAbility& card : block.cards)
            maximize(card.outputCount, card.channelCount);
    } else if constexpr (std::is_same_v<Block, DecoderDevAbility>) {
        maximize(block.channelCount, block.bigScreenCount, block.vga.count, block.bnc.count, block.hdmi.count,
                 block.dvi.count);
    } else if constexpr (std::is_same_v<Block, DisplayCfgV41>) {
        maximize(block.windowCount);
    } else if constexpr (std::is_same_v<Block, BigScreenCfg>) {
        maximize(block.rows, block.columns);
    } else if constexpr (std::is_same_v<Block, WndDisplayCfg>) {
        maximize(block.subWindowCount);
    } else if constexpr (std::is_same_v<Block, VirtualLEDCfg>) {
        maximize(block.textLength);
    } else if constexpr (std::is_same_v<Block, PlanCfg>) {
        maximize(block.dwWorkCounts);
    } else if constexpr (std::is_same_v<Block, NET_SDK_MANUAL_THERMOMETRY>) {
        maximize(block.rule.region.pointCount);
    }
}

template <class Block>
void dropTerminators(Block& block)
{
    if constexpr (requires { block.name; }) {
        fillUp(block.name);
    } else if constexpr (requires { block.sPlanName; }) {
        fillUp(block.sPlanName);
    } else if constexpr (requires { block.text; }) {
        fillUp(block.text);
    } else if constexpr (requires { block.description; }) {
        fillUp(block.description);
    } else if constexpr (requires { block.entries; }) {
        for (auto& entry : block.entries)
            dropTerminators(entry);
    } else if constexpr (requires { block.stream; }) {
        auto& [server, device] = block.stream.byAddress;
        SourceByName& byName = block.stream.byName;
        if (block.mode == StreamMode::ByName)
            fillUp(byName.deviceName, byName.serverAddress, byName.streamID, byName.userName, byName.password);
        else
            fillUp(server.address, device.address, device.streamID, device.userName, device.password);
    }
}

}  // namespace Simulator::Distortions
