#include "Quintar/ClientAlarmEventPool.h"

#include <utility>

namespace Quintar {

CClientAlarmEventPool::CClientAlarmEventPool(ClientAlarm alarm)
    : m_alarm(std::move(alarm))
{
}

}  // namespace Quintar

#include "moc_ClientAlarmEventPool.cpp"
