/*
 * Places, sizes and turns UI rectangles, cameras and followers through small components that work
 * apart from one another. Several look up a component of their own object in Awake and work from
 * that reference afterwards. SizeAdjuster and FollowTarget renew their result frame by frame, the
 * camera is sized once in Awake, and the others act when they are called or given a value.
 */
#include "ui/LayoutHelpers.h"

#include <cmath>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

ENGINE_ENUM(QX::MatchMode, ENGINE_ENUM_VALUE(QX::MatchMode, Width), ENGINE_ENUM_VALUE(QX::MatchMode, Height));

ENGINE_CLASS(QX::SizeAdjuster, engine::MonoBehaviour) {
    c.Field("m_Target", &QX::SizeAdjuster::m_Target);
    c.Field("m_Offset", &QX::SizeAdjuster::m_Offset);
}
ENGINE_CLASS(QX::PositionAdjuster, engine::MonoBehaviour) {
    c.Field("m_Root", &QX::PositionAdjuster::m_Root);
    c.Field("m_Offset", &QX::PositionAdjuster::m_Offset);
    c.Field("m_AnimTime", &QX::PositionAdjuster::m_AnimTime);
    c.Field("m_AnimEase", &QX::PositionAdjuster::m_AnimEase);
    c.Field("m_CenterVec", &QX::PositionAdjuster::m_CenterVec);
    c.Method("AdjustPosition", &QX::PositionAdjuster::AdjustPosition);
}
ENGINE_CLASS(QX::CameraSizeAdjuster, engine::MonoBehaviour) {
    c.Field("m_ReferenceResolution", &QX::CameraSizeAdjuster::m_ReferenceResolution);
    c.Field("m_MatchMode", &QX::CameraSizeAdjuster::m_MatchMode);
    c.Field("m_NeedFit", &QX::CameraSizeAdjuster::m_NeedFit);
    c.Field("m_ReferencePixelsPerUnit", &QX::CameraSizeAdjuster::m_ReferencePixelsPerUnit);
    c.Field("m_Camera", &QX::CameraSizeAdjuster::m_Camera);
}
ENGINE_CLASS(QX::RectTransformModify, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::ProgressPositionSetter, engine::MonoBehaviour) {
    // Registered with its setter, so a value set by name also moves the target; as a plain field
    // it would just store the number.
    c.Property("m_Progress", &QX::ProgressPositionSetter::progress, &QX::ProgressPositionSetter::set_progress);
    c.Field("m_Target", &QX::ProgressPositionSetter::m_Target);
    c.Field("m_StartLocalPosition", &QX::ProgressPositionSetter::m_StartLocalPosition);
    c.Field("m_EndLocalPosition", &QX::ProgressPositionSetter::m_EndLocalPosition);
}
ENGINE_CLASS(QX::FollowTarget, engine::MonoBehaviour) {
    c.Field("m_Target", &QX::FollowTarget::m_Target);
    c.Field("m_Offset", &QX::FollowTarget::m_Offset);
    c.Field("m_Axis", &QX::FollowTarget::m_Axis);
    c.Field("m_LookAtTarget", &QX::FollowTarget::m_LookAtTarget);
}

namespace QX {

void SizeAdjuster::Awake() { m_SelfTransform = gameObject().GetComponent<engine::RectTransform>(); }

void SizeAdjuster::Update() {
    engine::RectTransform* target = m_Target.get();
    engine::RectTransform* self = m_SelfTransform.get();
    if (!target || !self) return;
    const engine::Rect r = target->rect();
    // Written again at each Update, so this rectangle follows later changes of the target's size;
    // a negative offset makes it smaller than the target.
    self->set_sizeDelta({r.width + m_Offset.x, r.height + m_Offset.y});
}

void PositionAdjuster::Awake() { m_ParentRect = gameObject().GetComponent<engine::RectTransform>(); }

void PositionAdjuster::AdjustPosition() {
    engine::RectTransform* root = m_Root.get();
    engine::Camera* camera = UIMgr::ExistingUICamera();
    if (!root || !camera) return;
    engine::Transform& node = root->transform();
    // A scale tween still running from the previous opening would overwrite the reset below, so it
    // ends first. The measurements further down need full scale and the m_CenterVec pivot.
    engine::KillTweens(node);
    node.set_localScale({1, 1, 1});
    root->set_pivot(m_CenterVec);
    // Rectangles are laid out at the frame's canvas step; a pop-up opened this frame needs
    // them now.
    engine::Canvas::ForceUpdateCanvases();

    // The pointer in the pop-up's parent space, through the UI camera.
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 viewport = camera->ScreenToViewportPoint(pointer);
    // Stays in use when the node has no parent rectangle or the pointer cannot be converted, so
    // the pop-up then keeps its present place.
    engine::Vector3 placed = node.localPosition();
    auto* parent = node.parent() ? node.parent()->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 local;
    const engine::CameraView view = camera->View();
    if (parent &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {pointer.x, pointer.y}, &view, local))
        placed = {local.x + m_Offset.x, local.y + m_Offset.y, 0};
    node.set_localPosition(placed);

    // Open towards the centre of the screen, but not past the parent's left or bottom edge.
    engine::Vector2 pivot{viewport.x > 0.5f ? 1.f : 0.f, viewport.y > 0.5f ? 1.f : 0.f};
    // Measured with the middle pivot, half a size to the left of the lower left corner is where
    // the left edge would lie if the pop-up opened leftwards. With width 200, lowerLeft.x = -250
    // and bounds.x = -300 that edge would be at -350, so pivot.x becomes 0 and the pop-up opens to
    // the right.
    const engine::Vector2 lowerLeft = root->offsetMin();
    const engine::Rect size = root->rect();
    // Read now: at creation a template's rectangles are not laid out yet.
    const engine::Rect bounds = m_ParentRect ? m_ParentRect->rect() : engine::Rect();
    if (lowerLeft.x - size.width * 0.5f < bounds.x) pivot.x = 0;
    if (lowerLeft.y - size.height * 0.5f < bounds.y) pivot.y = 0;
    root->set_pivot(pivot);
    // Placed again after the pivot change, so that the chosen corner lies at the pointer; pivot
    // (1, 0) opens the pop-up to the left and upwards.
    node.set_localPosition(placed);

