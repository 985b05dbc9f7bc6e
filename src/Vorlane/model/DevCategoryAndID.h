#pragma once

#include "zelvokorr/Device.h"

#include <QMetaType>

#include <compare>
#include <string>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

/// The key of a device. The default names none.
struct DevCategoryAndID {
    DeviceCategory category = DeviceCategory::None;
    std::string id;  ///< the device's GUID

    auto operator<=>(const DevCategoryAndID&) const = default;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::DevCategoryAndID)
