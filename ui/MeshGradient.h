#pragma once
// Mesh modifiers of UI graphics: a vertical colour gradient over the whole graphic, and a
// grid of small quads in place of an image's quad (the ground work of a page curl), rebuilt
// every frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Image;
}

namespace QX {

class Gradient : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;

    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
};

class TestMeshEffect : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
    // The cone deformation of one point; the grid does not apply it.
    engine::Vector3 CurlTurn(engine::Vector3 p) const;

    engine::Vector3 m_RightBottomPos;
    float Y = 0;
    engine::Vector3 apex;
    float theta = 0;
    float rho = 0;
    std::int32_t m_CountX = 10;
    std::int32_t m_CountY = 10;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Each frame, through the loop hook: the image rebuilds its mesh.
    void MarkImageDirty();
    void BuildVertexList(const std::vector<engine::UIVertex>& raw);
    void AddVector(engine::Vector3 p, float u, float v);

    engine::Ref<engine::Image> m_Image;
    std::vector<engine::UIVertex> m_VertexList;
};

} // namespace QX
