/*
 * Hands out list objects by index, cloning the template when the index is not in the store yet,
 * and puts surplus ones to sleep so that a later Get can wake them.
 */
#include "ui/ListItemStore.h"

#include <algorithm>

#include "engine/types/Instantiate.h"

namespace QX {

engine::GameObject* ListItemStore::Get(engine::RectTransform* parent, int index, engine::GameObject* prefab) {
    if (index >= 0 && index < count()) {
        engine::GameObject* stored = m_Items[static_cast<std::size_t>(index)].get();
        if (stored && !stored->activeSelf()) stored->SetActive(true);
        return stored;
    }
    // The clone goes to position count() whatever the index was, so new indexes need to be asked
    // for in rising order.
    if (!prefab || !parent) return nullptr;
    engine::GameObject* clone = engine::Instantiate(prefab, &parent->transform());
    m_Items.emplace_back(clone);
    return clone;
}

void ListItemStore::HideFrom(int position) {
    for (std::size_t i = static_cast<std::size_t>(std::max(position, 0)); i < m_Items.size(); ++i)
        if (engine::GameObject* item = m_Items[i].get(); item && item->activeSelf()) item->SetActive(false);
}

} // namespace QX
