/*
 * Runs the row of road items as a ring of m_FirstNum slots. Items are children of the manager,
 * which FixedUpdate moves along +z at road speed, so a slot further back has a smaller local z.
 * InitFruit makes the pools first, because Respawn takes its items from them, and Respawn then
 * starts the tick. Each OnRowTick looks only at slot m_index, the front: once that item has passed
 * m_AppearPos it is released, OneSpawn may fill the same slot behind the rearmost item, and
 * m_index moves on. RecycleAllFruit empties the slots, and the tick then idles until the next
 * Respawn.
 */
#include "gameplay/FruitManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/Timer.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/Fruit.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "gameplay/TemplateLoad.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::FruitManager, engine::MonoBehaviour) { c.Field("m_Parent", &QX::FruitManager::m_Parent); }

namespace QX {
namespace {

constexpr const char* kPillow = "Pillow";
constexpr const char* kSpecial = "Special";
constexpr const char* kGift = "Gift";

PlayerInfo* Player() { return PlayerInfoMgr::data(); }

// Without a player record the level counts as 1, which also keeps both stone choosers from placing
// stones, since they need level 2 or more.
int CurrentLevel() {
    PlayerInfo* player = Player();
    return player ? player->GetCurrentLevel() : 1;
}

// Levels 2 to 5 and every multiple of 4 are gentle on stones; the others from 6 on hard.
bool GentleLevel(int level) { return (level >= 2 && level <= 5) || level % 4 == 0; }

bool IsStoneName(const std::string& name) { return name == "Stone0" || name == "Stone1" || name == "Stone2"; }

// Turns an absent list into a null pointer, so DrawOwned can treat absent and empty lists alike.
const std::vector<std::shared_ptr<FruitInfo>>* Owned(const std::optional<PlayerInfo::FruitList>& list) {
    return list ? &*list : nullptr;
}

} // namespace

const std::vector<TemplatePool>& FruitManager::FixedPools() {
    // Built once, on the first call; the two numbers are the pool's idle limit and its initial
    // copies. Init passes over the Stone entries here and makes those pools from m_StoneList.
    static const std::vector<TemplatePool> pools = {{kPillow, 3, 2},       {"Chocolate1", 10, 2}, {"Chocolate2", 10, 2},
                                                    {"Chocolate3", 10, 2}, {"Shousi1", 10, 2},    {"Shousi2", 10, 2},
                                                    {"Shousi3", 10, 2},    {"Stone0", 10, 2},     {"Stone1", 10, 2},
                                                    {"Stone2", 10, 2},     {kSpecial, 10, 2},     {kGift, 10, 2}};
    return pools;
}

void FruitManager::InitFruit(int, const ObjectArray&) {
    for (const char* stone : {"Stone0", "Stone1", "Stone2"}) m_StoneList.emplace_back(stone);
    // InitFruit may run again for a new set-up, so the flag keeps the handlers registered once;
    // OnDestroy uses the same flag to decide whether there is anything to unregister.
    if (!m_Registered) {
        EventSystem& bus = EventSystem::S();
        bus.Register(EventID::RecyleAllFruit, OnEvent(this, &FruitManager::RecycleAllFruit));
        bus.Register(EventID::ChangeFruit, OnEvent(this, &FruitManager::ChangeFruit));
        m_Registered = true;
    }
    Init();
    const LevelManager* level = LevelManager::S();
    Respawn(static_cast<int>(level ? level->m_CurItemType : ItemType::FRUIT));
    // Clearing the pillow flags lets OnRowTick close the new row with a pillow of its own and
    // keeps the tick from stopping at once.
    if (PlayerInfo* player = Player()) {
        player->SetIsCreatePillow(false);
        player->SetisTouchPillow(false);
        player->SetIsCutStone(false);
        player->SetScore(0);
    }
}

void FruitManager::OnDestroy() {
    // The repeating tick calls into this object, so it must end with it; -2 stands for no running
    // tick.
    if (m_TimeID != -2) Timer::Cancel(m_TimeID);
    if (!m_Registered) return;
    EventSystem& bus = EventSystem::S();
    bus.UnRegister(EventID::RecyleAllFruit, OnEvent(this, &FruitManager::RecycleAllFruit));
    bus.UnRegister(EventID::ChangeFruit, OnEvent(this, &FruitManager::ChangeFruit));
}

// Without a player record this stops right after taking the loader and makes no pools at all.
void FruitManager::Init() {
    m_ResLoader = ResLoader::Allocate("FruitManager");
    const PlayerInfo* player = Player();
    if (!player) return;
    m_FruitNum = player->GetAllFruitCount();
    for (int i = 0; i < m_FruitNum; ++i)
        AddTemplatePool(*m_ResLoader, player->m_FruitInfoList->at(i)->GetFruitName(), 10, 2);
    for (const TemplatePool& pool : FixedPools())
        if (!std::string(pool.name).starts_with("Stone"))
            AddTemplatePool(*m_ResLoader, pool.name, pool.maxIdle, pool.initCount);
    for (std::size_t i = 0; i < m_StoneList.size(); ++i)
        AddTemplatePool(*m_ResLoader, "Stone" + std::to_string(i), 10, 2);
}

// Tries the given list, then m_UsedFruitsInfoList, then m_UsedFruitInfoList, and last the front of
// the whole collection. The result is empty when all of these are empty, or when the drawn entry
// is null.
std::string FruitManager::DrawOwned(const std::vector<std::shared_ptr<FruitInfo>>* list) const {
    const PlayerInfo* player = Player();
    if (!list || list->empty()) list = player ? Owned(player->m_UsedFruitsInfoList) : nullptr;
    if (!list || list->empty()) list = player ? Owned(player->m_UsedFruitInfoList) : nullptr;
    if (!list || list->empty()) {
        if (!player || !player->m_FruitInfoList || player->m_FruitInfoList->empty()) return {};
        return player->m_FruitInfoList->front()->GetFruitName();
    }
    // The drawn number is used directly as an index, so this relies on Range leaving out its upper
    // end: a list of 3 must give 0, 1 or 2.
    const auto& drawn = (*list)[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(list->size())))];
    return drawn ? drawn->GetFruitName() : std::string();
}

