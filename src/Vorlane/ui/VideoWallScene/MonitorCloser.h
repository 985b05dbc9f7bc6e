#pragma once

#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

namespace Vorlane {

/// Takes monitors of each kind off the wall and divides them. The device comes first: what it refuses stays as it is.
class CMonitorCloser {
public:
    explicit CMonitorCloser(CVideoWallCenter& centre)
        : m_centre(centre)
    {
    }

    bool Close(const VideoMonitorID& id) const;
    bool Divide(const VideoMonitorID& id, DivideModeType::Type divideMode) const;

private:
    bool CloseKind(const VideoMonitorID& id) const;
    bool CloseOutputMonitor(const VideoMonitorID& id) const;
    bool CloseRoamMonitor(const VideoMonitorID& id) const;
    bool CloseConnectMonitor(const VideoMonitorID& id) const;
    bool CloseBaseMapMonitor(const VideoMonitorID& id) const;
    bool CloseVirtualLEDMonitor(const VideoMonitorID& id) const;

    CVideoWallCenter& m_centre;
};

}  // namespace Vorlane
