#pragma once
// What the UI module keeps for one engine: the enabled raycasters, the layouts waiting for
// the canvas pass, the pass's batches, and the event system in use. Raycasters leave their
// list when disabled and again when freed, so it never keeps a freed one.
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/CanvasPass.h"

namespace engine {

class EventSystem;
class GraphicRaycaster;
class RectTransform;

class UIRegistry : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::UI;
    // The running engine's, or null without one.
    static UIRegistry* Find();
    static UIRegistry& Get();

    std::vector<GraphicRaycaster*> raycasters;  // in order of enabling
    std::vector<Ref<RectTransform>> pendingLayouts;
    std::vector<CanvasBatch> batches;
    std::unordered_map<const Canvas*, std::vector<Ref<Graphic>>> graphicsByCanvas;
    int canvasPassFrame = -1;
    Ref<EventSystem> eventSystem;
};

} // namespace engine
