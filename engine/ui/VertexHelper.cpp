/*
 * Builds and converts indexed triangle geometry for UI graphics. Shapes are appended as vertices
 * plus indices that refer to them; mesh effects can unpack these into a flat triangle list, change
 * it and load it back. FillMesh finally copies the result into a render mesh. An effect being
 * switched on or off marks its graphic dirty so that the geometry is made again.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

Color32 LerpColor32(Color32 a, Color32 b, float t) {
    t = Clamp01(t);
    // Works in floats so that a falling channel does not wrap: 200 to 100 at 0.25 gives 175. The
    // cast drops the fraction, so 0 to 255 at 0.5 gives 127.
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    // Normal, tangent and the second uv set keep the defaults of UIVertex.
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

// Indices are absolute positions in this helper's vertex list and are not checked here; each must
// name an existing vertex by the time the stream is read.
void VertexHelper::AddTriangle(int i0, int i1, int i2) {
    indices_.insert(indices_.end(),
                    {static_cast<std::uint32_t>(i0), static_cast<std::uint32_t>(i1), static_cast<std::uint32_t>(i2)});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    int start = currentVertCount();
    for (const UIVertex& v : quad) vertices_.push_back(v);
    // The two triangles share a diagonal: starting at vertex 4 they are 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRect(Rect p, Rect uv, Color32 c) {
    int start = currentVertCount();
    AddVert({p.xMin(), p.yMin()}, c, {uv.xMin(), uv.yMin()});
    AddVert({p.xMin(), p.yMax()}, c, {uv.xMin(), uv.yMax()});
    AddVert({p.xMax(), p.yMax()}, c, {uv.xMax(), uv.yMax()});
    AddVert({p.xMax(), p.yMin()}, c, {uv.xMax(), uv.yMin()});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    vertices_ = stream;
    // Vertices are not shared between triangles here: six give 0, 1, 2 and 3, 4, 5. A seventh
    // would be stored but belong to no triangle.
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3)
        AddTriangle(static_cast<int>(i), static_cast<int>(i + 1), static_cast<int>(i + 2));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared vertices are repeated, so a quad of 4 vertices and 6 indices yields 6 entries, and
    // loading that back leaves the helper with 6 vertices.
    for (std::uint32_t i : indices_) stream.push_back(vertices_[i]);
}

// Passes on positions, both uv sets and colours; normals and tangents stay behind. Bounds come
// last because they depend on the new positions.
void VertexHelper::FillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uvs2;
    std::vector<Color32> colours;
    positions.reserve(vertices_.size());
    uvs.reserve(vertices_.size());
    uvs2.reserve(vertices_.size());
    colours.reserve(vertices_.size());
    for (const UIVertex& v : vertices_) {
        positions.push_back(v.position);
        uvs.push_back(v.uv0);
        uvs2.push_back(v.uv1);
        colours.push_back(v.color);
    }
    mesh.Clear();
    mesh.set_vertices(std::move(positions));
    mesh.set_uv(std::move(uvs));
    mesh.set_uv2(std::move(uvs2));
    mesh.set_colors32(std::move(colours));
    mesh.SetTriangles(indices_);
    mesh.RecalculateBounds();
}

void BaseMeshEffect::MarkGraphicDirty() {
    if (Graphic* graphic = gameObject().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

} // namespace engine
