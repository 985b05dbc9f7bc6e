#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QRect>
#include <QString>

#include <vector>

namespace Vorlane {

class CVideoMonitorFrame;
class CVideoMonitorBase;

/// Snapping floating windows to the cell grid of one canvas, and moving roam windows between the layers of their
/// device.
class CFloatingWindowArrange {
public:
    explicit CFloatingWindowArrange(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    /// The window's geometry snapped to the nearest cell edges; the cells mark the edges it snaps to. The window itself
    /// is not changed.
    QRect SnapRect(const CVideoMonitorBase& widget) const;
    /// Between filling the cells it touches and its rectangle from before.
    void ToggleRoamFill(const VideoMonitorID& id);
    void MoveMonitorToTop(const VideoMonitorID& id);
    void MoveMonitorToBottom(const VideoMonitorID& id);

private:
    /// The canvas's cells, with their widgets.
    std::vector<Fundal::CRefPtr<CVideoMonitorBase>> Cells() const;
    /// The roam windows of the wall that belong to the device.
    std::vector<Fundal::CRefPtr<CVideoMonitorBase>> RoamWindowsOf(const DevCategoryAndID& device) const;
    void ShowMessage(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