// refill tells a replacement at the back of a running row from the opening row; SPECIAL and PILLOW
// have a name only for a refill. counted, when given, is changed to FRUIT if the asked food list
// is empty, so the caller goes on with the kind really drawn.
std::string FruitManager::NameOf(ItemType kind, bool refill, ItemType* counted) const {
    const PlayerInfo* player = Player();
    if (!player) return {};
    switch (kind) {
    case ItemType::GOLD:
        // Level 16 with a draw of 2 gives "Chocolate2", level 9 with the same draw gives
        // "Shousi2"; the results must match the numbered names in FixedPools.
        return std::string(CurrentLevel() % 8 == 0 ? "Chocolate" : "Shousi") +
               std::to_string(RandomHelper::Range(1, 4));
    case ItemType::FRUIT: return DrawOwned(Owned(player->m_UsedFruitsInfoList));
    case ItemType::Pizza:
    case ItemType::Vegetable:
    case ItemType::Sweet: {
        const auto& list = kind == ItemType::Pizza       ? player->m_UsedPizzaInfoList
                           : kind == ItemType::Vegetable ? player->m_UsedVegetableInfoList
                                                         : player->m_UsedSweetInfoList;
        if ((!list || list->empty()) && counted) *counted = ItemType::FRUIT;
        return DrawOwned(Owned(list));
    }
    case ItemType::SPECIAL: return refill ? kSpecial : std::string();
    case ItemType::PILLOW: return refill ? kPillow : std::string();
    default: return {};
    }
}

