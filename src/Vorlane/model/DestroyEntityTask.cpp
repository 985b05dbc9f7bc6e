/*
 * Run() ends the delay once the task's own reference is the last one, or there is no entity.
 */
#include "Vorlane/model/DestroyEntityTask.h"

namespace Vorlane {

CDestroyEntityTask::CDestroyEntityTask(Fundal::CRefPtr<CEntity> entity)
    : m_pEntity(std::move(entity))
{
    if (m_pEntity)
        m_pEntity->m_bValid = false;
}

void CDestroyEntityTask::Run()
{
    if (!m_pEntity || m_pEntity->HasOneRef())
        EndDelay();
}

}  // namespace Vorlane
