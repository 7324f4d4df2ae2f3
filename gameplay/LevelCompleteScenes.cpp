/*
 * Four components do their work from OnEnable: Juicer and GiftBox at once, Carton and DessertPlate
 * through a delayed timer callback. The usual path draws a random owned item for a place in the
 * scene, turns its index into a mesh, dresses an existing object with it and in some cases hides
 * it again from a routine; the dessert plate takes objects from the pools instead. The local
 * helpers pass missing data along as null, so a gap in a list skips a step and the loop goes on.
 * The loader has to be allocated before a material is looked up through it.
 */
#include "gameplay/LevelCompleteScenes.h"

#include "engine/anim/ObjectTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "framework/RandomHelper.h"
#include "framework/Timer.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "resources/GameObjectPoolMgr.h"

// Nothing in the class fills these registered lists, OnEnable only reads them; m_ResLoader is left
// out because it is allocated again at each enabling.
ENGINE_CLASS(QX::Juicer, engine::MonoBehaviour) {
    c.Field("m_Item", &QX::Juicer::m_Item);
    c.Field("m_Transform", &QX::Juicer::m_Transform);
    c.Field("m_Mesh", &QX::Juicer::m_Mesh);
    c.Field("m_JuicerMat", &QX::Juicer::m_JuicerMat);
    c.Field("m_JuicerMesh", &QX::Juicer::m_JuicerMesh);
}
ENGINE_CLASS(QX::GiftBox, engine::MonoBehaviour) {
    c.Field("m_Item", &QX::GiftBox::m_Item);
    c.Field("m_ChocolateItem", &QX::GiftBox::m_ChocolateItem);
    c.Field("m_SweetItem", &QX::GiftBox::m_SweetItem);
    c.Field("m_Transform", &QX::GiftBox::m_Transform);
    c.Field("m_ChocolateTransform", &QX::GiftBox::m_ChocolateTransform);
    c.Field("m_Mesh", &QX::GiftBox::m_Mesh);
    c.Field("m_SweetMesh", &QX::GiftBox::m_SweetMesh);
}
ENGINE_CLASS(QX::Carton, engine::MonoBehaviour) {
    c.Field("m_Item", &QX::Carton::m_Item);
    c.Field("m_Transform", &QX::Carton::m_Transform);
    c.Field("m_Mesh", &QX::Carton::m_Mesh);
}
ENGINE_CLASS(QX::DessertPlate, engine::MonoBehaviour) { c.Field("m_Item", &QX::DessertPlate::m_Item); }

namespace QX {
namespace {

// Length of the stored colour cycle, 0 to 4. It is independent of the size of m_JuicerMat, so
// changing the number of materials means changing this too.
constexpr int kJuicerColours = 5;
constexpr float kCartonDropDelay = 0.5f;
constexpr float kCartonSoundDelay = 1;
constexpr float kPlateDelay = 1;
// Height above the slot, along the plate's local z, from which a sweet starts its fall.
constexpr float kPlateDrop = 0.2f;

using OwnedList = std::optional<PlayerInfo::FruitList>;

// An owned item of the list, drawn at random; none when the player owns none of them.
std::shared_ptr<FruitInfo> DrawOwned(const OwnedList PlayerInfo::*list) {
    // The pointer to member lets one function serve every kind. No player data, a list never set
    // and an empty list all give null, which also keeps the random range from being empty.
    const PlayerInfo* player = PlayerInfoMgr::data();
    const OwnedList* owned = player ? &(player->*list) : nullptr;
    if (!owned || !*owned || (*owned)->empty()) return nullptr;
    return (**owned)[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>((*owned)->size())))];
}

std::shared_ptr<engine::Material> MaterialNamed(ResLoader& loader, const std::string& name) {
    const std::any asset = loader.LoadSync(name + "Mat");
    // The pointer form of any_cast gives null instead of throwing when the asset is absent or of
    // another type, so callers only need a null check.
    const auto* material = std::any_cast<std::shared_ptr<engine::Material>>(&asset);
    return material ? *material : nullptr;
}