// May swap an opening item for a stone. With m_StoneRate 10 and even draws about one item in ten
// gets past the first test; a gentle level then keeps a quarter of those as Stone0 (1 in 40), a
// hard level half of them as a stone from the list (1 in 20). Level 8 is gentle as a multiple of
// 4, level 7 is hard.
std::string FruitManager::InitialStone(std::string name) const {
    const int level = CurrentLevel();
    if (!m_isStone || RandomHelper::Range(0, m_StoneRate) != 1 || level < 2) return name;
    if (GentleLevel(level)) return engine::Random::Range(0, 4) == 0 ? "Stone0" : name;
    if (engine::Random::Range(0, 2) != 0 || m_StoneList.empty()) return name;
    // The smaller of m_StoneNum and the list size bounds the draw, so raising m_StoneNum beyond
    // the list cannot index past its end.
    return m_StoneList[static_cast<std::size_t>(
        RandomHelper::Range(0, std::min(m_StoneNum, static_cast<int>(m_StoneList.size()))))];
}

// Like InitialStone, but a stone never directly follows a stone and the pillow is never replaced.
// Its second draws are also more generous: about 1 in 20 on gentle levels and 1 in 10 on hard
// ones.
std::string FruitManager::RefillStone(std::string name) const {
    const bool drawn = RandomHelper::Range(0, m_StoneRate) == 1;
    const int level = CurrentLevel();
    // Slot 0 has no lower neighbour to compare with, so it keeps its name and m_index - 1 below
    // stays a valid index.
    if (!m_isStone || !drawn || name == kPillow || level < 2 || m_index < 1) return name;
    // The slot before m_index was refilled last, so it holds the item that the new one will stand
    // behind.
    const engine::GameObject* before = m_FruitList[static_cast<std::size_t>(m_index - 1)].get();
    if (before && IsStoneName(before->name())) return name;
    if (GentleLevel(level)) return engine::Random::Range(0, 2) == 0 ? "Stone0" : name;
    if (m_StoneList.empty()) return name;
    return m_StoneList[static_cast<std::size_t>(
        RandomHelper::Range(0, std::min(m_StoneNum, static_cast<int>(m_StoneList.size()))))];
}

// A missing item or one without a Fruit component counts as length 0, so the spacing sums work
// without further checks.
float FruitManager::LengthOf(const engine::GameObject* item) const {
    const Fruit* fruit = item ? item->GetComponent<Fruit>() : nullptr;
    return fruit ? fruit->m_FruitLen : 0;
}

// The position is local to the row, so z stays right however far the row has already travelled.
// InitRoot looks the item up by its template name, which is why the name is handed along.
void FruitManager::Place(engine::GameObject& item, const std::string& name, float z) {
    item.transform().SetParent(&transform(), false);
    if (auto* fruit = item.GetComponent<Fruit>()) fruit->InitRoot(name);
    const RoadManager* road = RoadManager::S();
    item.transform().set_localPosition({0, road ? road->m_RoadHeight : 0, z});
}

