/*
 * Handles a sliceable item from preparation through cutting to its return to the pool. InitRoot
 * finds the item's row in the player's list, and Init then reads the effect names from that row
 * and records where each piece rests, so it must run while the pieces are in place. Split turns
 * the cut position into a piece index, and Cut releases pieces, scores and plays effects. A
 * piece's kinematic flag is the shared sign that it is still attached. Recycle restores the pieces
 * for the next use.
 */
#include "gameplay/Fruit.h"

#include "engine/anim/ObjectTweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/core/Random.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/RandomHelper.h"
#include "gameplay/EffectControl.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "gameplay/ShownTasks.h"
#include "gameplay/SoundControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/PlayerInfo.h"

ENGINE_ENUM(QX::ItemType, ENGINE_ENUM_VALUE(QX::ItemType, FRUIT), ENGINE_ENUM_VALUE(QX::ItemType, PILLOW),
            ENGINE_ENUM_VALUE(QX::ItemType, GOLD), ENGINE_ENUM_VALUE(QX::ItemType, STONE),
            ENGINE_ENUM_VALUE(QX::ItemType, BANK), ENGINE_ENUM_VALUE(QX::ItemType, SPECIAL),
            ENGINE_ENUM_VALUE(QX::ItemType, Gift), ENGINE_ENUM_VALUE(QX::ItemType, Pizza),
            ENGINE_ENUM_VALUE(QX::ItemType, Vegetable), ENGINE_ENUM_VALUE(QX::ItemType, Sweet));

ENGINE_CLASS(QX::Fruit, engine::MonoBehaviour) {
    c.Field("m_FruitLen", &QX::Fruit::m_FruitLen);
    c.Field("types", &QX::Fruit::types);
}

ENGINE_CLASS(QX::FruitItemRootObj, engine::MonoBehaviour) {
    c.Field("m_ItemChild", &QX::FruitItemRootObj::m_ItemChild);
    c.Field("m_ChildCount", &QX::FruitItemRootObj::m_ChildCount);
}

namespace QX {
namespace {

// A released piece shrinks away as it flies: the cut pushes it up and towards the camera,
// and at full size it would cover much of the view before it fell out of it.
constexpr float kReleasedPieceLife = 0.6f;

} // namespace

// The first row with the same name wins. If none matches, m_DataIndex keeps its former value,
// which Init checks against the list before use.
void Fruit::InitRoot(const std::string& fruitName) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_FruitInfoList) return;
    const auto& list = *player->m_FruitInfoList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->GetFruitName() == fruitName) {
            m_DataIndex = static_cast<int>(i);
            return;
        }
    }
}

void FruitItemRootObj::Init() {
    m_EfeectNum = 0;
    m_isCutBank = false;
    m_isCutFruit = false;
    // A negative child count gives no slots. Slots without a piece stay at zero: a count of 5 with
    // 4 pieces leaves the fifth at the origin, and Recycle never reads it.
    m_ItemChildTransform.assign(static_cast<std::size_t>(std::max(m_ChildCount, 0)), engine::Vector3{});
    for (std::size_t i = 0; i < m_ItemChildTransform.size() && i < m_ItemChild.size(); ++i)
        if (engine::GameObject* piece = m_ItemChild[i].get())
            m_ItemChildTransform[i] = piece->transform().localPosition();
    const std::string& name = gameObject().name();
    // These two take no effect names from the table; their cut effects are chosen by kind in
    // PlayCutEffects.
    if (name == "Special" || name == "Gold") return;
    const Fruit* fruit = gameObject().GetComponent<Fruit>();
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!fruit || !player || !player->m_FruitInfoList) return;
    // A saved index is never trusted unchecked: outside the list the names stay as they are.
    const auto& list = *player->m_FruitInfoList;
    if (fruit->m_DataIndex < 0 || static_cast<std::size_t>(fruit->m_DataIndex) >= list.size() ||
        !list[fruit->m_DataIndex])
        return;
    const FruitInfo& info = *list[fruit->m_DataIndex];
    effectJuiceName = info.GetJuiceEffect();
    effectSparging = info.GetSpargingEffect();
    effectClastic = info.GetClasticEffect();
    times = info.GetTimes();
}

