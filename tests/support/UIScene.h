#pragma once
// A headless engine with the UI system on it, and builders for small screens: canvases,
// images, buttons, and the mouse as the engine's input receives it.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessApp.h"

namespace engine::testing {

class UIScene : public ::testing::Test {
public:
    UIScene() { Screen::SetWindowSize(720, 1280); }

    // A root canvas scaled from 720 x 1280, hit-tested by its own raycaster.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->set_layer(5);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->set_sortingOrder(sortingOrder);
        object->AddComponent<CanvasScaler>();
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    static RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
        RectTransform& rect = EnsureRectTransform(object);
        rect.set_sizeDelta(size);
        rect.set_anchoredPosition(position);
        return rect;
    }

    // An image centred at position (canvas units from the parent's centre).
    static Image* MakeImage(Component& parent, const std::string& name, Vector2 position, Vector2 size,
                            Color color = Color::white()) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        Place(*object, position, size);
        auto* image = object->AddComponent<Image>();
        image->set_color(color);
        return image;
    }

    static Button* MakeButton(Component& parent, const std::string& name, Vector2 position, Vector2 size, int& clicks) {
        Image* image = MakeImage(parent, name, position, size);
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void AddEventSystem() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // The name of the object in front at a screen point, or "" for none.
    static std::string HitAt(Vector2 screen) {
        Canvas::ForceUpdateCanvases();
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(screen, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }

    void Press(Vector2 at) { Pointer(at, true); }
    void Release(Vector2 at) { Pointer(at, false); }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    void Pointer(Vector2 at, bool pressed) {
        Canvas::ForceUpdateCanvases();
        Input::QueueMouseMove(at);
        Input::QueueMouseButton(0, pressed);
        app.RunFrames(1);
    }
    void Scroll(Vector2 at, Vector2 delta) {
        Input::QueueMouseMove(at);
        Input::QueueScroll(delta);
        app.RunFrames(1);
    }

    testsupport::HeadlessApp app;
    UISystem ui{app.engine()};
};

// Screen point of a canvas point on the default 720 x 1280 screen (canvas origin at its centre).
inline Vector2 ScreenOf(Vector2 canvasPoint) { return canvasPoint + Vector2(360, 640); }

} // namespace engine::testing