void FruitManager::Respawn(int kind) {
    // The old references are dropped here without releasing their items, so an earlier row has to
    // be cleared before this runs.
    m_FruitList.assign(static_cast<std::size_t>(m_FirstNum), {});
    // Back to where its parent places it (the world origin for a top-level object), so the
    // template's row object sets where a new row starts.
    if (engine::Transform* parent = m_Parent.get()) parent->set_localPosition({0, 0, 0});
    m_index = 0;
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    float z = 0;
    const engine::GameObject* previous = nullptr;
    for (int k = 0; k < m_FirstNum && pools; ++k) {
        const float gap = engine::Random::Range(m_MinSpace, m_MaxSpace);
        const std::string name = InitialStone(NameOf(static_cast<ItemType>(kind), false, nullptr));
        engine::GameObject* item = pools->Allocate(name);
        if (!item) {
            // The copies placed so far would otherwise ride on unowned.
            for (int placed = 0; placed < k; ++placed) RecycleFruit(placed);
            AbandonRow(name);
            break;
        }
        m_FruitList[static_cast<std::size_t>(k)] = engine::Ref<engine::GameObject>(item);
        // Positions are item centres, so neighbours are half of each length plus the gap apart:
        // lengths 1 and 2 with a gap of 0.55 put the second item at 0 - 0.5 - 1 - 0.55 = -2.05.
        if (previous) z -= LengthOf(previous) * 0.5f + LengthOf(item) * 0.5f + gap;
        Place(*item, name, z);
        if (auto* root = item->GetComponent<FruitItemRootObj>()) root->Init();
        previous = item;
        // Only a completely filled row resets the count, so failures in a row add up towards
        // kMaxRebuilds.
        if (k == m_FirstNum - 1) m_Rebuilds = 0;
    }
    // Also reached after an abandoned row; the tick then finds an empty front slot and returns.
    Move();
}

// A row whose template never loads would set the level up again within the same send for
// ever: the set-up is asked for on a later frame instead, a few times at most.
void FruitManager::AbandonRow(const std::string& name) {
    Log::e("Item row abandoned, no template for:{0}", name);
    // With a limit of 3, the first three failures in a row each ask for a new set-up and the
    // fourth ends here.
    if (m_Rebuilds >= kMaxRebuilds) {
        Log::e("Item row given up after {0} set-ups", m_Rebuilds);
        return;
    }
    ++m_Rebuilds;
    if (Timer* timer = Timer::S()) {
        // The callback captures nothing, so it does not depend on this manager still existing. It
        // clears the old row before asking for the new one.
        timer->Post2Really(Run<int>([](int) {
                               EventSystem::S().Send(EventID::RecyleAllFruit);
                               EventSystem::S().Send(EventID::InitEvery);
                           }),
                           0);
    }
}

void FruitManager::Move() {
    // Cancelling first keeps a single tick running; two would both advance m_index.
    if (m_TimeID != -2) Timer::Cancel(m_TimeID);
    Timer* timer = Timer::S();
    m_TimeID = timer ? timer->Post2Really(Run<int>(this, &FruitManager::OnRowTick), kRowTick, -1) : -2;
}

// The pieces go back to rest before the item reaches its pool, so the next user gets it whole. An
// empty slot is left alone, and a Stone2 copy is destroyed instead of pooled.
void FruitManager::RecycleFruit(int id) {
    engine::GameObject* item = m_FruitList[static_cast<std::size_t>(id)].get();
    if (!item) return;
    if (auto* root = item->GetComponent<FruitItemRootObj>()) root->Recycle();
    m_FruitList[static_cast<std::size_t>(id)] = {};
    if (item->name() == "Stone2") engine::Object::Destroy(item);
    else if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(item);
}

