#pragma once

#include "Vorlane/model/VideoMonitorID.h"

class QPoint;

namespace Vorlane {

class CVideoMonitorFrame;
class CVideoMonitorBase;
class CVideoMonitorMenuMgr;
struct DecodeChanState;
struct MonitorOutputData;

/// Brings a monitor's context menu and tool bar in line with what its window does on the device.
class CMonitorMenuState {
public:
    explicit CMonitorMenuState(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    /// Window 255 stands for the current window, whose cached state is used; any other is read from the device.
    void UpdateMonitorMenu(const VideoMonitorID& id, int window);
    void UpdateMonitorToolBar(const VideoMonitorID& id, int window);
    /// The menu of the current monitor, wherever the click was.
    void PopupCurrentMenu(const QPoint& globalPos);

private:
    struct MenuTarget;

    /// What only a roam window of a matrix knows: its Tessin, logo and zoom flags.
    void ReadMatrixRoamFlags(const MenuTarget& target) const;
    bool LiesOnWholeScreens(const MenuTarget& target) const;
    void SetActionStates(const MenuTarget& target, const DecodeChanState& decoding) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane
