#include "Vorlane/ui/VideoWallMainFrame.h"

namespace Vorlane {

void CVideoWallMainFrame::ReloadOutputDivisions(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadOutputBindings(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadRoamWnds(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadBigScreens(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadScenes(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadPlans(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadBaseMapWnds(const DevCategoryAndID&) {}

void CVideoWallMainFrame::ReloadVirtualLEDs(const DevCategoryAndID&) {}

int CVideoWallMainFrame::GetWallIDByDevPos(int, int) const
{
    return -1;
}

bool CVideoWallMainFrame::IsDevPosInWall(const DevCategoryAndID&, int, int) const
{
    return false;
}

bool CVideoWallMainFrame::CompareWallStart(const Fundal::CRefPtr<CTVWall>&, const Fundal::CRefPtr<CTVWall>&)
{
    return false;
}

void CVideoWallMainFrame::CloseBaseMapWndsOutsideWalls(const DevCategoryAndID&,
                                                       std::map<std::uint32_t, Ortelink::BaseMapWndCfg>&)
{
}

void CVideoWallMainFrame::CloseRoamWndsOutsideWalls(const DevCategoryAndID&, std::vector<Ortelink::WallWindowParam>&) {}

void CVideoWallMainFrame::CloseRoamWndsOutsideWalls(const DevCategoryAndID&, std::vector<Ortelink::WallWindowCfg>&) {}

void CVideoWallMainFrame::UnbindOutputsOutsideWalls(const DevCategoryAndID&,
                                                    std::vector<Ortelink::DisplayPositionCfgEx>&)
{
}

void CVideoWallMainFrame::UnbindOutputsOutsideWalls(const DevCategoryAndID&, std::vector<Ortelink::DisplayPositionCfg>&)
{
}

void CVideoWallMainFrame::CloseVirtualLEDsOutsideWalls(const DevCategoryAndID&,
                                                       std::map<std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX>&)
{
}

void CVideoWallMainFrame::SyncRoamWndLockRows(const DevCategoryAndID&, const std::vector<Ortelink::WallWindowParam>&) {}

void CVideoWallMainFrame::SyncRoamWndLockRows(const DevCategoryAndID&, const std::vector<Ortelink::WallWindowCfg>&) {}

}  // namespace Vorlane