void FruitManager::OneSpawn(int kind) {
    PlayerInfo* player = Player();
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    if (!player || !pools || m_FruitList.empty()) return;
    ItemType type = static_cast<ItemType>(kind);
    float gap = engine::Random::Range(m_MinSpace, m_MaxSpace);
    if (type == ItemType::PILLOW) {
        // This flag is what stops OnRowTick from asking for a second pillow.
        player->SetIsCreatePillow(true);
        gap = m_PillowSpace;
    }
    std::string name = RefillStone(NameOf(type, true, &type));
    // A pending gift takes the place of whatever was chosen, even a stone, but it waits if this
    // item is the pillow. The flag is cleared here, so one request gives one gift.
    if (type != ItemType::PILLOW && player->m_IsCreatGift) {
        player->m_IsCreatGift = false;
        name = kGift;
    }
    engine::GameObject* item = pools->Allocate(name);
    // A template without a copy is replaced by an owned fruit; if that fails too, the slot stays
    // empty.
    if (!item) {
        name = DrawOwned(Owned(player->m_UsedFruitsInfoList));
        item = pools->Allocate(name);
    }
    if (!item) {
        Log::e("No item for the row:{0}", name);
        return;
    }
    m_FruitList[static_cast<std::size_t>(m_index)] = engine::Ref<engine::GameObject>(item);
    if (type == ItemType::PILLOW) m_Pillow = engine::Ref<engine::GameObject>(item);
    if (type != ItemType::SPECIAL && name == kSpecial)
        if (engine::Transform* shield = item->transform().Find("Shield_B")) shield->gameObject().SetActive(true);
    // Adding m_FirstNum before the modulo wraps slot 0 back to the last one: with ten slots, index
    // 0 gives 9 and index 3 gives 2.
    const engine::GameObject* rearmost =
        m_FruitList[static_cast<std::size_t>((m_index + m_FirstNum - 1) % m_FirstNum)].get();
    // With the rearmost centre at -20, both lengths 1 and a gap of 0.5, the new centre is -20 -
    // 0.5 - 0.5 - 0.5 = -21.5.
    const float z = (rearmost ? rearmost->transform().localPosition().z : 0) - LengthOf(rearmost) * 0.5f -
                    LengthOf(item) * 0.5f - gap;
    Place(*item, name, z);
    const bool piecesHeld = type == ItemType::FRUIT || type == ItemType::GOLD || type == ItemType::SPECIAL ||
                            type == ItemType::Pizza || type == ItemType::Vegetable || type == ItemType::Sweet;
    if (piecesHeld)
        if (auto* root = item->GetComponent<FruitItemRootObj>()) root->Init();
}

// Handles at most one item per call. The test uses world z because the items' local z does not
// change while the row moves.
void FruitManager::OnRowTick(int) {
    if (m_FruitList.empty()) return;
    const engine::GameObject* front = m_FruitList[static_cast<std::size_t>(m_index)].get();
    if (!front || front->transform().position().z < m_AppearPos) return;
    RecycleFruit(m_index);
    PlayerInfo* player = Player();
    LevelManager* level = LevelManager::S();
    // Until the level is passed every vacated slot is refilled with the current kind. After that
    // one pillow is added and later slots stay empty, so the row runs out behind it.
    if (level && !level->IsPass()) {
        OneSpawn(static_cast<int>(level->m_CurItemType));
    } else if (player && !player->GetIsCreatePillow()) {
        OneSpawn(static_cast<int>(ItemType::PILLOW));
        if (EffectControl* effects = EffectControl::S()) effects->PlayCai();
    }
    if (player && player->GetisTouchPillow()) {
        Timer::Cancel(m_TimeID);
        m_TimeID = -2;
    }
    // Must come after OneSpawn, which writes to slot m_index and works out the rearmost item from
    // it.
    m_index = (m_index + 1) % m_FirstNum;
}

// Destroys the copies instead of returning them to their pools. The slots themselves stay, so the
// tick still has a valid index.
void FruitManager::RecycleAllFruit(int, const ObjectArray&) {
    for (auto& slot : m_FruitList) {
        if (engine::GameObject* item = slot.get()) engine::Object::Destroy(item);
        slot = {};
    }
}

// Changes only what later refills ask for; items already on the row stay as they are.
void FruitManager::ChangeFruit(int, const ObjectArray&) {
    if (LevelManager* level = LevelManager::S()) level->m_CurItemType = ItemType::SPECIAL;
    if (CameraControl* camera = CameraControl::S())
        if (engine::GameObject* bubble = camera->m_Bubbel.get()) bubble->SetActive(true);
}

void FruitManager::FixedUpdate() {
    // At a road speed of 5 and a step of 0.02 s the row moves 0.1 per step; without a road it
    // stands still.
    transform().Translate(engine::Vector3{0, 0, 1} *
                          (engine::Time::fixedDeltaTime() * (RoadManager::S() ? RoadManager::S()->m_RoadSpeed : 0)));
}

} // namespace QX
