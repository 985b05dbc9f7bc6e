#pragma once

#include "Vorlane/model/VideoMonitorID.h"

class QRect;

namespace Vorlane {

class CVideoMonitorFrame;
class CVideoMonitorBase;

/// Snapping floating windows to the cell grid of one canvas, and moving roam windows between the layers of the device.
class CFloatingWindowArrange {
public:
    explicit CFloatingWindowArrange(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    /// The window's geometry snapped to the nearest cell edges; the cells show the edges it snaps to.
    QRect SnapRect(const CVideoMonitorBase& widget) const;
    /// Between filling the cells it touches and its rectangle from before.
    void ToggleRoamFill(const VideoMonitorID& id);
    void MoveMonitorToTop(const VideoMonitorID& id);
    void MoveMonitorToBottom(const VideoMonitorID& id);

private:
    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
