/*
 * Switches one decoder output off on its device by reading the position the device reports,
 * clearing it and writing it back, through whichever position call suits the device.
 */
#include "Vorlane/ui/VideoWallScene/OutputPosition.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"

namespace Vorlane {

namespace {

/// Off the wall, and nowhere on it.
Ortelink::DisplayPositionCfg Cleared(Ortelink::DisplayPositionCfg position)
{
    position.enabled = 0;
    position.rect = {};
    return position;
}

}  // namespace

bool COutputPosition::Clear(CDisplayDevData& device, std::uint32_t outputNo,
                            const VideoWallForSDK::OutputIndex& matrixIndex)
{
    CDisplayChanData& outputs = device.GetDisplayChanData();
    if (IsMatrixDevCategory(device.GetKey().category)) {
        // A position that cannot be read is replaced by a default one, so the write goes ahead all
        // the same.
        const auto position = outputs.GetDisplayPositionByIndex(matrixIndex);
        return outputs.SetDisplayPositionByIndex(matrixIndex,
                                                 Cleared(position.value_or(Ortelink::DisplayPositionCfg())));
    }

    const auto resource = CResourceMgr::Instance()->GetResource(device.GetKey());
    if (!resource)
        return true;
    if (resource->IsVideoWallCmdSupported()) {
        Ortelink::DisplayPositionCfgEx position =
            outputs.GetDisplayPositionEx(outputNo).value_or(Ortelink::DisplayPositionCfgEx());
        // Only the enable flag changes here, so the rest of the extended position goes back as it
        // was read, while Cleared also empties the rectangle.
        position.enabled = 0;
        return outputs.SetDisplayPositionEx(outputNo, position);
    }
    const auto position = outputs.GetDisplayPosition(outputNo);
    return outputs.SetDisplayPosition(outputNo, Cleared(position.value_or(Ortelink::DisplayPositionCfg())));
}

}  // namespace Vorlane