// The mesh of an item's place within its kind (its index less the kinds before it); none
// for a place the list does not have.
std::shared_ptr<engine::Mesh> MeshAt(const std::vector<std::shared_ptr<engine::Mesh>>& meshes, int place) {
    return place >= 0 && place < static_cast<int>(meshes.size()) ? meshes[static_cast<std::size_t>(place)] : nullptr;
}

// Moves the item in world space; with no place given it appears where it last stood.
void Show(engine::GameObject& item, const engine::Transform* at) {
    item.SetActive(true);
    if (at) item.transform().set_position(at->position());
}

// The item's look: its mesh, its material and a convex collider around it.
void Dress(engine::GameObject& item, const std::shared_ptr<engine::Mesh>& mesh,
           const std::shared_ptr<engine::Material>& material) {
    // A missing mesh or material leaves the previous one on the object. The collider is reused if
    // one is still there, so repeated showings do not stack colliders.
    if (auto* filter = item.GetComponent<engine::MeshFilter>(); filter && mesh) filter->set_sharedMesh(mesh);
    if (auto* renderer = item.GetComponent<engine::MeshRenderer>(); renderer && material)
        renderer->set_sharedMaterial(material);
    auto* collider = item.GetComponent<engine::MeshCollider>();
    if (!collider) collider = item.AddComponent<engine::MeshCollider>();
    if (mesh) collider->set_points(mesh->vertices());
}

void RemoveCollider(engine::GameObject& item) {
    if (auto* collider = item.GetComponent<engine::MeshCollider>()) engine::Object::Destroy(collider);
}

template <typename Each>
void ForItems(const std::vector<engine::Ref<engine::GameObject>>& items, Each each) {
    for (const auto& held : items)
        if (engine::GameObject* item = held.get()) each(*item);
}

// A place list shorter than its item list yields null here, which Show accepts.
const engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

} // namespace

void Juicer::OnEnable() {
    m_ResLoader = ResLoader::Allocate("Juicer");
    const std::string& display = gameObject().name();
    for (std::size_t i = 0; i < m_Item.size(); ++i) {
        engine::GameObject* item = m_Item[i].get();
        if (!item) continue;
        Show(*item, At(m_Transform, i));
        std::shared_ptr<FruitInfo> drawn;
        int kindStart = 0;
        // The display object's name picks the kind. Under any other name nothing is drawn and the
        // items end up hidden.
        if (display == "Juicer") {
            item->transform().set_localEulerAngles({90, 0, 0});
            drawn = DrawOwned(&PlayerInfo::m_UsedFruitsInfoList);
        } else if (display == "The seasoning bottle") {
            drawn = DrawOwned(&PlayerInfo::m_UsedVegetableInfoList);
            // Indices run on across the kinds, so the start of the kind is taken off: a vegetable
            // with index 11 uses mesh 11 - 9 = 2, a snack with index 20 uses 20 - 18 = 2.
            kindStart = 9;
        } else if (display == "SnackBox") {
            drawn = DrawOwned(&PlayerInfo::m_UsedPizzaInfoList);
            kindStart = 18;
        }
        // The item was already switched on above, so an empty draw has to switch it off again.
        if (!drawn) {
            item->SetActive(false);
            continue;
        }
        Dress(*item, MeshAt(m_Mesh, drawn->GetIndex() - kindStart), MaterialNamed(*m_ResLoader, drawn->GetFruitName()));
        // The seasoning bottle starts no clean-up, so its items stay visible. Only the juicer
        // drops the colliders; the snack box keeps them for Dress to reuse.
        if (display == "Juicer" || display == "SnackBox") engine::StartCoroutine(*this, CleanUp(display == "Juicer"));
        if (display == "Juicer") {
            const int colour = engine::Preferences::GetInt(kColourKey, 0);
            if (auto* body = m_JuicerMesh.get(); body && colour >= 0 && colour < static_cast<int>(m_JuicerMat.size()))
                body->set_sharedMaterial(m_JuicerMat[static_cast<std::size_t>(colour)]);
            // The counter moves on even when no material matched. Values 0 to 3 go up by one,
            // while 4 or anything out of range returns to 0. It is kept in the preferences, so the
            // next showing carries on from there.
            engine::Preferences::SetInt(kColourKey, colour >= 0 && colour <= kJuicerColours - 2 ? colour + 1 : 0);
        }
    }
}

