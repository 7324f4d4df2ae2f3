#pragma once
// What a list's task view reads from the player's progress: how many task slots are shown
// and which task each slot holds. The game's progress supplies it, so the UI framework does
// not depend on the gameplay.
#include <memory>

namespace QX {

class IListTaskSlots {
public:
    virtual ~IListTaskSlots() = default;
    virtual int shownTaskCount() const = 0;
    // The task id of a shown slot (0-based, below shownTaskCount); negative for an empty slot.
    virtual int GetCurrentTaskId(int slot) const = 0;
};

class ListTaskSlots {
public:
    static void Set(std::shared_ptr<IListTaskSlots> slots) { s_Slots = std::move(slots); }
    static const std::shared_ptr<IListTaskSlots>& Get() { return s_Slots; }

private:
    static inline std::shared_ptr<IListTaskSlots> s_Slots;
};

} // namespace QX
