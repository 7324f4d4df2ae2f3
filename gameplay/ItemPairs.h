#pragma once
// A small saved store of counts by item id: one (id, count) pair, and a list of pairs with
// a lookup map built on first use. Every change marks the shared dirty flag.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "resources/DataDirtyHandler.h"

namespace QX {

class ItemPair : public DataDirtyHandler {
public:
    int GetItemID() const { return a; }
    void SetItemID(int id);
    int GetItemCount() const { return b; }
    void SetItemCount(int count);
    void AddItemCount(int count);
    bool GetIsEmpty() const { return b <= 0; }

    int a = 0; // the item id
    int b = 0; // the count

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("a", self.a);
        field("b", self.b);
    }
};

class ItemPairHandler : public DataDirtyHandler {
public:
    // Built from the list on first use; every pair in it gets the handler's recorder.
    std::map<int, std::shared_ptr<ItemPair>>& GetItemMap();
    std::shared_ptr<ItemPair> GetItemPair(int itemID);
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    // A new pair of count 0, without looking for one of that id first.
    std::shared_ptr<ItemPair> AddItemPair(int itemID);

    std::vector<std::shared_ptr<ItemPair>> a;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("a", self.a);
    }

private:
    std::optional<std::map<int, std::shared_ptr<ItemPair>>> m_ItemMap;
};

} // namespace QX
