/*
 * Places, walks and changes scene objects for callers, keeping no state of its own between calls.
 * Tree operations either walk the children breadth-first or collect components with one query and
 * change them in turn. The camera helpers carry a point from the scene camera's viewport into the
 * UI camera's, and the samplers start a state and then freeze it. CreateHandler turns a registered
 * class name into an object; CallWithDelay hands its call to a coroutine.
 */
#include "framework/GameExtensions.h"

#include <deque>
#include <exception>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::BasicHandler, void) {}

namespace QX::GameExtensions {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

void SetLocalPos(GameObject& obj, Vector3 pos) { obj.transform().set_localPosition(pos); }
void SetPos(GameObject& obj, Vector3 pos) { obj.transform().set_position(pos); }
void SetAngle(GameObject& obj, Vector3 angle) { obj.transform().set_localEulerAngles(angle); }

// The position is changed in a local copy and written back whole, so y and z keep their world
// values. SetY and SetZ work the same way.
void SetX(Transform& trans, float x) {
    Vector3 p = trans.position();
    p.x = x;
    trans.set_position(p);
}
void SetY(Transform& trans, float y) {
    Vector3 p = trans.position();
    p.y = y;
    trans.set_position(p);
}
void SetZ(Transform& trans, float z) {
    Vector3 p = trans.position();
    p.z = z;
    trans.set_position(p);
}
void SetLocalX(Transform& trans, float x) {
    Vector3 p = trans.localPosition();
    p.x = x;
    trans.set_localPosition(p);
}
void SetLocalY(Transform& trans, float y) {
    Vector3 p = trans.localPosition();
    p.y = y;
    trans.set_localPosition(p);
}
void SetLocalZ(Transform& trans, float z) {
    Vector3 p = trans.localPosition();
    p.z = z;
    trans.set_localPosition(p);
}

void LookAtXZ(Transform& trans, Vector3 target) {
    const Vector3 position = trans.position();
    const Vector3 direction(target.x - position.x, 0, target.z - position.z);
    // With the target straight above or below there is no heading to turn to, so the current
    // rotation stays. From (1, 5, 1) to (4, 0, 5) the direction is (3, 0, 4), squared length 25.
    if (direction.SqrMagnitude() < engine::kEpsilon * engine::kEpsilon) return;
    trans.set_rotation(engine::Quaternion::LookRotation(direction));
}

void Reset(GameObject& go) {
    Transform& t = go.transform();
    t.set_localPosition(Vector3::zero());
    t.set_localScale(Vector3::one());
    t.set_localRotation(engine::Quaternion::Euler(0, 0, 0));
}
void ResetLocalAngle(GameObject& go) { go.transform().set_localEulerAngles(Vector3::zero()); }
void ResetLocalPos(GameObject& go) { go.transform().set_localPosition(Vector3::zero()); }

// A snapshot: children added or moved later do not alter the returned list. The pointers carry no
// ownership.
std::vector<Transform*> GetChildTrsList(const Transform& trsRoot) {
    std::vector<Transform*> children;
    for (int i = 0; i < trsRoot.childCount(); ++i) children.push_back(trsRoot.GetChild(i));
    return children;
}

void IterateGameObject(GameObject& go, const std::function<void(GameObject&)>& handle) {
    std::deque<GameObject*> queue{&go};
    while (!queue.empty()) {
        GameObject* current = queue.front();
        queue.pop_front();
        // Children are queued before the handle sees their parent, so objects the handle adds
        // directly under current are not visited.
        for (Transform* child : GetChildTrsList(current->transform())) queue.push_back(&child->gameObject());
        if (handle) handle(*current);
    }
}

void SetAllLayer(GameObject& go, int layer) {
    IterateGameObject(go, [layer](GameObject& object) { object.set_layer(layer); });
}

Vector3 GetMeshSize(const GameObject& objRoot) {
    const engine::Renderer* renderer = objRoot.GetComponent<engine::Renderer>();
    return renderer ? renderer->bounds().size() : Vector3::zero();
}

Vector3 GetMeshCenter(const GameObject& objRoot) {
    const std::vector<engine::Renderer*> renderers = objRoot.GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return Vector3::zero();
    Vector3 sum = Vector3::zero();
    // Each renderer counts equally whatever its size: centres at x 0, 0 and 6 average to 2.
    for (const engine::Renderer* renderer : renderers) sum = sum + renderer->bounds().center;
    return sum / static_cast<float>(renderers.size());
}

namespace {

template <class T, class Change>
void ForEachInTree(GameObject& obj, Change&& change) {
    for (T* component : obj.GetComponentsInChildren<T>(true)) change(*component);
}

} // namespace

void SetRigidBodiesKinematic(GameObject& obj, bool state) {
    ForEachInTree<engine::Rigidbody>(
        obj, [state](engine::Rigidbody& body) { body.set_isKinematic(body.CompareTag("StayKinematic") || state); });
}

void SetColliderEnable(GameObject& obj, bool state) {
    ForEachInTree<engine::Collider>(obj, [state](engine::Collider& collider) { collider.set_enabled(state); });
}

// Every body receives the full force; it is not divided among them.
void AddRigidBodiesForce(GameObject& obj, Vector3 force, engine::ForceMode mode) {
    ForEachInTree<engine::Rigidbody>(obj, [&](engine::Rigidbody& body) { body.AddForce(force, mode); });
}

void SetRigidBodiesDrag(GameObject& obj, float dragVal) {
    ForEachInTree<engine::Rigidbody>(obj, [dragVal](engine::Rigidbody& body) { body.set_drag(dragVal); });
}

void SetRigidBodiesAngularDrag(GameObject& obj, float dragVal) {
    ForEachInTree<engine::Rigidbody>(obj, [dragVal](engine::Rigidbody& body) { body.set_angularDrag(dragVal); });
}

void SampleAnim(engine::Animator& animator, std::string_view stateName, float normalizedTime, int layer) {
    if (layer > 0) {
        engine::EngineLog::Warning("SampleAnim: the animator of '" + animator.gameObject().name() + "' has no layer " +
                                   std::to_string(layer));
        return;
    }
    // Playback mode ends before Play and starts again after it, so a repeated call goes through
    // the same steps from the held pose.
    animator.StopPlayback();
    animator.Play(stateName, normalizedTime);
    animator.StartPlayback();
}

void SampleAnim(engine::Animation& anim, std::string_view stateName, float normalizedTime) {
    anim.Play(stateName);
    // Speed 1 applies only while the time is being set; the closing speed 0 is what holds the
    // pose.
    anim.SetSpeed(stateName, 1);
    anim.SetNormalizedTime(stateName, normalizedTime);
    anim.SetSpeed(stateName, 0);
}

namespace {

void PlaceFlat(Transform& uiTarget, Vector3 world) {
    uiTarget.set_position(world);
    // Must follow set_position, which writes all three axes and would otherwise replace the zeroed
    // local z.
    SetLocalZ(uiTarget, 0);
}

} // namespace

void ScreenPosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera, Vector3 posInScreen,
                               Transform& uiTarget) {
    PlaceFlat(uiTarget, uiCamera.ViewportToWorldPoint(sceneCamera.ScreenToViewportPoint(posInScreen)));
}

