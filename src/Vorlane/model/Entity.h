#pragma once

#include "Fundal/RefPtr.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

namespace Vorlane {

/// Base of the model's long-lived objects, which are held by Fundal::CRefPtr on any thread.
class CEntity : public Fundal::CRefCountedThreadSafe<CEntity> {
public:
    explicit CEntity(std::uint32_t id, std::string name = {})
        : m_entityID(id)
        , m_entityName(std::move(name))
    {
    }
    virtual ~CEntity() = default;

    std::uint32_t GetEntityID() const { return m_entityID; }
    const std::string& GetEntityName() const { return m_entityName; }
    /// False once its destruction is scheduled. Those who still hold it may go on using it.
    bool IsValid() const { return m_bValid; }

private:
    friend class CDestroyEntityTask;

    std::atomic<bool> m_bValid = true;
    const std::uint32_t m_entityID;
    const std::string m_entityName;
};

}  // namespace Vorlane
