/*
 * Keeps item counts in a list, with a map over the same shared pairs for lookup by id. The first
 * lookup builds the map; from then on AddItemPair has to update both.
 */
#include "gameplay/ItemPairs.h"

#include "framework/Log.h"

namespace QX {

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

// The sum is not clamped: a negative count can take it below zero, which GetIsEmpty still reports
// as empty.
void ItemPair::AddItemCount(int count) {
    b += count;
    SetDataDirty();
}

std::map<int, std::shared_ptr<ItemPair>>& ItemPairHandler::GetItemMap() {
    if (m_ItemMap) return *m_ItemMap;
    m_ItemMap.emplace();
    // Walking backwards works because emplace keeps the first entry of an id: for (5, 1) then (5,
    // 3) the map answers 3.
    for (auto it = a.rbegin(); it != a.rend(); ++it) {
        const std::shared_ptr<ItemPair>& pair = *it;
        if (!pair) continue;
        pair->SetDirtyRecorder(m_Recorder);
        // A second pair of an id stays in the list untouched; the later one answers.
        if (!m_ItemMap->emplace(pair->GetItemID(), pair).second)
            Log::e("Duplicate item id {0} in the item pairs", pair->GetItemID());
    }
    return *m_ItemMap;
}

std::shared_ptr<ItemPair> ItemPairHandler::GetItemPair(int itemID) {
    auto& map = GetItemMap();
    auto found = map.find(itemID);
    return found == map.end() ? nullptr : found->second;
}

int ItemPairHandler::GetItemCount(int itemID) {
    std::shared_ptr<ItemPair> pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
    std::shared_ptr<ItemPair> pair = GetItemPair(itemID);
    if (!pair) pair = AddItemPair(itemID);
    pair->AddItemCount(count);
}

std::shared_ptr<ItemPair> ItemPairHandler::AddItemPair(int itemID) {
    auto pair = std::make_shared<ItemPair>();
    // Set before the id, so the change made by SetItemID already has the shared recorder.
    pair->SetDirtyRecorder(m_Recorder);
    pair->SetItemID(itemID);
    // Overwrites any entry of that id, so the newest pair answers here as well.
    GetItemMap()[itemID] = pair;
    a.push_back(pair);
    SetDataDirty();
    return pair;
}

} // namespace QX
