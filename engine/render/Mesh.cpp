/*
 * Holds a triangle mesh on the CPU and mirrors it into one interleaved vertex buffer and one index
 * buffer for OpenGL. Edits touch only the CPU streams and set changed_; BindForDrawing creates the
 * GL objects when needed, uploads again if changed_ is set, and leaves the vertex array bound for
 * DrawSubMesh. A draw therefore needs BindForDrawing first, and again after an edit. Indices are
 * checked when triangles or positions are replaced, which lets the other methods index vertices_
 * unchecked. subMeshes_ keeps at least one list, and Append relies on that.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One vertex as it lies in the buffer: 12 + 12 + 8 + 4 + 8 = 44 bytes. BindForDrawing takes its
// stride and offsets from this struct, but the component counts and types there are written by
// hand and must be changed along with it.
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
    float uv2[2];
};

} // namespace

Mesh::~Mesh() { ReleaseGpu(); }

// The GL handles are left out, because two meshes holding the same names would both delete them.
// The copy starts with changed_ true and uploads its own buffers on its first bind.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      uv2_(other.uv2_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name_ = other.name_;
        vertices_ = other.vertices_;
        normals_ = other.normals_;
        uv_ = other.uv_;
        uv2_ = other.uv2_;
        colors_ = other.colors_;
        subMeshes_ = other.subMeshes_;
        bounds_ = other.bounds_;
        // This mesh keeps its own GL objects; the next bind refills them with the copied data.
        MarkChanged();
    }
    return *this;
}

void Mesh::ReleaseGpu() {
    GLuint vao = vertexArray_.Release(), vbo = vertexBuffer_.Release(), ebo = indexBuffer_.Release();
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
}

// New positions can leave old indices out of range. One index that no longer fits empties the
// lists of all sub-meshes, though their count stays. Bounds follow the new positions; normals, uvs
// and colours are kept as they were.
void Mesh::set_vertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    for (auto& list : subMeshes_) {
        for (std::uint32_t i : list) {
            if (i >= vertices_.size()) {
                EngineLog::Error("Mesh::set_vertices: fewer vertices than the triangles use; triangles cleared in " +
                                 name_);
                subMeshes_.assign(subMeshes_.size(), {});
                break;
            }
        }
    }
    RecalculateBounds();
    MarkChanged();
}

void Mesh::set_normals(std::vector<Vector3> v) {
    normals_ = std::move(v);
    MarkChanged();
}

void Mesh::set_uv(std::vector<Vector2> v) {
    uv_ = std::move(v);
    MarkChanged();
}

void Mesh::set_uv2(std::vector<Vector2> v) {
    uv2_ = std::move(v);
    MarkChanged();
}

void Mesh::set_colors32(std::vector<Color32> v) {
    colors_ = std::move(v);
    MarkChanged();
}

void Mesh::set_subMeshCount(int count) {
    // Counts of 0 or less give one sub-mesh. Shrinking drops the last lists together with their
    // triangles.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    MarkChanged();
}

// The checks all come before the move, so a refused list leaves the mesh untouched. Positions must
// be set first: while vertices_ is empty, even index 0 is refused.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        EngineLog::Error("Mesh::SetTriangles: no sub-mesh " + std::to_string(subMesh) + " in " + name_);
        return false;
    }
    if (indices.size() % 3 != 0) {
        EngineLog::Error("Mesh::SetTriangles: index count not a multiple of 3 in " + name_);
        return false;
    }
    for (std::uint32_t i : indices) {
        if (i >= vertices_.size()) {
            EngineLog::Error("Mesh::SetTriangles: index " + std::to_string(i) + " past the " +
                             std::to_string(vertices_.size()) + " vertices of " + name_);
            return false;
        }
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    MarkChanged();
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Returning a reference needs an object that outlives the call, hence the static empty list
    // for a sub-mesh number out of range.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& list : subMeshes_) {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3& a = vertices_[list[i]];
            const Vector3& b = vertices_[list[i + 1]];
            const Vector3& c = vertices_[list[i + 2]];
            // The cross product is as long as twice the triangle's area, so large faces weigh more
            // in a shared vertex's normal. Vertices duplicated at one position are summed
            // separately, which keeps a hard edge between them.
            Vector3 face = Vector3::Cross(b - a, c - a);
            sums[list[i]] += face;
            sums[list[i + 1]] += face;
            sums[list[i + 2]] += face;
        }
    }
    for (Vector3& n : sums) n = n.Normalized();
    normals_ = std::move(sums);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the mesh really
    // reaches it.
    bounds_ = Bounds(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    // These flags compare sizes before vertices_ grows, so they must stay above the loop that
    // appends positions. A stream survives only if it is complete in both meshes. An empty mesh
    // counts as complete (0 == 0), so appending to one takes over the other's normals, uvs and
    // colours.
    bool keepNormals = normals_.size() == vertices_.size() && other.normals_.size() == other.vertices_.size();
    bool keepUv = uv_.size() == vertices_.size() && other.uv_.size() == other.vertices_.size();
    bool keepColors = colors_.size() == vertices_.size() && other.colors_.size() == other.vertices_.size();
    for (const Vector3& v : other.vertices_) vertices_.push_back(transform.MultiplyPoint3x4(v));
    if (keepNormals) {
        for (const Vector3& n : other.normals_) normals_.push_back(transform.MultiplyVector(n).Normalized());
    } else {
        normals_.clear();
    }
    if (keepUv) uv_.insert(uv_.end(), other.uv_.begin(), other.uv_.end());
    else uv_.clear();
    const bool keepUv2 = uv2_.size() + other.uv2_.size() == vertices_.size();
    if (keepUv2) uv2_.insert(uv2_.end(), other.uv2_.begin(), other.uv2_.end());
    else uv2_.clear();
    if (keepColors) colors_.insert(colors_.end(), other.colors_.begin(), other.colors_.end());
    else colors_.clear();
    // With 4 vertices already here, the other mesh's triangle 0, 1, 2 becomes 4, 5, 6.
    for (std::uint32_t i : other.triangles()) subMeshes_[0].push_back(base + i);
    RecalculateBounds();
    MarkChanged();
}

bool Mesh::BindForDrawing() {
    if (!GLContext::Current()) return false;
    if (!vertexArray_.Valid()) {
        GLuint vao = 0, buffers[2] = {0, 0};
        glGenVertexArrays(1, &vao);
        glGenBuffers(2, buffers);
        vertexArray_.Set(vao);
        vertexBuffer_.Set(buffers[0]);
        indexBuffer_.Set(buffers[1]);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // The vertex array remembers the index buffer bound while it is current, and each
        // attribute pointer remembers the array buffer bound when it is set. Both binds must
        // therefore come after glBindVertexArray and before the pointers.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE normalizes the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv2)));
        // The new buffers are still empty, so the upload below must run even if the CPU data did
        // not change.
        changed_ = true;
    }
    glBindVertexArray(vertexArray_.name);
    if (!changed_) return true;

    // A stream whose length differs from the vertex count is replaced as a whole by a constant:
    // normal (0, 0, -1), uv (0, 0) or white.
    bool hasNormals = normals_.size() == vertices_.size();
    bool hasUv = uv_.size() == vertices_.size();
    bool hasColors = colors_.size() == vertices_.size();
    const bool hasUv2 = uv2_.size() == vertices_.size();
    std::vector<GpuVertex> packed(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        GpuVertex& g = packed[i];
        g.position[0] = vertices_[i].x;
        g.position[1] = vertices_[i].y;
        g.position[2] = vertices_[i].z;
        Vector3 n = hasNormals ? normals_[i] : Vector3(0, 0, -1);
        g.normal[0] = n.x;
        g.normal[1] = n.y;
        g.normal[2] = n.z;
        Vector2 t = hasUv ? uv_[i] : Vector2();
        g.uv[0] = t.x;
        g.uv[1] = t.y;
        const Vector2 t2 = hasUv2 ? uv2_[i] : Vector2();
        g.uv2[0] = t2.x;
        g.uv2[1] = t2.y;
        Color32 c = hasColors ? colors_[i] : Color32(255, 255, 255, 255);
        g.color[0] = c.r;
        g.color[1] = c.g;
        g.color[2] = c.b;
        g.color[3] = c.a;
    }
    // The array buffer binding is not part of the vertex array, so it is made again here; the
    // index buffer binding came back with glBindVertexArray.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(GpuVertex)), packed.data(),
                 GL_DYNAMIC_DRAW);
    std::vector<std::uint32_t> all = triangles();
    subMeshOffsets_.clear();
    std::size_t offset = 0;
    // Offsets count indices, not bytes: lists of 6 and 9 indices start at 0 and 6 in the joined
    // buffer.
    for (const auto& list : subMeshes_) {
        subMeshOffsets_.push_back(offset);
        offset += list.size();
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                 GL_DYNAMIC_DRAW);
    changed_ = false;
    return true;
}

void Mesh::DrawSubMesh(int subMesh) const {
    // The offsets date from the last upload. A differing count means sub-meshes were added or
    // removed since then, so nothing is drawn until the next bind.
    if (subMesh < 0 || subMesh >= subMeshCount() || subMeshOffsets_.size() != subMeshes_.size()) return;
    const auto& list = subMeshes_[static_cast<std::size_t>(subMesh)];
    if (list.empty()) return;
    // With an index buffer bound, the last argument is a byte offset into it: a start at index 6
    // becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(subMeshOffsets_[static_cast<std::size_t>(subMesh)] * sizeof(std::uint32_t)));
}

} // namespace engine
