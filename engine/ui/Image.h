#pragma once
// Graphics of a picture: Image shows a sprite (whole, nine-sliced by its borders, or filled
// to a part), RawImage shows a texture through a uv rectangle (which may repeat it).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/types/Enums.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public LayoutSizeSource {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite);
    ImageType type() const { return type_; }
    void set_type(ImageType type) {
        type_ = type;
        SetVerticesDirty();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod method) {
        fillMethod_ = method;
        SetVerticesDirty();
    }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top;
    // radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin) {
        fillOrigin_ = origin;
        SetVerticesDirty();
    }
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool clockwise) {
        fillClockwise_ = clockwise;
        SetVerticesDirty();
    }
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool keep) {
        preserveAspect_ = keep;
        SetVerticesDirty();
    }
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool fill) {
        fillCenter_ = fill;
        SetVerticesDirty();
    }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    std::shared_ptr<Texture> mainTexture() const override;
    float preferredSize(int axis) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect();
    void AddSliced(VertexHelper& vh, Rect r);
    void AddFilled(VertexHelper& vh, Rect r, Rect uv);

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    // Normalised; beyond 0..1 the texture repeats, mirrors or clamps by its wrap mode.
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect uv);
    void SetNativeSize();
    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine

ENGINE_ENUM(engine::ImageType, ENGINE_ENUM_VALUE(engine::ImageType, Simple),
            ENGINE_ENUM_VALUE(engine::ImageType, Sliced), ENGINE_ENUM_VALUE(engine::ImageType, Filled));
ENGINE_ENUM(engine::FillMethod, ENGINE_ENUM_VALUE(engine::FillMethod, Horizontal),
            ENGINE_ENUM_VALUE(engine::FillMethod, Vertical), ENGINE_ENUM_VALUE(engine::FillMethod, Radial360));
