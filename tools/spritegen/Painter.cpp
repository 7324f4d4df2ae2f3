#include "tools/spritegen/Painter.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

namespace shapes {

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).Magnitude() - radius; };
}

Shape Ellipse(Vector2 centre, Vector2 radii) {
    // Distance in the squashed space, rescaled by the smaller radius: close enough near the edge.
    float scale = std::min(radii.x, radii.y);
    return [=](Vector2 p) {
        Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        return (q.Magnitude() - 1) * scale;
    };
}

Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius) {
    return [=](Vector2 p) {
        Vector2 d{std::fabs(p.x - centre.x) - halfSize.x + radius, std::fabs(p.y - centre.y) - halfSize.y + radius};
        Vector2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
        return outside.Magnitude() + std::min(std::max(d.x, d.y), 0.f) - radius;
    };
}

Shape Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) {
        Vector2 pa = p - a, ba = b - a;
        float h = std::clamp(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-6f), 0.f, 1.f);
        return (pa - ba * h).Magnitude() - radius;
    };
}

Shape Polygon(std::vector<Vector2> v) {
    return [v = std::move(v)](Vector2 p) {
        float d = Vector2::Dot(p - v[0], p - v[0]);
        float s = 1;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vector2 e = v[j] - v[i], w = p - v[i];
            Vector2 b = w - e * std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-6f), 0.f, 1.f);
            d = std::min(d, Vector2::Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Shape Star(Vector2 centre, float outer, float inner, int points, float turn) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = engine::kPi / 2 + turn + engine::kPi * i / points;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Shape Ring(Vector2 centre, float radius, float width) {
    return [=](Vector2 p) { return std::fabs((p - centre).Magnitude() - radius) - width / 2; };
}

Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape cut) {
    return [=](Vector2 p) { return std::max(a(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

} // namespace shapes

Color Darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

void Painter::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    Color under = target_.GetPixel(x, y);
    float outA = a + under.a * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
    target_.SetPixel(x, y, Color(mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA));
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < target_.height(); ++y) {
        for (int x = 0; x < target_.width(); ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
            if (coverage > 0) Blend(x, y, paint(p), coverage);
        }
    }
}

void Painter::Fill(const Shape& shape, Color colour) {
    Fill(shape, [colour](Vector2) { return colour; });
}

void Painter::Icon(const Shape& shape, Color colour, float outline) {
    Fill(shape, Darker(colour));
    Shape inner = [shape, outline](Vector2 p) { return shape(p) + outline; };
    float w = static_cast<float>(width()), h = static_cast<float>(height());
    Fill(inner, [colour, w, h](Vector2 p) {
        // Brighter towards the upper left, as if lit from there.
        float t = std::clamp((p.y / h - p.x / w) * 0.5f + 0.5f, 0.f, 1.f);
        return Color::Lerp(colour, Lighter(colour, 0.3f), t * t);
    });
}

void Painter::Gradient(const Shape& shape, Color top, Color bottom, float yTop, float yBottom) {
    Fill(shape, [=](Vector2 p) { return Color::Lerp(bottom, top, (p.y - yBottom) / std::max(yTop - yBottom, 1.f)); });
}

void Painter::Text(engine::Font& font, const std::string& text, int size, Vector2 centre, Color fill, Color outline,
                   float outlineWidth) {
    engine::LineLayout line = engine::LayoutLine(font, text, size);
    const engine::Texture2D& atlas = *font.texture();
    float capHeight = font.Ascender(size) * 0.72f;
    Vector2 origin{centre.x - line.width / 2, centre.y - capHeight / 2};
    // Coverage of the whole line at a pixel, from the glyphs' atlas rectangles.
    auto inkAt = [&](float px, float py) {
        float ink = 0;
        for (const engine::PlacedGlyph& g : line.glyphs) {
            float gx = px - origin.x - g.rect.x, gy = py - origin.y - g.rect.y;
            if (gx < 0 || gy < 0 || gx >= g.rect.width || gy >= g.rect.height) continue;
            int ax = static_cast<int>(g.uv.x * atlas.width() + gx), ay = static_cast<int>(g.uv.y * atlas.height() + gy);
            ink = std::max(ink, atlas.GetPixel32(ax, ay).a / 255.f);
        }
        return ink;
    };
    std::vector<float> ink(static_cast<std::size_t>(width() * height()));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) ink[static_cast<std::size_t>(y * width() + x)] = inkAt(x + 0.5f, y + 0.5f);
    }
    int reach = static_cast<int>(std::ceil(outlineWidth));
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            float ring = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width() || sy >= height()) continue;
                    float falloff = std::clamp(outlineWidth + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
                    ring = std::max(ring, ink[static_cast<std::size_t>(sy * width() + sx)] * falloff);
                }
            }
            Blend(x, y, outline, ring);
            Blend(x, y, fill, ink[static_cast<std::size_t>(y * width() + x)]);
        }
    }
}

} // namespace spritegen
