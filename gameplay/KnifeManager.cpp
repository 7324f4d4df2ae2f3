/*
 * Polls the input and turns a held press into knife strokes, and plays out what each kind of stone
 * does to the knife. InitMgr loads the templates, places the knife and then starts the poll.
 * m_DurCutTime links the parts: it grows while the press is held, drains after release, and sets
 * both the stroke time and the road speed. TouchStone branches on the stone's name: Stone0 bounces
 * the knife and play goes on, while Stone1 and Stone2 pause the game and end in OnFailure after a
 * delay.
 */
#include "gameplay/KnifeManager.h"

#include <algorithm>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "gameplay/AnimationTest.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RaycastCutControl.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SoundControl.h"
#include "gameplay/TemplateLoad.h"
#include "platform/GameManager.h"
#include "resources/GameObjectPoolMgr.h"

ENGINE_CLASS(QX::KnifeManager, engine::MonoBehaviour) {
    c.Field("m_parent", &QX::KnifeManager::m_parent);
    c.Field("m_CameraTransform", &QX::KnifeManager::m_CameraTransform);
}

namespace QX {
namespace {

constexpr engine::Vector3 kRest{0, 0, 0};
constexpr engine::Vector3 kStroke{0, 0, KnifeManager::kStrokeAngle};
constexpr engine::Vector3 kArmRotation{0, 180, -50};
constexpr engine::Vector3 kArmPosition{-1, 0.2f, -1};
constexpr engine::Vector3 kClampedArm{0, -180, 0};
constexpr float kKnifeScale = 1.5f;
constexpr float kBounceFlash = 1;
constexpr float kBounceStay = 1;
constexpr float kFailureDelay = 2;
constexpr float kGlassCrackLife = 1;
// In the Aggresive mode strokes start to shorten only after this many seconds of hold, by
// kAggressiveStep for each stroke.
constexpr float kAggressiveHold = 3;
constexpr float kAggressiveStep = 0.002f;

void Show(engine::Transform* transform, bool shown) {
    if (transform) transform->gameObject().SetActive(shown);
}

// Accepts null and gives null for an index past the last child, so lookups can be nested without
// checks in between.
engine::Transform* Child(engine::Transform* transform, int index) {
    return transform && index < transform->childCount() ? transform->GetChild(index) : nullptr;
}

void Recycle(engine::GameObject* object) {
    if (!object) return;
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(object);
}

} // namespace

void KnifeManager::InitMgr() {
    Init();
    Respawn();
    KnifeCuts();
}

// Weapons are numbered from 0, and knife and fracture templates share the number. The knife gets a
// pool, while the fracture is kept as a template because Respawn instantiates it directly.
void KnifeManager::Init() {
    m_ResLoader = ResLoader::Allocate("Knife");
    const PlayerInfo* player = PlayerInfoMgr::data();
    m_KnifeNum = player ? player->GetAllWeaponCount() : 0;
    m_KnifeFrac.assign(static_cast<std::size_t>(std::max(m_KnifeNum, 0)), nullptr);
    for (int i = 0; i < m_KnifeNum; ++i) {
        AddTemplatePool(*m_ResLoader, m_KnifeName + std::to_string(i), 1, 0);
        m_KnifeFrac[i] = LoadTemplate(*m_ResLoader, m_FracName + std::to_string(i));
    }
}

engine::Transform* KnifeManager::Arm() { return Child(&transform(), 0); }

engine::Transform* KnifeManager::Model() const {
    engine::GameObject* knife = m_Knife.get();
    return knife ? Child(&knife->transform(), 0) : nullptr;
}

engine::Transform* KnifeManager::Blade() const {
    engine::Transform* holder = Child(Model(), 1);
    return holder ? holder->Find("dao") : nullptr;
}

// Replaces the knife with the one for the weapon now in use. The references are emptied before the
// new copy is asked for, so if none comes m_Knife is empty and OnPoll does nothing.
void KnifeManager::Respawn() {
    if (engine::GameObject* old = m_Knife.get()) Recycle(old);
    // The fracture copy belongs to the knife it was made for.
    if (engine::GameObject* frac = m_Frac.get()) engine::Object::Destroy(frac);
    m_Knife = {};
    m_Frac = {};
    const PlayerInfo* player = PlayerInfoMgr::data();
    m_UsedId = player ? player->GetUseWeaponId() : 0;
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    engine::GameObject* knife = pools ? pools->Allocate(m_KnifeName + std::to_string(m_UsedId)) : nullptr;
    if (!knife) {
        Log::e("No knife for weapon " + std::to_string(m_UsedId));
        return;
    }
    m_Knife = engine::Ref<engine::GameObject>(knife);
    knife->transform().SetParent(m_parent.get(), false);
    engine::Transform* arm = Arm();
    // A weapon id outside the loaded range, or one whose fracture did not load, simply gets no
    // fracture. The copy waits hidden until Clamp shows it.
    if (m_UsedId >= 0 && m_UsedId < static_cast<int>(m_KnifeFrac.size()) && m_KnifeFrac[m_UsedId]) {
        engine::GameObject* frac = m_KnifeFrac[m_UsedId]->Instantiate(Child(arm, 0));
        if (frac) frac->SetActive(false);
        m_Frac = engine::Ref<engine::GameObject>(frac);
    }
    Show(Blade(), true);
    // The burst of the last clamp, ready to show again.
    Show(transform().Find("Explosion"), false);
    knife->SetActive(true);
    if (arm) {
        arm->set_localEulerAngles(kArmRotation);
        arm->set_localPosition(kArmPosition);
    }
    engine::Transform* model = Model();
    // A pooled knife can come back in the pose its last stroke or bounce left, so knife, model and
    // flash are all turned back to rest.
    knife->transform().set_localPosition(kRest);
    knife->transform().set_localEulerAngles(kRest);
    if (model) {
        model->set_localPosition(kRest);
        model->set_localEulerAngles(kRest);
        if (engine::Transform* flash = Child(model, 0)) flash->set_localEulerAngles(kRest);
    }
    knife->transform().set_localScale({kKnifeScale, kKnifeScale, kKnifeScale});
}

// Keeps each id in m_Timers, which OnDestroy clears, since many of the callbacks use this object.
// Returns -1 when there is no timer service.
int KnifeManager::Post(Run<int> callback, float delay, int repeat) {
    Timer* timer = Timer::S();
    if (!timer) return -1;
    const int id = timer->Post2Really(std::move(callback), delay, repeat);
    m_Timers.Add(id);
    return id;
}

void KnifeManager::KnifeCuts() { Post(Run<int>(this, &KnifeManager::OnPoll), kPollInterval, -1); }

void KnifeManager::OnPoll(int) {
    if (!m_Knife) return;
    if (engine::Input::GetMouseButton(0)) {
        const engine::EventSystem* ui = engine::EventSystem::current();
        // While the press is over the interface the hold time neither grows nor drains.
        if (ui && ui->IsPointerOverGameObject()) return;
        // The touch rules apply only outside the editor, where play is driven by mouse.
        if (!GameManager::IsEditor()) {
            const int touches = engine::Input::touchCount();
            const bool firstOverUi =
                touches > 0 && ui && ui->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
            if (!TouchesAllowChop(touches, firstOverUi)) return;
        }
        Cut();
        return;
    }
    m_isAddSpeed = false;
    m_CutTime = m_NormalCutTime;
    const LevelManager* level = LevelManager::S();
    // After release the hold time drains by the same clock it grew by, and the road slows with it.
    // Once it is used up, or while the level is paused, the knife is put straight back to rest.
    if (m_DurCutTime > 0 && !(level && level->m_IsPause)) {
        m_DurCutTime -= engine::Time::deltaTime();
        CutSpeed();
    } else {
        m_Knife->transform().set_localEulerAngles(kRest);
    }
}

// No touch or a single one away from the interface may chop; two or more never do, wherever the
// first one is.
bool KnifeManager::TouchesAllowChop(int touchCount, bool firstTouchOverUi) {
    if (touchCount < 2 && !firstTouchOverUi) return true;
    Log::e("No chop, touches: " + std::to_string(touchCount));
    return false;
}

// The step flips between 0 and 1, so successive calls aim at the rest angle and at kRotationStep
// in turn.
void KnifeManager::RotationKnife() {
    m_RotationStep = 1 - m_RotationStep;
    m_TargetRotationZ = kRest.z + kRotationStep * static_cast<float>(m_RotationStep);
}

// Same flip, but the two targets are kRotationOffset2 and kRotationOffset2 + kRotationStep2. The
// step is shared with RotationKnife, so a call to either affects the other's next target.
void KnifeManager::RotationKnife2() {
    m_RotationStep = 1 - m_RotationStep;
    m_TargetRotationZ = kRotationStep2 * static_cast<float>(m_RotationStep) + kRotationOffset2;
}

void KnifeManager::KnifeRotation() {
    engine::Transform* holder = m_parent.get();
    if (!holder) return;
    // The state is kept in m_HolderRotationZ and not read back from the holder: a negative value
    // goes to 0, any other to -kRotationStep.
    m_HolderRotationZ = m_HolderRotationZ < 0 ? 0 : -kRotationStep;
    engine::Vector3 angles = holder->localEulerAngles();
    angles.z = m_HolderRotationZ;
    holder->set_localEulerAngles(angles);
}

void KnifeManager::Cut() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    // The hold time stops growing near kMaxHold and while the cut-stone flag is set.
    if (m_DurCutTime < kMaxHold && !player->GetIsCutStone()) m_DurCutTime += engine::Time::deltaTime();
    // The first chop of a level starts it: the level's time is set up and the flag raised before
    // the two events go out, so their handlers see a started game.
    if (!player->GetIsStartGame()) {
        if (LevelManager* level = LevelManager::S()) level->InitTime();
        player->SetIsStartGame(true);
        EventSystem::S().Send(EventID::CheckAfterOrBefore);
        EventSystem::S().Send(EventID::CheckAggresiveTime);
    }
    // Bounce sets the stay time and its timer clears it, so no chop happens in between.
    if (player->GetStayTime() > 0 || player->GetIsCutStone()) return;
    if (RaycastCutControl* rays = RaycastCutControl::S()) rays->RaycastCut();
    engine::GameObject* knife = m_Knife.get();
    // The ray is cast on each poll, but a new stroke starts only when the last one has finished;
    // m_isTouch is that lock. A hidden knife makes no strokes.
    if (!m_isTouch && knife && knife->activeInHierarchy()) {
        m_isTouch = true;
        KnifeCut();
    }
}

