#pragma once

#include "Fundal/Task.h"
#include "Vorlane/model/Entity.h"

namespace Vorlane {

/// Marks an entity invalid and holds it until all other holders have let go, so that it dies on the loop's thread.
class CDestroyEntityTask : public Fundal::CDelayTask {
public:
    explicit CDestroyEntityTask(Fundal::CRefPtr<CEntity> entity);

    void Run() override;

private:
    const Fundal::CRefPtr<CEntity> m_pEntity;
};

}  // namespace Vorlane
