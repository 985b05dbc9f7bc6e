/*
 * Keeps a process-wide registry with one slot per type and a list of the live objects by age.
 * CSingleton fills a slot on first use, and Shutdown() empties them from the youngest back, so an
 * object goes before those that its constructor asked for.
 */
#include "Fundal/Singleton.h"

#include "Fundal/MessageLoop.h"

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace Fundal {
namespace {

struct LiveSingleton {
    details::SingletonSlot* slot;
    void (*destroy)(void*);
};

struct Registry {
    std::mutex mutex;
    // A map does not move its elements, so the slot references that CSingleton keeps stay valid as
    // types are added.
    std::map<std::type_index, details::SingletonSlot> slotsByType;
    std::vector<LiveSingleton> oldestFirst;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::optional<LiveSingleton> TakeYoungest()
{
    Registry& registry = TheRegistry();
    // The lock ends before the object is destroyed, so its destructor may use the registry.
    const std::scoped_lock lock(registry.mutex);
    if (registry.oldestFirst.empty())
        return std::nullopt;
    const LiveSingleton youngest = registry.oldestFirst.back();
    registry.oldestFirst.pop_back();
    return youngest;
}

}  // namespace

details::SingletonSlot& details::FindSingletonSlot(const std::type_info& type)
{
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    return registry.slotsByType[type];
}

void details::FillSingletonSlot(SingletonSlot& slot, void* object, void (*destroy)(void*))
{
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    slot.object = object;
    registry.oldestFirst.push_back({&slot, destroy});
}

void Shutdown()
{
    CMessageLoopForNotify::Instance()->Stop();
    // Taking one at a time also catches singletons that a destructor creates on the way.
    while (const auto singleton = TakeYoungest()) {
        // The slot stays filled meanwhile: what an object owns may still ask for it while it goes.
        singleton->destroy(singleton->slot->object);
        singleton->slot->object = nullptr;
    }
}

}  // namespace Fundal
