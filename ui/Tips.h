#pragma once
// Touch behaviour for panel templates: a tap on an empty area (one that hits none of a white
// list of objects) and the tips panel that closes on it, a button that shrinks while pressed,
// and expandable menus whose items slide between their positions at a fixed speed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "framework/EventSystem.h"
#include "framework/Run.h"

namespace engine {
class Button;
class GraphicRaycaster;
class Transform;
} // namespace engine

namespace QX {

class AbstractPanel;

class TipsBehaviour : public engine::MonoBehaviour {
public:
    void AddWhiteObject(engine::Transform* obj, bool findRaycaster);
    void AddGraphicRaycaster(engine::GraphicRaycaster* ray);
    void AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& rays);
    // True when the pointer hits no white-listed object through the listed raycasters.
    bool CheckIsTouchInEmptyObject();
    bool IsHitWhiteObject(const std::vector<engine::RaycastResult>& results);
    bool IsHitWhiteObject(engine::Transform* tr);

    std::vector<engine::Ref<engine::GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<engine::Ref<engine::Transform>> m_WhiteObjectList;

protected:
    void Awake() override;
    void Update() override;
    virtual void OnClickEmptyArea() {}

private:
    bool m_HasDown = false;
};

class TipsPanel : public TipsBehaviour {
public:
    void SetOnClickEmptyListener(Run<> listener) { m_Listener = std::move(listener); }

    engine::Ref<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    bool m_UseAnimHide = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickEmptyArea() override;

private:
    void OnViewEvent(std::int32_t key, const ObjectArray& args);
    void OnPanelUpdate(std::int32_t key, const ObjectArray& args);

    Run<> m_Listener;
    std::int32_t m_PanelEventFrame = -1;
    std::int32_t m_ListenKey = -1;
};

class PopButton : public engine::MonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

    engine::Vector3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    engine::Vector3 m_NormalScale{1, 1, 1};
};

enum class PopupState : std::int32_t { kNone = 0, kPull = 1, kPop = 2 };

class PopupAction : public engine::MonoBehaviour {
public:
    struct PopItem {
        engine::Vector3 m_StartPos;
        engine::Vector3 m_EndPos;
        engine::Ref<engine::Transform> m_ContextRoot;
        float m_AnimSpeed = 200;
        engine::Ref<engine::Image> m_DirImage;

        // Each moves the item and turns its arrow; the length of the move in seconds.
        float Pull();
        float Pop();

        template <typename Self, typename Field>
        static void Describe(Self& self, Field&& field) {
            field("m_StartPos", self.m_StartPos);
            field("m_EndPos", self.m_EndPos);
            field("m_ContextRoot", self.m_ContextRoot);
            field("m_AnimSpeed", self.m_AnimSpeed);
            field("m_DirImage", self.m_DirImage);
        }
    };

    // The argument is not used: every change is animated.
    void Pull(bool anim = true);
    void Pop(bool anim = true);
    void OnClickControlButton();
    PopupState currentState() const { return m_CurrentState; }

    std::vector<PopItem> m_PopItemArray;
    engine::Ref<engine::Button> m_ControlButton;

protected:
    void Awake() override;

private:
    PopupState m_CurrentState = PopupState::kNone;
};

// The shared moves of the two sub-button menus: sub-button number 0 is the last child.
class PopupMenuBase : public engine::MonoBehaviour {
public:
    void Pull(bool anim = true);
    void Pop(bool anim = true);
    void OnClickSelf();
    PopupState currentState() const { return m_CurrentState; }
    std::int32_t buttonCount() const { return m_ButtonCount; }

    engine::Vector3 m_Direction{0, 1, 0};
    engine::Ref<engine::Transform> m_ContextRoot;
    float m_AnimSpeed = 200;
    engine::Ref<engine::Button> m_ControllerButton;

protected:
    void Awake() override;
    // How many steps of the direction the first sub-button stands off the controller.
    virtual float StartOffset() const = 0;
    virtual engine::Image* dirImage() const { return nullptr; }

    PopupState m_CurrentState = PopupState::kNone;
    std::int32_t m_ButtonCount = 0;
};

class PopupMenu : public PopupMenuBase {
public:
    void ResetSubButtons() { m_ButtonCount = 0; }
    // Hands out the next free sub-button with a caption and a click listener.
    bool AddSubButton(const std::string& name, const Run<>& listener);
    engine::Transform* AddCustomSubButton(const Run<>& listener);
    void set_controllerButtonText(const std::string& text);

    engine::Ref<engine::Image> m_DirImage;

protected:
    float StartOffset() const override { return 5; }
    engine::Image* dirImage() const override { return m_DirImage.get(); }
};

class CustomPopopMeau : public PopupMenuBase {
protected:
    void Awake() override;
    float StartOffset() const override { return 4; }
};

} // namespace QX
