#pragma once
// A small anti-aliased 2D painter for the sprite generator: shapes are signed distance
// functions (negative inside, in pixels), filled with a colour or a paint function, with an
// optional outline; text is drawn from a font's glyph atlas with an outline ring.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace spritegen {

using engine::Color;
using engine::Vector2;

using Shape = std::function<float(Vector2)>;
using Paint = std::function<Color(Vector2)>;

namespace shapes {
Shape Circle(Vector2 centre, float radius);
Shape Ellipse(Vector2 centre, Vector2 radii);
Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius);
Shape Capsule(Vector2 a, Vector2 b, float radius);
Shape Polygon(std::vector<Vector2> points);
Shape Star(Vector2 centre, float outer, float inner, int points, float turn = 0);
Shape Ring(Vector2 centre, float radius, float width);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
Shape Intersect(Shape a, Shape b);
} // namespace shapes

Color Darker(Color c, float factor = 0.6f);
Color Lighter(Color c, float amount = 0.35f);
Color Hex(unsigned rgb, float alpha = 1);

class Painter {
public:
    explicit Painter(engine::Texture2D& target) : target_(target) {}

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color colour);
    // The look.md icon style: a darker outline of `outline` pixels inside the edge, and a
    // soft highlight towards the upper left.
    void Icon(const Shape& shape, Color colour, float outline = 4);
    // A vertical gradient from `top` to `bottom` over the shape's rows.
    void Gradient(const Shape& shape, Color top, Color bottom, float yTop, float yBottom);
    // Text centred on `centre`, filled and ringed with an outline of `outlineWidth` pixels.
    void Text(engine::Font& font, const std::string& text, int size, Vector2 centre, Color fill, Color outline,
              float outlineWidth);

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

private:
    void Blend(int x, int y, Color c, float coverage);

    engine::Texture2D& target_;
};

} // namespace spritegen
