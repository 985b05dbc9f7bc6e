#include "Vorlane/Logical/DisplayDevDataMgr/DevicePart.h"

#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

namespace Vorlane {

Ortelink::LoginID CDevicePart::GetLoginID() const
{
    const auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto device = manager ? manager->GetDeviceInfo(m_key.id) : std::nullopt;
    return device ? device->loginID : Ortelink::NoLogin;
}

Fundal::CRefPtr<CBaseResource> CDevicePart::GetResource() const
{
    return CResourceMgr::Instance()->GetResource(m_key);
}

bool CDevicePart::UsesWallCommands() const
{
    const auto resource = GetResource();
    return resource && resource->IsVideoWallCmdSupported();
}

}  // namespace Vorlane
