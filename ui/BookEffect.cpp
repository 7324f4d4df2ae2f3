/*
 * Start measures the page and fixes the points and radii that all later steps rely on, so it has
 * to run before a page is turned. While a drag is on, Update eases f towards the pointer and
 * passes it to UpdateBookRTLToPoint. There the corner is first limited to where the paper can
 * reach, then the fold between it and its resting place is found, and from both the clip and the
 * page are placed.
 */
#include "ui/BookEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_ENUM(QX::FlipMode, ENGINE_ENUM_VALUE(QX::FlipMode, RightToLeft), ENGINE_ENUM_VALUE(QX::FlipMode, LeftToRight));

ENGINE_CLASS(QX::BookEffect, engine::MonoBehaviour) {
    c.Field("canvas", &QX::BookEffect::canvas);
    c.Field("BookPanel", &QX::BookEffect::BookPanel);
    c.Field("ClippingPlane", &QX::BookEffect::ClippingPlane);
    c.Field("Right", &QX::BookEffect::Right);
    c.Field("mode", &QX::BookEffect::mode);
    c.Field("interactable", &QX::BookEffect::interactable);
}

namespace QX {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

// Takes a world point into the panel's space and drops its depth; without a panel the result is
// the zero vector.
engine::Vector3 BookEffect::transformPoint(engine::Vector3 global) const {
    engine::RectTransform* panel = BookPanel.get();
    if (!panel) return {};
    engine::Vector3 local = panel->transform().InverseTransformPoint(global);
    local.z = 0;
    return local;
}

void BookEffect::Start() {
    engine::RectTransform* panel = BookPanel.get();
    if (!panel) return;
    const float s = canvas ? canvas->scaleFactor() : 1;
    // One scaled unit comes off before halving: a width of 801 at scale 1 gives w = 400.
    const engine::Rect r = panel->rect();
    // The page in panel units; the panel's own space is that of its canvas scaled by s.
    const float w = (r.width * s - 1) / 2 / s, h = r.height;
    // The points lie around the local origin: sb and st are the bottom and top of the spine, ebr
    // and ebl the outer bottom corners.
    sb = {0, -h / 2, 0};
    ebr = {w, -h / 2, 0};
    ebl = {-w, -h / 2, 0};
    st = {0, h / 2, 0};
    // The corner's resting distances from the two ends of the spine, a page width and a page
    // diagonal. Paper does not stretch, so Calc_C_Position uses them as limits.
    radius1 = Distance2D(sb, ebr);
    radius2 = std::sqrt(w * w + h * h);
    if (engine::Image* clip = ClippingPlane.get())
        if (auto* rect = clip->gameObject().GetComponent<engine::RectTransform>())
            rect->set_sizeDelta({2 * w, 2 * w + h});
    // The follow point starts on the resting corner, so the first drag eases away from there and
    // not from the panel's centre.
    f = ebr;
}

void BookEffect::Update() {
    if (pageDragging && interactable) UpdateBook();
}

engine::Vector3 BookEffect::PointerInPanel() const {
    engine::RectTransform* panel = BookPanel.get();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (!panel) return {};
    // A null view is passed for an overlay canvas, and also when the canvas or its camera is not
    // set.
    engine::Canvas* holder = canvas.get();
    engine::Camera* camera =
        holder && holder->renderMode != engine::RenderMode::ScreenSpaceOverlay ? holder->worldCamera.get() : nullptr;
    engine::Vector2 local;
    if (camera) {
        const engine::CameraView view = camera->View();
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {pointer.x, pointer.y}, &view, local);
    } else {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {pointer.x, pointer.y}, nullptr,
                                                                         local);
    }
    return {local.x, local.y, 0};
}

void BookEffect::UpdateBook() {
    // The share of the remaining way covered this frame: a sixth at 60 frames a second. The clamp
    // stops a frame longer than 0.1 s from overshooting the pointer.
    const float t = std::clamp(10 * engine::Time::deltaTime(), 0.f, 1.f);
    f = engine::Vector3::Lerp(f, PointerInPanel(), t);
    if (mode == FlipMode::RightToLeft) UpdateBookRTLToPoint(f);
}

