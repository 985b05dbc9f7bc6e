// The page reads back from a device what the walls show of it; CWallReload does the work.
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Vorlane/ui/MainFrame/DevicePlacement.h"
#include "Vorlane/ui/MainFrame/WallReload.h"

namespace Vorlane {

// The members that need the page build a CWallReload on it for a single call, so nothing is
// carried from one read-back to the next.
void CVideoWallMainFrame::ReloadOutputDivisions(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadOutputDivisions(DevCID);
}

bool CVideoWallMainFrame::ReloadOutputBindings(const DevCategoryAndID& DevCID)
{
    return CWallReload(*this).ReloadOutputBindings(DevCID);
}

bool CVideoWallMainFrame::ReloadRoamWnds(const DevCategoryAndID& DevCID)
{
    // No lock rows are handed in here, unlike in ReadBackSceneWalls, which gives the reload those
    // taken from the scene. OnSwitchScence reads the last error right after a false result, so
    // nothing that could change that error should be added behind this call.
    return CWallReload(*this).ReloadRoamWnds(DevCID);
}

void CVideoWallMainFrame::ReloadBigScreens(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadBigScreens(DevCID);
}

void CVideoWallMainFrame::ReloadScenes(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadScenes(DevCID);
}

void CVideoWallMainFrame::ReloadPlans(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadPlans(DevCID);
}

void CVideoWallMainFrame::ReloadBaseMapWnds(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadBaseMapWnds(DevCID);
}

void CVideoWallMainFrame::ReloadVirtualLEDs(const DevCategoryAndID& DevCID)
{
    CWallReload(*this).ReloadVirtualLEDs(DevCID);
}

bool CVideoWallMainFrame::IsDevPosInWall(const DevCategoryAndID& DevCID, int iX, int iY) const
{
    // Needs no page: the two coordinates are joined into one point and the answer comes from the
    // placement alone.
    return CDevicePlacement::IsDevPosInWall(DevCID, {iX, iY});
}

// Compares the walls themselves, not the pointers, and dereferences both, so neither may be null.
bool CVideoWallMainFrame::CompareWallStart(const Fundal::CRefPtr<CTVWall>& a, const Fundal::CRefPtr<CTVWall>& b)
{
    return CDevicePlacement::CompareWallStart(*a, *b);
}

void CVideoWallMainFrame::CloseBaseMapWndsOutsideWalls(const DevCategoryAndID& DevCID,
                                                       std::map<std::uint32_t, Ortelink::BaseMapWndCfg>& windows)
{
    // Called on the class, without a page. The map goes on as a non-const reference, so the
    // caller's own list may be changed.
    CWallReload::CloseBaseMapWndsOutsideWalls(DevCID, windows);
}

void CVideoWallMainFrame::CloseRoamWndsOutsideWalls(const DevCategoryAndID& DevCID,
                                                    std::vector<Ortelink::WallWindowParam>& windows)
{
    CWallReload::CloseRoamWndsOutsideWalls(DevCID, windows);
}

// Differs from the overload above only in the element type of the list, which alone decides which
// one is called.
void CVideoWallMainFrame::CloseRoamWndsOutsideWalls(const DevCategoryAndID& DevCID,
                                                    std::vector<Ortelink::WallWindowCfg>& windows)
{
    CWallReload::CloseRoamWndsOutsideWalls(DevCID, windows);
}

void CVideoWallMainFrame::UnbindOutputsOutsideWalls(const DevCategoryAndID& DevCID,
                                                    std::vector<Ortelink::DisplayPositionCfgEx>& positions)
{
    // Also called on the class, but it is given the page as its last argument, which the closing
    // functions for windows and LEDs do not get.
    CWallReload::UnbindOutputsOutsideWalls(DevCID, positions, this);
}

void CVideoWallMainFrame::UnbindOutputsOutsideWalls(const DevCategoryAndID& DevCID,
                                                    std::vector<Ortelink::DisplayPositionCfg>& positions)
{
    CWallReload::UnbindOutputsOutsideWalls(DevCID, positions, this);
}

void CVideoWallMainFrame::CloseVirtualLEDsOutsideWalls(const DevCategoryAndID& DevCID,
                                                       std::map<std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX>& leds)
{
    CWallReload::CloseVirtualLEDsOutsideWalls(DevCID, leds);
}

void CVideoWallMainFrame::SyncRoamWndLockRows(const DevCategoryAndID& DevCID,
                                              const std::vector<Ortelink::WallWindowParam>& windows)
{
    // Unlike the closing functions, this works on a reload built for the page, and it takes the
    // window list as const, so the caller's list stays as it was.
    CWallReload(*this).SyncRoamWndLockRows(DevCID, windows);
}

void CVideoWallMainFrame::SyncRoamWndLockRows(const DevCategoryAndID& DevCID,
                                              const std::vector<Ortelink::WallWindowCfg>& windows)
{
    CWallReload(*this).SyncRoamWndLockRows(DevCID, windows);
}

}  // namespace Vorlane
