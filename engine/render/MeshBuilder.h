#pragma once
// Procedural meshes for what the game shows without an artist: primitives, the road strip,
// items cut across their length into pieces, rocks and knives. Sizes are in world units;
// primitives are centred on the origin with y up.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Collects vertices and triangles, then hands them over as a mesh.
class MeshWriter {
public:
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color32 colour = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat quad a-b-c-d wound clockwise as seen from its front.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color32 colour, Vector2 uvMin = {0, 0},
                 Vector2 uvMax = {1, 1});
    Mesh Build(const char* name);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colours_;
    std::vector<std::uint32_t> indices_;
};

// How an item looks along its length (z, front end at +z): the cross-section is a
// superellipse of half-width `width` x `radius(t)` and half-height `height` x `radius(t)`
// (exponent 2 is an ellipse, larger is boxier), with t running 0 at the back to 1 at the front.
struct ItemShape {
    float length = 1;
    float width = 0.25f;
    float height = 0.25f;
    float exponent = 2;
    std::function<float(float t)> radius = [](float) { return 1.f; };
    Color32 outer{200, 40, 40, 255};
    Color32 inner{250, 230, 200, 255}; // the face where a piece was cut
    int rings = 4;                     // along each piece
    int segments = 20;                 // around

    // An ellipsoid-like body (most fruit), a body thicker at the front than the back
    // (carrots, peppers), a round-ended bar (chocolate, gifts, cushions, rolls), a flat slab
    // (pizza).
    static ItemShape Rounded(float length, float radius);
    static ItemShape Tapered(float length, float backRadius, float frontRadius);
    static ItemShape Bar(float length, float width, float height, float roundness = 6);
    static ItemShape Slab(float length, float width, float thickness);
};

struct ItemPiece {
    Mesh mesh;      // vertices relative to `centre`
    Vector3 centre; // where the piece sits in the whole item
};

struct KnifeShape {
    float bladeLength = 1.2f;
    float bladeWidth = 0.22f;
    float thickness = 0.03f;
    float tip = 0.35f;  // share of the length over which the edge narrows to the point
    float curve = 0;    // sideways bend of the spine at the tip (sabres, katanas)
    int serrations = 0; // teeth along the edge (bread knives, survival blades)
    float handleLength = 0.45f;
    float handleRadius = 0.05f;
    float guardWidth = 0; // 0 for no guard
    Color32 blade{205, 210, 215, 255};
    Color32 edge{240, 244, 248, 255};
    Color32 handle{120, 75, 40, 255};
    Color32 guard{180, 150, 60, 255};
};

// The blade runs from the origin along +y with its edge towards +x and its flat faces
// towards -z and +z; the handle (with the guard) runs from the origin along -y.
struct KnifeParts {
    Mesh blade;
    Mesh handle;
};

namespace MeshBuilder {

Mesh Box(Vector3 size, Color32 colour = {255, 255, 255, 255});
Mesh Ellipsoid(Vector3 radii, int segments = 24, int rings = 16, Color32 colour = {255, 255, 255, 255});
inline Mesh Sphere(float radius, int segments = 24, int rings = 16) {
    return Ellipsoid({radius, radius, radius}, segments, rings);
}
Mesh Cylinder(float radius, float height, int segments = 24, Color32 colour = {255, 255, 255, 255});
Mesh Capsule(float radius, float height, int segments = 24, Color32 colour = {255, 255, 255, 255});
// A quad in the x-y plane facing -z (towards a camera looking along +z).
Mesh Quad(float width, float height, Color32 colour = {255, 255, 255, 255});
// A road segment along z centred on the origin: a strip at y 0 with a rail on each side;
// v runs one unit per `width` of length so a stripe texture tiles and scrolls along it.
Mesh RoadStrip(float width, float length, float railWidth, float railHeight, Color32 road, Color32 rail);
// A whole item cut across its length into `pieces` equal slices, front (+z) first.
std::vector<ItemPiece> SlicedItem(const ItemShape& shape, int pieces);
// A lumpy rock: a sphere pushed in and out by a repeatable pattern of the seed.
Mesh Rock(float radius, std::uint32_t seed, Color32 colour = {130, 130, 135, 255});
KnifeParts Knife(const KnifeShape& shape);

} // namespace MeshBuilder

} // namespace engine
