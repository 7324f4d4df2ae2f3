#pragma once
// A page curl: the right-hand page of a book picture turns as if its bottom-right corner
// were dragged by the pointer. The corner eases towards the pointer, the page is placed so
// that the corner sits there, and a rotated clipping rectangle hides what has turned.
// All points lie in the book panel's local space with z = 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace QX {

enum class FlipMode : int { RightToLeft = 0, LeftToRight = 1 };

class BookEffect : public engine::MonoBehaviour {
public:
    engine::Vector3 transformPoint(engine::Vector3 global) const;
    void UpdateBook();
    void UpdateBookRTLToPoint(engine::Vector3 followLocation);
    engine::Vector3 Calc_C_Position(engine::Vector3 followLocation);
    float Calc_T0_T1_Angle(engine::Vector3 c, engine::Vector3 bookCorner, engine::Vector3& t1) const;
    float normalizeT1X(float t1, engine::Vector3 corner, engine::Vector3 sb) const;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> BookPanel;
    engine::Ref<engine::Image> ClippingPlane;
    engine::Ref<engine::Image> Right;
    float radius1 = 0, radius2 = 0;
    engine::Vector3 sb, st, c, ebr, ebl, f;
    FlipMode mode = FlipMode::RightToLeft;
    bool pageDragging = false;
    bool interactable = true;

protected:
    void Start() override;
    void Update() override;

private:
    // The pointer in the panel's local space.
    engine::Vector3 PointerInPanel() const;
};

} // namespace QX
