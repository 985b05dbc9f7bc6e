#pragma once

#include "Vorlane/model/VideoMonitorID.h"

#include <string>

namespace Vorlane {

class CVideoMonitorFrame;
class CVideoMonitorBase;
struct DecodeChanState;
struct MonitorDevData;

/// Starts and stops decoding in the windows of one canvas, and keeps each window's cycle mark in line with the device.
class CFrameDecoding {
public:
    explicit CFrameDecoding(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    /// A camera when cameraID is one; else the signal input whose GUID is source; else the window's cycle resumes.
    /// A camera with an extraID, and an input that the host does not know, are refused with {0, 3}. The window is
    /// refreshed whatever the result.
    bool StartDecode(const VideoMonitorID& id, int window, int cameraID, int extraID, const std::string& source);
    bool StopDecode(const VideoMonitorID& id, int window);
    /// Every window of the wall that does not play a recording locally. The first refusal is told, and the log has
    /// the action only when a window took it.
    void EnableAllDecoding(bool enable);

    /// From the cached state of the current window.
    void RefreshCurrentWindowView();
    /// Reads the window's state from the device.
    void RefreshWindowState(const VideoMonitorID& id, int window);

private:
    bool ResumeCycle(const MonitorDevData& found, int window);
    void RefreshAfterDecode(const VideoMonitorID& id, int window);
    void ShowCycleMark(CVideoMonitorBase& monitor, int window, const DecodeChanState& state) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
