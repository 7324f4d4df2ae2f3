/*
 * Keeps UI elements over points of the 3D scene and plays an effect where the user presses. A
 * binder's setters store a value and rebind, which creates or refills its WorldUIBinding;
 * LateUpdate() then has the binding project the point through the scene camera into the UI
 * camera's space. Dirty flags on the binder and on the binding force a placement after a change,
 * even if the point is out of view. The panel works apart from the binders and passes the press
 * position to a shared hook.
 */
#include "ui/WorldUI.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeRegistry.h"
#include "framework/GameExtensions.h"
#include "framework/Log.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

ENGINE_CLASS(QX::WorldUI, engine::MonoBehaviour) {
    c.Field("m_TargetUI", &QX::WorldUI::m_TargetUI);
    c.Field("m_WorldOffset", &QX::WorldUI::m_WorldOffset);
    c.Field("m_UIOffset", &QX::WorldUI::m_UIOffset);
}
ENGINE_CLASS(QX::WorldUIBindPos, QX::WorldUI) { c.Field("m_FollowPosition", &QX::WorldUIBindPos::m_FollowPosition); }
ENGINE_CLASS(QX::WorldUIBindTransform, QX::WorldUI) {
    c.Field("m_FollowObject", &QX::WorldUIBindTransform::m_FollowObject);
}
ENGINE_CLASS(QX::WorldRoot, engine::MonoBehaviour) {
    c.Field("m_WorldCamera", &QX::WorldRoot::m_WorldCamera);
    c.Field("m_EnvironmentRoot", &QX::WorldRoot::m_EnvironmentRoot);
}
ENGINE_CLASS(QX::WorldMgr, engine::MonoBehaviour) { c.Field("m_WorldRoot", &QX::WorldMgr::m_WorldRoot); }
ENGINE_CLASS(QX::WorldUIPanel, QX::AbstractPanel) {
    c.Field("m_EffectRoot", &QX::WorldUIPanel::m_EffectRoot);
    c.Field("m_TestRoot", &QX::WorldUIPanel::m_TestRoot);
}

