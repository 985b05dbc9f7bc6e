/*
 * Resolves camera IDs for the live-view controller through the group model, giving null when the
 * ID or the model is missing.
 */
#include "Vorlane/ui/Preview/VideoPreviewPlugin.h"

#include "Quintar/LogicModel.h"
#include "zelvokorr/ICamera.h"

namespace Vorlane {

CVideoPreviewPlugin::CVideoPreviewPlugin(const Quintar::CLogicModel* groupModel)
    : m_pGroupModel(groupModel)
{
}

zelvokorr::ICamera* CVideoPreviewPlugin::GetCamera(zelvokorr::ID cameraID)
{
    if (cameraID == zelvokorr::NoID || !m_pGroupModel)
        return nullptr;
    zelvokorr::ICamera* camera = m_pGroupModel->FindCameraByCameraID(cameraID);
    // A row that itself carries NoID counts as not found.
    if (!camera || camera->GetID() == zelvokorr::NoID)
        return nullptr;
    return camera;
}

}  // namespace Vorlane
