#pragma once
// The vertex stream a graphic fills and mesh modifiers rewrite: vertices with position,
// colour and two uv sets, and triangles over them.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mesh;

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

// Per channel on bytes, t clamped to 0..1.
Color32 LerpColor32(Color32 a, Color32 b, float t);

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int i0, int i1, int i2);
    // Corners in the order bottom left, top left, top right, bottom right.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A rectangle in one colour, its corners mapped to the corners of a uv rectangle.
    void AddRect(Rect position, Rect uv, Color32 color);
    // Replaces the stream with a triangle list (three vertices per triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The stream as a triangle list: three vertices per triangle, in triangle order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(index); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(index) = vertex; }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// A component that reads and rewrites the triangles of the graphic on its object, after the
// graphic has filled them and before they are drawn.
class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vertices) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

private:
    void MarkGraphicDirty();
};

} // namespace engine
