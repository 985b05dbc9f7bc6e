#pragma once

#include "Ortelink/Sdk.h"

#include <QDomDocument>

#include <optional>

namespace Tarvex {

/// Asks a device for an ability that it describes in XML. Empty when it refuses, or answers with something else.
std::optional<QDomDocument> FetchAbility(Ortelink::LoginID loginID, Ortelink::AbilityType type,
                                         Ortelink::InBytes input = {});

inline bool ReadFlag(const QDomElement& element, const char* name)
{
    return element.attribute(name) == "1";
}

}  // namespace Tarvex