void BookEffect::UpdateBookRTLToPoint(engine::Vector3 followLocation) {
    mode = FlipMode::RightToLeft;
    f = followLocation;
    engine::RectTransform* panel = BookPanel.get();
    engine::Image* clip = ClippingPlane.get();
    engine::Image* page = Right.get();
    if (!panel || !clip || !page) return;
    page->transform().SetParent(&clip->transform(), true);
    c = Calc_C_Position(followLocation);
    engine::Vector3 t1;
    float angle = Calc_T0_T1_Angle(c, ebr, t1);
    // The angle is 0 when the corner is on the bottom edge and positive when it is below it. Half
    // a turn back keeps the same line but the clip on the same side: 116.6 becomes -63.4.
    if (angle >= -90) angle -= 180;
    // With pivot x at 1 the clip's right edge passes through t1, and turning by angle + 90 lays
    // that edge along the fold. For -135 the clip turns by -45, so its upright edge points at 45
    // degrees, from t1 towards t0.
    if (auto* rect = clip->gameObject().GetComponent<engine::RectTransform>()) rect->set_pivot({1, 0.35f});
    clip->transform().set_eulerAngles({0, 0, angle + 90});
    clip->transform().set_position(panel->transform().TransformPoint(t1));
    // The page is now a child of the clip, so its world position and angle are set last; moving
    // the clip afterwards would carry it away.
    page->transform().set_position(panel->transform().TransformPoint(c));
    // The turned bottom edge runs from the corner to t1, which gives the page its angle.
    page->transform().set_eulerAngles({0, 0, std::atan2(t1.y - c.y, t1.x - c.x) * kDegreesPerRadian});
}

// Applies the two limits in turn, the second to the result of the first. With w = 400 and h = 600,
// a point at (600, -300) is drawn back to (400, -300), while (0, -600) passes the first limit and
// is pulled up to about (0, -421) by the second.
engine::Vector3 BookEffect::Calc_C_Position(engine::Vector3 followLocation) {
    f = followLocation;
    const float a1 = std::atan2(f.y - sb.y, f.x - sb.x);
    const engine::Vector3 r1{sb.x + radius1 * std::cos(a1), sb.y + radius1 * std::sin(a1), 0};
    engine::Vector3 corner = Distance2D(f, sb) < radius1 ? f : r1;
    const float a2 = std::atan2(corner.y - st.y, corner.x - st.x);
    const engine::Vector3 r2{st.x + radius2 * std::cos(a2), st.y + radius2 * std::sin(a2), 0};
    if (Distance2D(corner, st) > radius2) corner = r2;
    return corner;
}

// The fold is the perpendicular bisector between the corner and its resting place: t0 is their
// midpoint and t1 the point where the fold meets the bottom edge. For a corner at (200, -100) and
// a resting place at (400, -300), t0 is (300, -200), t1 is (200, -300) and the angle is -135
// degrees.
float BookEffect::Calc_T0_T1_Angle(engine::Vector3 corner, engine::Vector3 bookCorner, engine::Vector3& t1) const {
    const engine::Vector3 t0{(corner.x + bookCorner.x) / 2, (corner.y + bookCorner.y) / 2, 0};
    const float dy = bookCorner.y - t0.y, dx = bookCorner.x - t0.x;
    const float a = std::atan2(dy, dx);
    const float x1 = normalizeT1X(t0.x - dy * std::tan(a), bookCorner, sb);
    t1 = {x1, sb.y, 0};
    return std::atan2(t1.y - t0.y, t1.x - t0.x) * kDegreesPerRadian;
}

// The fold may not cross the spine, where the page is bound: with the spine at 0 and the corner at
// 400, a t1 of -30 becomes 0.
float BookEffect::normalizeT1X(float t1, engine::Vector3 corner, engine::Vector3 spine) const {
    if ((t1 > spine.x && spine.x > corner.x) || (t1 < spine.x && spine.x < corner.x)) return spine.x;
    return t1;
}

} // namespace QX
