#include "gameplay/Fruit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "gameplay/FruitManager.h"
#include "gameplay/PlayerInfo.h"

ENGINE_ENUM(QX::ItemType, ENGINE_ENUM_VALUE(QX::ItemType, FRUIT), ENGINE_ENUM_VALUE(QX::ItemType, PILLOW),
            ENGINE_ENUM_VALUE(QX::ItemType, GOLD), ENGINE_ENUM_VALUE(QX::ItemType, STONE), ENGINE_ENUM_VALUE(QX::ItemType, BANK),
            ENGINE_ENUM_VALUE(QX::ItemType, SPECIAL), ENGINE_ENUM_VALUE(QX::ItemType, Gift), ENGINE_ENUM_VALUE(QX::ItemType, Pizza),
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
    m_ItemChildTransform.assign(static_cast<std::size_t>(std::max(m_ChildCount, 0)), engine::Vector3{});
    for (std::size_t i = 0; i < m_ItemChildTransform.size() && i < m_ItemChild.size(); ++i)
        if (engine::GameObject* piece = m_ItemChild[i].get()) m_ItemChildTransform[i] = piece->transform().localPosition();
    const std::string& name = gameObject().name();
    if (name == "Special" || name == "Gold") return;
    const Fruit* fruit = gameObject().GetComponent<Fruit>();
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (!fruit || !player || !player->m_FruitInfoList) return;
    // A saved index is never trusted unchecked: outside the list the names stay as they are.
    const auto& list = *player->m_FruitInfoList;
    if (fruit->m_DataIndex < 0 || static_cast<std::size_t>(fruit->m_DataIndex) >= list.size() || !list[fruit->m_DataIndex]) return;
    const FruitInfo& info = *list[fruit->m_DataIndex];
    effectJuiceName = info.GetJuiceEffect();
    effectSparging = info.GetSpargingEffect();
    effectClastic = info.GetClasticEffect();
    times = info.GetTimes();
}

void FruitItemRootObj::Recycle() {
    const Fruit* fruit = gameObject().GetComponent<Fruit>();
    const ItemType kind = fruit ? fruit->types : ItemType::FRUIT;
    if (kind == ItemType::STONE || kind == ItemType::Gift) {
        RecycleStoneOrGift(kind);
    } else {
        const std::string& name = gameObject().name();
        if (name == "Pillow")
            if (FruitManager* row = FruitManager::S()) row->m_Pillow = {};
        const bool special = name == "Special";
        for (int i = 0; i < m_ChildCount && i < static_cast<int>(m_ItemChild.size()); ++i) {
            engine::GameObject* piece = m_ItemChild[i].get();
            if (!piece) continue;
            engine::Transform& transform = piece->transform();
            if (static_cast<std::size_t>(i) < m_ItemChildTransform.size()) transform.set_localPosition(m_ItemChildTransform[i]);
            transform.set_localEulerAngles(special ? kSpecialPieceRest : engine::Vector3{});
            if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
        }
        if (special)
            if (engine::Transform* shield = transform().Find("Shield_B")) shield->gameObject().SetActive(false);
        m_isCutSpecial = false;
    }
    m_BeforeIndex = 0;
}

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
