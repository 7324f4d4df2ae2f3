#pragma once
// Triangle meshes: vertex streams, index lists per sub-mesh, bounds, and the GPU copy.
// Front faces wind clockwise seen from outside (the left-handed convention of Math.h), so a
// triangle's outward normal is Cross(b - a, c - a).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    // The second texture coordinates (UI effects address a second atlas through them).
    const std::vector<Vector2>& uv2() const { return uv2_; }
    const std::vector<Color32>& colors32() const { return colors_; }
    void set_vertices(std::vector<Vector3> v);
    // Streams other than positions are used only when they hold one entry per vertex.
    void set_normals(std::vector<Vector3> v);
    void set_uv(std::vector<Vector2> v);
    void set_uv2(std::vector<Vector2> v);
    void set_colors32(std::vector<Color32> v);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void set_subMeshCount(int count);
    // Indices (three per triangle) of one sub-mesh; indices past the vertex list are refused
    // with a log line and the sub-mesh is left as it was.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    // All sub-meshes' indices in order.
    std::vector<std::uint32_t> triangles() const;

    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Appends another mesh's vertices and triangles (into sub-mesh 0) moved by a matrix.
    void Append(const Mesh& other, const Matrix4x4& transform = Matrix4x4::identity());

    // Makes the GPU copy current and binds its vertex array; false without a context.
    bool BindForDrawing();
    // Draws one bound sub-mesh.
    void DrawSubMesh(int subMesh) const;

private:
    void MarkChanged() { changed_ = true; }
    void ReleaseGpu();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color32> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_ = {{}};
    Bounds bounds_;

    GpuHandle vertexArray_;
    GpuHandle vertexBuffer_;
    GpuHandle indexBuffer_;
    std::vector<std::size_t> subMeshOffsets_;
    bool changed_ = true;
};

} // namespace engine
