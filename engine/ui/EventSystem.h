#pragma once
// Turns the pointer into UI events each frame: hit-tests every enabled graphic raycaster
// (front to back by drawing order), sends enter and exit as the pointer moves between
// objects, down, up and click to the handlers found upwards from the hit object (a click
// only on the object that took the press), drags past a small threshold (a drag taken by
// another object than the pressed one, such as a list under a button, cancels the click),
// and the scroll wheel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class EventSystem : public MonoBehaviour {
public:
    int pixelDragThreshold = 10;

    // The last enabled event system, or null.
    static EventSystem* current();

    // Hit-tests every raycaster; results front first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the mouse pointer is over a UI element that takes hits.
    bool IsPointerOverGameObject() const;
    // The same for a touch: false while that finger is not down.
    bool IsPointerOverGameObject(int touchId) const;

    // Handles one frame of pointer state (Update does this with the frame's state).
    void Process(const PointerState& pointer);
    const PointerEventData& pointerData() const { return data_; }

    // Sends a press and a click to an object, as a finger on its centre would (the handlers
    // are found upwards from it).
    static void SendPointerDown(GameObject& target);
    static void SendPointerClick(GameObject& target);

    // The pointer still reaches the phone's own screens over a held scene.
    bool runsWhileSceneHeld() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(ReadPointer()); }

private:
    void HandleEnterExit(GameObject* target);
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void Drag();

    PointerEventData data_;
    Vector2 lastPosition_;
};

} // namespace engine