namespace QX {

void WorldUIBinding::Set(engine::Transform* targetUI, engine::Transform* targetObject, engine::Vector3 uiOffset,
                         engine::Vector3 worldOffset) {
    // The mode is cleared first and set last, so a null argument leaves the binding switched off
    // and Place() does nothing.
    m_BindMode = BindMode::None;
    if (!targetUI || !targetObject) return;
    m_TargetUI = targetUI;
    m_TargetObject = targetObject;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Transform;
}

// Same order as the overload above, but the point is a fixed copy, so only the element itself is
// required.
void WorldUIBinding::Set(engine::Transform* targetUI, engine::Vector3 targetPosition, engine::Vector3 uiOffset,
                         engine::Vector3 worldOffset) {
    m_BindMode = BindMode::None;
    if (!targetUI) return;
    m_TargetUI = targetUI;
    m_TargetPosition = targetPosition;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Position;
}

// Place() reports a lost object or camera by throwing; catching it here keeps one broken binding
// from interrupting the caller's frame.
void WorldUIBinding::Update() {
    try {
        Place();
    } catch (const std::exception& error) {
        Log::e(std::string("WorldUIBinding: ") + error.what());
    }
}

void WorldUIBinding::Place() {
    if (m_BindMode == BindMode::None) return;
    engine::Transform* ui = m_TargetUI.get();
    if (!ui) throw std::runtime_error("the target UI is gone");
    engine::Vector3 p = m_TargetPosition;
    if (m_BindMode == BindMode::Transform) {
        engine::Transform* followed = m_TargetObject.get();
        if (!followed) throw std::runtime_error("the followed object is gone");
        p = followed->position();
    }
    // The world offset is added before projection, so under a perspective camera its size on
    // screen depends on distance. The UI offset comes after it and stays constant in the parent's
    // local units.
    p = p + m_WorldOffset;
    engine::Camera* scene = engine::Camera::main();
    engine::Camera* uiCamera = UIMgr::ExistingUICamera();
    if (!scene || !uiCamera) throw std::runtime_error("no scene or UI camera");
    // Viewport coordinates link the two cameras: a point at (0.5, 0.5) in the scene view lands in
    // the middle of the UI view.
    const engine::Vector3 w = uiCamera->ViewportToWorldPoint(scene->WorldToViewportPoint(p));
    // Compares the projected point, not the element's position, so a still point under a still
    // camera costs no transform writes. The dirty flag gets past this when only the UI offset has
    // changed.
    if (!m_IsDirty && w == m_OldPos) return;
    m_IsDirty = false;
    m_OldPos = w;
    ui->set_position(w);
    const engine::Vector3 local = ui->localPosition();
    // The projected depth means nothing in the UI, so local z is reset to 0 before the offset is
    // added.
    ui->set_localPosition(engine::Vector3{local.x, local.y, 0} + m_UIOffset);
}

void WorldUI::set_targetUI(engine::Transform* target) {
    m_TargetUI = target;
    Rebind();
}

void WorldUI::set_worldOffset(engine::Vector3 offset) {
    m_WorldOffset = offset;
    Rebind();
}

void WorldUI::set_uiOffset(engine::Vector3 offset) {
    m_UIOffset = offset;
    Rebind();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    if (m_Binding) m_Binding->SetDirty();
}

// Does nothing without a target element; otherwise the subclass refills the binding from the
// current fields.
void WorldUI::Rebind() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

// Accepts a margin of 0.2 of the view on each side, so an element is still moved while its point
// slips past the edge: x = 1.1 passes, 1.3 does not. The projected point is kept, and zPos() reads
// its depth.
bool WorldUI::IsWorldPositionInView(engine::Vector3 pos) {
    engine::Camera* scene = engine::Camera::main();
    if (!scene) return false;
    m_ViewPos = scene->WorldToViewportPoint(pos);
    return m_ViewPos.x >= -0.2f && m_ViewPos.x <= 1.2f && m_ViewPos.y >= -0.2f && m_ViewPos.y <= 1.2f;
}

// Runs after the frame's Update() calls, so movement made there is already included. Out of view
// and not dirty, the element stays where it was last put.
void WorldUI::LateUpdate() {
    if (!m_Binding) return;
    // IsNeedUpdate() comes first because it also refreshes m_ViewPos, which a set dirty flag would
    // otherwise skip.
    if (IsNeedUpdate() || m_IsDirty) {
        m_IsDirty = false;
        m_Binding->Update();
    }
}

void WorldUIBindPos::set_followPosition(engine::Vector3 position) {
    m_FollowPosition = position;
    Rebind();
}

void WorldUIBindPos::OnWorldUIBinding() {
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    m_Binding->Set(m_TargetUI.get(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

void WorldUIBindTransform::set_followTransform(engine::Transform* follow) {
    m_FollowObject = follow;
    Rebind();
}

// Without an object to follow, no binding is created or changed.
void WorldUIBindTransform::OnWorldUIBinding() {
    if (!m_FollowObject) return;
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    m_Binding->Set(m_TargetUI.get(), m_FollowObject.get(), m_UIOffset, m_WorldOffset);
}

// Tests the followed object's own position, without the world offset.
bool WorldUIBindTransform::IsNeedUpdate() {
    engine::Transform* follow = m_FollowObject.get();
    return follow && IsWorldPositionInView(follow->position());
}

// A root that is already assigned is kept; otherwise the scene is searched, and if that fails
// worldRoot() stays null.
void WorldMgr::OnSingletonInit() {
    if (m_WorldRoot) return;
    if (WorldRoot* root = engine::FindObjectOfType<WorldRoot>()) m_WorldRoot = root;
    else Log::e("Failed to Find WorldRoot!");
}

void WorldUIPanel::OnUIInit() {
    s_Instance = this;
    engine::GameObject* rootObject = engine::GameObject::Find("UIRoot");
    UIRoot* root = rootObject ? rootObject->GetComponent<UIRoot>() : nullptr;
    // Falls back to the UI manager's camera when no UIRoot component is found.
    m_RootCamera = root ? root->uiCamera() : UIMgr::ExistingUICamera();
}

void WorldUIPanel::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* scene = engine::Camera::main();
    engine::Camera* uiCamera = m_RootCamera.get();
    engine::Transform* probe = m_TestRoot.get();
    if (!scene || !uiCamera || !probe) return;
    // The probe transform is handed to the conversion, so without m_TestRoot a press plays
    // nothing.
    const engine::Vector3 at =
        GameExtensions::GetScreenPosition2UIPosition(*scene, *uiCamera, engine::Input::mousePosition(), *probe);
    // An unset hook tests false, so presses before the effect service sets it are ignored.
    if (const ClickEffect& effect = ClickEffectHook()) effect(m_EffectRoot.get(), at);
}

WorldUIPanel::ClickEffect& WorldUIPanel::ClickEffectHook() {
    static ClickEffect effect;
    return effect;
}

} // namespace QX
