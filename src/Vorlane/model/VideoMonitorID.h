#pragma once

#include "Vorlane/model/MonitorTypes.h"

#include <QMetaType>

#include <cstdint>

namespace Vorlane {

/// Names one monitor: its widget and its data. The default names none.
struct VideoMonitorID {
    static constexpr std::int32_t NoID = -1;

    std::int32_t id = NoID;
    VideoMonitorType::Type type = VideoMonitorType::Normal;

    bool IsValid() const { return id != NoID; }

    bool operator==(const VideoMonitorID&) const = default;
    /// Ids are unique across the kinds, so the id alone gives the order. No monitor sorts last.
    bool operator<(const VideoMonitorID& other) const
    {
        return static_cast<std::uint32_t>(id) < static_cast<std::uint32_t>(other.id);
    }
};

/// One window of a monitor.
struct MonitorWindow {
    VideoMonitorID monitor;
    int index = 0;

    bool operator==(const MonitorWindow&) const = default;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::VideoMonitorID)
