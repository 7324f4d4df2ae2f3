#pragma once
// The play-scene singleton of the item row: a ring of ten pooled items riding the road with
// it. The front item goes back to its pool once it has passed the knife and a new one takes
// the back of the row, until the level's aim is reached; then one pillow closes the row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "gameplay/ItemType.h"
#include "gameplay/TemplateLoad.h"
#include "resources/ResLoader.h"

namespace QX {

class FruitInfo;

class FruitManager : public TMonoSingleton<FruitManager> {
public:
    void InitMgr() { InitFruit(0, {}); }
    void InitFruit(int key, const ObjectArray& args);
    // Loads every template of the row and makes its pool.
    void Init();
    // A new row of the kind.
    void Respawn(int kind);
    // (Re)starts the row tick.
    void Move();
    void RecycleFruit(int id);
    // One item of the kind at the back of the row, in the slot just vacated at the front.
    void OneSpawn(int kind);
    void RecycleAllFruit(int key, const ObjectArray& args);
    void ChangeFruit(int key, const ObjectArray& args);

    void FixedUpdate() override;
    void OnDestroy() override;

    // Template names of the row besides the collection's items, with their pool sizes.
    static const std::vector<TemplatePool>& FixedPools();

    engine::Ref<engine::Transform> m_Parent;
    std::vector<engine::Ref<engine::GameObject>> m_FruitList;
    std::vector<std::string> m_StoneList;
    std::shared_ptr<ResLoader> m_ResLoader;
    int m_FirstNum = 10;
    int m_FruitNum = 0;
    float m_MaxSpace = 0.6f;
    float m_MinSpace = 0.5f;
    float m_PillowSpace = 6;
    int m_index = 0;
    float m_AppearPos = 1.5f;
    int m_TimeID = -2;
    bool m_isStone = true;
    int m_StoneNum = 3;
    int m_StoneRate = 10;
    engine::Ref<engine::GameObject> m_Pillow;

    // An abandoned row sets the level up again at most this many times in a row.
    static constexpr int kMaxRebuilds = 3;
    static constexpr float kRowTick = 0.02f;

private:
    std::string NameOf(ItemType kind, bool refill, ItemType* counted) const;
    std::string InitialStone(std::string name) const;
    std::string RefillStone(std::string name) const;
    // The template name of an owned item drawn from the list, falling back to any owned
    // item and then to the collection's first item when the list holds none.
    std::string DrawOwned(const std::vector<std::shared_ptr<FruitInfo>>* list) const;
    void Place(engine::GameObject& item, const std::string& name, float z);
    float LengthOf(const engine::GameObject* item) const;
    void AbandonRow(const std::string& name);
    void OnRowTick(int);

    int m_Rebuilds = 0;
    bool m_Registered = false;
};

} // namespace QX
