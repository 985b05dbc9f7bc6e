#pragma once

#include "Fundal/MessageLoop.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Host {

/// The thread on which the client calls its observers, in the order in which things happened.
class Notifier {
public:
    void post(std::function<void()> work);
    /// Keeps what is posted from now on until released, as a client whose reports come late; then posts it in order.
    void hold(bool bHold);
    /// Returns when all work is done, including what it queued for the GUI thread and what followed from that.
    void settle();
    void flush() { m_loop.Flush(); }
    void stop() { m_loop.Stop(); }

private:
    std::atomic<unsigned> m_posted = 0;
    Fundal::CMessageLoopBase m_loop;
    std::mutex m_heldMutex;
    bool m_bHeld = false;
    std::vector<std::function<void()>> m_held;
};

/// The observers of one subject. Calls are made under the lock, so that remove() waits for one in progress.
template <class Observer, void (Observer::*Update)(const typename Observer::Param&)>
class Observers {
public:
    explicit Observers(Notifier& notifier)
        : m_notifier(notifier)
    {
    }

    void add(Observer* observer)
    {
        const std::scoped_lock lock(m_mutex);
        if (!contains(observer))
            m_observers.push_back(observer);
    }

    void remove(Observer* observer)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase(m_observers, observer);
    }

    void notify(const typename Observer::Param& param)
    {
        m_notifier.post([this, param] {
            const std::scoped_lock lock(m_mutex);
            // An observer may remove itself or another while it is called.
            for (Observer* observer : std::vector(m_observers)) {
                if (contains(observer))
                    (observer->*Update)(param);
            }
        });
    }

private:
    bool contains(Observer* observer) const { return std::ranges::count(m_observers, observer) > 0; }

    Notifier& m_notifier;
    std::recursive_mutex m_mutex;
    std::vector<Observer*> m_observers;
};

}  // namespace Host
