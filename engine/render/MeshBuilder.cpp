/*
 * Builds coloured meshes from code: boxes, round solids, road strips, sliced items, rocks and
 * knives. A MeshWriter collects vertices and triangles and hands them over in Build, while AddGrid
 * covers grid-shaped surfaces by asking a callback for each vertex. AddTriangle picks the winding
 * from the vertex normals, so callers must supply outward normals rather than a careful corner
 * order. ItemShape describes a solid along z by a superellipse cross-section and a radius function
 * of t, from 0 at the back to 1 at the front, which SlicedItem cuts into pieces. RoadStrip and
 * Knife join finished meshes with Mesh::Append.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t MeshWriter::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color32 colour) {
    vertices_.push_back(position);
    normals_.push_back(normal.Normalized());
    uv_.push_back(uv);
    colours_.push_back(colour);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshWriter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Wind the triangle so that its face normal agrees with the vertices' normals.
    Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The sum need not be normalized, since only the sign of the dot product counts. A triangle
    // without area gives 0 and keeps its order.
    Vector3 wanted = normals_[a] + normals_[b] + normals_[c];
    if (Vector3::Dot(face, wanted) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// Corners run clockwise seen from the front, starting at uvMin: b lies along v from a, d along u.
// Unlike in AddTriangle, the order matters here, because the normal is derived from it.
void MeshWriter::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color32 colour, Vector2 uvMin, Vector2 uvMax) {
    // The diagonals give the facing even when two corners meet (a quad closing to a point).
    Vector3 n = Vector3::Cross(c - a, d - b).Normalized();
    std::uint32_t ia = AddVertex(a, n, {uvMin.x, uvMin.y}, colour);
    std::uint32_t ib = AddVertex(b, n, {uvMin.x, uvMax.y}, colour);
    std::uint32_t ic = AddVertex(c, n, {uvMax.x, uvMax.y}, colour);
    std::uint32_t id = AddVertex(d, n, {uvMax.x, uvMin.y}, colour);
    AddTriangle(ia, ib, ic);
    AddTriangle(ia, ic, id);
}

Mesh MeshWriter::Build(const char* name) {
    Mesh mesh(name);
    // Positions go in first because SetTriangles checks its indices against them. The writer is
    // reset at the end and can start another mesh.
    mesh.set_vertices(std::move(vertices_));
    mesh.set_normals(std::move(normals_));
    mesh.set_uv(std::move(uv_));
    mesh.set_colors32(std::move(colours_));
    mesh.SetTriangles(std::move(indices_));
    *this = MeshWriter();
    return mesh;
}

namespace {

// A point of a profile turned around the y axis: radius, height, and the profile normal.
struct ProfilePoint {
    float radius, y, normalRadius, normalY;
};

// Makes (columns + 1) * (rows + 1) vertices, calling back row by row so that ids can be addressed
// as row * (columns + 1) + column. On closed surfaces the last column repeats the first one's
// positions, which lets u run up to 1 instead of jumping back to 0 inside a face.
void AddGrid(MeshWriter& w, int columns, int rows, const std::function<std::uint32_t(int column, int row)>& vertex) {
    std::vector<std::uint32_t> ids;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) ids.push_back(vertex(column, row));
    }
    auto at = [&](int column, int row) { return ids[static_cast<std::size_t>(row * (columns + 1) + column)]; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            w.AddTriangle(at(column, row), at(column, row + 1), at(column + 1, row + 1));
            w.AddTriangle(at(column, row), at(column + 1, row + 1), at(column + 1, row));
        }
    }
}

// Profile points become rows and segments become columns. Two points at the same place with
// different normals make a hard edge; the band between them has no area. v follows the point's
// index, not the distance along the profile.
void Revolve(MeshWriter& w, const std::vector<ProfilePoint>& profile, int segments, Color32 colour) {
    int rows = static_cast<int>(profile.size()) - 1;
    AddGrid(w, segments, rows, [&](int column, int row) {
        float angle = 2 * kPi * column / segments;
        float c = std::cos(angle), s = std::sin(angle);
        const ProfilePoint& p = profile[static_cast<std::size_t>(row)];
        return w.AddVertex({p.radius * c, p.y, p.radius * s}, {p.normalRadius * c, p.normalY, p.normalRadius * s},
                           {static_cast<float>(column) / segments, static_cast<float>(row) / rows}, colour);
    });
}

// A cross-section outline point of a superellipse and its outward direction.
Vector2 Superellipse(float angle, float exponent) {
    float c = std::cos(angle), s = std::sin(angle);
    // An exponent of 2 gives e = 1, a plain circle. With 4, e is 0.5 and the point at 45 degrees
    // moves from 0.71 to 0.84 on both axes, towards a square. The power is taken of the absolute
    // value and the sign put back, as a negative base has no real fractional power.
    float e = 2 / exponent;
    return {std::copysign(std::pow(std::fabs(c), e), c), std::copysign(std::pow(std::fabs(s), e), s)};
}

// Flat cap of an item's cross-section at depth t, facing `facing` (+1 front, -1 back).
void AddCap(MeshWriter& w, const ItemShape& shape, float t, float z, float facing, Color32 colour) {
    float r = shape.radius(t);
    // Where the shape closes to a point there is no cross-section to cover.
    if (r <= 1e-4f) return;
    Vector3 normal{0, 0, facing};
    std::uint32_t centre = w.AddVertex({0, 0, z}, normal, {0.5f, 0.5f}, colour);
    std::vector<std::uint32_t> ring;
    for (int i = 0; i <= shape.segments; ++i) {
        Vector2 p = Superellipse(2 * kPi * i / shape.segments, shape.exponent);
        ring.push_back(w.AddVertex({p.x * shape.width * r, p.y * shape.height * r, z}, normal,
                                   {0.5f + p.x * 0.5f, 0.5f + p.y * 0.5f}, colour));
    }
    for (int i = 0; i < shape.segments; ++i) w.AddTriangle(centre, ring[i], ring[i + 1]);
}

// The surface point at t, with z running from -length / 2 at t = 0 to length / 2 at t = 1.
Vector3 ItemPoint(const ItemShape& shape, float angle, float t) {
    Vector2 p = Superellipse(angle, shape.exponent);
    float r = shape.radius(t);
    return {p.x * shape.width * r, p.y * shape.height * r, (t - 0.5f) * shape.length};
}

// A radius factor that is 1 in the middle and 0 at both ends. Power 2 gives a half circle, 0.87 at
// t = 0.25; higher powers stay near 1 for longer and round off only close to the ends. The max
// keeps rounding errors from passing pow a negative base.
float Envelope(float t, float power) {
    float u = std::fabs(2 * t - 1);
    return std::pow(std::max(0.f, 1 - std::pow(u, power)), 1 / power);
}

} // namespace

ItemShape ItemShape::Rounded(float length, float radius) {
    ItemShape s;
    s.length = length;
    s.width = s.height = radius;
    s.radius = [](float t) { return Envelope(t, 2); };
    return s;
}

ItemShape ItemShape::Tapered(float length, float backRadius, float frontRadius) {
    ItemShape s;
    s.length = length;
    // The larger radius becomes the cross-section size and the two ends become fractions of it,
    // with a floor that avoids dividing by zero. Radii 0.2 at the back and 0.1 at the front give
    // factors 1 and 0.5, so the middle is 0.75 * 0.2 = 0.15 thick from the axis.
    float widest = std::max({backRadius, frontRadius, 1e-3f});
    s.width = s.height = widest;
    float back = backRadius / widest, front = frontRadius / widest;
    s.radius = [back, front](float t) { return (back + (front - back) * t) * Envelope(t, 4); };
    return s;
}

ItemShape ItemShape::Bar(float length, float width, float height, float roundness) {
    ItemShape s;
    s.length = length;
    s.width = width;
    s.height = height;
    s.exponent = roundness;
    s.radius = [](float t) { return Envelope(t, 12); };
    return s;
}

ItemShape ItemShape::Slab(float length, float width, float thickness) {
    ItemShape s = Bar(length, width, thickness, 4);
    // Replaces Bar's radius function, so the ends round off over a longer stretch.
    s.radius = [](float t) { return Envelope(t, 3); };
    return s;
}

namespace MeshBuilder {

Mesh Box(Vector3 size, Color32 colour) {
    MeshWriter w;
    Vector3 h = size * 0.5f;
    const Vector3 normals[] = {Vector3::back(),  Vector3::forward(), Vector3::left(),
                               Vector3::right(), Vector3::up(),      Vector3::down()};
    for (Vector3 n : normals) {
        // up must not be parallel to n, or the cross product would be zero; the top and bottom
        // faces therefore use forward.
        Vector3 up = std::fabs(n.y) > 0.5f ? Vector3::forward() : Vector3::up();
        Vector3 right = Vector3::Cross(n, up);
        Vector3 c = Vector3::Scale(n, h), r = Vector3::Scale(right, h), u = Vector3::Scale(up, h);
        w.AddQuad(c - r - u, c - r + u, c + r + u, c + r - u, colour);
    }
    return w.Build("Box");
}

Mesh Ellipsoid(Vector3 radii, int segments, int rings, Color32 colour) {
    MeshWriter w;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    AddGrid(w, segments, rings, [&](int column, int row) {
        float phi = 2 * kPi * column / segments, theta = kPi * row / rings - kPi / 2;
        Vector3 unit{std::cos(theta) * std::cos(phi), std::sin(theta), std::cos(theta) * std::sin(phi)};
        Vector3 p = Vector3::Scale(unit, radii);
        // An ellipsoid's normal is not its radial direction: dividing by the radii tilts it
        // towards the flatter axis. The radii must be non-zero for this.
        Vector3 n{unit.x / radii.x, unit.y / radii.y, unit.z / radii.z};
        return w.AddVertex(p, n, {static_cast<float>(column) / segments, static_cast<float>(row) / rings}, colour);
    });
    return w.Build("Ellipsoid");
}

Mesh Cylinder(float radius, float height, int segments, Color32 colour) {
    MeshWriter w;
    float h = height / 2;
    Revolve(
        w,
        {{0, -h, 0, -1}, {radius, -h, 0, -1}, {radius, -h, 1, 0}, {radius, h, 1, 0}, {radius, h, 0, 1}, {0, h, 0, 1}},
        std::max(segments, 3), colour);
    return w.Build("Cylinder");
}

Mesh Capsule(float radius, float height, int segments, Color32 colour) {
    MeshWriter w;
    // height includes both round ends: radius 0.5 and height 2 put the cap centres at -0.5 and
    // 0.5. A height below twice the radius gives a sphere.
    float straight = std::max(height - 2 * radius, 0.f) / 2;
    std::vector<ProfilePoint> profile;
    const int cap = 8;
    for (int i = 0; i <= cap; ++i) {
        float a = -kPi / 2 + kPi / 2 * i / cap;
        profile.push_back({radius * std::cos(a), -straight + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    // The upper cap starts at the equator again, so the band between the two loops forms the
    // straight wall.
    for (int i = 0; i <= cap; ++i) {
        float a = kPi / 2 * i / cap;
        profile.push_back({radius * std::cos(a), straight + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    Revolve(w, profile, std::max(segments, 3), colour);
    return w.Build("Capsule");
}

Mesh Quad(float width, float height, Color32 colour) {
    MeshWriter w;
    float x = width / 2, y = height / 2;
    w.AddQuad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, colour);
    return w.Build("Quad");
}

Mesh RoadStrip(float width, float length, float railWidth, float railHeight, Color32 road, Color32 rail) {
    MeshWriter w;
    // v grows with length over width, which keeps texture tiles square: a road 4 wide and 20 long
    // runs v from 0 to 5.
    float x = width / 2, z = length / 2, repeats = length / std::max(width, 1e-3f);
    w.AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, road, {0, 0}, {1, repeats});
    Mesh strip = w.Build("Road");
    for (float side : {-1.f, 1.f}) {
        // Each rail's inner side meets the road's edge, and lifting it by half its height puts its
        // base at y = 0.
        strip.Append(Box({railWidth, railHeight, length}, rail),
                     Matrix4x4::Translate({side * (x + railWidth / 2), railHeight / 2, 0}));
    }
    return strip;
}

std::vector<ItemPiece> SlicedItem(const ItemShape& shape, int pieces) {
    pieces = std::max(pieces, 1);
    std::vector<ItemPiece> result;
    const float step = 1e-3f;
    for (int k = 0; k < pieces; ++k) {
        // Pieces are cut from the front backwards: of 4 pieces the first spans t from 1 to 0.75,
        // and its centre lies at z = 0.375 * length.
        float tFront = 1 - static_cast<float>(k) / pieces, tBack = 1 - static_cast<float>(k + 1) / pieces;
        float zCentre = ((tFront + tBack) / 2 - 0.5f) * shape.length;
        Vector3 centre{0, 0, zCentre};
        MeshWriter w;
        AddGrid(w, shape.segments, shape.rings, [&](int column, int row) {
            float angle = 2 * kPi * column / shape.segments;
            float t = tBack + (tFront - tBack) * row / shape.rings;
            Vector3 p = ItemPoint(shape, angle, t);
            // The normal comes from small steps around the outline and along the length, because
            // the radius function has no known derivative. The clamps keep t inside 0..1, where
            // the radius is defined.
            Vector3 around = ItemPoint(shape, angle + step, t) - ItemPoint(shape, angle - step, t);
            Vector3 along =
                ItemPoint(shape, angle, std::min(t + step, 1.f)) - ItemPoint(shape, angle, std::max(t - step, 0.f));
            Vector3 n = Vector3::Cross(around, along).Normalized();
            // Points away from the axis, with a slight lean towards the nearer end. At a closed
            // end, where x and y are 0, that lean alone supplies the normal; elsewhere this vector
            // decides the sign of the cross product.
            Vector3 outward = Vector3(p.x, p.y, 0) + Vector3(0, 0, (t - 0.5f) * 0.01f);
            if (n.SqrMagnitude() < 1e-12f) n = outward;
            if (Vector3::Dot(n, outward) < 0) n = -n;
            // Vertices are stored relative to the piece's centre, which is returned beside the
            // mesh, so adding it back reassembles the item.
            return w.AddVertex(p - centre, n, {static_cast<float>(column) / shape.segments, t}, shape.outer);
        });
        // Only the item's two real ends take the outer colour; cut faces show the inner one.
        Color32 frontColour = k == 0 ? shape.outer : shape.inner;
        Color32 backColour = k == pieces - 1 ? shape.outer : shape.inner;
        AddCap(w, shape, tFront, (tFront - 0.5f) * shape.length - zCentre, 1, frontColour);
        AddCap(w, shape, tBack, (tBack - 0.5f) * shape.length - zCentre, -1, backColour);
        result.push_back({w.Build("ItemPiece"), centre});
    }
    return result;
}

Mesh Rock(float radius, std::uint32_t seed, Color32 colour) {
    Mesh mesh = Ellipsoid({radius, radius * 0.8f, radius}, 18, 12, colour);
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state fit a float exactly, giving values from 0 up to but not
        // including 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    Vector3 waves[4];
    float phases[4];
    for (int i = 0; i < 4; ++i) {
        waves[i] = Vector3(next() * 2 - 1, next() * 2 - 1, next() * 2 - 1).Normalized() * (2 + 3 * next());
        phases[i] = next() * 2 * kPi;
    }
    std::vector<Vector3> moved;
    for (Vector3 v : mesh.vertices()) {
        Vector3 dir = v.Normalized();
        float bump = 0;
        for (int i = 0; i < 4; ++i) bump += std::sin(Vector3::Dot(dir, waves[i]) + phases[i]);
        // Four sines sum to between -4 and 4, so the scale stays within 0.72 and 1.28. The bump
        // depends only on direction, so vertices repeated along the seam and at the poles move
        // together and the surface stays closed.
        moved.push_back(v * (1 + 0.07f * bump));
    }
    mesh.set_vertices(std::move(moved));
    // The ellipsoid's normals no longer fit the moved surface. The triangles survive set_vertices
    // because the vertex count is the same.
    mesh.RecalculateNormals();
    mesh.set_name("Rock");
    return mesh;
}

KnifeParts Knife(const KnifeShape& shape) {
    MeshWriter w;
    // At least four samples fall on each tooth, enough to show its slope and its drop.
    const int samples = std::max(24, shape.serrations * 4);
    std::vector<Vector3> spine, edge;
    std::vector<float> thinning;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / samples;
        float y = t * shape.bladeLength;
        float bend = shape.curve * t * t;
        // Full width up to the tip section, then a square-root curve down to 0: with tip 0.2, t =
        // 0.95 gives sqrt(0.05 / 0.2) = 0.5.
        float narrowing = t < 1 - shape.tip ? 1.f : std::sqrt(std::max(0.f, (1 - t) / std::max(shape.tip, 1e-3f)));
        // A sawtooth cut into the edge: with 10 serrations and 40 samples it takes 0, 0.03, 0.06
        // and 0.09 of the blade width, then starts again at 0.
        float teeth = shape.serrations > 0 ? 0.12f * shape.bladeWidth * std::fmod(t * shape.serrations, 1.f) : 0;
        spine.push_back({bend, y, 0});
        edge.push_back({bend + std::max(shape.bladeWidth * narrowing - teeth, 0.f), y, 0});
        thinning.push_back(narrowing);
    }
    // The edge is a fifth as thick as the spine, which makes the cross-section a wedge.
    float half = shape.thickness / 2, edgeHalf = shape.thickness * 0.1f;
    // The flat faces thin out with the width, so the blade ends in a point.
    auto spineAt = [&](int i, float side) { return spine[i] + Vector3(0, 0, side * half * thinning[i]); };
    auto edgeAt = [&](int i, float side) { return edge[i] + Vector3(0, 0, side * edgeHalf * thinning[i]); };
    for (int i = 0; i < samples; ++i) {
        for (float side : {-1.f, 1.f}) {
            Vector3 s0 = spineAt(i, side), s1 = spineAt(i + 1, side);
            Vector3 e0 = edgeAt(i, side), e1 = edgeAt(i + 1, side);
            // Seen from its own side the face runs spine, tip, edge clockwise.
            Vector3 n = Vector3::Cross(s1 - s0, e1 - s0) * -side;
            // At the very tip s1 and e1 coincide and the first triangle has no area, so the other
            // half of the face supplies the normal.
            if (n.SqrMagnitude() < 1e-14f) n = Vector3::Cross(e1 - s0, e0 - s0) * -side;
            // Spine and edge vertices carry different colours, so the blade's colour blends into
            // the edge's across the face.
            std::uint32_t a = w.AddVertex(s0, n, {0, 0}, shape.blade), b = w.AddVertex(s1, n, {0, 1}, shape.blade);
            std::uint32_t c = w.AddVertex(e1, n, {1, 1}, shape.edge), d = w.AddVertex(e0, n, {1, 0}, shape.edge);
            w.AddTriangle(a, b, c);
            w.AddTriangle(a, c, d);
        }
        w.AddQuad(spineAt(i, 1), spineAt(i + 1, 1), spineAt(i + 1, -1), spineAt(i, -1), shape.blade);
        w.AddQuad(edgeAt(i, -1), edgeAt(i + 1, -1), edgeAt(i + 1, 1), edgeAt(i, 1), shape.edge);
    }
    // Closes the blade's base, which faces down towards the handle.
    w.AddQuad(spineAt(0, 1), spineAt(0, -1), edgeAt(0, -1), edgeAt(0, 1), shape.blade);
    KnifeParts parts;
    parts.blade = w.Build("Blade");

    Mesh handle = Cylinder(shape.handleRadius, shape.handleLength, 12, shape.handle);
    Mesh grip("Handle");
    // The handle hangs below y = 0, where the blade begins, and is shifted from the spine towards
    // the edge. grip starts empty, so Append takes over the cylinder's normals, uvs and colours.
    grip.Append(handle, Matrix4x4::Translate({shape.bladeWidth * 0.3f, -shape.handleLength / 2, 0}));
    if (shape.guardWidth > 0) {
        Mesh guard = Box({shape.guardWidth, shape.handleRadius * 0.8f, shape.handleRadius * 2.2f}, shape.guard);
        grip.Append(guard, Matrix4x4::Translate({shape.bladeWidth * 0.3f, 0, 0}));
    }
    parts.handle = std::move(grip);
    return parts;
}

} // namespace MeshBuilder

} // namespace engine
