#include "Corvina/controller/LiveView/ZeroChannelZoomCfg.h"

#include "Fundal/Error.h"
#include "Ortelink/Camera.h"
#include "Ortelink/Sdk.h"

namespace {

using Ortelink::Command;
using Ortelink::ZeroChannelZoom;

std::optional<ZeroChannelZoom> ReadZoom(std::int32_t login, std::int32_t channel)
{
    ZeroChannelZoom zoom;
    if (!Ortelink::NET_DVR_GetDVRConfig(login, Command::GetZeroChannelZoom, static_cast<std::uint32_t>(channel),
                                        Ortelink::WritableBytesOf(zoom)))
        return std::nullopt;
    return zoom;
}

bool DeviceFailed()
{
    return Fundal::Error::Fail(Fundal::Error::DeviceError(Ortelink::NET_DVR_GetLastError()));
}

}  // namespace

std::optional<CZeroChannelZoomCfg::ZoomState> CZeroChannelZoomCfg::GetZoom() const
{
    const std::optional<ZeroChannelZoom> zoom = ReadZoom(m_loginID, m_channelNo);
    if (!zoom)
        return std::nullopt;
    const bool single = zoom->divided == 0;
    return ZoomState{.x = zoom->x, .y = zoom->y, .zoomed = zoom->enabled == 1 || single, .single = single};
}

bool CZeroChannelZoomCfg::SetZoom(float x, float y, bool enable) const
{
    // Everything but the point and the switch goes back as the device gave it.
    std::optional<ZeroChannelZoom> zoom = ReadZoom(m_loginID, m_channelNo);
    if (!zoom)
        return DeviceFailed();
    zoom->x = x;
    zoom->y = y;
    zoom->enabled = enable ? 1 : 0;
    if (!Ortelink::NET_DVR_SetDVRConfig(m_loginID, Command::SetZeroChannelZoom, static_cast<std::uint32_t>(m_channelNo),
                                        Ortelink::BytesOf(*zoom)))
        return DeviceFailed();
    return true;
}