engine::Routine Juicer::CleanUp(bool removeColliders) {
    co_await engine::WaitForSeconds{kShowTime};
    ForItems(m_Item, [removeColliders](engine::GameObject& item) {
        item.SetActive(false);
        if (removeColliders) RemoveCollider(item);
    });
}

void GiftBox::OnEnable() {
    m_ResLoader = ResLoader::Allocate("GiftBox");
    PlayerInfo* player = PlayerInfoMgr::data();
    // The level just won is one below the current one. Without player data this is 1 - 1 = 0,
    // which falls in the chocolate case.
    const int won = (player ? player->GetCurrentLevel() : 1) - 1;
    bool sweets = false;
    // The gold list sets the number of places; chocolates or sweets beyond its length are not
    // touched.
    for (std::size_t i = 0; i < m_Item.size(); ++i) {
        engine::GameObject* gold = m_Item[i].get();
        engine::GameObject* chocolate = i < m_ChocolateItem.size() ? m_ChocolateItem[i].get() : nullptr;
        engine::GameObject* sweet = i < m_SweetItem.size() ? m_SweetItem[i].get() : nullptr;
        // All three kinds are hidden first, because gold and chocolates have no clean-up and may
        // still be showing from an earlier win.
        for (engine::GameObject* each : {gold, chocolate, sweet})
            if (each) each->SetActive(false);
        // The test for 8 must come before the one for 4, since multiples of 8 pass both. Current
        // level 9 gives won 8 and chocolates, 5 gives 4 and gold, 7 gives 6 and sweets.
        if (won % 8 == 0) {
            if (chocolate) Show(*chocolate, At(m_ChocolateTransform, i));
        } else if (won % 4 == 0) {
            if (!gold) continue;
            Show(*gold, At(m_Transform, i));
            if (auto* filter = gold->GetComponent<engine::MeshFilter>(); filter && MeshAt(m_Mesh, 1))
                filter->set_sharedMesh(MeshAt(m_Mesh, 1));
            if (auto* renderer = gold->GetComponent<engine::MeshRenderer>())
                if (auto material = MaterialNamed(*m_ResLoader, "shousi")) renderer->set_sharedMaterial(material);
        } else {
            std::shared_ptr<FruitInfo> drawn = DrawOwned(&PlayerInfo::m_UsedSweetInfoList);
            if (!sweet || !drawn) continue;
            Show(*sweet, At(m_Transform, i));
            // Sweets start at index 27, so index 30 takes mesh 3. They stand at the gold items'
            // places, as only one of the two kinds shows at a time.
            Dress(*sweet, MeshAt(m_SweetMesh, drawn->GetIndex() - 27),
                  MaterialNamed(*m_ResLoader, drawn->GetFruitName()));
            sweets = true;
        }
    }
    // One routine is enough for the whole box, hence the flag instead of a start inside the loop.
    if (sweets) engine::StartCoroutine(*this, CleanUp());
}

engine::Routine GiftBox::CleanUp() {
    co_await engine::WaitForSeconds{kShowTime};
    ForItems(m_SweetItem, [](engine::GameObject& item) {
        RemoveCollider(item);
        item.SetActive(false);
    });
}

