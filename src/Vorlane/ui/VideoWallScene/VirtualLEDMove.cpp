#include "Vorlane/ui/VideoWallScene/VirtualLEDMove.h"

#include "Fundal/Error.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/VirtualLEDData.h"

namespace Vorlane {

std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> VirtualLEDMove::Write() const
{
    const auto data = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    if (!data)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const CVirtualLEDData& led = data->GetVirtualLEDData();
    Ortelink::tagNET_DVR_RECTCFG_EX written = rect;
    // A screen controller's text is as high as its font, whatever the window was dragged to.
    if (device.category == DeviceCategory::ScreenController)
        written.height = led.GetVirtualLEDFontSize(ledNo);
    return led.WriteVirtualLEDRect(ledNo, written, false) ? std::optional(written) : std::nullopt;
}

}  // namespace Vorlane