// Down and back take m_CutTime each, so with 0.1 the whole stroke lasts 0.2 s.
void KnifeManager::Stroke(engine::Transform& knife, const engine::TweenCallback& done) {
    engine::Sequence stroke = engine::Tweens::NewSequence();
    stroke.Append(engine::TweenLocalRotate(knife, kStroke, m_CutTime).SetEase(engine::Ease::Linear));
    stroke.Append(engine::TweenLocalRotate(knife, kRest, m_CutTime).SetEase(engine::Ease::Linear));
    if (done) stroke.OnComplete(done);
    mySequence = stroke;
}

void KnifeManager::KnifeCut() {
    PlayerInfo* player = PlayerInfoMgr::data();
    engine::GameObject* knife = m_Knife.get();
    if (!player || !knife || player->GetisTouchPillow()) return;
    if (SoundControl* sounds = SoundControl::S()) {
        sounds->PlayCutSound();
        sounds->PlayCutHaptic();
    }
    // Finishing the stroke opens the lock set in Cut and books the score, so the score is added
    // once per main stroke.
    Stroke(knife->transform(), [this] {
        m_isTouch = false;
        const LevelManager* level = LevelManager::S();
        if (PlayerInfo* record = PlayerInfoMgr::data(); record && level)
            record->AddScore(level->m_AimScore, level->m_GiftScore);
    });
    // At the start of a press, when the hold is still shorter than one full stroke, extra strokes
    // follow: a hold of 0.05 against 2 × 0.1 posts them, a hold of 0.3 does not.
    if (m_DurCutTime < 2 * m_CutTime) {
        m_TimerKnifeId = Post(Run<int>(this, &KnifeManager::OnExtraStroke), 2 * m_CutTime, 2);
    }
    // Only whole seconds of hold count for the road: 2.7 is passed as 2.
    if (RoadManager* road = RoadManager::S()) road->AddSpeed(static_cast<int>(m_DurCutTime), true);
    // Comes after the stroke is built, so the new time applies from the next stroke on.
    NextCutTime();
}

