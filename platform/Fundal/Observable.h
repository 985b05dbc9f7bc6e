#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Fundal {

/// Base of a class that reports to observers, from any thread.
template <class Observer>
class CObservable {
public:
    void RegisterObserver(Observer* observer)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase(m_observers, observer);
        m_observers.push_back(observer);
    }

    /// Once this returns, no report to the observer is running on another thread, and none will come.
    void SyncUnregisterObserver(Observer* observer)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase(m_observers, observer);
    }

protected:
    ~CObservable() = default;

    template <class Method, class Report>
    void NotifyObservers(Method method, const Report& report)
    {
        const std::scoped_lock lock(m_mutex);
        for (Observer* observer : std::vector(m_observers))
            std::invoke(method, observer, report);
    }

private:
    std::recursive_mutex m_mutex;
    std::vector<Observer*> m_observers;
};

}  // namespace Fundal
