#pragma once
// UI elements kept over points of the 3D scene: a binding projects a followed world point
// from the scene camera into the UI camera's space and moves the element there; the binders
// follow a fixed position or a scene object. The world root names the scene's world camera;
// the world UI panel plays a click effect at every press, through the hook the play scene's
// effect service sets.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/Run.h"
#include "framework/Singleton.h"
#include "ui/AbstractPanel.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace QX {

class WorldUIBinding {
public:
    enum class BindMode { None = 0, Position = 1, Transform = 2 };

    void Set(engine::Transform* targetUI, engine::Transform* targetObject, engine::Vector3 uiOffset,
             engine::Vector3 worldOffset);
    void Set(engine::Transform* targetUI, engine::Vector3 targetPosition, engine::Vector3 uiOffset,
             engine::Vector3 worldOffset);
    // Places the element now; a failure is logged and the binding carries on next time.
    void Update();
    void SetDirty() { m_IsDirty = true; }
    void set_worldOffset(engine::Vector3 offset) {
        m_WorldOffset = offset;
        m_IsDirty = true;
    }
    void set_uiOffset(engine::Vector3 offset) {
        m_UIOffset = offset;
        m_IsDirty = true;
    }
    BindMode bindMode() const { return m_BindMode; }

private:
    void Place();

    engine::Ref<engine::Transform> m_TargetUI;
    engine::Ref<engine::Transform> m_TargetObject;
    engine::Vector3 m_TargetPosition;
    engine::Vector3 m_WorldOffset;
    engine::Vector3 m_UIOffset;
    engine::Vector3 m_OldPos;
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

class WorldUI : public engine::MonoBehaviour {
public:
    engine::Transform* targetUI() const { return m_TargetUI.get(); }
    void set_targetUI(engine::Transform* target);
    void set_worldOffset(engine::Vector3 offset);
    void set_uiOffset(engine::Vector3 offset);
    float zPos() const { return m_ViewPos.z; }
    void SetDirty();
    bool IsWorldPositionInView(engine::Vector3 pos);
    // Binds again with the current settings (at edit time after a change of settings).
    void Rebind();

    engine::Ref<engine::Transform> m_TargetUI;
    engine::Vector3 m_WorldOffset;
    engine::Vector3 m_UIOffset;

protected:
    void LateUpdate() override;
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }

    engine::Vector3 m_ViewPos;
    bool m_IsDirty = false;
    std::unique_ptr<WorldUIBinding> m_Binding;
};

class WorldUIBindPos : public WorldUI {
public:
    void set_followPosition(engine::Vector3 position);

    engine::Vector3 m_FollowPosition;

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }
};

class WorldUIBindTransform : public WorldUI {
public:
    void set_followTransform(engine::Transform* follow);

    engine::Ref<engine::Transform> m_FollowObject;

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override;
};

class WorldRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> m_WorldCamera;
    engine::Ref<engine::Transform> m_EnvironmentRoot;
};

class WorldMgr;
template <>
struct TMonoSingletonAttribute<WorldMgr> {
    static constexpr std::string_view AbsolutePath = "[Singleton]/Mgr";
};

class WorldMgr : public TMonoSingleton<WorldMgr> {
public:
    void OnSingletonInit() override;
    WorldRoot* worldRoot() const { return m_WorldRoot.get(); }

    engine::Ref<WorldRoot> m_WorldRoot;
};

class WorldUIPanel : public AbstractPanel {
public:
    static constexpr const char* kClickEffect = "Eff_Click";
    static WorldUIPanel* S() { return s_Instance.get(); }
    // Plays kClickEffect under the effect root at a position in UI space.
    using ClickEffect = Run<engine::Transform*, engine::Vector3>;
    static void SetClickEffect(ClickEffect effect) { ClickEffectHook() = std::move(effect); }

    void OnUIInit() override;

    engine::Ref<engine::Transform> m_EffectRoot;
    engine::Ref<engine::Transform> m_TestRoot;

protected:
    void Update() override;

private:
    // A function's own static: the effect service sets it while the game's library loads.
    static ClickEffect& ClickEffectHook();

    static inline engine::Ref<WorldUIPanel> s_Instance;
    engine::Ref<engine::Camera> m_RootCamera;
};

} // namespace QX
