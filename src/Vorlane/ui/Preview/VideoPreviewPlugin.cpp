#include "Vorlane/ui/Preview/VideoPreviewPlugin.h"

#include "Quintar/LogicModel.h"
#include "zelvokorr/ICamera.h"

namespace Vorlane {

namespace {
constexpr std::uint32_t NoCamera = 0xFFFFFFFF;
}

CVideoPreviewPlugin::CVideoPreviewPlugin(const Quintar::CLogicModel* groupModel)
    : m_pGroupModel(groupModel)
{
}

zelvokorr::ICamera* CVideoPreviewPlugin::GetCamera(std::uint32_t cameraID) const
{
    if (cameraID == NoCamera || !m_pGroupModel)
        return nullptr;
    zelvokorr::ICamera* camera = m_pGroupModel->FindCameraByCameraID(static_cast<zelvokorr::ID>(cameraID));
    if (!camera || camera->GetID() == zelvokorr::NoID)
        return nullptr;
    return camera;
}

}  // namespace Vorlane