// Purely a visible and audible stroke: it neither books score nor touches the m_isTouch lock.
void KnifeManager::OnExtraStroke(int count) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    engine::GameObject* knife = m_Knife.get();
    if (player && !player->GetIsCutStone() && knife) {
        if (SoundControl* sounds = SoundControl::S()) sounds->PlayCutSound();
        engine::Sequence stroke = engine::Tweens::NewSequence();
        stroke.Append(engine::TweenLocalRotate(knife->transform(), kStroke, m_CutTime).SetEase(engine::Ease::Linear));
        stroke.Append(engine::TweenLocalRotate(knife->transform(), kRest, m_CutTime).SetEase(engine::Ease::Linear));
    }
    // The timer ends by itself after its second firing.
    if (count >= 2) m_TimerKnifeId = -3;
}

void KnifeManager::NextCutTime() {
    const LevelManager* level = LevelManager::S();
    const float t = m_DurCutTime;
    if (level && level->m_ModeType == ModeType::Aggresive) {
        // Stops shortening once the time is down to m_AddCutTime.
        if (t > kAggressiveHold && m_CutTime > m_AddCutTime) m_CutTime -= kAggressiveStep;
        return;
    }
    // Each second of hold takes 0.01 s off: a normal time of 0.12 with a hold of 3 gives 0.09,
    // provided that is above kCutTimeFloor.
    m_CutTime = std::max(m_NormalCutTime - t / 100, kCutTimeFloor);
    // A long hold uses m_AddCutTime until the road is seen at m_MaxSpeed. From the stroke after
    // that the formula above applies again, until OnPoll clears m_isAddSpeed on release.
    if (t > m_LongTime && !m_isAddSpeed) {
        m_CutTime = m_AddCutTime;
        const RoadManager* road = RoadManager::S();
        if (road && road->m_RoadSpeed >= m_MaxSpeed) m_isAddSpeed = true;
    }
}

