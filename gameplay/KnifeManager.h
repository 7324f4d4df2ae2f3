#pragma once
// The play-scene singleton of the knife and the chopping. A poll every 0.02 s of real time
// (at most once a frame) reads the pointer: while it is held the hold time grows by the
// frame's duration, the rays cut what lies under the knife and the knife swings in strokes
// that shorten the longer the finger stays down; each finished stroke counts one chop. The
// knife is a pooled copy of the equipped weapon, replaced at every level set-up and weapon
// change; stones bounce it, break under it or clamp it, the last two ending the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"
#include "resources/ResLoader.h"

namespace QX {

class KnifeManager : public TMonoSingleton<KnifeManager> {
public:
    static constexpr float kPollInterval = 0.02f;
    static constexpr float kMaxHold = 7;
    static constexpr float kStrokeAngle = 50;
    static constexpr float kCutTimeFloor = 0.03f;
    static constexpr float kRotationStep = 50;
    static constexpr float kRotationStep2 = 20;
    static constexpr float kRotationOffset2 = 10;

    // Called once by the start of play: the knife pools, the first knife and the poll.
    void InitMgr();
    void Init();
    // The equipped weapon's knife in place of the one in use, posed at rest.
    void Respawn();
    void KnifeCuts();
    // One held poll: the hold time, the first chop of the level, the rays and a stroke.
    void Cut();
    // One counted stroke.
    void KnifeCut();
    bool IsLong() const { return m_DurCutTime >= 2 * m_CutTime; }
    void CutSpeed();
    // The knife's reaction to a stone a ray has hit.
    void TouchStone(engine::GameObject& stone);
    void PlayKnifeEffect(const engine::GameObject& stone);
    // Reaching the pillow leaves the knife as it is.
    void DeleteKnife() {}
    // The knife needs nothing at its instant of appearing.
    void KnifeInstant() {}
    // Each flips the turn step between 0 and 1 and keeps the rotation about z the knife
    // would turn to: 50 per step above its rest, or 20 per step plus 10.
    void RotationKnife();
    void RotationKnife2();
    // Rocks the knife holder about z between 0 and -50, one 50 degree step a call.
    void KnifeRotation();
    // On a phone a chop needs one finger, and not on the UI; otherwise the count of touches
    // is logged.
    static bool TouchesAllowChop(int touchCount, bool firstTouchOverUi);

    // The knife model (the knife's first child); none without a knife.
    engine::Transform* Model() const;

    engine::Ref<engine::Transform> m_parent;
    engine::Ref<engine::Transform> m_CameraTransform;
    // One fracture copy per weapon index, loaded with the knives.
    std::vector<std::shared_ptr<const engine::Template>> m_KnifeFrac;

    const std::string m_KnifeName = "Knife";
    const std::string m_FracName = "KnifeFrac";
    const float m_LongTime = 5;
    const float m_NormalCutTime = 0.06f;
    const float m_AddCutTime = 0.02f;
    const float m_MaxSpeed = 2.5f;

    int m_KnifeNum = 48;
    int m_UsedId = 2;
    engine::Ref<engine::GameObject> m_Knife;
    engine::Ref<engine::GameObject> m_Frac;
    float m_DurCutTime = 0;
    float m_CutTime = 0.06f;
    bool m_isTouch = false;
    bool m_isAddSpeed = false;
    engine::Sequence mySequence;
    int m_TimerKnifeId = -3;
    int m_TimerIDDestroy = -2;
    std::shared_ptr<ResLoader> m_ResLoader;
    int m_RotationStep = 0;
    float m_TargetRotationZ = 0;
    float m_HolderRotationZ = 0;

protected:
    void OnDestroy() override;

private:
    void OnPoll(int);
    void OnExtraStroke(int count);
    void Stroke(engine::Transform& knife, const engine::TweenCallback& done);
    void NextCutTime();
    void SlowDown();
    void Bounce(engine::GameObject& stone);
    void Break(engine::GameObject& stone);
    void Clamp(engine::GameObject& stone);
    void PostFailure(engine::GameObject& stone, bool clamped);
    void OnFailure(bool clamped);
    engine::Transform* Blade() const;
    engine::Transform* Arm();
    int Post(Run<int> callback, float delay, int repeat = 1);

    // Every timer posted, so that none outlives the manager.
    TimerHelper m_Timers;
    // The objects the pending failure step acts on.
    engine::Ref<engine::GameObject> m_FailStone;
    engine::Ref<engine::GameObject> m_Bloom;
    engine::Ref<engine::GameObject> m_GlassCrack;
};

} // namespace QX
