#pragma once
// Scene components that put meshes on screen: the Renderer base (enable switch, materials
// shared or per renderer, sorting, world bounds), MeshFilter and MeshRenderer.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The first material: shared with every renderer that uses it.
    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material (made on first use, named
    // "<name> (Instance)"), so changes reach no other renderer; null without a material.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    int sortingLayerID() const { return sortingLayer_; }
    void set_sortingLayerID(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    // World-space box around what the renderer draws.
    virtual Bounds bounds() const = 0;
    // Adds what a camera at that view should draw.
    virtual void CollectDraws(const CameraView& view, std::vector<DrawItem>& out) = 0;

    // The enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Visible();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Draw items for a mesh's sub-meshes with the materials in order (the last material
    // covers sub-meshes beyond the list).
    void AddMeshDraws(Mesh& mesh, const Matrix4x4& model, std::vector<DrawItem>& out) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The mesh of this filter (the same object as sharedMesh; meshes are shared until a
    // caller copies one).
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(const CameraView& view, std::vector<DrawItem>& out) override;
};

// World-space bounds of a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

} // namespace engine