Vector3 GetScreenPosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                                     Vector3 posInScreen, Transform& uiTarget) {
    uiTarget.set_position(uiCamera.ViewportToWorldPoint(sceneCamera.ScreenToViewportPoint(posInScreen)));
    // Read back after the move, so the parent's transform is already accounted for; z is cleared
    // in this copy alone.
    Vector3 local = uiTarget.localPosition();
    local.z = 0;
    return local;
}

void ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera, Vector3 posInScene,
                              Transform& uiTarget) {
    PlaceFlat(uiTarget, uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(posInScene)));
}

namespace {

// The byte of the pair at `index`; 0 when the pair is missing or not hexadecimal.
float HexPair(std::string_view hex, std::size_t index) {
    if (hex.size() < index + 2) return 0;
    const int high = engine::HexDigitValue(hex[index]), low = engine::HexDigitValue(hex[index + 1]);
    if (high < 0 || low < 0) return 0;
    // The byte range maps to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
    return static_cast<float>(high * 16 + low) / 255.f;
}

} // namespace

engine::Color HexToColor(std::string_view hex, bool alpha) {
    // Pairs start at 0, 2, 4 and 6, and no leading mark is skipped. "FF8000" without alpha gives
    // (1, 0.502, 0, 1); with alpha set its missing fourth pair gives alpha 0.
    return {HexPair(hex, 0), HexPair(hex, 2), HexPair(hex, 4), alpha ? HexPair(hex, 6) : 1.f};
}

std::unique_ptr<BasicHandler> CreateHandler(std::string_view className) {
    if (className.empty()) return nullptr;
    const engine::ClassInfo* info = engine::TypeRegistry::Find(className);
    if (!info) {
        engine::EngineLog::Error("Not Find Handler Class:" + std::string(className));
        return nullptr;
    }
    // A known class that is no handler or cannot be created ends in null without a log line,
    // unlike an unknown name.
    if (!info->IsA("BasicHandler") || !info->creatable()) return nullptr;
    try {
        return engine::TypeRegistry::Create<BasicHandler>(className);
    } catch (const std::exception& error) {
        engine::EngineLog::Error(error.what());
        return nullptr;
    }
}

namespace {

// Both parameters are taken by value so that the coroutine frame owns them through the wait. Even
// a delay of 0 waits a frame, so call does not run inside CallWithDelay.
engine::Routine DelayedCall(std::function<void()> call, float delay) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime{delay};
    else co_await engine::NextFrame{};
    call();
}

} // namespace

void CallWithDelay(engine::MonoBehaviour& obj, std::function<void()> call, float delay) {
    engine::StartCoroutine(obj, DelayedCall(std::move(call), delay));
}

} // namespace QX::GameExtensions