    // With a time of zero or less the pop-up simply keeps the full scale set above.
    if (m_AnimTime > 0) {
        node.set_localScale({0, 0, 0});
        engine::TweenScale(node, 1, m_AnimTime).SetEase(m_AnimEase);
    }
}

float CameraSizeAdjuster::SizeFor(engine::Vector2 reference, float pixelsPerUnit, MatchMode mode, bool needFit,
                                  float screenWidth, float screenHeight) {
    const engine::Vector2 units{reference.x / pixelsPerUnit, reference.y / pixelsPerUnit};
    const float aspect = screenWidth / screenHeight;
    if (mode == MatchMode::Height) {
        // A 1080 x 1920 reference at 100 pixels per unit is 10.8 x 19.2 units, so the size is 9.6.
        // On a 1080 x 2400 screen the aspect is 0.45 and 9.6 would show a width of 8.64, less than
        // 10.8; needFit then raises the size to 10.8 / 0.9 = 12.
        float size = units.y * 0.5f;
        if (needFit && 2 * size * aspect < units.x) size = units.x / (2 * aspect);
        return size;
    }
    float size = screenWidth / (aspect * 2 * pixelsPerUnit);
    if (needFit && 2 * size < units.y) size = units.y * 0.5f;
    return size;
}

void CameraSizeAdjuster::Awake() {
    if (!m_Camera) m_Camera = gameObject().GetComponent<engine::Camera>();
    engine::Camera* camera = m_Camera.get();
    // SizeFor divides by the pixels per unit and by the screen height, so the camera keeps its own
    // size when either is not positive.
    if (!camera || m_ReferencePixelsPerUnit <= 0 || engine::Screen::height() <= 0) return;
    camera->orthographicSize =
        SizeFor(m_ReferenceResolution, m_ReferencePixelsPerUnit, m_MatchMode, m_NeedFit,
                static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void RectTransformModify::Awake() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) rect = gameObject().AddComponent<engine::RectTransform>();
    m_RectTransform = rect;
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector2>& points) {
    SetLocatingPoints(points, {}, {});
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector2>& points, engine::Vector2 sizeOffset,
                                            engine::Vector2 positionOffset) {
    engine::RectTransform* rect = m_RectTransform.get();
    if (points.size() < 4 || !rect) return;
    // The midpoint gives the position and the absolute differences the size, so the two corners
    // may come in either order: (4, 2) and (0, 0) give centre (2, 1) and size 4 x 2.
    const engine::Vector2 a = points[0], c = points[2];
    transform().set_localPosition({positionOffset.x + (a.x + c.x) / 2, positionOffset.y + (a.y + c.y) / 2, 0});
    rect->set_sizeDelta({sizeOffset.x + std::fabs(c.x - a.x), sizeOffset.y + std::fabs(c.y - a.y)});
}

void UICenterHelper::CenterImageWithText(engine::Image* img, engine::Text* text, float offset) {
    if (!img || !text) return;
    const float textWidth = text->preferredWidth();
    const float imageWidth = img->preferredSize(0);
    // Text 60, image 20 and offset 10 make 90, so left is -45, the icon's centre goes to -35 and
    // the text starts at -15 and ends at 45. This takes the icon's pivot to be in its middle and
    // the text's at its left edge.
    const float left = -(textWidth + imageWidth + offset) / 2;
    engine::Transform& icon = img->transform();
    engine::Transform& label = text->transform();
    icon.set_localPosition({left + imageWidth / 2, icon.localPosition().y, icon.localPosition().z});
    label.set_localPosition({left + imageWidth + offset, label.localPosition().y, label.localPosition().z});
}

void ProgressPositionSetter::set_progress(float progress) {
    // Stored even without a target, which is then not moved until the next call made with one.
    m_Progress = progress;
    if (engine::Transform* target = m_Target.get())
        target->set_localPosition(m_StartLocalPosition + (m_EndLocalPosition - m_StartLocalPosition) * progress);
}

void FollowTarget::set_target(engine::Transform* target) {
    m_Target = target;
    // Moves at once instead of waiting for the next LateUpdate.
    Follow();
}

void FollowTarget::LateUpdate() { Follow(); }

void FollowTarget::Follow() {
    engine::Transform* target = m_Target.get();
    if (!target) return;
    const engine::Vector3 p = target->position();
    // An axis factor of 0 leaves that coordinate to the offset alone: target (3, 5, 7), axis (1,
    // 0, 1) and offset (0, 2, 0) give (3, 2, 7).
    transform().set_position(engine::Vector3{p.x * m_Axis.x, p.y * m_Axis.y, p.z * m_Axis.z} + m_Offset);
    LookAlongOffset();
}

void FollowTarget::Validate() {
    engine::Transform* target = m_Target.get();
    if (!target) return;
    transform().set_position(target->position() + m_Offset);
    LookAlongOffset();
}

void FollowTarget::LookAlongOffset() {
    // From a place at target plus offset, the way back to the target is minus the offset, so the
    // target's position is not needed here.
    if (m_LookAtTarget) transform().set_rotation(engine::Quaternion::LookRotation(engine::Vector3{} - m_Offset));
}

} // namespace QX
