/*
 * One worker thread takes tasks from the front of m_ready and runs them with the mutex released,
 * so a task may itself post more. A delayed task that is not finished moves to m_delayed and
 * returns to m_ready when due. Only the worker touches m_delayed until Stop() has joined it.
 */
#include "Fundal/MessageLoop.h"

#include <future>

namespace Fundal {
namespace {

constexpr std::chrono::milliseconds RerunInterval{50};

/// Wakes a waiting thread when the loop is through with it, whether it ran or was dropped.
class CMarkerTask : public CTask {
public:
    // Set here and not in Run(), because a stopped loop deletes the marker without running it, and
    // Flush() would then wait forever.
    ~CMarkerTask() override { m_passed.set_value(); }
    std::future<void> Passed() { return m_passed.get_future(); }
    void Run() override {}

private:
    std::promise<void> m_passed;
};

}  // namespace

// m_thread is the last member, so the mutex and the queues exist before Work() uses them.
CMessageLoopBase::CMessageLoopBase()
    : m_thread(&CMessageLoopBase::Work, this)
{
}

CMessageLoopBase::~CMessageLoopBase()
{
    Stop();
}

void CMessageLoopBase::PostTask(std::unique_ptr<CTask> task)
{
    const std::scoped_lock lock(m_mutex);
    if (m_bStopped)
        return;
    m_ready.push_back(std::move(task));
    m_changed.notify_one();
}

void CMessageLoopBase::PostDelayTask(std::unique_ptr<CDelayTask> task)
{
    PostTask(std::move(task));
}

void CMessageLoopBase::Flush()
{
    auto marker = std::make_unique<CMarkerTask>();
    const std::future<void> passed = marker->Passed();
    PostTask(std::move(marker));
    passed.wait();
}

void CMessageLoopBase::Stop()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_bStopped = true;
        m_changed.notify_one();
    }
    // After Shutdown() has stopped a loop, its destructor comes here again and finds nothing to
    // join.
    if (m_thread.joinable())
        m_thread.join();
    m_ready.clear();
    m_delayed.clear();
}

void CMessageLoopBase::Work()
{
    while (std::unique_ptr<CTask> task = WaitForTask()) {
        task->Run();
        DelayIfUnfinished(std::move(task));
    }
}

std::unique_ptr<CTask> CMessageLoopBase::WaitForTask()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopped) {
        // Each entry is due a fixed interval after it was added, so the front is the earliest.
        // With entries due at 50 and 70 ms, only the first moves at 60 ms.
        for (; !m_delayed.empty() && m_delayed.front().due <= Clock::now(); m_delayed.pop_front())
            m_ready.push_back(std::move(m_delayed.front().task));

        if (!m_ready.empty()) {
            std::unique_ptr<CTask> task = std::move(m_ready.front());
            m_ready.pop_front();
            return task;
        }
        if (m_delayed.empty())
            m_changed.wait(lock);
        else
            m_changed.wait_until(lock, m_delayed.front().due);
    }
    return nullptr;
}

void CMessageLoopBase::DelayIfUnfinished(std::unique_ptr<CTask> task)
{
    const auto* delayTask = dynamic_cast<const CDelayTask*>(task.get());
    // The interval counts from the end of the run: one that ends at 120 ms is repeated from 170
    // ms.
    if (delayTask && delayTask->IsStillDelay())
        m_delayed.push_back({Clock::now() + RerunInterval, std::move(task)});
}

}  // namespace Fundal
