#pragma once

#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vorlane {

/// Brings the wall in line when something happens to a whole device or wall.
class CDeviceSweeps {
public:
    using Numbers = std::vector<std::uint32_t>;

    explicit CDeviceSweeps(CVideoWallCenter& centre)
        : m_centre(centre)
    {
    }

    void CloseBaseMapWindows(const DevCategoryAndID& device, const Numbers& wndNos) const;
    void CloseRoamWindows(const DevCategoryAndID& device, const Numbers& wndNos) const;
    /// The outputs that stay bound, since the device would not unbind them.
    Numbers UnbindOutputs(const DevCategoryAndID& device, const Numbers& outputNos) const;
    void CloseVirtualLEDWindows(const DevCategoryAndID& device, const Numbers& ledNos) const;
    bool CloseAllRoamWindows(int wallID) const;

    void RemoveMonitorsOfDevice(const DevCategoryAndID& device, const std::vector<VideoMonitorType::Type>& kinds) const;
    void ResetScreenCtrlOutputMonitorsOfDevice(const DevCategoryAndID& device) const;
    void ResetMonitorsOfDevice(const DevCategoryAndID& device, const std::vector<VideoMonitorType::Type>& kept) const;
    /// False when the database refused the new name of a cell, which then keeps the name it has stored.
    bool RenameMonitorsOfDevice(const DevCategoryAndID& device) const;
    void RemoveStaleRoamMonitors(const DevCategoryAndID& device) const;
    static DevCategoryAndID PickSceneDevice();
    bool DeleteWall(int wallID) const;

private:
    using StateTest = std::function<bool(const MonitorStateStruct&)>;

    /// Removes the device's monitors that pass the test. The event loop may run after each, so only ids are held.
    void RemoveMonitorsOfDevice(const DevCategoryAndID& device, const StateTest& test, bool repaint) const;

    CVideoWallCenter& m_centre;
};

}  // namespace Vorlane
