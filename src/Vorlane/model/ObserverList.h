#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace Vorlane {

/// Observers in the order in which they were added; it does not own them.
///
/// A removal waits for a notification in progress, so the observer may be deleted right afterwards. For the same
/// reason an observer must not change the list while it is being notified.
template <class T>
class CObserverList {
public:
    /// False for null.
    bool AddObserver(T* observer)
    {
        if (!observer)
            return false;
        const std::scoped_lock lock(m_mutex);
        m_observers.push_back(observer);
        return true;
    }

    void RemoveObserver(T* observer)
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto entry = std::ranges::find(m_observers, observer); entry != m_observers.end())
            m_observers.erase(entry);
    }

    template <class Method, class... Args>
    void Notify(Method method, const Args&... args)
    {
        const std::scoped_lock lock(m_mutex);
        for (T* observer : m_observers)
            std::invoke(method, observer, args...);
    }

private:
    std::mutex m_mutex;
    std::vector<T*> m_observers;
};

}  // namespace Vorlane
