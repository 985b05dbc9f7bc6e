#pragma once

#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"

namespace Quintar {
class CLogicModel;
}

namespace Vorlane {

/// Finds the preview panel's cameras among the rows of the operation panel's group model.
class CVideoPreviewPlugin : public CLiveViewControllerPlugin {
public:
    explicit CVideoPreviewPlugin(const Quintar::CLogicModel* groupModel);

    zelvokorr::ICamera* GetCamera(zelvokorr::ID cameraID) override;

private:
    const Quintar::CLogicModel* m_pGroupModel;
};

}  // namespace Vorlane
