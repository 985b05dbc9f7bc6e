#include "Vorlane/Logical/Resource/ResourceMgr.h"

#include "Vorlane/Logical/Resource/ResCardServer.h"
#include "Vorlane/Logical/Resource/ResourceFamilies.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/DeviceTypes.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>

namespace Vorlane {

namespace {

using Fundal::CRefPtr;
using Fundal::MakeRef;

constexpr int AlvonType = 29;
constexpr int BirelType = 27;
constexpr std::array DunisTypes{DevType::SingleOutputDecoder, DevType::BigScreenDecoder, DevType::SilentDecoder, 704,
                                708};

CRefPtr<CBaseResource> CreateResource(const DevCategoryAndID& key, int devType)
{
    if (IsMatrixDevType(devType))
        return MakeRef<CResMatrix>(key, devType);
    if (IsCardServerDevType(devType))
        return MakeRef<CResCardServer>(key, devType);
    if (IsScreenControllerDevType(devType))
        return MakeRef<CResScreenController>(key, devType);
    if (devType == AlvonType)
        return MakeRef<CResAlvon>(key, devType);
    if (devType == BirelType)
        return MakeRef<CResBirel>(key, devType);
    if (std::ranges::count(DunisTypes, devType) > 0)
        return MakeRef<CResDunis>(key, devType);
    return MakeRef<CResCedro>(key, devType);
}

}  // namespace

CRefPtr<CBaseResource> CResourceMgr::GetResource(const DevCategoryAndID& key) const
{
    const std::shared_lock lock(m_mutex);
    const auto entry = m_resources.find(key);
    return entry != m_resources.end() ? entry->second : nullptr;
}

CRefPtr<CBaseResource> CResourceMgr::FindResourceByLoginID(std::int32_t loginID) const
{
    // Every device that is logged out would match.
    if (loginID == zelvokorr::NoLoginID)
        return nullptr;

    const std::shared_lock lock(m_mutex);
    for (const auto& [key, resource] : m_resources) {
        if (resource->GetLoginID() == loginID)
            return resource;
    }
    return nullptr;
}

CRefPtr<CBaseResource> CResourceMgr::GetOrCreateResource(const DevCategoryAndID& key)
{
    if (auto stored = GetResource(key)) {
        stored->LoadOrRefresh();
        return stored;
    }

    auto resource = CreateResource(key, GetDevTypeOfKey(key));
    // Lookups wait for the load, rather than conclude that a device that is logged in has no resource.
    const std::scoped_lock lock(m_mutex);
    resource->LoadOrRefresh();
    return m_resources[key] = resource;
}

bool CResourceMgr::RemoveResource(const DevCategoryAndID& key)
{
    const std::scoped_lock lock(m_mutex);
    return m_resources.erase(key) > 0;
}

int CResourceMgr::GetDevTypeOfKey(const DevCategoryAndID& key)
{
    const auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto info = manager ? manager->GetDeviceInfo(key.id) : std::nullopt;
    return info ? info->deviceType : 0;
}

}  // namespace Vorlane
