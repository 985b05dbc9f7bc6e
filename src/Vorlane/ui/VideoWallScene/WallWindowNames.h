#pragma once

#include "Vorlane/model/DevCategoryAndID.h"

#include <QString>

#include <cstdint>
#include <string>

namespace Vorlane {

/// The names under which floating windows and joined screens appear on the wall: the device's name, ":", a word and a
/// number. They are made when a window opens and again when its device is renamed.
class CWallWindowNames {
public:
    /// Only the low 16 bits of the number count, in at least two digits.
    static std::string RoamWindow(const DevCategoryAndID& device, std::uint32_t windowNo);
    static std::string JoinedScreen(const DevCategoryAndID& device, std::uint32_t bigScreenNo);
    static std::string BaseMapWindow(const DevCategoryAndID& device, std::uint32_t windowNo);
    static std::string VirtualLEDWindow(const DevCategoryAndID& device);

private:
    static std::string Compose(const DevCategoryAndID& device, const QString& suffix);
};

}  // namespace Vorlane
