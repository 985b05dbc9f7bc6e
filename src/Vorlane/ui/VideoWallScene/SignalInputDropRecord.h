#pragma once

#include "Vorlane/model/DevCategoryAndID.h"

#include <string>

namespace Vorlane {

/// One record of a dragged signal input.
struct SignalInputDropRecord {
    int category = 0;  ///< of the device that owns the input
    std::string inputGUID;
    int firstField = 0;  ///< read, but it carries nothing

    /// The input's key: its device's category and its own GUID.
    DevCategoryAndID Key() const { return {static_cast<DeviceCategory>(category), inputGUID}; }

    bool operator==(const SignalInputDropRecord&) const = default;
};

}  // namespace Vorlane
