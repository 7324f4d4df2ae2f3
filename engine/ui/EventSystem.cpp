/*
 * Runs the pointer through one frame at a time, keeping a single event record across frames so
 * that a press, the drag that grows out of it and its release share the same state. Each frame
 * first refreshes position, movement and the front hit, then handles press, release, drag, enter
 * and exit, and scroll in that order. Handlers receive the record by reference, so what they
 * change in it steers the later steps. Presses and clicks sent by hand use a record of their own
 * and leave the live one alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/types/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

ENGINE_CLASS(engine::EventSystem, engine::MonoBehaviour) {
    c.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

namespace {

GameObject* ParentOf(GameObject* object) {
    Transform* parent = object->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// The data of a press on an object's centre, for events sent to it by hand.
PointerEventData DataAt(GameObject& target) {
    PointerEventData data;
    data.pointerPress = &target;
    data.rawPointerPress = &target;
    data.eligibleForClick = true;
    // A target without a rectangle keeps the default positions and empty raycasts, so
    // pressEventCamera() gives null for it.
    if (RectTransform* rect = RectOf(target)) {
        std::array<Vector3, 4> corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the
        // rectangle is rotated.
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        std::optional<CameraView> view;
        if (Canvas* canvas = CanvasOf(target))
            if (Camera* camera = canvas->rootCanvas().renderCamera()) view = camera->View();
        data.position = RectTransformUtility::WorldToScreenPoint(view ? &*view : nullptr, centre);
        data.pressPosition = data.position;
        data.pointerPressRaycast = {&target, nullptr, 0, 0, data.position, view};
        data.pointerCurrentRaycast = data.pointerPressRaycast;
    }
    return data;
}

} // namespace

EventSystem* EventSystem::current() {
    UIRegistry* registry = UIRegistry::Find();
    return registry ? registry->eventSystem.get() : nullptr;
}

void EventSystem::OnEnable() { UIRegistry::Get().eventSystem = this; }

void EventSystem::OnDisable() {
    UIRegistry* registry = UIRegistry::Find();
    // Clears the entry only while it still names this object: if A is enabled, then B, disabling A
    // must leave B current. Disabling B does not bring A back; A has to be enabled again.
    if (registry && registry->eventSystem.get() == this) registry->eventSystem.reset();
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::all()) raycaster->Raycast(screenPoint, results);
    // The sort is stable, so hits of equal depth keep the order in which the raycasters added
    // them. Only depth is compared; sortingOrder is carried along but not consulted here.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

bool EventSystem::IsPointerOverGameObject() const {
    std::vector<RaycastResult> hits;
    RaycastAll(ReadPointer().position, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverGameObject(int touchId) const {
    // The id is used as an index below the touch count: with two touches, 0 and 1 pass and 2
    // fails.
    return touchId >= 0 && ReadPointer().touchCount > touchId && IsPointerOverGameObject();
}

void EventSystem::Process(const PointerState& pointer) {
    data_.position = pointer.position;
    // Movement is measured from the position of the previous call, so a second call within a frame
    // would see a movement of zero and send no OnDrag.
    data_.delta = pointer.position - lastPosition_;
    lastPosition_ = pointer.position;
    data_.scrollDelta = pointer.scrollDelta;
    std::vector<RaycastResult> hits;
    RaycastAll(data_.position, hits);
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    GameObject* hit = data_.pointerCurrentRaycast.gameObject.get();
    // Press comes before release, so a tap that starts and ends within one frame still has a
    // pressed object to click. Release comes before drag and clears pointerDrag, so the frame of
    // the release sends no further OnDrag.
    if (pointer.pressedThisFrame) Press(hit);
    if (pointer.releasedThisFrame) Release(hit);
    if (pointer.pressed) Drag();
    HandleEnterExit(hit);
    if (data_.scrollDelta != Vector2())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data_); });
}

// Sends exits from the old object upwards, stopping at the nearest ancestor shared with the new
// one, then enters from the new object up to that ancestor. Moving from C to D, both children of
// B, exits C and enters D; B and its parents hear nothing. With a null target there is no shared
// ancestor, so the whole old chain exits.
void EventSystem::HandleEnterExit(GameObject* target) {
    GameObject* old = data_.pointerEnter.get();
    if (old == target) return;
    std::vector<GameObject*> chain;
    for (GameObject* o = target; o; o = ParentOf(o)) chain.push_back(o);
    GameObject* common = nullptr;
    for (GameObject* o = old; o; o = ParentOf(o)) {
        if (std::find(chain.begin(), chain.end(), o) != chain.end()) {
            common = o;
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    // Changed between the two loops: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data_.pointerEnter = target;
    for (GameObject* o : chain) {
        if (o == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
}

void EventSystem::Press(GameObject* hit) {
    // Objects under the pointer get their enter before the down, also when the pointer first
    // appears already pressed, as a finger does.
    HandleEnterExit(hit);
    data_.eligibleForClick = true;
    data_.dragging = false;
    // Restored at each press, before OnInitializePotentialDrag, where a handler may clear it to
    // have this one drag start without the threshold.
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that handles clicks but not downs still has to become the pressed one, or Release
    // would never match it.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    data_.rawPointerPress = hit;
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data_.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Release(GameObject* hit) {
    GameObject* press = data_.pointerPress.get();
    // The up goes to the pressed object wherever the pointer is now; the click below also needs
    // the pointer to be over the same handler again.
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The null check matters: over empty space both sides are null and would compare equal,
    // counting a click that no object received.
    if (press && press == clickHandler && data_.eligibleForClick) {
        ++data_.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // The press is forgotten last, so that the up, click and end-drag handlers can still read it.
    data_.eligibleForClick = false;
    data_.dragging = false;
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
    data_.pointerDrag.reset();
}

void EventSystem::Drag() {
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85,
        // below 100, and waits; (6, 8) gives exactly 100 and starts the drag.
        if (data_.useDragThreshold && (data_.position - data_.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // When another object takes the drag, the pressed one gets its up now and is forgotten, so
        // Release sends it neither a second up nor a click. When the same object is pressed and
        // dragged, the press stays and releasing over it can still click.
        if (data_.pointerPress.get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress.reset();
            data_.rawPointerPress.reset();
        }
    }
    // A pointer held still sends nothing; the frame that begins a drag can also deliver its first
    // OnDrag.
    if (data_.delta != Vector2()) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::SendPointerDown(GameObject& target) {
    PointerEventData data = DataAt(target);
    ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(&target,
                                                         [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::SendPointerClick(GameObject& target) {
    PointerEventData data = DataAt(target);
    ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(&target,
                                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

} // namespace engine