void FruitItemRootObj::Recycle() {
    const Fruit* fruit = gameObject().GetComponent<Fruit>();
    // An item without a Fruit component is treated as plain fruit, so its pieces are still put
    // back.
    const ItemType kind = fruit ? fruit->types : ItemType::FRUIT;
    if (kind == ItemType::STONE || kind == ItemType::Gift) {
        RecycleStoneOrGift(kind);
    } else {
        const std::string& name = gameObject().name();
        // Clearing the row's reference also ends the marker's follow in EffectControl, which stops
        // once it finds no pillow.
        if (name == "Pillow")
            if (FruitManager* row = FruitManager::S()) row->m_Pillow = {};
        const bool special = name == "Special";
        for (int i = 0; i < m_ChildCount && i < static_cast<int>(m_ItemChild.size()); ++i) {
            engine::GameObject* piece = m_ItemChild[i].get();
            if (!piece) continue;
            engine::Transform& transform = piece->transform();
            if (static_cast<std::size_t>(i) < m_ItemChildTransform.size())
                transform.set_localPosition(m_ItemChildTransform[i]);
            transform.set_localEulerAngles(special ? kSpecialPieceRest : engine::Vector3{});
            // The shrink started by Release may still be running; it has to end before the scale
            // is reset, or it would go on shrinking the restored piece.
            engine::KillTweens(transform);
            transform.set_localScale({1, 1, 1});
            // Kinematic again, so that Held reports the piece as attached and the next cut is
            // accepted.
            if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
        }
        if (special)
            if (engine::Transform* shield = transform().Find("Shield_B")) shield->gameObject().SetActive(false);
        m_isCutSpecial = false;
    }
    // Reset for each kind of item, so that the next use accepts cuts from the first piece on.
    m_BeforeIndex = 0;
}

// Binary search for the first piece whose world z is below the given z; the pieces must be ordered
// from high z to low. With pieces at 5, 4, 3, 2 and z 3.5 it tries index 2, then 0, then 1, and
// returns 2. If no piece lies below z, the last index is returned.
int FruitItemRootObj::Search(const std::vector<engine::Ref<engine::GameObject>>& pieces, int low, int high, float z) {
    const int count = static_cast<int>(pieces.size());
    while (low <= high) {
        const int middle = (low + high) / 2;
        // Split passes the piece count as the upper bound, one past the last index; this check
        // keeps that index from being read.
        if (middle >= count - 1) return count - 1;
        const engine::GameObject* piece = pieces[middle].get();
        if (piece && piece->transform().position().z >= z) low = middle + 1;
        else high = middle - 1;
    }
    return low;
}

// True while the piece has a kinematic body, that is, before Release. The index is not checked
// here, so callers must pass one inside the list.
bool FruitItemRootObj::Held(int i) const {
    const engine::GameObject* piece = m_ItemChild[i].get();
    const auto* body = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
    return body && body->isKinematic();
}

void FruitItemRootObj::Split(const std::string& type) {
    if (!m_ItemChild.empty()) Cut(Search(m_ItemChild, 0, static_cast<int>(m_ItemChild.size()), m_CutPositionZ));
    // Sent on each call, even when Cut turned the index down. The task count below is taken once
    // per item, until Init clears the flag.
    EventSystem::S().Send(EventID::CheckBar);
    if (!m_isCutFruit) {
        m_isCutFruit = true;
        CheckTaskCount(type);
    }
}

void FruitItemRootObj::AddScore() {
    LevelManager* level = LevelManager::S();
    const RoadManager* road = RoadManager::S();
    if (level) level->m_CurrentScore += ReleaseScore(road ? road->m_SpeedLevel : 0);
}

