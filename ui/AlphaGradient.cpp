/*
 * Every frame the graphic's alpha is worked out again from the object's sibling index and the
 * parent's child count, so moving, adding or removing siblings shows at the next update without a
 * call.
 */
#include "ui/AlphaGradient.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::AlphaGradient, engine::MonoBehaviour) {
    c.Field("m_Target", &QX::AlphaGradient::m_Target);
    c.Field("m_MaxStep", &QX::AlphaGradient::m_MaxStep);
}

namespace QX {

float AlphaGradient::AlphaFor(int index, int count, float maxStep) {
    // The last item sits one step below opaque: 4 items with a maximum step of 0.2 get 0.2, 0.4,
    // 0.6 and 0.8.
    const float step = std::min(maxStep, 1.f / static_cast<float>(count));
    return std::max(0.2f, std::min(1 - step * static_cast<float>(count - index), 1.f));
}

void AlphaGradient::Awake() {
    if (!m_Target) m_Target = gameObject().GetComponent<engine::Graphic>();
}

void AlphaGradient::Update() {
    engine::Graphic* target = m_Target.get();
    engine::Transform* parent = transform().parent();
    // A top-level object has no list to take its place in.
    if (!target || !parent) return;
    engine::Color color = target->color();
    color.a = AlphaFor(transform().GetSiblingIndex(), parent->childCount(), m_MaxStep);
    target->set_color(color);
}

} // namespace QX
