/*
 * Keeps a shader's cut-out aligned with a target node. Awake creates the material and assigns it
 * to the image; Update then writes the target's viewport centre, size and shape into it every
 * frame. Changing the target only raises m_IsDirty, and the next Update measures the enclosing
 * scroll view again. The image is marked dirty only when a value really changed.
 */
#include "tutorial/GuideHighlightMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/RectTransformHelper.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::GuideHighlightMask, engine::MonoBehaviour) {
    c.Field("m_Shape", &QX::GuideHighlightMask::m_Shape);
    c.Field("m_Target", &QX::GuideHighlightMask::m_Target);
    c.Field("m_Shader", &QX::GuideHighlightMask::m_Shader);
    c.Field("m_RawImage", &QX::GuideHighlightMask::m_RawImage);
    c.Field("m_RadiumRadio", &QX::GuideHighlightMask::m_RadiumRadio);
}

namespace QX {

namespace {

// Sets a float only when it changed, so a still target costs no material rebuild.
bool Put(engine::Material& material, const char* name, float value) {
    // The material itself serves as the memory of the last value written.
    if (material.GetFloat(name) == value) return false;
    material.SetFloat(name, value);
    return true;
}

} // namespace

void GuideHighlightMask::set_target(engine::RectTransform* target) {
    m_Target = target;
    m_IsDirty = true;
}

void GuideHighlightMask::Awake() {
    engine::Camera* camera = UIMgr::ExistingUICamera();
    const float aspect = camera ? camera->aspect() : 0;
    // The inverse aspect, about 0.56 for a 16:9 camera; 1 when there is no camera or no usable
    // aspect.
    m_Radio = aspect > 0 ? 1 / aspect : 1;
    if (!m_RawImage) m_RawImage = gameObject().GetComponent<engine::RawImage>();
    if (!m_Material && m_Shader) m_Material = std::make_shared<engine::Material>(m_Shader);
    if (engine::RawImage* image = m_RawImage.get()) {
        if (m_Material) image->set_material(m_Material);
        // Forces black but keeps the image's own alpha, which sets how dark the cover is.
        image->set_color(engine::Color(0, 0, 0, image->color().a));
    }
}

void GuideHighlightMask::FindEdge() {
    // Relies on Update having checked m_Target.
    engine::ScrollRect* scroll = m_Target->gameObject().GetComponentInParent<engine::ScrollRect>(true);
    m_NeedCheckEdge = scroll != nullptr;
    if (scroll) {
        const auto corners =
            RectTransformHelper::GetRectTransformViewPort(scroll->gameObject().GetComponent<engine::RectTransform>());
        // Stored as left, bottom, right, top, from the two opposite corners.
        m_Edge = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    m_IsDirty = false;
}

void GuideHighlightMask::Update() {
    engine::Material* material = m_Material.get();
    if (!m_Target || !material) return;
    if (m_IsDirty) FindEdge();
    const auto corners = RectTransformHelper::GetRectTransformViewPort(m_Target.get());
    // Slightly under half the extent: corners at x 0.2 and 0.6 give a centre of 0.4 and a width of
    // 0.196.
    const float width = (corners[1].x - corners[0].x) * 0.49f;
    const float height = (corners[1].y - corners[0].y) * 0.49f;
    bool changed = Put(*material, "_CenterX", (corners[0].x + corners[1].x) / 2);
    // Uses |= rather than a short-circuit or, so every later Put still runs after one has reported
    // a change.
    changed |= Put(*material, "_CenterY", (corners[0].y + corners[1].y) / 2);
    changed |= Put(*material, "_Width", width);
    changed |= Put(*material, "_Height", height);
    changed |= Put(*material, "_Radio", m_Radio);
    changed |= Put(*material, "_Shape", static_cast<float>(m_Shape));
    // Scaled from the shorter side: 0.196 by 0.098 with a ratio of 0.5 gives 0.049.
    if (m_Shape == Shape::CircleSquare) changed |= Put(*material, "_Radium", std::min(width, height) * m_RadiumRadio);
    changed |= Put(*material, "_CheckEdge", m_NeedCheckEdge ? 1.f : -1.f);
    if (m_NeedCheckEdge) {
        const engine::Vector4 edge{m_Edge[0], m_Edge[1], m_Edge[2], m_Edge[3]};
        if (!(material->GetVector("_Edge") == edge)) {
            material->SetVector("_Edge", edge);
            changed = true;
        }
    }
    if (changed && m_RawImage) m_RawImage->SetMaterialDirty();
}

} // namespace QX
