/*
 * Dresses a level by its number and mode, and makes copies of prepared objects on trigger
 * contacts. ChangeBg reads the player's level and mode, gets a look from LookOf, and applies it to
 * the fog, the backdrops and the play camera. Apart from that, CollisionEnterCreate makes a timed
 * copy after a set number of contacts, and DesGameObject makes one on each contact.
 */
#include "gameplay/BackGroundManager.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "gameplay/CameraControl.h"

ENGINE_CLASS(QX::BackGroundManager, engine::MonoBehaviour) {
    c.Field("m_Background", &QX::BackGroundManager::m_Background);
}

ENGINE_CLASS(QX::CollisionEnterCreate, engine::MonoBehaviour) {
    c.Field("createGameObject", &QX::CollisionEnterCreate::createGameObject);
    c.Field("collisionMaxNum", &QX::CollisionEnterCreate::collisionMaxNum);
    c.Field("desTime", &QX::CollisionEnterCreate::desTime);
}

ENGINE_CLASS(QX::DesGameObject, engine::MonoBehaviour) {
    c.Field("createGameObject", &QX::DesGameObject::createGameObject);
}

namespace QX {
namespace {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

constexpr int kLooks = 8;
// The first value is an index into m_Background; -1 matches no backdrop, so those looks show fog
// colour alone.
constexpr std::array<BackGroundManager::Look, kLooks> kByLevel{{{0, Rgb(227, 174, 255)},
                                                                {1, Rgb(120, 216, 255)},
                                                                {2, Rgb(255, 144, 144)},
                                                                {-1, Rgb(255, 144, 144)},
                                                                {3, Rgb(116, 233, 165)},
                                                                {4, Rgb(251, 191, 96)},
                                                                {-1, Rgb(238, 215, 119)},
                                                                {-1, Rgb(176, 203, 255)}}};
constexpr BackGroundManager::Look kAggressive{-1, Rgb(16, 45, 103)};
// Where the fog begins in front of the camera; the level flow sets only its end and colour.
constexpr float kFogStart = 6.5f;

} // namespace

BackGroundManager::Look BackGroundManager::LookOf(int level, ModeType mode) {
    if (mode == ModeType::Aggresive) return kAggressive;
    // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
    // again: level 9 gives 1, and level -1 gives 7.
    return kByLevel[static_cast<std::size_t>(((level % kLooks) + kLooks) % kLooks)];
}

void BackGroundManager::ChangeBg() {
    engine::RenderSettings& fog = engine::RenderSettings::Scene();
    fog.fog = true;
    fog.fogMode = engine::FogMode::Linear;
    fog.fogStartDistance = kFogStart;
    fog.fogEndDistance = kFogEnd;
    PlayerInfo* player = PlayerInfoMgr::data();
    // Without a player record the look is that of level 1 in normal mode.
    m_Level = player ? player->GetCurrentLevel() : 1;
    const Look look = LookOf(m_Level, player ? player->GetModeType() : ModeType::Normal);
    // Visits every backdrop, not just the chosen one, so the previous level's is switched off.
    for (int i = 0; i < static_cast<int>(m_Background.size()); ++i)
        if (engine::GameObject* backdrop = m_Background[i].get()) backdrop->SetActive(i == look.background);
    fog.fogColor = look.fog;
    // The sky behind the far road takes the fog's colour, so the road melts into it.
    const CameraControl* control = CameraControl::S();
    const engine::GameObject* play = control ? control->m_Camera.get() : nullptr;
    if (auto* camera = play ? play->GetComponent<engine::Camera>() : nullptr) camera->backgroundColor = look.fog;
}

void CollisionEnterCreate::OnEnable() {
    // Only the first enabling hides the prepared object; later ones leave its state alone.
    if (m_Prepared) return;
    m_Prepared = true;
    if (engine::GameObject* prepared = createGameObject.get()) prepared->SetActive(false);
}

void CollisionEnterCreate::OnTriggerEnter(engine::Collider&) {
    // With collisionMaxNum 3 and a count of 0, two contacts only count and the third makes a copy;
    // the subtraction below then brings the count back to 0.
    if (++collisionNum < collisionMaxNum) return;
    engine::GameObject* prepared = createGameObject.get();
    if (!prepared) return;
    engine::Transform& from = prepared->transform();
    // Sharing the parent lets the copied local scale give the same size as the prepared object.
    engine::GameObject* copy = engine::Instantiate(prepared, from.parent());
    copy->transform().set_position(from.position());
    copy->transform().set_rotation(from.rotation());
    copy->transform().set_localScale(from.localScale());
    // The prepared object was hidden in OnEnable, so the copy is switched on explicitly, once it
    // is in place.
    copy->SetActive(true);
    collisionNum -= collisionMaxNum;
    engine::StartCoroutine(*this, DestroyLater(engine::Ref<engine::GameObject>(copy)));
}

engine::Routine CollisionEnterCreate::DestroyLater(engine::Ref<engine::GameObject> copy) {
    co_await engine::WaitForSeconds{desTime};
    // The reference is looked up again after the wait, because the copy may have been destroyed
    // meanwhile.
    if (engine::GameObject* live = copy.get()) engine::Object::Destroy(live);
}

void DesGameObject::OnTriggerEnter(engine::Collider&) {
    engine::GameObject* prepared = createGameObject.get();
    if (!prepared) return;
    // The copy gets no parent and takes only this object's position; nothing here counts contacts
    // or removes the copy later.
    engine::GameObject* copy = engine::Instantiate(prepared, nullptr);
    copy->transform().set_position(transform().position());
}

} // namespace QX
