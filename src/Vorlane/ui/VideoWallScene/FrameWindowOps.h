#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <optional>
#include <string>
#include <vector>

class QPoint;
class QRect;
class QString;

namespace Vorlane {

class CVideoMonitorFrame;
class CVideoMonitorBase;

/// Selecting windows of one canvas, opening roam windows that decode or cycle, zooming into a window, and refreshing
/// every monitor of the wall.
class CFrameWindowOps {
public:
    explicit CFrameWindowOps(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    void OnAreaClick(const VideoMonitorID& id, int window, bool getState);
    void OnMenuNeedUpdate(const VideoMonitorID& id, int window);
    /// The result is kept by the frame for the output binding.
    bool OnCloseBtnClick(const VideoMonitorID& id);
    void OnJoint();

    void OpenWindowAndDecode(int cameraID, const VideoMonitorID& target, int window, const std::string& source);
    bool OpenWindowAndCycle(const std::vector<int>& cameras, int interval);
    void OpenDrawnWindow(const QRect& band);
    void ZoomByRectangle(const QPoint& from, const QPoint& to);
    void RefreshAllMonitors();

    /// Opens a roam window over the cell (over band when it is not empty), takes it onto the canvas and selects it.
    /// On failure the error holds the message for the window-opening error, which may be empty.
    std::optional<VideoMonitorID> OpenRoamWindow(const VideoMonitorID& cell, const QRect& band, bool reportDivision,
                                                 QString& error);
    /// Opens a roam window as above, then decodes into its first window.
    bool OpenRoamWindowAndDecode(const VideoMonitorID& cell, const QRect& band, int cameraID, int extraID,
                                 const std::string& source, QString& error);

private:
    void Adopt(CVideoMonitorBase& widget);
    void ShowMessage(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
