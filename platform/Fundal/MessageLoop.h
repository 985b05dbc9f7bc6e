#pragma once

#include "Fundal/Singleton.h"
#include "Fundal/Task.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Fundal {

/// A thread that runs tasks in the order in which they were posted, and deletes them afterwards.
class CMessageLoopBase : CNoncopyable {
public:
    CMessageLoopBase();
    ~CMessageLoopBase();

    void PostTask(std::unique_ptr<CTask> task);
    /// Runs the task in its turn, and then at short intervals while it reports IsStillDelay().
    void PostDelayTask(std::unique_ptr<CDelayTask> task);

    /// Blocks until all tasks posted so far have had their turn.
    void Flush();
    /// Ends the thread after the running task. Tasks that wait, or that come later, are deleted without running.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Delayed {
        Clock::time_point due;
        std::unique_ptr<CTask> task;
    };

    void Work();
    std::unique_ptr<CTask> WaitForTask();
    void DelayIfUnfinished(std::unique_ptr<CTask> task);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<CTask>> m_ready;
    std::deque<Delayed> m_delayed;
    bool m_bStopped = false;
    std::thread m_thread;
};

/// The loop through which the model notifies its observers.
class CMessageLoopForNotify : public CMessageLoopBase, public CSingleton<CMessageLoopForNotify> {};

}  // namespace Fundal
