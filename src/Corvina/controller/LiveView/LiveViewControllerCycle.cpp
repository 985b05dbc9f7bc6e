#include "Corvina/controller/LiveView/LiveViewController.h"

#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"

bool CLiveViewController::StartCycle(const std::vector<zelvokorr::ID>& /*cameraIDs*/, Livora::StreamType /*streamType*/,
                                     unsigned /*cycleSeconds*/)
{
    return false;
}

void CLiveViewController::StopCycle() {}

bool CLiveViewController::PauseOrResumeCycle()
{
    return false;
}

bool CLiveViewController::TemporaryPreview(zelvokorr::ID /*cameraID*/, Livora::StreamType /*streamType*/)
{
    return false;
}

bool CLiveViewController::InsertCycleCamera(zelvokorr::ID /*cameraID*/, unsigned /*position*/)
{
    return false;
}

bool CLiveViewController::IsCycling() const
{
    return m_pCycle->IsCycle();
}

bool CLiveViewController::IsCyclePaused() const
{
    return m_pCycle->IsPaused();
}

bool CLiveViewController::IsInCycle(zelvokorr::ID /*cameraID*/) const
{
    return false;
}

void CLiveViewController::SetStreamType(Livora::StreamType /*streamType*/) {}

zelvokorr::ICamera* CLiveViewController::GetCycleGroupCamera() const
{
    return nullptr;
}
