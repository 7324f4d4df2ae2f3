#pragma once
// What the UI module keeps for one engine: the enabled canvases and raycasters, the layouts
// waiting for the canvas pass, the pass's batches and lists, and the event system in use.
// Canvases and raycasters leave their lists when disabled and again when freed, so no list
// keeps a freed one.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/CanvasPass.h"

namespace engine {

class EventSystem;
class GameObject;
class GraphicRaycaster;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;

class UIRegistry : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::UI;
    // The running engine's, or null without one.
    static UIRegistry* Find();
    static UIRegistry& Get();

    // The pass's lists of one canvas as of its last run, or null.
    struct CanvasLists {
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<Graphic>> raycastTargets;
    };
    static const CanvasLists* ListsOf(const Canvas& canvas);

    // The UI components of one object, as the canvas pass last found them; found again when
    // the object's components change.
    struct ObjectParts {
        std::uint32_t version = ~0u;
        int seenInPass = 0;
        RectTransform* rect = nullptr;
        Mask* mask = nullptr;
        std::vector<Canvas*> canvases;
        std::vector<Graphic*> graphics;
        std::vector<RectMask2D*> rectMasks;
        std::vector<LayoutGroup*> layoutGroups;
    };
    ObjectParts& PartsOf(const GameObject& object);

    std::vector<Canvas*> canvases;              // enabled, on active objects, in order of enabling
    std::vector<GraphicRaycaster*> raycasters;  // the same
    std::vector<Ref<RectTransform>> pendingLayouts;
    std::vector<CanvasBatch> batches;
    std::size_t batchCount = 0;  // batches filled by the running pass
    std::vector<Canvas*> rootCanvases;
    std::unordered_map<const Canvas*, CanvasLists> listsByCanvas;
    int canvasPassFrame = -1;
    bool canvasPassRunning = false;
    int passNumber = 0;
    std::unordered_map<std::uint64_t, ObjectParts> partsByObject;  // by object handle
    Ref<EventSystem> eventSystem;
};

} // namespace engine
