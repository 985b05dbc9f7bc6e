#include "Vorlane/Logical/Resource/ResCardServer.h"

#include "Ortelink/Sdk.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <ranges>

namespace Vorlane {

namespace {

using Ortelink::CardAbility;

enum CardKind : std::uint8_t {
    PairedOutputs = 0,  ///< two outputs share a group of channels
    SingleOutputs = 1,
    HighDefinition = 2,
};

// In the order of a card's interface flags.
constexpr std::array Interfaces{OutputType::BNC, OutputType::DVI, OutputType::VGA, OutputType::HDMI, OutputType::YPbPr};

constexpr std::array<std::pair<OutputType, Ortelink::ResolutionTable CardAbility::*>, 4> ResolutionTables{{
    {OutputType::VGA, &CardAbility::vgaResolutions},
    {OutputType::HDMI, &CardAbility::hdmiResolutions},
    {OutputType::DVI, &CardAbility::dviResolutions},
    {OutputType::YPbPr, &CardAbility::ypbprResolutions},
}};

}  // namespace

bool CResCardServer::LoadAbility()
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == zelvokorr::NoLoginID)
        return false;

    m_highDefinition = m_standard = {};
    m_cardOutputs.clear();
    m_ability = {};
    const bool read =
        NET_DVR_GetDeviceAbility(loginID, Ortelink::AbilityType::CardServer, {}, WritableBytesOf(m_ability));
    if (!read)
        m_ability = {};

    std::uint32_t channelCount = 0;
    for (const CardAbility& card : m_ability.cards | std::views::take(m_ability.cardCount)) {
        channelCount += card.channelCount;
        if (card.kind <= HighDefinition)
            AddCard(card);
    }
    InitDecodeChans(m_ability.base, channelCount);
    return read;
}

std::vector<OutputType> CResCardServer::GetOutputTypesOfChannel(const std::string& outputGUID) const
{
    const auto record = CDisplayDevDataMgr::Instance()->GetChannelByGUID(GetKey().category, outputGUID);
    const auto output = record ? FindOutput(record->GetOutputNo()) : std::nullopt;
    if (!output)
        return {};

    std::vector<OutputType> types;
    for (std::size_t flag = 0; flag < Interfaces.size(); ++flag) {
        if (output->card->interfaces[flag] != 0)
            types.push_back(Interfaces[flag]);
    }
    return types.empty() ? CBaseResource::GetOutputTypesOfChannel(outputGUID) : types;
}

CBaseResource::Numbers CResCardServer::GetWndModesOfOutput(std::uint32_t output, OutputType) const
{
    Numbers counts;
    if (const auto found = FindOutput(output))
        AppendFilledEntries(counts, found->card->outputs[found->index].windowCounts);
    return counts;
}

CBaseResource::Numbers CResCardServer::GetResolutionsByOutputType(std::uint32_t output, OutputType type) const
{
    const auto found = FindOutput(output);
    Numbers codes;
    for (const auto& [tableType, table] : ResolutionTables) {
        if (found && tableType == type)
            AppendFilledEntries(codes, found->card->*table);
    }
    return codes;
}

DecodeChanAssignment CResCardServer::GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted)
{
    const auto found = FindOutput(output);
    if (!SyncDisplayCfg() || !found)
        return {};

    const CardAbility& card = *found->card;
    const std::uint32_t group = card.kind == PairedOutputs ? found->index / 2 : found->index;
    Numbers preferred(ChansPerGroup);
    std::iota(preferred.begin(), preferred.end(), m_ability.base + card.firstChannel + group * ChansPerGroup);
    return AllocDecodeChans(preferred, GetClassOf(card).channels, output, wanted);
}

bool CResCardServer::SyncDisplayCfg()
{
    Numbers outputs = m_highDefinition.outputs;
    outputs.insert(outputs.end(), m_standard.outputs.begin(), m_standard.outputs.end());
    return ReadBindings(outputs);
}

void CResCardServer::AddCard(const CardAbility& card)
{
    CardClass& cardClass = GetClassOf(card);
    for (std::uint32_t index = 0; index < std::min<std::size_t>(card.outputCount, card.outputs.size()); ++index) {
        const std::uint32_t output = m_ability.base + card.firstOutput + index;
        cardClass.outputs.push_back(output);
        m_cardOutputs.emplace(output, CardOutput{&card, index});
    }
    for (std::uint32_t index = 0; index < card.channelCount; ++index)
        cardClass.channels.push_back(m_ability.base + card.firstChannel + index);
}

CResCardServer::CardClass& CResCardServer::GetClassOf(const CardAbility& card)
{
    return card.kind == HighDefinition ? m_highDefinition : m_standard;
}

std::optional<CResCardServer::CardOutput> CResCardServer::FindOutput(std::uint32_t output) const
{
    const auto entry = m_cardOutputs.find(output);
    if (entry == m_cardOutputs.end() || GetLoginID() == zelvokorr::NoLoginID)
        return std::nullopt;
    return entry->second;
}

}  // namespace Vorlane
