#pragma once
// Small operations on scene objects that screens, effects and gameplay repeat: placement,
// child lists, walks, layers, colours from hex digits, handlers made by class name and calls
// after a delay. Main thread only, like the scene graph they touch.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/types/Enums.h"
#include "framework/BasicHandler.h"

namespace engine {
class Animation;
class Animator;
class Camera;
} // namespace engine

namespace QX::GameExtensions {

void SetLocalPos(engine::GameObject& obj, engine::Vector3 pos);
void SetPos(engine::GameObject& obj, engine::Vector3 pos);
// Local Euler angles.
void SetAngle(engine::GameObject& obj, engine::Vector3 angle);
// One component of the world position.
void SetX(engine::Transform& trans, float x);
void SetY(engine::Transform& trans, float y);
void SetZ(engine::Transform& trans, float z);
// One component of the local position.
void SetLocalX(engine::Transform& trans, float x);
void SetLocalY(engine::Transform& trans, float y);
void SetLocalZ(engine::Transform& trans, float z);
// Turns to look at the target point taken at the transform's own height.
void LookAtXZ(engine::Transform& trans, engine::Vector3 target);
// Local position zero, scale one, rotation from Euler (0, 0, 0).
void Reset(engine::GameObject& go);
void ResetLocalAngle(engine::GameObject& go);
void ResetLocalPos(engine::GameObject& go);

// The direct children in index order.
std::vector<engine::Transform*> GetChildTrsList(const engine::Transform& trsRoot);
// The object and all its descendants breadth-first, the root first; a missing handle just walks.
void IterateGameObject(engine::GameObject& go, const std::function<void(engine::GameObject&)>& handle);
void SetAllLayer(engine::GameObject& go, int layer);

// Size of the bounds of the object's own renderer; zero when it has none.
engine::Vector3 GetMeshSize(const engine::GameObject& objRoot);
// Average of the bounds centres of every renderer in the object and its descendants; zero
// when there is none.
engine::Vector3 GetMeshCenter(const engine::GameObject& objRoot);

// Each of these reaches every component of its kind in the object and all its descendants,
// inactive ones included.
// Bodies whose object is tagged "StayKinematic" are made kinematic whatever the state.
void SetRigidBodiesKinematic(engine::GameObject& obj, bool state);
void SetColliderEnable(engine::GameObject& obj, bool state);
void AddRigidBodiesForce(engine::GameObject& obj, engine::Vector3 force, engine::ForceMode mode);
void SetRigidBodiesDrag(engine::GameObject& obj, float dragVal);
void SetRigidBodiesAngularDrag(engine::GameObject& obj, float dragVal);

// Shows and holds the pose of a state at a normalised time. The animator has one layer:
// 0 (or -1, any layer) is it; another layer is refused with a warning.
void SampleAnim(engine::Animator& animator, std::string_view stateName, float normalizedTime, int layer = -1);
// The same on a clip of the legacy animation component.
void SampleAnim(engine::Animation& anim, std::string_view stateName, float normalizedTime);

// A screen point of the scene camera, as the point of the UI camera at the same place of its
// view: uiTarget moves there and its local z becomes 0.
void ScreenPosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                               engine::Vector3 posInScreen, engine::Transform& uiTarget);
// The same move, leaving the local z as the move made it; returns the local position with z 0.
engine::Vector3 GetScreenPosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                                             engine::Vector3 posInScreen, engine::Transform& uiTarget);
// As ScreenPosition2UIPosition, starting from a world point the scene camera sees.
void ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera,
                              engine::Vector3 posInScene, engine::Transform& uiTarget);

// Six hexadecimal digits, red, green and blue pairs (eight with an alpha pair when alpha is
// set), each pair a byte over 255. Digits that do not read give 0 for their pair.
engine::Color HexToColor(std::string_view hex, bool alpha);

template <typename T>
T* AddMissingComponent(engine::GameObject& go) {
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

// A new instance of the named registered class when it derives from BasicHandler and can be
// made without arguments; none otherwise. An empty name is none silently, an unknown class
// logs "Not Find Handler Class:" and the name, a failing constructor logs its error.
std::unique_ptr<BasicHandler> CreateHandler(std::string_view className);
// The same, as T; an instance of another handler class raises std::bad_cast.
template <typename T>
std::unique_ptr<T> CreateHandler(std::string_view className) {
    std::unique_ptr<BasicHandler> handler = CreateHandler(className);
    if (!handler) return nullptr;
    T* typed = dynamic_cast<T*>(handler.get());
    if (!typed) throw std::bad_cast();
    handler.release();
    return std::unique_ptr<T>(typed);
}

template <engine::NamedEnum T>
std::optional<T> GetStringEnum(std::string_view val) {
    return engine::EnumParse<T>(val);
}

// Calls once `delay` seconds of real time have passed (next frame for 0 or less), on a
// routine of obj that stops with it.
void CallWithDelay(engine::MonoBehaviour& obj, std::function<void()> call, float delay);

} // namespace QX::GameExtensions
