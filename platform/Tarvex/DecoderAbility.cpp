#include "Tarvex/DecoderAbility.h"

#include "Tarvex/AbilityXml.h"

namespace Tarvex {

std::optional<DecoderAbility> DecoderAbility::GetDecoderAbility(std::int32_t loginID)
{
    const auto document = FetchAbility(loginID, Ortelink::AbilityType::DecoderXml);
    if (!document)
        return std::nullopt;
    const QDomElement root = document->documentElement();
    return DecoderAbility{.streamID = ReadFlag(root, "streamID"),
                          .resolveServer = ReadFlag(root, "resolveServer"),
                          .zeroChannel = ReadFlag(root, "zeroChannel"),
                          .signalInputs = ReadFlag(root, "signalInputs")};
}

}  // namespace Tarvex
