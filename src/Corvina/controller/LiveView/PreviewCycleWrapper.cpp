#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"

#include <QTimer>

#include <chrono>

namespace Corvina {

CPreviewCycleWrapper::CPreviewCycleWrapper()
    : m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper() = default;

bool CPreviewCycleWrapper::StartCycle()
{
    if (!m_cycle.StartCycle())
        return false;
    StartTimer();
    m_bPaused = false;
    m_cycle.NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    m_pTimer->stop();
    m_cycle.StopCycle();
}

bool CPreviewCycleWrapper::NextCycle()
{
    if (!m_cycle.NextCycle())
        return false;
    if (!m_bPaused)
        StartTimer();
    return true;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    if (!m_cycle.PrevCycle())
        return false;
    if (!m_bPaused)
        StartTimer();
    return true;
}

bool CPreviewCycleWrapper::Pause(bool pause)
{
    if (!m_cycle.IsCycle())
        return false;
    if (std::exchange(m_bPaused, pause) == pause)
        return true;
    if (pause)
        m_pTimer->stop();
    else
        StartTimer();
    return true;
}

bool CPreviewCycleWrapper::IsTimerActive() const
{
    return m_pTimer->isActive();
}

void CPreviewCycleWrapper::OnTimer()
{
    m_cycle.NextCycle();
}

void CPreviewCycleWrapper::StartTimer()
{
    m_pTimer->start(std::chrono::seconds(m_cycle.GetCycleTime()));
}

}  // namespace Corvina

#include "moc_PreviewCycleWrapper.cpp"
