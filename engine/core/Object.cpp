/*
 * Gives each object an instance id and a handle that can be looked up later without risking a
 * dangling pointer. Construction acquires a table slot; MarkDying or the destructor releases it,
 * whichever comes first. The table and the id counter are shared and take no lock.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Slots of live objects; a slot's generation grows when its object goes, so old handles
// to it no longer match.
struct HandleTable {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots{Slot{}}; // slot 0 is the empty handle
    std::vector<std::uint32_t> free;

    Handle Acquire(Object* object) {
        std::uint32_t index;
        if (free.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        } else {
            index = free.back();
            free.pop_back();
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }
    void Release(Handle handle) {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(handle.index);
    }
    Object* Lookup(Handle handle) const {
        // Handles with index 0 or beyond the table give null, as stale ones do.
        if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

int nextInstanceId = 1;

} // namespace

Object::Object() : instanceId_(nextInstanceId++), handle_(Handles().Acquire(this)) {}

Object::~Object() {
    // MarkDying has already released a dying object's handle. A second release would list the slot
    // as free twice and let two objects share it.
    if (!dying_) Handles().Release(handle_);
}

Object* Object::FromHandle(Handle handle) { return Handles().Lookup(handle); }

void Object::MarkDying() {
    if (dying_) return;
    dying_ = true;
    Handles().Release(handle_);
}

void Object::Destroy(Object* object) {
    // Null and already dying objects are ignored, so repeated calls are harmless once MarkDying
    // has run.
    if (object && !object->dying_) Engine::Current().ScheduleDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) Engine::Current().DestroyNow(*object);
}

} // namespace engine
