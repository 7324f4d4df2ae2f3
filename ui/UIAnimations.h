/*
 * Declares static scale-tween builders and a set of components, each of which works alone. The
 * builders hand a tween back to the caller, who keeps it or stores it under an object and a name.
 * The components own their running state, take their settings from public fields, and act on
 * engine calls such as Awake, OnEnable, Update or a touch, or on a call from outside.
 */
#pragma once
// Ready-made animations of UI elements and small scene objects: pop, jelly and breathing
// scales, twinkling stars, a damped swing on touch, drifting clouds, a page flip, a number
// that counts to its target, a counter that pops when it changes, a sprite flip-book and
// two endless rotations.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventData.h"
#include "framework/BigInteger.h"
#include "framework/Run.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace QX {

class BubbleAnim {
public:
    // Held through shared_ptr by the tween closures, as T and R have to outlive the call that
    // builds the tween.
    struct SCValue {
        float m_Value = 0;
        float value() const { return m_Value; }
        void set_value(float value) { m_Value = value; }
    };
    // Swells x and y in opposition by sin(T) x R, fading out as the schedule runs to 1.
    struct SCScaleWrap {
        SCScaleWrap(engine::Transform& transform, std::shared_ptr<SCValue> t, std::shared_ptr<SCValue> r);
        float schedule() const { return m_Schedule; }
        void set_schedule(float schedule);

        engine::Ref<engine::Transform> m_Transfrom;
        // Scale at construction, the shape the swell returns to.
        engine::Vector3 m_DefaultScale;
        std::shared_ptr<SCValue> m_T;
        std::shared_ptr<SCValue> m_R;
        float m_Schedule = 0;
    };

    static engine::Tween PlayPopAction(engine::Transform& transform, float duration);
    static engine::Sequence PlayBubbleAction(engine::Transform& transform, float duration, float circle, int loop);
    static engine::Sequence PlayBubbleAction2(engine::Transform& transform, float duration, float delay, int loop);
    static engine::Sequence PlayBreathEffect(engine::Transform& transform, float duration, int loop);
    // One tween per object and name: the one stored before is completed or killed.
    static void playTweenToTarget(const engine::Object& obj, engine::Tween tween, const std::string& name,
                                  bool complate);

private:
    static std::unordered_map<std::string, engine::Tween>& AllTweens();
};

class StarAnim : public engine::MonoBehaviour {
public:
    void ShowOnce();
    void ShowLoop();

    // Left empty, it is filled in Awake with the images found among the children.
    std::vector<engine::Ref<engine::Image>> m_Stars;
    bool m_IsAutoPlay = true;

protected:
    void Awake() override;

private:
    engine::Routine ShowLoopRoutine();
};

class CircleRotateAnim : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void StartAction();
    void OnPointerDown(engine::PointerEventData&) override { StartAction(); }

    float m_MaxOffsetAngle = 45;
    // Degrees the amplitude loses each second; it has to be above 0 or the swing never ends.
    float m_DecalFactor = 10;
    // Degrees of sine phase a second, not the speed of the target: at 10 a full wave would take 36
    // s.
    float m_RotateSpeed = 10;
    bool m_RandomDecalFactor = false;
    engine::Ref<engine::Transform> m_Target;
    Run<> OnFinish;

protected:
    void OnEnable() override;

private:
    engine::Routine Swing();

    float m_CurrentAngle = 0;
    float m_AnimDuration = 0;
    float m_PreRotateAngle = 0;
    // The values in use for the current swing, so that random variation leaves the public settings
    // untouched.
    float m_CurrentMaxOffsetAngle = 0;
    float m_CurrentDecalFactor = 0;
};

class CloudAnim : public engine::MonoBehaviour {
public:
    // In the same local coordinates as the cloud's position; crossing its left or right edge
    // starts a new path.
    engine::Rect m_Rect;
    float m_SpeedX = 10;
    // Height of the wave, drawn anew for each path.
    float m_R = 5;
    float currentSpeed() const { return m_CurrentSpeed; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ChoosePath(bool first);

    float m_BaseY = 0;
    // Negative while the cloud moves left.
    float m_CurrentSpeed = 0;
    engine::Vector3 m_OriPosition;
};

class FlipAnim : public engine::MonoBehaviour {
public:
    void FlipPage(engine::Ease easeType, float duration);
    void FlipPage();

    // The page to close at the next flip; it trades places with m_BackPage on each one.
    engine::Ref<engine::Transform> m_FrontPage;
    engine::Ref<engine::Transform> m_BackPage;
};

class NumberUpdateAnim : public engine::MonoBehaviour {
public:
    void InitLabel(const BigInteger& number, const std::string& unit);
    void SetTargetValue(const BigInteger& num, float dur);
    const BigInteger& number() const { return m_Number; }
    bool isChange() const { return m_IsChange; }

    engine::Ref<engine::Text> m_ShowNumberLabel;

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    BigInteger m_Number;
    BigInteger m_TargetNumber;
    // Whole difference between start and target, divided into steps in each Update.
    BigInteger m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    int m_StepCount = 0;
    std::string m_Unit;
};

class TextCountChanger : public engine::MonoBehaviour {
public:
    void SetCount(int count, bool anim);
    int count() const { return m_Count; }
    bool popping() const { return m_Tweener.IsActive(); }

    engine::Ref<engine::Text> m_Label;

protected:
    void Awake() override;

private:
    int m_Count = -1;
    // Emptied when a pop completes, and killed before a new pop starts.
    engine::Sequence m_Tweener;
};

class UIAnim : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
    // Sprites shown per second.
    float speed = 10;
    engine::Ref<engine::Image> m_Sprite;

protected:
    void Awake() override;
    void Update() override;
};

class Rotate : public engine::MonoBehaviour {
public:
    // Read from the transform in Start; after that only its y grows.
    engine::Vector3 angle;

protected:
    void Start() override;
    void Update() override;
};

class RotateForever : public engine::MonoBehaviour {
public:
    void StartAnim(engine::Transform* m_Transform);

    // Left unset, the component turns its own object.
    engine::Ref<engine::Transform> m_object;
    float m_Duration = 5;
    // A shorter turn, a template's slip, would count billions of turns a frame.
    static constexpr float kShortestTurn = 0.05f;

protected:
    void OnEnable() override;

private:
    // Kept so that the next StartAnim can stop the spin before it starts another.
    engine::Tween m_Rotation;
};

} // namespace QX
