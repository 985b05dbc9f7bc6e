#include "Tarvex/AbilityXml.h"

#include <vector>

namespace Tarvex {

std::optional<QDomDocument> FetchAbility(Ortelink::LoginID loginID, Ortelink::AbilityType type, Ortelink::InBytes input)
{
    constexpr uint MaxAnswerBytes = 16 * 1024;
    std::vector<char> answer(MaxAnswerBytes);
    if (!Ortelink::NET_DVR_GetDeviceAbility(loginID, type, input, std::as_writable_bytes(std::span(answer))))
        return std::nullopt;
    QDomDocument document;
    if (!document.setContent(
            QString::fromUtf8(answer.data(), static_cast<int>(qstrnlen(answer.data(), MaxAnswerBytes)))))
        return std::nullopt;
    return document;
}

}  // namespace Tarvex
