// How CBaseResource hands out decode channels.
#include "Vorlane/Logical/Resource/BaseResource.h"

#include "Ortelink/Sdk.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace Vorlane {

namespace {

using Ortelink::DisplayCfgV41;
using VideoWallForSDK::CVideoWallDisplay;
using zelvokorr::NoLoginID;

/// The outputs of a decoder that are bound to a cell of some wall.
std::set<std::uint32_t> GetOutputsOnWall(const std::string& deviceGUID)
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    std::set<std::uint32_t> outputs;
    for (const VideoMonitorID& id : monitors->GetMonitorsOfDevice({DeviceCategory::Decoder, deviceGUID})) {
        const auto state = monitors->GetMonitorState(id);
        if (!state || state->kind != VideoMonitorType::Normal)
            continue;
        const std::string& guid = state->normal.outputGUID;
        if (const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(DeviceCategory::Decoder, guid))
            outputs.insert(output->GetOutputNo());
    }
    return outputs;
}

DisplayCfgV41 WithoutChannels(DisplayCfgV41 cfg, const std::vector<std::uint32_t>& windows)
{
    for (const std::uint32_t window : windows) {
        if (window < 1 || window > cfg.decodeChannels.size())
            continue;
        cfg.decodeChannels[window - 1] = 0;
        cfg.channelDetails[window - 1] = 0;
    }
    return cfg;
}

}  // namespace

DecodeChanAssignment CBaseResource::GetDecodeChansForOutput(std::uint32_t, std::uint32_t)
{
    return {};
}

DecodeChanAssignment CBaseResource::AssignDecodeChans(const Numbers& candidates, std::uint32_t output,
                                                      std::uint32_t wanted)
{
    const std::set<std::uint32_t> onWall = GetOutputsOnWall(m_key.id);
    const std::vector<DecChanBindInfo> before = m_channels.GetEntries();

    Numbers taken;
    std::vector<OutputWnd> toClear;
    for (const std::uint32_t channel : candidates) {
        if (taken.size() == wanted)
            break;
        // A channel that is named twice is taken once; one that the device does not have, never.
        const auto entry = std::ranges::find(before, channel, &DecChanBindInfo::channel);
        if (entry == before.end() || std::ranges::find(taken, channel) != taken.end())
            continue;

        if (entry->used && entry->joinedTo.output == output) {
            for (std::uint32_t window = 1; window <= MaxWndsPerOutput; ++window)
                toClear.push_back({output, window});
            m_channels.FreeOutput(output);
        } else if (entry->used) {
            if (onWall.contains(entry->joinedTo.output))
                continue;
            toClear.push_back(entry->joinedTo);
            m_channels.FreeChannel(channel);
        }
        taken.push_back(channel);
    }
    if (taken.empty())
        return {};
    // After a refusal the table holds what it freed until the next pass reads the device again.
    WindowClearing clearing = ApplyDecodeBindings(toClear);
    if (!clearing.done)
        return {.refused = true, .left = std::move(clearing.left)};
    return {.channels = taken, .succeeded = true, .cleared = std::move(clearing.cleared)};
}

DecodeChanAssignment CBaseResource::AssignDecodeChanRange(Tarvex::Range positions, std::uint32_t output,
                                                          std::uint32_t wanted)
{
    const std::span entries = m_channels.GetEntries();
    if (positions.first < 1 || positions.first > positions.last || positions.last > entries.size())
        return {};

    Numbers candidates;
    for (const DecChanBindInfo& entry : entries.subspan(positions.first - 1, positions.Count()))
        candidates.push_back(entry.channel);
    return AssignDecodeChans(candidates, output, wanted);
}

DecodeChanAssignment CBaseResource::AllocDecodeChans(const Numbers& preferred, Numbers others, std::uint32_t output,
                                                     std::uint32_t wanted)
{
    DecodeChanAssignment assignment = AssignDecodeChans(preferred, output, wanted);
    if (!assignment.succeeded || assignment.channels.size() == wanted)
        return assignment;

    for (const std::uint32_t chosen : assignment.channels)
        std::erase(others, chosen);
    DecodeChanAssignment rest = AssignDecodeChans(others, output, wanted - assignment.channels.size());
    if (rest.refused) {
        rest.left.merge(PutBackDisplayCfgs(assignment.cleared));
        return rest;
    }
    assignment.succeeded = rest.succeeded;
    if (rest.succeeded) {
        assignment.channels.insert(assignment.channels.end(), rest.channels.begin(), rest.channels.end());
        assignment.cleared.insert(assignment.cleared.end(), rest.cleared.begin(), rest.cleared.end());
    }
    return assignment;
}

bool CBaseResource::SyncDisplayCfg()
{
    return ReadBindings(m_outputs.GetOutputs());
}

WindowClearing CBaseResource::ApplyDecodeBindings(const std::vector<OutputWnd>& windows)
{
    std::map<std::uint32_t, Numbers> wndsByOutput;
    for (const auto& [output, window] : windows)
        wndsByOutput[output].push_back(window);

    std::vector<OutputDisplay> cleared;
    const std::int32_t loginID = GetLoginID();
    for (const auto& [output, outputWnds] : wndsByOutput) {
        const auto before = loginID != NoLoginID ? CVideoWallDisplay::GetDisplayCfg(loginID, output) : std::nullopt;
        const DisplayCfgV41 without = before ? WithoutChannels(*before, outputWnds) : DisplayCfgV41{};
        if (!before || !CVideoWallDisplay::SetDisplayCfg(loginID, output, without))
            return {.left = PutBackDisplayCfgs(cleared)};
        cleared.push_back({output, *before, without});
    }
    return {.done = true, .cleared = std::move(cleared)};
}

bool CBaseResource::ClearDisplayWnds(std::uint32_t output)
{
    const std::int32_t loginID = GetLoginID();
    return loginID != NoLoginID && CVideoWallDisplay::ModifyDisplayCfg(loginID, output, [](DisplayCfgV41& cfg) {
               cfg.windowCount = 0;
               for (auto* table : {&cfg.decodeChannels, &cfg.channelDetails, &cfg.windowDetails})
                   std::fill_n(table->begin(), MaxWndsPerOutput, 0);
           });
}

OutputDisplays CBaseResource::PutBackDisplayCfgs(const std::vector<OutputDisplay>& cleared)
{
    const std::int32_t loginID = GetLoginID();
    OutputDisplays left;
    for (const auto& [output, cfg, without] : cleared | std::views::reverse) {
        const auto write = [&](const DisplayCfgV41& back) {
            return CVideoWallDisplay::SetDisplayCfg(loginID, output, back);
        };
        const auto read = [&] { return CVideoWallDisplay::GetDisplayCfg(loginID, output); };
        if (const auto held = PutBack(cfg, without, write, read))
            left[output] = *held;
    }
    return left;
}

Tarvex::Range CBaseResource::GetAllPositions() const
{
    return {1, static_cast<std::uint32_t>(m_channels.GetEntries().size())};
}

bool CBaseResource::ReadBindings(const Numbers& outputs)
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == NoLoginID)
        return false;

    m_channels.ClearAll();
    for (const std::uint32_t output : outputs) {
        DisplayCfgV41 cfg;
        if (!NET_DVR_MatrixGetDisplayCfg_V41(loginID, output, cfg))
            return false;
        const std::uint32_t wndCount = std::min(cfg.windowCount, MaxWndsPerOutput);
        m_channels.RecordBindings(output, std::span(cfg.decodeChannels).first(wndCount));
    }
    return true;
}

}  // namespace Vorlane
