#pragma once
// The two components of every road item: Fruit says what it is and how long it is along the
// road; FruitItemRootObj holds its pre-cut pieces, takes their rest places when the item is
// placed, cuts it when a knife ray hits it (the pieces at the knife line fly free with a push,
// the level's display score grows, the item's effects play now and then, the shown tasks
// count it once) and puts the pieces back when it goes back to its pool.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "gameplay/ItemType.h"

namespace QX {

class Fruit : public engine::MonoBehaviour {
public:
    // Finds the item record of that template name; none found keeps the index.
    void InitRoot(const std::string& fruitName);
    float GetLength() const { return m_FruitLen; }
    int GetDataIndex() const { return m_DataIndex; }

    float m_FruitLen = 1;
    int m_DataIndex = 0;
    ItemType types = ItemType::FRUIT;
};

class FruitItemRootObj : public engine::MonoBehaviour {
public:
    // Placed on the road: the cut counters clear, the pieces' rest places are kept, and the
    // effect names and period come from the item record (not for the special or gold items).
    void Init();
    // Back to rest before the item returns to its pool.
    void Recycle();
    // The cut of an item; `type` is the name of the object the ray hit.
    void Split(const std::string& type);
    void CutSpecial();
    // Once per level: the gift bursts; its pieces stay.
    void CutGift();
    void CutBank();
    // Counts the item for the shown tasks that collect it.
    void CheckTaskCount(const std::string& type);
    // The first piece in [low, high] that has not passed the line at world z `z`.
    static int Search(const std::vector<engine::Ref<engine::GameObject>>& pieces, int low, int high, float z);
    // The display score a scoring release adds at the road's speed level.
    static int ReleaseScore(int speedLevel) { return 20 + 20 * speedLevel; }
    // Whether the item's own cut effects play at its cut number `cuts` (from 1) with the
    // record's period `times`: on cuts 1, 1 + times, 1 + 2 × times...; a period of 0 plays
    // on the first cut only, a period of 1 never.
    static bool EffectDue(int cuts, int times) { return times == 0 ? cuts == 1 : cuts % times == 1; }

    std::vector<engine::Ref<engine::GameObject>> m_ItemChild;
    int m_ChildCount = 0;
    std::vector<engine::Vector3> m_ItemChildTransform;
    float m_CutPositionZ = -1;
    int m_BeforeIndex = 0;
    int times = 1;
    int m_EfeectNum = 0;
    std::string effectJuiceName;
    std::string effectSparging;
    std::string effectClastic;
    bool m_isCutFruit = false;
    bool m_isCutSpecial = false;
    bool m_isCutBank = false;

    static constexpr engine::Vector3 kSpecialPieceRest{-90, 0, 180};

private:
    void RecycleStoneOrGift(ItemType kind);
    void Cut(int i);
    bool Held(int i) const;
    void Release(int i);
    void Force(int i);
    void AddScore();
    void PlayCutEffects();
};

} // namespace QX
