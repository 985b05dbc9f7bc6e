#pragma once

#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <functional>
#include <optional>

namespace Vorlane {

/// The alarm mark of windows that are about to go. It is taken off before they go, since a row left behind would mark
/// the next window of the same number, and put back on the windows that stay. So is the scene's own mark that waits
/// behind one that holds in every scene.
class CAlarmWndRelease {
public:
    using Goes = std::function<bool(const VideoMonitorID&)>;

    /// Takes the mark when it is on a monitor that goes. False when the database refused: the windows must then stay.
    bool Take(const Goes& goes);
    /// Marks the window again when it stayed, keeping the reason why it stayed.
    void PutBack() const;

private:
    std::optional<MonitorWindow> m_taken;
    /// The scene's row as it was, when its hidden mark was taken.
    std::optional<AlarmWndInfo> m_hidden;
};

}  // namespace Vorlane
