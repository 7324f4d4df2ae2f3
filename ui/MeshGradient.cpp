/*
 * Two mesh effects rewrite a graphic's triangles: one recolours them by height, the other replaces
 * them with a flat grid of cells. Both read the helper's vertices into a pooled list, clear the
 * helper and write triangles back, so each list has to be returned to the pool on the way out. The
 * grid effect also holds a second list from Awake to OnDestroy and has the app loop mark its image
 * dirty. A colour codec and two registrations expose the settings to templates.
 */
#include "ui/MeshGradient.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/AppLoopMgr.h"
#include "framework/ObjectPool.h"

namespace engine {
// 32-bit colours in templates: [r, g, b, a] bytes.
template <>
struct FieldCodec<Color32> {
    static Json ToJson(const Color32& v, const ReferenceContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
    static bool FromJson(const Json& j, Color32& v, const ReferenceContext&, std::string& error) {
        if (!j.is_array() || j.size() != 4) {
            error = "expected [r, g, b, a] bytes";
            return false;
        }
        // The bytes are gathered here first, so a bad entry at any place leaves v as it was. A
        // value such as 255.0 is refused because it is not an integer.
        std::uint8_t bytes[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) {
                error = "expected bytes from 0 to 255";
                return false;
            }
            bytes[i] = static_cast<std::uint8_t>(j[i].get<int>());
        }
        v = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }
};
} // namespace engine

// The codec specialisation has to stand above this, since C++ requires it to be declared before
// its first use.
ENGINE_CLASS(QX::Gradient, engine::BaseMeshEffect) {
    c.Field("topColor", &QX::Gradient::topColor);
    c.Field("bottomColor", &QX::Gradient::bottomColor);
}
ENGINE_CLASS(QX::TestMeshEffect, engine::BaseMeshEffect) {
    c.Field("m_RightBottomPos", &QX::TestMeshEffect::m_RightBottomPos);
    c.Field("Y", &QX::TestMeshEffect::Y);
    c.Field("theta", &QX::TestMeshEffect::theta);
    c.Field("rho", &QX::TestMeshEffect::rho);
    c.Field("m_CountX", &QX::TestMeshEffect::m_CountX);
    c.Field("m_CountY", &QX::TestMeshEffect::m_CountY);
}

namespace QX {

using VertexList = std::vector<engine::UIVertex>;

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    VertexList list = ListPool<engine::UIVertex>::Allocate();
    vh.GetUIVertexStream(list);
    if (list.empty()) {
        // The early exit gives the list back too and leaves the helper untouched.
        ListPool<engine::UIVertex>::Recycle(std::move(list));
        return;
    }
    float bottom = list[0].position.y, top = bottom;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const float y = list[i].position.y;
        if (y > top) top = y;
        else if (y < bottom) bottom = y;
    }
    // A graphic without height takes the bottom colour throughout.
    const float height = top - bottom;
    // With bottom -50 and top 50, a vertex at y 25 gets (25 + 50) / 100 = 0.75, three quarters of
    // the way to topColor. The vertex's previous colour, alpha included, is replaced.
    for (engine::UIVertex& vertex : list)
        vertex.color =
            engine::LerpColor32(bottomColor, topColor, height > 0 ? (vertex.position.y - bottom) / height : 0);
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
    ListPool<engine::UIVertex>::Recycle(std::move(list));
}

void TestMeshEffect::Awake() {
    m_Image = gameObject().GetComponent<engine::Image>();
    m_VertexList = ListPool<engine::UIVertex>::Allocate();
    if (AppLoopMgr* loop = AppLoopMgr::S()) loop->Subscribe(Run<>(this, &TestMeshEffect::MarkImageDirty));
}

void TestMeshEffect::MarkImageDirty() {
    if (engine::Image* image = m_Image.get()) image->SetVerticesDirty();
}

