#pragma once
// Scene components that play one tween animation, set up on the object template.
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace QX {

class TweenBehaviour : public engine::MonoBehaviour {
public:
    bool m_DebugFlag = false;
    bool m_AutoPlayOnStart = false;
    // Carried for subclasses that loop.
    bool m_IsLoop = false;

    virtual void StartAnim(float delayTime) { (void)delayTime; }
    virtual void StopAnim() {}
    // A preview asked for through m_DebugFlag: plays once and clears the flag.
    void OnValidate();

protected:
    void Start() override;
};

// Moves its object from a start position to an end position.
class PositionTweenBehaviour : public TweenBehaviour {
public:
    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false;
    bool m_AdjustStartPosition = true;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPosition;
    float m_Duration = 0.6f;
    engine::Ease m_EaseMode = engine::Ease::OutElastic;
    // Amplitude and period of the ease, for local moves.
    float m_V0 = 0.1f;
    float m_V1 = 0.3f;

    // A move still running is stopped first, so one handle always stops what moves.
    void StartAnim(float delayTime) override;
    void StopAnim() override;

    engine::Vector3 startPos() const { return m_StartPos; }
    void set_startPos(engine::Vector3 value) { m_StartPos = value; }
    engine::Vector3 endPos() const { return m_EndPosition; }
    void set_endPos(engine::Vector3 value) { m_EndPosition = value; }
    bool isMoving() const { return m_Tweener.IsActive(); }

protected:
    void Awake() override;

private:
    void InitStartPosition();

    engine::Tween m_Tweener;
    bool m_HasInit = false;
};

} // namespace QX
