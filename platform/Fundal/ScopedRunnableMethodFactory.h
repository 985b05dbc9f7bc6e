#pragma once

#include "Fundal/Task.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Fundal {

/// Makes tasks that call a method of one object, and do nothing once that object is gone.
///
/// Declare the factory as the object's last member. Its destructor then runs first and waits for a call in progress,
/// so that the object is whole for the length of every call.
template <class T>
class CScopedRunnableMethodFactory : CNoncopyable {
public:
    explicit CScopedRunnableMethodFactory(T* object) { m_pTarget->object = object; }
    ~CScopedRunnableMethodFactory()
    {
        const std::scoped_lock lock(m_pTarget->inUse);
        m_pTarget->object = nullptr;
    }

    template <class Method, class... Args>
    std::unique_ptr<CCancelableTask> NewRunnableMethod(Method method, Args... args) const
    {
        return std::make_unique<RunnableMethod>(m_pTarget, [=](T& object) { std::invoke(method, object, args...); });
    }

private:
    struct Target {
        std::recursive_mutex inUse;
        T* object = nullptr;
    };

    class RunnableMethod : public CCancelableTask {
    public:
        RunnableMethod(std::weak_ptr<Target> target, std::function<void(T&)> call)
            : m_pTarget(std::move(target))
            , m_call(std::move(call))
        {
        }

        void Run() override
        {
            const std::shared_ptr<Target> target = m_pTarget.lock();
            if (!target)
                return;
            const std::scoped_lock lock(target->inUse);
            if (target->object)
                m_call(*target->object);
        }

        void Cancel() override { m_pTarget.reset(); }

    private:
        std::weak_ptr<Target> m_pTarget;
        std::function<void(T&)> m_call;
    };

    const std::shared_ptr<Target> m_pTarget = std::make_shared<Target>();
};

}  // namespace Fundal