void TestMeshEffect::OnDestroy() {
    // A new delegate is built here, so it must name the same object and method as the one
    // subscribed in Awake.
    if (AppLoopMgr* loop = AppLoopMgr::S()) loop->Unsubscribe(Run<>(this, &TestMeshEffect::MarkImageDirty));
    ListPool<engine::UIVertex>::Recycle(std::move(m_VertexList));
}

// The source vertices must be read before Clear. When BuildVertexList rejects its input,
// m_VertexList is empty and the graphic ends up with no triangles.
void TestMeshEffect::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    apex = {0, Y, 0};
    VertexList raw = ListPool<engine::UIVertex>::Allocate();
    vh.GetUIVertexStream(raw);
    BuildVertexList(raw);
    ListPool<engine::UIVertex>::Recycle(std::move(raw));
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VertexList);
}

void TestMeshEffect::BuildVertexList(const VertexList& raw) {
    m_VertexList.clear();
    if (raw.size() < 4 || m_CountY < 1 || m_CountX < 1) return;
    // Expects the stream to open with a corner, the corner above or below it, then the one across
    // from that: height comes from p0 to p1, width from p1 to p2. A 100 by 60 rectangle with
    // counts 4 and 2 gives dx 25, dy 30 and 8 cells, or 48 vertices.
    const engine::Vector3 p0 = raw[0].position, p1 = raw[1].position, p2 = raw[2].position;
    const float dy = (p1.y - p0.y) / static_cast<float>(m_CountY);
    const float dx = (p2.x - p1.x) / static_cast<float>(m_CountX);
    const float cx = static_cast<float>(m_CountX), cy = static_cast<float>(m_CountY);
    for (int i = 0; i < m_CountY; ++i) {
        for (int j = 0; j < m_CountX; ++j) {
            // Edges are computed from p0 rather than summed up, so a cell's xb equals its
            // neighbour's xa and no gap opens between them.
            const float xa = p0.x + static_cast<float>(j) * dx, xb = p0.x + static_cast<float>(j + 1) * dx;
            const float ya = p0.y + static_cast<float>(i) * dy, yb = p0.y + static_cast<float>(i + 1) * dy;
            const float u = static_cast<float>(j) / cx, u2 = static_cast<float>(j + 1) / cx;
            const float v = static_cast<float>(i) / cy, v2 = static_cast<float>(i + 1) / cy;
            // Two triangles share the diagonal from (xa, ya) to (xb, yb). Its ends are added twice
            // because the stream carries no indices.
            AddVector({xa, ya, 0}, u, v);
            AddVector({xa, yb, 0}, u, v2);
            AddVector({xb, yb, 0}, u2, v2);
            AddVector({xb, yb, 0}, u2, v2);
            AddVector({xb, ya, 0}, u2, v);
            AddVector({xa, ya, 0}, u, v);
        }
    }
}

// Vertices start afresh in white, so the source's tint and texture coordinates are not carried
// over.
void TestMeshEffect::AddVector(engine::Vector3 p, float u, float v) {
    engine::UIVertex vertex;
    vertex.position = p;
    vertex.normal = {};
    vertex.tangent = {};
    vertex.color = engine::Color32(255, 255, 255, 255);
    vertex.uv0 = {u, v};
    vertex.uv1 = {};
    m_VertexList.push_back(vertex);
}

// Wraps a point around a cone whose tip is apex and whose half angle is theta, in radians. R is
// the distance to the tip, r the cone's radius there and beta the angle turned around it. At x 0
// beta is 0, so a point above the tip stays in place.
engine::Vector3 TestMeshEffect::CurlTurn(engine::Vector3 p) const {
    const float R = std::sqrt(p.x * p.x + (p.y - apex.y) * (p.y - apex.y));
    const float r = R * std::sin(theta);
    const float beta = std::asin(p.x / R) / std::sin(theta);
    return {r * std::sin(beta), R + apex.y - r * (1 - std::cos(beta)) * std::sin(theta),
            r * (1 - std::cos(beta)) * std::cos(theta)};
}

} // namespace QX