void FruitItemRootObj::Release(int i) {
    engine::GameObject* piece = m_ItemChild[i].get();
    auto* body = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    // The body must stop being kinematic before the push, since forces do not move a kinematic
    // body.
    body->set_isKinematic(false);
    Force(i);
    // The long knife can release the same piece twice; the check keeps the second release from
    // starting another shrink.
    if (!engine::IsTweening(piece->transform()))
        engine::TweenScale(piece->transform(), 0, kReleasedPieceLife).SetEase(engine::Ease::InQuad);
}

// Releases pieces from index i on and turns down indices before m_BeforeIndex. The normal knife
// frees up to three pieces for one score: with 10 pieces, i = 3 frees 3, 4 and 5 and moves the
// mark to 6, while i = 9 frees just the last. The long knife frees i and i + 1 with a score for
// each and sets the mark to i, so a following cut at i + 1 is accepted.
void FruitItemRootObj::Cut(int i) {
    if (i < m_BeforeIndex || i < 0) return;
    const int count = static_cast<int>(m_ItemChild.size());
    const KnifeManager* knife = KnifeManager::S();
    if (!(knife && knife->IsLong())) {
        if (!Held(i)) return;
        AddScore();
        const int last = std::min(i + 2, count - 1);
        for (int p = i; p <= last; ++p) Release(p);
        m_BeforeIndex = last + 1;
    } else {
        AddScore();
        Release(i);
        m_BeforeIndex = i;
        if (i < count - 1) {
            AddScore();
            Release(i + 1);
        }
    }
    PlayCutEffects();
}

void FruitItemRootObj::Force(int i) {
    engine::GameObject* piece = m_ItemChild[i].get();
    auto* body = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    const KnifeManager* knife = KnifeManager::S();
    const int held = knife ? static_cast<int>(knife->m_DurCutTime) : 0;
    // Even pieces are pushed towards negative x and odd ones towards positive x, so neighbours
    // part sideways.
    const float x = static_cast<float>(i % 2 == 0 ? engine::Random::Range(-30, 0) : engine::Random::Range(0, 30));
    const float y = static_cast<float>(RandomHelper::Range(30, 50));
    // The piece before this one sits at a higher z, by the order Search relies on. While it is
    // attached, the push along z is small and not positive, so this piece is not driven into it.
    // Cut releases in rising order, so within one cut only the first piece can meet this case.
    if (i > 0 && Held(i - 1)) {
        const float z = static_cast<float>(RandomHelper::Range(-10, 0));
        body->AddForceAtPosition({x, y, z}, {0, 0, -1}, engine::ForceMode::Force);
        return;
    }
    // The push grows with the whole part of m_DurCutTime: 2.9 counts as 2 and gives the bounds 60
    // and 80, against 50 and 70 at 0.
    const float z = static_cast<float>(RandomHelper::Range(5 * held + 50, 5 * held + 70));
    body->AddForceAtPosition({x, y, z}, {0, 4, -1}, engine::ForceMode::Force);
}

void FruitItemRootObj::PlayCutEffects() {
    ++m_EfeectNum;
    EffectControl* effects = EffectControl::S();
    const Fruit* fruit = gameObject().GetComponent<Fruit>();
    if (!effects || !fruit) return;
    const std::string& name = gameObject().name();
    const auto named = [](const std::string& effect) { return !effect.empty() && effect != "0"; };
    switch (fruit->types) {
    case ItemType::GOLD:
        // m_EfeectNum counts the cuts since Init, so this plays on the 1st, 4th and 7th cut and so
        // on.
        if (m_EfeectNum % 3 == 1) {
            const bool chocolate = name == "Chocolate1" || name == "Chocolate2" || name == "Chocolate3";
            effects->PlayEffect(nullptr, {}, chocolate ? "Clastic_01" : "Clastic_02", EffectType::Clastic);
        }
        return;
    case ItemType::SPECIAL: effects->PlayEffect(nullptr, {}, "Juice_08", EffectType::Juice); return;
    default:
        if (!EffectDue(m_EfeectNum, times)) return;
        if (named(effectJuiceName)) effects->PlayEffect(nullptr, {}, effectJuiceName, EffectType::Juice);
        // The splash hangs under the item and moves with it, while the other two effects have no
        // parent.
        if (named(effectSparging)) effects->PlayEffect(&transform(), {}, effectSparging, EffectType::Sparging);
        if (named(effectClastic)) effects->PlayEffect(nullptr, {}, effectClastic, EffectType::Clastic);
    }
}

