#pragma once

#include "Ortelink/Ability.h"
#include "Vorlane/Logical/Resource/BaseResource.h"

namespace Vorlane {

/// A server with decoding cards. An output prefers four channels of its own card, and may borrow from the cards of the
/// same class. The server describes its cards and nothing else.
class CResCardServer : public CBaseResource {
public:
    using CBaseResource::CBaseResource;

    bool LoadAbility() override;

    std::vector<OutputType> GetOutputTypesOfChannel(const std::string& outputGUID) const override;
    Numbers GetWndModesOfOutput(std::uint32_t output, OutputType type) const override;
    Numbers GetResolutionsByOutputType(std::uint32_t output, OutputType type) const override;

    DecodeChanAssignment GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted) override;
    bool SyncDisplayCfg() override;

private:
    /// The cards that can lend each other channels.
    struct CardClass {
        Numbers outputs;
        Numbers channels;
    };
    struct CardOutput {
        const Ortelink::CardAbility* card = nullptr;
        std::uint32_t index = 0;
    };

    void AddCard(const Ortelink::CardAbility& card);
    CardClass& GetClassOf(const Ortelink::CardAbility& card);
    /// Finds nothing while the server is logged out.
    std::optional<CardOutput> FindOutput(std::uint32_t output) const;

    Ortelink::CardServerAbility m_ability;
    CardClass m_highDefinition;
    CardClass m_standard;
    std::map<std::uint32_t, CardOutput> m_cardOutputs;
};

}  // namespace Vorlane
