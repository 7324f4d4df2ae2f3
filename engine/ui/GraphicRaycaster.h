#pragma once
// Hit-tests the graphics of the canvas on its object: those that take hits, are drawn, and
// contain the point within every mask above them. Switching it off makes its canvas
// transparent to the pointer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
        Raycast(data.position, results);
    }
    ~GraphicRaycaster() override;
    // Enabled raycasters on active objects, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
