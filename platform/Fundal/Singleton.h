#pragma once

#include <atomic>
#include <mutex>
#include <typeinfo>

namespace Fundal {

namespace details {

/// Where the one object of a class is kept. Slots live in this library, so every binary of the process shares them.
struct SingletonSlot {
    std::atomic<void*> object = nullptr;
    std::mutex creation;
};

SingletonSlot& FindSingletonSlot(const std::type_info& type);
void FillSingletonSlot(SingletonSlot& slot, void* object, void (*destroy)(void*));

}  // namespace details

/// The process-wide object of class T, created on first use and deleted by Shutdown().
/// Deriving from it gives the class itself an Instance().
template <class T>
class CSingleton {
public:
    static T* Instance()
    {
        details::SingletonSlot& slot = Slot();
        if (!slot.object) {
            const std::scoped_lock lock(slot.creation);
            if (!slot.object)
                details::FillSingletonSlot(slot, new T, [](void* object) { delete static_cast<T*>(object); });
        }
        return static_cast<T*>(slot.object.load());
    }

    /// The object if there is one. For destructors, which should not bring it back to life.
    static T* ExistingInstance() { return static_cast<T*>(Slot().object.load()); }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    static details::SingletonSlot& Slot()
    {
        static details::SingletonSlot& slot = details::FindSingletonSlot(typeid(T));
        return slot;
    }
};

/// Stops the notify loop, then deletes all singletons, youngest first. Some are widgets, so the host calls this while
/// the application object still exists. Afterwards the process is as new: Instance() creates fresh objects.
void Shutdown();

}  // namespace Fundal
