/*
 * Builds the meshes of sprite and texture graphics. An image first fits its drawing rectangle to
 * the sprite, then fills the mesh as a plain quad, as nine slices or as a partly filled shape,
 * with positions and texture coordinates cut in step so that the picture is not distorted. Setters
 * that find no change return early, and the others mark just what they affect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(engine::Image, engine::Graphic) {
    c.Property("sprite", &Image::sprite, &Image::set_sprite);
    c.Property("type", &Image::type, &Image::set_type);
    c.Property("fillMethod", &Image::fillMethod, &Image::set_fillMethod);
    c.Property("fillAmount", &Image::fillAmount, &Image::set_fillAmount);
    c.Property("fillOrigin", &Image::fillOrigin, &Image::set_fillOrigin);
    c.Property("fillClockwise", &Image::fillClockwise, &Image::set_fillClockwise);
    c.Property("preserveAspect", &Image::preserveAspect, &Image::set_preserveAspect);
    c.Property("fillCenter", &Image::fillCenter, &Image::set_fillCenter);
}
ENGINE_CLASS(engine::RawImage, engine::Graphic) {
    c.Property("texture", &RawImage::texture, &RawImage::set_texture);
    c.Property("uvRect", &RawImage::uvRect, &RawImage::set_uvRect);
}

namespace {

// Sprite pixels per canvas unit: sprites of 100 pixels per unit show at their pixel size.
constexpr float kReferencePixelsPerUnit = 100;

// At 200 pixels per unit the scale is 2, so a sprite 64 pixels wide shows 32 units wide. A density
// of zero or less counts as 1, which keeps callers from dividing by zero.
float PixelScale(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit / kReferencePixelsPerUnit : 1;
}

Vector2 Along(Rect r, Vector2 fraction) { return {r.x + r.width * fraction.x, r.y + r.height * fraction.y}; }

// Where a ray from the rectangle's centre at that angle (radians) leaves it.
Vector2 BoundaryPoint(Rect r, float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    float halfW = r.width / 2, halfH = r.height / 2;
    // Takes the nearer of the distances to the vertical and horizontal sides. A direction almost
    // parallel to a side gets a huge distance, not a division by zero, so the other axis decides.
    // On the unit square at 45 degrees, t is 0.5 / 0.707 = 0.707 and the point is the corner (1,
    // 1).
    float t = std::min(std::fabs(d.x) > 1e-6f ? halfW / std::fabs(d.x) : 1e30f,
                       std::fabs(d.y) > 1e-6f ? halfH / std::fabs(d.y) : 1e30f);
    return r.center() + d * t;
}

} // namespace

void Image::set_sprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
    // The preferred size comes from the sprite, so the layout has to be told as well.
    SetLayoutDirty();
}

void Image::set_fillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

float Image::preferredSize(int axis) {
    if (!sprite_) return 0;
    float scale = PixelScale(*sprite_);
    // A sliced sprite can stretch its middle, so it asks only for room for its borders: left 12
    // and right 12 at scale 1 give a width of 24.
    if (type_ == ImageType::Sliced) {
        Vector4 b = sprite_->border;
        return (axis == 0 ? b.x + b.z : b.y + b.w) / scale;
    }
    return (axis == 0 ? sprite_->rect.width : sprite_->rect.height) / scale;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    float scale = PixelScale(*sprite_);
    // With both anchors at one point, sizeDelta is the size itself; with anchors apart it would be
    // added to the distance between them.
    rect.set_anchorMax(rect.anchorMin());
    rect.set_sizeDelta({sprite_->rect.width / scale, sprite_->rect.height / scale});
}

Rect Image::DrawingRect() {
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    // Sliced images keep the full rectangle, and zero heights are turned away here because both
    // aspect ratios divide by a height.
    if (!preserveAspect_ || !sprite_ || sprite_->rect.height <= 0 || r.height <= 0 || type_ == ImageType::Sliced)
        return r;
    float spriteAspect = sprite_->rect.width / sprite_->rect.height;
    Vector2 pivot = rt.pivot();
    // The sprite is wider than the rectangle, so width limits it and the pivot shares out the
    // spare height. A 200 by 100 sprite in a 100 by 100 rectangle becomes 50 high; pivot.y 0.5
    // moves it up by 25, and 0 leaves it at the bottom.
    if (spriteAspect > r.width / r.height) {
        float height = r.width / spriteAspect;
        return Rect(r.x, r.y + (r.height - height) * pivot.y, r.width, height);
    }
    float width = r.height * spriteAspect;
    return Rect(r.x + (r.width - width) * pivot.x, r.y, width, r.height);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = DrawingRect();
    Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    // Slicing needs the sprite's borders, so a sliced image without a sprite falls through to the
    // plain quad. Filling works without one, over the whole texture range.
    if (type_ == ImageType::Sliced && sprite_) AddSliced(vh, r);
    else if (type_ == ImageType::Filled) AddFilled(vh, r, uv);
    else vh.AddRect(r, uv, vertexColor());
}

void Image::AddSliced(VertexHelper& vh, Rect r) {
    const Sprite& s = *sprite_;
    float scale = PixelScale(s);
    Vector4 border = s.border;
    // Position edges: borders shrink together when the rectangle is smaller than both.
    float left = border.x / scale, right = border.z / scale, bottom = border.y / scale, top = border.w / scale;
    if (left + right > r.width && left + right > 0) {
        // With borders of 30 and 10 in a width of 20, k is 0.5 and they become 15 and 5. The
        // middle column is then zero wide and gets skipped below.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    Color32 colour = vertexColor();
    float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    float tw = s.texture ? static_cast<float>(s.texture->width()) : 1,
          th = s.texture ? static_cast<float>(s.texture->height()) : 1;
    // Uses the borders in sprite pixels, neither scaled nor shrunk, so a corner drawn smaller
    // still shows its whole part of the picture.
    float us[4] = {s.rect.xMin() / tw, (s.rect.xMin() + border.x) / tw, (s.rect.xMax() - border.z) / tw,
                   s.rect.xMax() / tw};
    float vs[4] = {s.rect.yMin() / th, (s.rect.yMin() + border.y) / th, (s.rect.yMax() - border.w) / th,
                   s.rect.yMax() / th};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Sprites lacking a border on some side give empty cells here, which would only add
            // triangles without area.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            vh.AddRect(Rect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]),
                       Rect(us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]), colour);
        }
}

void Image::AddFilled(VertexHelper& vh, Rect r, Rect uv) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // For straight fills, origin 1 starts from the right or the top; other values start from
        // the left or the bottom.
        bool fromFar = fillOrigin_ == 1;
        Rect p = r, t = uv;
        if (horizontal) {
            // Position and texture shrink by the same share, so the picture is cut off, not
            // squeezed. A width of 200 filled to 0.25 draws 50 units, starting 150 in when it
            // fills from the far side.
            p.width = r.width * fillAmount_;
            t.width = uv.width * fillAmount_;
            if (fromFar) {
                p.x = r.xMax() - p.width;
                t.x = uv.xMax() - t.width;
            }
        } else {
            p.height = r.height * fillAmount_;
            t.height = uv.height * fillAmount_;
            if (fromFar) {
                p.y = r.yMax() - p.height;
                t.y = uv.yMax() - t.height;
            }
        }
        vh.AddRect(p, t, vertexColor());
        return;
    }
    // Radial: a fan from the centre over the swept part of the outline, worked out on the
    // unit square so that the sweep's angles are those of the picture, not of the rectangle.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const Rect square(0, 0, 1, 1);
    // The origins 0 to 3 start at the middle of the bottom, right, top and left sides. The clamp
    // keeps the index inside the table.
    float start = kStart[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow anticlockwise, so a clockwise fill sweeps through negative ones.
    float sweep = fillAmount_ * 2 * kPi * (fillClockwise_ ? -1.f : 1.f);
    std::vector<Vector2> outline = {BoundaryPoint(square, start)};
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        Vector2 d = corner - square.center();
        float relative = std::atan2(d.y, d.x) - start;
        if (fillClockwise_) relative = -relative;
        // Turns the corner's angle into its distance along the sweep, from 0 up to a full turn.
        // fmod keeps the sign of its input, so two full turns are added first to make it positive.
        relative = std::fmod(relative + 4 * kPi, 2 * kPi);
        // Keeps the corners the sweep passes. Half a fill clockwise from the bottom covers half a
        // turn, passing (0, 0) at an eighth of a turn and (0, 1) at three eighths, and ends at the
        // middle of the top.
        if (relative > 0 && relative < std::fabs(sweep)) corners.push_back({relative, corner});
    }
    // The corners were visited in a fixed order; out of sweep order, the fan's triangles would
    // overlap.
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& corner : corners) outline.push_back(corner.second);
    outline.push_back(BoundaryPoint(square, start + sweep));
    Color32 c = vertexColor();
    // Indices count from the vertices already in the mesh, so the centre's index is read before it
    // is added.
    int centre = vh.currentVertCount();
    vh.AddVert(Along(r, {0.5f, 0.5f}), c, Along(uv, {0.5f, 0.5f}));
    for (Vector2 p : outline) vh.AddVert(Along(r, p), c, Along(uv, p));
    // Neighbouring outline points form a triangle with the centre, so the four points of that half
    // fill give three triangles.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        int a = centre + 1 + static_cast<int>(i);
        vh.AddTriangle(centre, a, a + 1);
    }
}

void RawImage::set_texture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    // The mesh depends on uvRect and not on the texture, so the vertices stay as they are.
    SetMaterialDirty();
}

void RawImage::set_uvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = rectTransform();
    rect.set_anchorMax(rect.anchorMin());
    // Sized to the part of the texture shown: 256 pixels across with a uvRect width of 0.5 gives
    // 128.
    rect.set_sizeDelta({static_cast<float>(texture_->width()) * uvRect_.width,
                        static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) { vh.AddRect(rectTransform().rect(), uvRect_, vertexColor()); }

} // namespace engine