void Carton::OnEnable() {
    Timer* timer = Timer::S();
    if (!timer) return;
    // This callback holds no reference to the carton, so the sound plays even if the carton is
    // gone by then. It comes half a second after the items drop.
    timer->Post2Really(Run<int>([](int) {
                           if (SoundControl* s = SoundControl::S()) s->PlayDrop2Sound();
                       }),
                       kCartonSoundDelay);
    m_ResLoader = ResLoader::Allocate("Juicer");
    // The timer may fire after the component is destroyed; the reference then gives null and the
    // drop is skipped.
    engine::Ref<Carton> self(this);
    timer->Post2Really(Run<int>([self](int) {
                           if (Carton* carton = self.get()) carton->DropItems();
                       }),
                       kCartonDropDelay);
}

void Carton::DropItems() {
    for (std::size_t i = 0; i < m_Item.size(); ++i) {
        engine::GameObject* item = m_Item[i].get();
        if (!item) continue;
        Show(*item, At(m_Transform, i));
        item->transform().set_localEulerAngles({-90, 0, 0});
        std::shared_ptr<FruitInfo> drawn = DrawOwned(&PlayerInfo::m_UsedPizzaInfoList);
        if (!drawn) {
            item->SetActive(false);
            continue;
        }
        Dress(*item, MeshAt(m_Mesh, drawn->GetIndex() - 18), MaterialNamed(*m_ResLoader, drawn->GetFruitName()));
        if (SoundControl* sounds = SoundControl::S()) sounds->PlayDropSound();
        engine::StartCoroutine(*this, CleanUp());
    }
}

engine::Routine Carton::CleanUp() {
    // The two waits add up to 2 s of showing, counted from the drop and not from the enabling.
    co_await engine::WaitForSeconds{1};
    co_await engine::WaitForSeconds{1};
    ForItems(m_Item, [](engine::GameObject& item) {
        RemoveCollider(item);
        item.SetActive(false);
    });
}

void DessertPlate::OnEnable() {
    // Sweets left from the previous showing go first, so that PlaceSweets fills an empty list and
    // the plate never holds two sets.
    ForItems(m_Sweet, [](engine::GameObject& sweet) { engine::Object::Destroy(&sweet); });
    m_Sweet.clear();
    Timer* timer = Timer::S();
    engine::Ref<DessertPlate> self(this);
    if (timer)
        timer->Post2Really(Run<int>([self](int) {
                               if (DessertPlate* plate = self.get()) plate->PlaceSweets();
                           }),
                           kPlateDelay);
}

void DessertPlate::PlaceSweets() {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    for (const auto& held : m_Item) {
        const engine::Transform* slot = held.get();
        // Each slot draws on its own, so the same sweet can appear more than once. A slot with no
        // draw or no pooled object stays empty.
        std::shared_ptr<FruitInfo> drawn = DrawOwned(&PlayerInfo::m_UsedSweetInfoList);
        engine::GameObject* sweet = slot && drawn && pools ? pools->Allocate(drawn->GetFruitName()) : nullptr;
        if (!sweet) continue;
        engine::Transform& transform = sweet->transform();
        transform.SetParent(&this->transform(), false);
        // The slot's local pose is reused directly under the plate, so it fits only if the slot's
        // parent shares the plate's space. With a rest z of 0.5 the sweet starts at 0.7 and
        // bounces down to 0.5; the random duration keeps the sweets from landing in step.
        const engine::Vector3 rest = slot->localPosition();
        transform.set_localPosition(rest + engine::Vector3{0, 0, kPlateDrop});
        transform.set_localRotation(slot->localRotation());
        transform.set_localScale(slot->localScale());
        engine::TweenLocalMoveAxis(transform, engine::Axis::Z, rest.z, engine::Random::Range(0.1f, 0.4f))
            .SetEase(engine::Ease::OutBounce);
        m_Sweet.emplace_back(sweet);
    }
}

} // namespace QX