void KnifeManager::CutSpeed() {
    if (RoadManager* road = RoadManager::S()) road->AddSpeed(-1, false);
}

void KnifeManager::PlayKnifeEffect(const engine::GameObject& stone) {
    if (stone.name() != "Stone0") return;
    engine::Transform* flash = Child(Model(), 0);
    if (!flash) return;
    Show(flash, true);
    // Held by reference because the knife may be replaced before the timer fires; Show ignores a
    // flash that is gone.
    engine::Ref<engine::Transform> held(flash);
    Post(Run<int>([held](int) { Show(held.get(), false); }), kBounceFlash);
}

void KnifeManager::SlowDown() {
    if (RoadManager* road = RoadManager::S()) {
        // Level and hold time drop together, one level for one second, because KnifeCut derives
        // the road's speed from the hold. At level 0 neither changes.
        if (road->m_SpeedLevel > 0) {
            --road->m_SpeedLevel;
            m_DurCutTime -= 1;
        }
        road->StaySpeedMax();
    }
}

// The null check here also covers Bounce, Break and Clamp, which use the player record without
// checking it, so they should be entered only this way.
void KnifeManager::TouchStone(engine::GameObject& stone) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    const std::string& name = stone.name();
    if (name == "Stone0") return Bounce(stone);
    // The flag lets one stone take effect at a time for the names below; Stone0 is handled before
    // it.
    if (player->GetIsCutStone()) return;
    if (name == "Stone1") return Break(stone);
    if (name == "Stone2") return Clamp(stone);
    if (name == "Stone3") {
        player->SetIsCutStone(true);
        SlowDown();
        Log::e("减速");
    }
}

void KnifeManager::Bounce(engine::GameObject& stone) {
    PlayerInfo* player = PlayerInfoMgr::data();
    player->SetIsCutStone(true);
    player->SetStayTime(kBounceStay);
    PlayKnifeEffect(stone);
    engine::Transform* hit = stone.transform().Find("GameObject");
    Show(hit, true);
    if (SoundControl* sounds = SoundControl::S()) {
        sounds->PlayBounsSound();
        sounds->PlayBounsHaptic();
    }
    if (engine::Transform* model = Model()) {
        // The model jumps to the stroke angle and springs back elastically to -10 degrees, not
        // quite to rest.
        model->set_localEulerAngles(kStroke);
        engine::TweenLocalRotate(*model, {0, 0, -10}, 0.6f).SetEase(engine::Ease::OutElastic);
    }
    SlowDown();
    engine::Ref<engine::Transform> heldHit(hit);
    // Ends the stay time so that Cut gets past that check again, and hides the stone's hit object
    // if it still exists.
    Post(Run<int>([heldHit](int) {
             if (PlayerInfo* record = PlayerInfoMgr::data()) record->SetStayTime(0);
             Show(heldHit.get(), false);
         }),
         kBounceStay);
}

void KnifeManager::Break(engine::GameObject& stone) {
    PlayerInfoMgr::data()->SetIsCutStone(true);
    EventSystem::S().Send(EventID::Pause);
    if (SoundControl* sounds = SoundControl::S()) sounds->PlayBoomSound();
    if (engine::Transform* model = Model())
        if (auto* player = model->gameObject().GetComponent<AnimationTest>()) player->PlayAnim(stone.name());
    // Only the renderer is switched off: the stone object has to stay active because the bloom is
    // attached to it next.
    if (auto* renderer = stone.GetComponent<engine::MeshRenderer>()) renderer->set_enabled(false);
    Show(stone.transform().Find("Glow"), false);
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    if (engine::GameObject* bloom = pools ? pools->Allocate("Bloom") : nullptr) {
        bloom->transform().SetParent(&stone.transform(), false);
        bloom->transform().set_localPosition(kRest);
        m_Bloom = engine::Ref<engine::GameObject>(bloom);
    }
    if (engine::GameObject* crack = pools ? pools->Allocate("GlassCrackPre") : nullptr) {
        // Attached to the camera transform, one unit ahead of it, so the crack stays in view
        // wherever the camera goes.
        crack->transform().SetParent(m_CameraTransform.get(), false);
        crack->transform().set_localPosition({0, 0, 1});
        crack->transform().set_localEulerAngles(kRest);
        m_GlassCrack = engine::Ref<engine::GameObject>(crack);
    }
    PostFailure(stone, false);
}

