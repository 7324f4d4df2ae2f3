/*
 * Plays a move tween between two positions for a scene object, on start, on request or from a
 * debug flag. The base class decides when to play and calls the virtual StartAnim, and
 * PositionTweenBehaviour builds the tween there. One handle, m_Tweener, stands for the running
 * move: StartAnim kills what it held and stores the new tween, and completion or StopAnim empties
 * it.
 */
#include "ui/TweenBehaviour.h"

#include "engine/anim/ObjectTweens.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "ui/TweenHelper.h"

ENGINE_CLASS(QX::TweenBehaviour, engine::MonoBehaviour) {
    c.Field("m_DebugFlag", &QX::TweenBehaviour::m_DebugFlag);
    c.Field("m_AutoPlayOnStart", &QX::TweenBehaviour::m_AutoPlayOnStart);
    c.Field("m_IsLoop", &QX::TweenBehaviour::m_IsLoop);
    c.Method("OnValidate", &QX::TweenBehaviour::OnValidate);
}

ENGINE_CLASS(QX::PositionTweenBehaviour, QX::TweenBehaviour) {
    c.Field("m_DelayTime", &QX::PositionTweenBehaviour::m_DelayTime);
    c.Field("m_IsLocalPosition", &QX::PositionTweenBehaviour::m_IsLocalPosition);
    c.Field("m_AutoSyncStartPosition", &QX::PositionTweenBehaviour::m_AutoSyncStartPosition);
    c.Field("m_AdjustStartPosition", &QX::PositionTweenBehaviour::m_AdjustStartPosition);
    c.Field("m_StartPos", &QX::PositionTweenBehaviour::m_StartPos);
    c.Field("m_EndPosition", &QX::PositionTweenBehaviour::m_EndPosition);
    c.Field("m_Duration", &QX::PositionTweenBehaviour::m_Duration);
    c.Field("m_EaseMode", &QX::PositionTweenBehaviour::m_EaseMode);
    c.Field("m_V0", &QX::PositionTweenBehaviour::m_V0);
    c.Field("m_V1", &QX::PositionTweenBehaviour::m_V1);
}

namespace QX {

void TweenBehaviour::Start() {
    if (m_AutoPlayOnStart) StartAnim(0);
}

void TweenBehaviour::OnValidate() {
    if (!m_DebugFlag) return;
    StartAnim(0);
    m_DebugFlag = false;
}

void PositionTweenBehaviour::Awake() { InitStartPosition(); }

void PositionTweenBehaviour::InitStartPosition() {
    // Runs once, from Awake or from an earlier StartAnim; a second read of the position could pick
    // up a spot in the middle of a move.
    if (m_HasInit) return;
    m_HasInit = true;
    if (m_AutoSyncStartPosition) m_StartPos = m_IsLocalPosition ? transform().localPosition() : transform().position();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    InitStartPosition();
    // The running move stops: two moves would fight over the object, and the older one
    // could no longer be stopped.
    m_Tweener.Kill(false);
    engine::Transform& moved = transform();
    engine::Tween move;
    if (m_IsLocalPosition) {
        // The start is applied before the delay, so the object waits there; without the flag the
        // move begins from wherever the object is.
        if (m_AdjustStartPosition) moved.set_localPosition(m_StartPos);
        move = engine::TweenLocalMove(moved, m_EndPosition, m_Duration);
        move.SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) moved.set_position(m_StartPos);
        move = engine::TweenMove(moved, m_EndPosition, m_Duration);
        move.SetEase(m_EaseMode);
    }
    // Zero or less means the component's own delay: with m_DelayTime 0.5, StartAnim(0) waits 0.5 s
    // and StartAnim(2) waits 2 s.
    const float delay = delayTime > 0 ? delayTime : m_DelayTime;
    // With a delay, move is the whole sequence from here on, so the completion and the stored
    // handle cover the wait too.
    move = TweenHelper::AfterDelay(delay, move);
    engine::Ref<PositionTweenBehaviour> self = this;
    move.OnComplete([self, move] {
        // Only the move that is still ours clears the handle.
        if (PositionTweenBehaviour* live = self.get(); live && live->m_Tweener == move) live->m_Tweener = {};
    });
    m_Tweener = move;
}

void PositionTweenBehaviour::StopAnim() {
    m_Tweener.Kill(false);
    m_Tweener = {};
}

} // namespace QX
