/*
 * Keeps one shared set of plain pointers through which the rest of the module reaches the host's
 * services. CVorlane's setters write them, and the getters hand back what was stored, without a
 * lock, a check or a conversion. The order of calls is what makes the unlocked reads work: a
 * setter that ran beside readers on other threads would be a data race.
 */
#pragma once

#include "Fundal/Singleton.h"

namespace zelvokorr {
// Declarations are enough here, because the class stores and returns these pointers without using
// what they point to.
class IAbstractRuzoDeviceManager;
class IAuxDeviceManager;
class IConfigService;
class IGroupManager;
class ILocalFileService;
}  // namespace zelvokorr

namespace Vorlane {

/// The host's interfaces. The host owns them and sets them before Init, so any thread may read them. Each may be null.
class CPluginContext : public Fundal::CSingleton<CPluginContext> {
public:
    zelvokorr::IAbstractRuzoDeviceManager* GetRuzoDeviceManager() const { return m_pDeviceManager; }
    zelvokorr::IAuxDeviceManager* GetAuxDeviceManager() const { return m_pAuxDeviceManager; }
    zelvokorr::IGroupManager* GetGroupManager() const { return m_pGroupManager; }
    zelvokorr::IConfigService* GetConfigService() const { return m_pConfigService; }
    zelvokorr::ILocalFileService* GetLocalFileService() const { return m_pLocalFileService; }
    // The type is lost here, so a caller must cast back to exactly the pointer type the host
    // passed in; a cast from void* to another base class adjusts no address.
    void* GetHostInterface3() const { return m_pHostInterface3; }
    void* GetHostInterface6() const { return m_pHostInterface6; }

    void SetRuzoDeviceManager(zelvokorr::IAbstractRuzoDeviceManager* manager) { m_pDeviceManager = manager; }
    void SetAuxDeviceManager(zelvokorr::IAuxDeviceManager* manager) { m_pAuxDeviceManager = manager; }
    void SetGroupManager(zelvokorr::IGroupManager* manager) { m_pGroupManager = manager; }
    void SetConfigService(zelvokorr::IConfigService* service) { m_pConfigService = service; }
    void SetLocalFileService(zelvokorr::ILocalFileService* service) { m_pLocalFileService = service; }
    void SetHostInterface3(void* hostInterface) { m_pHostInterface3 = hostInterface; }
    void SetHostInterface6(void* hostInterface) { m_pHostInterface6 = hostInterface; }

private:
    // Stays null until its setter runs. Nothing here deletes the object.
    zelvokorr::IAbstractRuzoDeviceManager* m_pDeviceManager = nullptr;
    zelvokorr::IAuxDeviceManager* m_pAuxDeviceManager = nullptr;
    zelvokorr::IGroupManager* m_pGroupManager = nullptr;
    zelvokorr::IConfigService* m_pConfigService = nullptr;
    zelvokorr::ILocalFileService* m_pLocalFileService = nullptr;
    void* m_pHostInterface3 = nullptr;
    void* m_pHostInterface6 = nullptr;
};

}  // namespace Vorlane