// Two flags with different reach: the item's own flag limits the "Special" task count to once
// until Recycle, while the player's flag limits the music and the ChangeFruit event to the first
// special item cut while it is unset.
void FruitItemRootObj::CutSpecial() {
    Split(gameObject().name());
    if (!m_isCutSpecial) {
        m_isCutSpecial = true;
        CheckTaskCount("Special");
    }
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || player->m_isCutSpecial) return;
    if (SoundControl* sounds = SoundControl::S()) sounds->PlayPuddingBGM();
    EventSystem::S().Send(EventID::ChangeFruit);
    player->m_isCutSpecial = true;
}

// The flag belongs to the player, so once it is set a further gift does nothing here.
void FruitItemRootObj::CutGift() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || player->m_IsCutGift) return;
    if (SoundControl* sounds = SoundControl::S()) sounds->PlayGiftSound();
    player->m_IsCutGift = true;
    if (engine::Transform* burst = transform().Find("Emitted_PF_02")) burst->gameObject().SetActive(true);
    // Only the renderer is switched off. The object has to stay active for its burst child to
    // show, and the fragments follow its position.
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->set_enabled(false);
    if (EffectControl* effects = EffectControl::S()) effects->PlayGiftFrac(&gameObject());
}

void FruitItemRootObj::CutBank() {
    if (m_isCutBank) return;
    m_isCutBank = true;
    CheckTaskCount("Bank");
}

// Compares the cut type with the collect word of each shown task. "Chocolate" accepts Chocolate1
// to Chocolate3, "Item" and "Fruit" accept any type, and "WeaponItem" looks at the weapon in use
// instead of the type. Other words need an exact match, which also pays 100 gold: CutBank's "Bank"
// does so for a task with that word.
void FruitItemRootObj::CheckTaskCount(const std::string& type) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    ForEachShownTask(*player, [&](int task, const TaskInfo& info) {
        const std::string& word = info.GetCollect();
        bool counts = false;
        if (word == "Shousi" || word == "Chocolate") {
            counts = type == word + "1" || type == word + "2" || type == word + "3";
        } else if (word == "Item" || word == "Fruit") {
            counts = true;
        } else if (word == "WeaponItem") {
            counts = player->m_UseWeaponId == info.GetWeaponId();
        } else if (type == word) {
            player->AddGoldCount(100);
            counts = true;
        }
        if (counts) player->SetTaskCount(task, 0);
    });
}

// Undoes what a hit or cut changed on the item. A gift gets its burst hidden and its renderer
// back; a stone gets its collider back, plus the child objects that its name calls for.
void FruitItemRootObj::RecycleStoneOrGift(ItemType kind) {
    engine::GameObject& item = gameObject();
    auto* renderer = item.GetComponent<engine::MeshRenderer>();
    if (kind == ItemType::Gift) {
        if (engine::Transform* burst = transform().Find("Emitted_PF_02")) burst->gameObject().SetActive(false);
        if (renderer) renderer->set_enabled(true);
        return;
    }
    if (item.name() == "Stone1") {
        if (engine::Transform* glow = transform().Find("Glow")) glow->gameObject().SetActive(true);
        if (renderer) renderer->set_enabled(true);
    }
    if (auto* box = item.GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    if (item.name() == "Stone2")
        if (engine::Transform* hit = transform().Find("GameObject")) hit->gameObject().SetActive(false);
}

} // namespace QX
