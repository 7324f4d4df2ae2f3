/*
 * Makes the effect pools of a play and places effects taken from them. InitMgr gathers effect
 * names from the player's item list and registers a pool for each, together with the fixed ones,
 * so it has to run before PlayEffect or PlayCai can count on those pools. Effects that follow
 * something are moved by repeating timers that stop when the follower or its target is gone.
 * PlayCompleteAnim maps the won level's type to a display child and a sound, some of them delayed.
 */
#include "gameplay/EffectControl.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "framework/Timer.h"
#include "gameplay/FruitManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SoundControl.h"
#include "gameplay/TemplateLoad.h"
#include "resources/GameObjectPoolMgr.h"
#include "ui/ParticleCtrller.h"
#include "ui/WorldUI.h"

ENGINE_CLASS(QX::EffectControl, engine::MonoBehaviour) {
    c.Field("m_CompleteEffect", &QX::EffectControl::m_CompleteEffect);
    c.Field("m_Frac", &QX::EffectControl::m_Frac);
    c.Field("m_EffectRoot", &QX::EffectControl::m_EffectRoot);
}

namespace QX {
namespace {

constexpr int kClasticNames = 8;

// Keeps one entry per name, since several items can share an effect and each name should get one
// pool. "0" and the empty string stand for no effect.
void AddName(std::vector<std::string>& names, const std::string& name) {
    if (name == "0" || name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
}

// Follows a target with a clone every 0.02 s until either is gone (or parked in its pool).
bool Live(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Each particle system below the effect starts again from no particles.
void Restart(engine::GameObject& effect, bool hiddenToo) {
    // Clearing first removes particles left from an earlier use, so the effect does not start with
    // old ones in view.
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(hiddenToo)) {
        system->Clear(false);
        system->Play(false);
    }
}

// The world UI panel's presses play their click effect through this service.
void PlayClickEffect(engine::Transform* effectRoot, engine::Vector3 at) {
    if (EffectControl* effects = EffectControl::S())
        effects->PlayEffect(effectRoot, at, WorldUIPanel::kClickEffect, EffectType::Juice);
}
// The comma expression registers the handler while static objects are initialised; the bool exists
// only to give that call a place to run.
[[maybe_unused]] const bool kClickEffectSet = (WorldUIPanel::SetClickEffect(&PlayClickEffect), true);

} // namespace

const std::vector<TemplatePool>& EffectControl::FixedPools() {
    static const std::vector<TemplatePool> pools = {{"TremblingPre", 10, 2},  {"Bloom", 10, 2}, {"BloomEffect", 10, 2},
                                                    {"GlassCrackPre", 20, 2}, {"Cai", 10, 2},   {"SpeedLine_01", 10, 2},
                                                    {"GoldlightGolw", 10, 2}};
    return pools;
}

void EffectControl::InitMgr() {
    m_ResLoader = ResLoader::Allocate("EffectControl");
    // The lists are emptied first so that a second call rebuilds them instead of adding to the
    // names of the last play.
    m_EFJuiceNames.clear();
    m_EFSpargingNames.clear();
    m_EFClasticNames.clear();
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (player && player->m_FruitInfoList) {
        const auto& items = *player->m_FruitInfoList;
        for (std::size_t p = 0; p < items.size(); ++p) {
            if (!items[p]) continue;
            AddName(m_EFJuiceNames, items[p]->GetJuiceEffect());
            AddName(m_EFSpargingNames, items[p]->GetSpargingEffect());
            // The name comes from the position in the list, not from a count of filled entries:
            // position 0 gives Clastic_01 and position 7 gives Clastic_08. A null entry at
            // position 2 therefore leaves out Clastic_03, and later positions add none.
            if (p < kClasticNames) AddName(m_EFClasticNames, "Clastic_0" + std::to_string(p + 1));
        }
    }
    for (const auto* names : {&m_EFJuiceNames, &m_EFSpargingNames, &m_EFClasticNames})
        for (const std::string& name : *names) AddTemplatePool(*m_ResLoader, name, 10, 2);
    for (const TemplatePool& pool : FixedPools())
        AddTemplatePool(*m_ResLoader, pool.name, pool.maxIdle, pool.initCount);
}

void EffectControl::PlayEffect(engine::Transform* parentTrs, engine::Vector3, const std::string& effectname,
                               EffectType type) {
    if (effectname == "0") {
        Log::e(effectname + "is not Exist");
        return;
    }
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    engine::GameObject* effect = pools ? pools->Allocate(effectname) : nullptr;
    if (!effect) return;
    // A clone that comes back from the pool may already carry the component, so it is added only
    // when absent.
    if (!effect->GetComponent<ParticleCtrller>()) effect->AddComponent<ParticleCtrller>();
    engine::Transform& transform = effect->transform();
    transform.SetParent(parentTrs, true);
    const RoadManager* road = RoadManager::S();
    const float height = type == EffectType::Sparging && road ? road->m_RoadHeight : 0;
    // Only x is kept from where the effect stood after the parent change. Height is the road's
    // item height for Sparging and 0 for the other types, or 0 when there is no road.
    transform.set_localPosition({transform.localPosition().x, height, kEffectZ});
    transform.set_localScale({1, 1, 1});
}

// Vegetable, Pizza and Sweet get their own display only if the player's matching list exists and
// is not empty; otherwise they fall back to the juicer with its sound. A Pizza level with an empty
// list thus shows "Juicer", not "SnackBox". No type, or an unknown one, gives the juicer without
// sound.
EffectControl::Display EffectControl::DisplayFor(const std::optional<std::string>& type) {
    if (!type) return {"Juicer", Display::Sound::None};
    const PlayerInfo* player = PlayerInfoMgr::data();
    auto collected = [](const std::optional<PlayerInfo::FruitList>& list) { return list && !list->empty(); };
    const Display juicer{"Juicer", Display::Sound::Juicer};
    if (*type == "Gold") return {"Gift box", Display::Sound::GiftBox};
    if (*type == "Fruit") return juicer;
    if (*type == "Vegetable")
        return player && collected(player->m_UsedVegetableInfoList)
                   ? Display{"The seasoning bottle", Display::Sound::Salad}
                   : juicer;
    if (*type == "Pizza")
        return player && collected(player->m_UsedPizzaInfoList) ? Display{"SnackBox", Display::Sound::None} : juicer;
    if (*type == "Sweet")
        return player && collected(player->m_UsedSweetInfoList) ? Display{"Gift box", Display::Sound::GiftBox} : juicer;
    return {"Juicer", Display::Sound::None};
}

// Quiets the background music, then shows the child of m_CompleteEffect whose name DisplayFor
// chose. The names there must match the child names exactly, or nothing is shown.
void EffectControl::PlayCompleteAnim(const std::optional<std::string>& type) {
    SoundControl* sounds = SoundControl::S();
    if (sounds) {
        sounds->PauseBGM();
        sounds->PlayTestSound();
    }
    const Display display = DisplayFor(type);
    m_EffectName = display.name;
    Timer* timer = Timer::S();
    switch (display.sound) {
    case Display::Sound::GiftBox:
        if (timer)
            timer->Post2Really(Run<int>([](int) {
                                   // The sound service is looked up again when the delay ends,
                                   // because the one present at posting time may be gone by then.
                                   if (SoundControl* s = SoundControl::S()) s->PlayGiftBox(true);
                               }),
                               kGiftBoxSoundDelay);
        break;
    case Display::Sound::Juicer:
        if (timer)
            timer->Post2Really(Run<int>([](int) {
                                   if (SoundControl* s = SoundControl::S()) s->PlayJuicer(true);
                               }),
                               kJuicerSoundDelay);
        break;
    case Display::Sound::Salad:
        // This sound starts at once; the gift box waits 0.6 s and the juicer 2.7 s.
        if (sounds) sounds->PlaySalad(true);
        break;
    case Display::Sound::None: break;
    }
    if (engine::GameObject* root = m_CompleteEffect.get())
        if (engine::Transform* child = root->transform().Find(m_EffectName)) child->gameObject().SetActive(true);
}

void EffectControl::PlayGiftFrac(engine::GameObject* gift) {
    engine::GameObject* form = m_Frac.get();
    Timer* timer = Timer::S();
    if (!form || !gift || !timer) return;
    engine::GameObject* clone = engine::Instantiate(form, form->transform().parent());
    clone->SetActive(true);
    // This offset holds only until the first follow tick, which overwrites it with the gift's
    // world position.
    clone->transform().set_localPosition({0, 0, -2});
    engine::Ref<engine::GameObject> piece(clone);
    engine::Ref<engine::GameObject> target(gift);
    auto id = std::make_shared<int>(-1);
    *id = timer->Post2Really(Run<int>([piece, target, id](int) {
                                 engine::GameObject* p = piece.get();
                                 const engine::GameObject* t = target.get();
                                 if (!p || !t) {
                                     Timer::Cancel(*id);
                                     return;
                                 }
                                 p->transform().set_position(t->transform().position());
                             }),
                             kFollowTick, -1);
    timer->Post2Really(Run<int>([piece](int) {
                           if (engine::GameObject* p = piece.get()) engine::Object::Destroy(p);
                       }),
                       kFragmentLife);
}

void EffectControl::PlayCai() {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    const FruitManager* row = FruitManager::S();
    engine::GameObject* marker = pools ? pools->Allocate("Cai") : nullptr;
    if (!marker) return;
    m_CaiEffect = engine::Ref<engine::GameObject>(marker);
    marker->transform().SetParent(&transform(), true);
    // Placed at once, so that the marker does not stand at its old place until the first tick.
    if (const engine::GameObject* pillow = row ? row->m_Pillow.get() : nullptr)
        marker->transform().set_position(pillow->transform().position());
    // A second call while a follow is running would lose the old id and leave two timers moving
    // the marker. -1 means no timer.
    if (m_CaiTimer > 0) Timer::Cancel(m_CaiTimer);
    Timer* timer = Timer::S();
    m_CaiTimer = timer ? timer->Post2Really(Run<int>(this, &EffectControl::OnCaiFollow), kFollowTick, -1) : -1;
}

// The marker follows while both it and the pillow are out on the road; once either has
// gone back to its pool the follow ends (a pooled object never stops existing).
void EffectControl::OnCaiFollow(int) {
    engine::GameObject* marker = m_CaiEffect.get();
    const FruitManager* row = FruitManager::S();
    const engine::GameObject* pillow = row ? row->m_Pillow.get() : nullptr;
    if (!Live(marker) || !Live(pillow)) {
        Timer::Cancel(m_CaiTimer);
        m_CaiTimer = -1;
        return;
    }
    marker->transform().set_position(pillow->transform().position());
}

void EffectControl::RecycleCai() {
    engine::GameObject* marker = m_CaiEffect.get();
    if (!marker) return;
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(marker);
    // Stopped here as well, so the follow does not go on for a marker that has been handed back.
    if (m_CaiTimer > 0) Timer::Cancel(m_CaiTimer);
    m_CaiTimer = -1;
}

void EffectControl::PlayParticleSystem(engine::GameObject& effect, engine::Vector3 position,
                                       engine::Transform* parent) {
    effect.transform().SetParent(parent);
    // The world position is set after the parent change, so it holds whatever the parent's own
    // placement is.
    effect.transform().set_position(position);
    effect.SetActive(true);
    Restart(effect, true);
}

void EffectControl::PlayParticleSystem(engine::GameObject& effect, engine::Vector3 position,
                                       engine::Quaternion rotation, engine::Transform* parent) {
    PlayParticleSystem(effect, position, parent);
    effect.transform().set_rotation(rotation);
}

void EffectControl::PlayParticleSystem(engine::GameObject& effect, engine::Transform* parent) {
    effect.transform().SetParent(parent);
    // Without a parent the effect keeps the position it has.
    if (parent) effect.transform().set_position(parent->position());
    Restart(effect, false);
}

void EffectControl::OnDestroy() {
    // The follow callback is bound to this object and must not fire after it is gone. The gift's
    // timers hold references of their own instead, so they can run out by themselves.
    if (m_CaiTimer > 0) Timer::Cancel(m_CaiTimer);
}

} // namespace QX
