#pragma once
// Something a canvas draws: a colour, an optional material, a mesh filled from its rectangle
// (rebuilt by the canvas pass when marked dirty, then passed through the mesh modifiers on
// its object), and whether it takes pointer hits.
#include <cstdint>
#include <memory>

#include "engine/anim/Tweenable.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;
struct CameraView;

// Components told when the rectangle of their object changed size or shape.
class RectTransformListener {
public:
    virtual ~RectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class Graphic : public Behaviour, public RectTransformListener, public Colored {
public:
    Color color() const override { return color_; }
    void set_color(Color c) override;
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on);
    // The material the graphic is drawn with (the UI default unless set; null restores it).
    const std::shared_ptr<Material>& material() const;
    void set_material(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    RectTransform& rectTransform();
    // The canvas the graphic is drawn by (the nearest enabled one above it), as of the last
    // canvas pass.
    Canvas* canvas() const { return canvas_; }
    // Place in the frame's drawing order (later is in front); -1 when not drawn.
    int depth() const { return depth_; }
    // False for the graphic of a mask that hides it (it still takes hits).
    bool visible() const { return visible_; }

    // Both also mark the canvas, whose batches are rebuilt only when something in it changed.
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    // Tells the layout of this object's group that its preferred size may have changed.
    void SetLayoutDirty();
    // A colour multiplied into the graphic's own, set by controls' transitions.
    void CrossFadeColor(Color tint);

    // False when a mask above the graphic (or the graphic itself) refuses the point.
    virtual bool Raycast(Vector2 screenPoint, const CameraView* camera) const;

    // Fills the mesh when it is dirty (the canvas pass calls this); true when it did.
    bool Rebuild();
    const VertexHelper& vertices() const { return vertices_; }
    // The material as drawn: the graphic's material with its texture and clip rectangle.
    const Material& drawMaterial();
    // Whether both draw with the same material, texture and clipping (and so in one batch).
    bool DrawsLike(const Graphic& other) const;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    // Fills the stream; the default is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Colour of the vertices: the graphic's colour times the transition tint.
    Color32 vertexColor() const;
    Color transitionTint() const { return tint_; }
    // True when the mesh must be filled again although nothing marked it (a font atlas that
    // was rebuilt).
    virtual bool MeshOutdated() const { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasPass;

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    VertexHelper vertices_;
    std::unique_ptr<Material> drawMaterial_;
    Rect clipRect_;
    bool clipped_ = false;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    bool drawChanged_ = true;     // since the canvas pass last looked
    std::uint64_t drawStamp_ = 0; // the pass's mark of what the graphic last drew
    Ref<RectTransform> rectTransform_;
    Canvas* canvas_ = nullptr;
    int depth_ = -1;
    bool visible_ = true;
};

} // namespace engine