// Turns the holder first and swaps the whole blade for the fracture when that turn is done.
// Without a holder the swap is left out, but the failure is still posted.
void KnifeManager::Clamp(engine::GameObject& stone) {
    PlayerInfoMgr::data()->SetIsCutStone(true);
    EventSystem::S().Send(EventID::Pause);
    // The stone may be gone when the tween completes, so the callback keeps a reference and checks
    // it again.
    engine::Ref<engine::GameObject> heldStone(&stone);
    if (engine::Transform* holder = m_parent.get()) {
        engine::TweenLocalRotate(*holder, kClampedArm, m_CutTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, heldStone] {
                if (SoundControl* sounds = SoundControl::S()) sounds->PlayJiaziSound();
                if (engine::GameObject* frac = m_Frac.get()) frac->SetActive(true);
                Show(Blade(), false);
                engine::Transform* piece = Child(Child(Model(), 1), 1);
                // The physics body makes the broken piece move by itself; the check avoids adding
                // a second one.
                if (piece && !piece->gameObject().GetComponent<engine::Rigidbody>())
                    piece->gameObject().AddComponent<engine::Rigidbody>();
                Show(transform().Find("Explosion"), true);
                if (engine::GameObject* clamped = heldStone.get()) Show(clamped->transform().Find("GameObject"), true);
            });
    }
    PostFailure(stone, true);
}

void KnifeManager::PostFailure(engine::GameObject& stone, bool clamped) {
    // With its collider off the stone cannot be hit again while the failure is pending.
    if (auto* box = stone.GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    m_FailStone = engine::Ref<engine::GameObject>(&stone);
    // One failure is pending at a time, so a newer one replaces the older; -2 means none.
    if (m_TimerIDDestroy != -2) Timer::Cancel(m_TimerIDDestroy);
    m_TimerIDDestroy = Post(Run<int>([this, clamped](int) { OnFailure(clamped); }), kFailureDelay);
}

void KnifeManager::OnFailure(bool clamped) {
    EventSystem::S().Send(EventID::False);
    m_TimerIDDestroy = -2;
    if (clamped) {
        if (engine::GameObject* frac = m_Frac.get()) engine::Object::Destroy(frac);
        m_Frac = {};
        if (engine::GameObject* stone = m_FailStone.get()) Show(stone->transform().Find("GameObject"), false);
        // The knife is destroyed instead of recycled, since a pooled copy would come back with the
        // body Clamp added. m_Knife is emptied before Respawn so the destroyed object is not
        // handed to the pool.
        if (engine::GameObject* knife = m_Knife.get()) engine::Object::Destroy(knife);
        m_Knife = {};
        Respawn();
        return;
    }
    // The effects may already have gone back to their pools by themselves.
    if (engine::GameObject* bloom = m_Bloom.get(); bloom && bloom->activeInHierarchy()) Recycle(bloom);
    // After a break the knife is only hidden, which already keeps Cut from starting a stroke.
    if (engine::GameObject* knife = m_Knife.get()) knife->SetActive(false);
    engine::Ref<engine::GameObject> crack = m_GlassCrack;
    engine::Ref<engine::Transform> camera = m_CameraTransform;
    Post(Run<int>([crack, camera](int) {
             engine::GameObject* shown = crack.get();
             // The crack is destroyed only while it is still showing under the camera, so a copy
             // that has gone back to its pool is left alone.
             if (shown && shown->activeInHierarchy() && shown->transform().parent() == camera.get())
                 engine::Object::Destroy(shown);
         }),
         kGlassCrackLife);
}

// Timers are cleared first so that no callback reaches this object afterwards. The fracture is an
// instantiated copy that no pool would collect, so it is destroyed here.
void KnifeManager::OnDestroy() {
    m_Timers.Clear();
    if (engine::GameObject* frac = m_Frac.get()) engine::Object::Destroy(frac);
}

} // namespace QX
