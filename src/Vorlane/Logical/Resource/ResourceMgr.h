#pragma once

#include "Fundal/RefPtr.h"
#include "Fundal/Singleton.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <boost/thread/shared_mutex.hpp>

#include <cstdint>
#include <map>

namespace Vorlane {

/// Keeps one resource for each device that has logged in. Any thread may look one up.
class CResourceMgr : public Fundal::CSingleton<CResourceMgr> {
public:
    /// Null when there is none.
    Fundal::CRefPtr<CBaseResource> GetResource(const DevCategoryAndID& key) const;
    Fundal::CRefPtr<CBaseResource> FindResourceByLoginID(std::int32_t loginID) const;

    /// Loads a new resource or refreshes the stored one. A device that cannot be read gets one all the same.
    Fundal::CRefPtr<CBaseResource> GetOrCreateResource(const DevCategoryAndID& key);
    bool RemoveResource(const DevCategoryAndID& key);

private:
    static int GetDevTypeOfKey(const DevCategoryAndID& key);

    mutable boost::shared_mutex m_mutex;
    std::map<DevCategoryAndID, Fundal::CRefPtr<CBaseResource>> m_resources;
};

}  // namespace Vorlane
