#pragma once

#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPoint;
class QRect;

namespace Vorlane {

class CVideoMonitorFrame;
enum class OpenWindowError;
struct OpenedWindow;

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
    /// Keeps the result in the canvas for the output binding.
    void OnCloseBtnClick(const VideoMonitorID& id);
    void OnJoint();

    void OpenWindowAndDecode(int cameraID, const VideoMonitorID& target, int window, const std::string& source);
    bool OpenWindowAndCycle(const std::vector<int>& cameras, int interval);
    void OpenDrawnWindow(QRect band);
    void ZoomByRectangle(const QPoint& from, const QPoint& to);
    void RefreshAllMonitors();

    /// Opens a roam window over the cell (over band when that is not empty), takes it onto the canvas, selects it and
    /// decodes into it. Empty on success, else the text that tells why; the window stays open when only the decode
    /// failed. The cell's area type chooses the texts of a refused opening.
    std::optional<QString> OpenWindowAndDecodeInto(const VideoMonitorID& cell, const QRect& band, int cameraID,
                                                   int extraID, const std::string& inputGUID,
                                                   VMAreaDevType::Type areaType = VMAreaDevType::None);
    /// What the operator is told when a roam window could not be opened; empty when nothing is to be said.
    static QString OpenErrorText(OpenWindowError error, VMAreaDevType::Type areaType = VMAreaDevType::None);

private:
    /// Opens a roam window over the cell (over band when that is not empty) and takes it onto the canvas as the
    /// canvas prepares its own monitors, in the canvas's mode, selected.
    OpenedWindow OpenAndSelect(const VideoMonitorID& cell, const QRect& band);
    void ShowMessage(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
