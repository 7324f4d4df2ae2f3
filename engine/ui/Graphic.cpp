/*
 * Holds the state of a drawable and defers the work: setters store a value, raise a dirty flag and
 * mark the subtree, while Rebuild and drawMaterial do the refilling and copying when they are next
 * called. Mesh and material have separate flags, so a colour change does not copy the material
 * again. The material used for drawing is a private copy, which lets graphics share one source
 * material and still differ in texture and clipping.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace engine {
namespace {

const std::shared_ptr<Material>& DefaultMaterial() {
    // One instance is kept in the registry and made on first use. Graphics without a material of
    // their own thus share a pointer, which DrawsLike needs to match them.
    std::shared_ptr<Material>& material = UIRegistry::Get().defaultMaterial;
    if (!material) {
        material = std::make_shared<Material>(shaders::kUIDefault);
        material->set_name("Default UI Material");
    }
    return material;
}

} // namespace

ENGINE_CLASS(engine::Graphic, engine::Behaviour) {
    c.Property("color", &Graphic::color, &Graphic::set_color);
    c.Property("raycastTarget", &Graphic::raycastTarget, &Graphic::set_raycastTarget);
}

void Graphic::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::material() const { return material_ ? material_ : DefaultMaterial(); }

void Graphic::set_material(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform& Graphic::rectTransform() {
    if (RectTransform* cached = rectTransform_.get()) return *cached;
    RectTransform& rect = EnsureRectTransform(gameObject());
    rectTransform_ = &rect;
    return rect;
}

void Graphic::set_raycastTarget(bool on) {
    if (on == raycastTarget_) return;
    raycastTarget_ = on;
    transform().MarkSubtreeChanged(); // the canvas's list of hit targets
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    drawChanged_ = true;
    transform().MarkSubtreeChanged();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    drawChanged_ = true;
    transform().MarkSubtreeChanged();
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::CrossFadeColor(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    // The tint goes into the vertex colours, so the mesh is refilled but the material stays as it
    // is.
    SetVerticesDirty();
}

Color32 Graphic::vertexColor() const { return Color32::From(color_ * tint_); }

// Climbs from this object to the root, and one enabled mask that rejects the point is enough to
// refuse it. The graphic's own rectangle is not tested here; GraphicRaycaster does that before
// calling.
bool Graphic::Raycast(Vector2 screenPoint, const CameraView* camera) const {
    for (const GameObject* object = &gameObject(); object;) {
        bool refused = false;
        object->ForEachComponent<RectMask2D>([&](RectMask2D& mask) {
            refused |= mask.isActiveAndEnabled() && !mask.IsRaycastLocationValid(screenPoint, camera);
        });
        if (refused) return false;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return true;
}

bool Graphic::Rebuild() {
    if (!verticesDirty_ && !MeshOutdated()) return false;
    // Starts from an empty mesh because the effects edit the vertices in place; refilling over old
    // output would apply them twice. Each effect works on the result of the one before it.
    vertices_.Clear();
    OnPopulateMesh(vertices_);
    for (BaseMeshEffect* effect : gameObject().GetComponents<BaseMeshEffect>())
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(vertices_);
    verticesDirty_ = false;
    return true;
}

const Material& Graphic::drawMaterial() {
    if (materialDirty_ || !drawMaterial_) {
        // Texture and clip values are set on this copy, so they never reach the shared material.
        // Later edits to the shared material show up only after SetMaterialDirty.
        drawMaterial_ = std::make_unique<Material>(*material());
        materialDirty_ = false;
    }
    static const int useClipRect = Shader::PropertyToID("_UseClipRect");
    static const int clipRect = Shader::PropertyToID("_ClipRect");
    // Without a texture from the graphic, the one copied from the material stays.
    if (std::shared_ptr<Texture> texture = mainTexture()) drawMaterial_->set_mainTexture(std::move(texture));
    drawMaterial_->SetFloat(useClipRect, clipped_ ? 1.f : 0.f);
    // Passed as two corners, not as position and size: a rectangle at (10, 20) of size 100 by 50
    // becomes (10, 20, 110, 70).
    if (clipped_)
        drawMaterial_->SetVector(clipRect, {clipRect_.xMin(), clipRect_.yMin(), clipRect_.xMax(), clipRect_.yMax()});
    return *drawMaterial_;
}

// Materials match by pointer, so two separate ones with equal settings do not batch. Clip
// rectangles count only when both graphics are clipped, as an unclipped one may hold an old value.
bool Graphic::DrawsLike(const Graphic& other) const {
    return material() == other.material() && mainTexture() == other.mainTexture() && clipped_ == other.clipped_ &&
           (!clipped_ || clipRect_ == other.clipRect_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) { vh.AddRect(rectTransform().rect(), Rect(0, 0, 1, 1), vertexColor()); }

void Graphic::OnEnable() {
    SetAllDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    // Takes the graphic out of hit tests at once, without waiting for the next canvas pass.
    depth_ = -1;
    SetLayoutDirty();
}

} // namespace engine
