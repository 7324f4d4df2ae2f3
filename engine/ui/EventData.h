#pragma once
// Pointer events: what a hit test found, the state of one pointer's press and drag, the
// handler interfaces components implement, and the calls that deliver an event to the
// first object (from a start object upwards) that handles it.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/render/CameraView.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int depth = -1; // drawing order: higher is in front
    int sortingOrder = 0;
    Vector2 screenPosition;
    std::optional<CameraView> camera; // none for overlay canvases
};

struct PointerEventData {
    int button = 0; // 0 primary
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;    // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress; // the object hit by the press
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;

    const CameraView* pressEventCamera() const {
        return pointerPressRaycast.camera ? &*pointerPressRaycast.camera : nullptr;
    }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData&) = 0;
};

namespace ExecuteEvents {

// A handler counts when its component is enabled on an active object.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> found;
    if (!object.activeInHierarchy()) return found;
    for (Component* component : object.components()) {
        if (!dynamic_cast<Handler*>(component)) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour && !behaviour->enabled()) continue;
        found.emplace_back(component);
    }
    return found;
}

// Calls every handler on the object, each through the guard; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers = HandlersOn<Handler>(*target);
    for (const Ref<Component>& handler : handlers)
        if (Component* component = handler.get()) CallGuarded([&] { call(*dynamic_cast<Handler*>(component)); });
    return !handlers.empty();
}

// The object itself or its nearest parent that handles the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object;) {
        if (!HandlersOn<Handler>(*object).empty()) return object;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Delivers to the handler found upwards; returns it, or null.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* handler = GetEventHandler<Handler>(start);
    Execute<Handler>(handler, call);
    return handler;
}

} // namespace ExecuteEvents
} // namespace engine
