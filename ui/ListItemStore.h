#pragma once
// An index-addressed store of cell objects that list layouts keep beside the list's own
// cells, for owners that place objects by index themselves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace QX {

class ListItemStore {
public:
    // Object i, woken when inactive; past the end a new clone of the template under parent
    // (local placement), appended. None without a template or parent.
    engine::GameObject* Get(engine::RectTransform* parent, int index, engine::GameObject* prefab);
    // Deactivates every active object from that position on.
    void HideFrom(int position);
    void Clear() { m_Items.clear(); }
    int count() const { return static_cast<int>(m_Items.size()); }

private:
    std::vector<engine::Ref<engine::GameObject>> m_Items;
};

} // namespace QX
