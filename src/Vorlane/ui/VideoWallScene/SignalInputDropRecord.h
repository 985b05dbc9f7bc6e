#pragma once

#include <string>

namespace Vorlane {

/// One record of a dragged signal input. The first two members are laid out as a device key, and stand for one where
/// the input's key is wanted.
struct SignalInputDropRecord {
    int category = 0;
    std::string inputGUID;
    int firstField = 0;  ///< read, but it carries nothing

    bool operator==(const SignalInputDropRecord&) const = default;
};

}  // namespace Vorlane
