/*
 * Keeps the engine's list of enabled renderers, manages each renderer's material slots and turns
 * meshes into draw items. Enabling and disabling a component edits the registry's list, which
 * Visible hands out. The material getters decide whether a slot still points at a shared material
 * or at a private copy, and draw items point at whatever the slots hold at that time. MeshRenderer
 * takes its mesh from the MeshFilter on the same game object, both for its bounds and for its
 * draws.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderRegistry.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
// The registry holds raw pointers, so the entry must be gone before the object is.
Renderer::~Renderer() {
    if (RenderRegistry* registry = RenderRegistry::Find()) RemoveFrom(registry->renderers, this);
}

void Renderer::OnEnable() { AddOnce(RenderRegistry::Find()->renderers, this); }

void Renderer::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Find()) RemoveFrom(registry->renderers, this);
}

const std::vector<Renderer*>& Renderer::Visible() {
    // Gives the returned reference something to refer to when there is no registry.
    static const std::vector<Renderer*> none;
    RenderRegistry* registry = RenderRegistry::Find();
    return registry ? registry->renderers : none;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        instanced_[0] = false;
    }
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // instanced_ runs parallel to materials_. Clearing the flags makes the next materials() call
    // copy the new entries.
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    return materials()[0];
}

// Replaces each shared slot with a copy and flags it, so a second call copies nothing.
// sharedMaterial() returns the copy from then on. Null slots stay null and unflagged.
const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (instanced_[i] || !materials_[i]) continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->set_name(materials_[i]->name() + " (Instance)");
        materials_[i] = std::move(copy);
        instanced_[i] = true;
    }
    return materials_;
}

void Renderer::AddMeshDraws(Mesh& mesh, const Matrix4x4& model, std::vector<DrawItem>& out) const {
    if (materials_.empty()) return;
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        // With two materials and four sub-meshes the indices are 0, 1, 1, 1. The early return
        // above matters because size() - 1 would wrap on an empty list.
        const auto& material = materials_[std::min<std::size_t>(static_cast<std::size_t>(sub), materials_.size() - 1)];
        if (material) out.push_back({&mesh, sub, material.get(), model, sortingLayer_, sortingOrder_});
    }
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 centre = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents, half;
    for (int row = 0; row < 3; ++row) {
        // Absolute values add up the farthest corner on each axis: extents of 1 turned 45 degrees
        // about z give x = 0.707 + 0.707 = 1.414.
        half[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    }
    return Bounds(centre, half * 2);
}

Bounds MeshRenderer::bounds() const {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Bounds(transform().position(), Vector3::zero());
    return TransformBounds(filter->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const CameraView&, std::vector<DrawItem>& out) {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    AddMeshDraws(*filter->sharedMesh(), transform().localToWorldMatrix(), out);
}

} // namespace engine

ENGINE_CLASS(engine::Renderer, engine::Behaviour) {
    c.Property("sharedMaterials", &engine::Renderer::sharedMaterials, &engine::Renderer::set_sharedMaterials);
    c.Property("sortingOrder", &engine::Renderer::sortingOrder, &engine::Renderer::set_sortingOrder);
    c.Property("sortingLayerID", &engine::Renderer::sortingLayerID, &engine::Renderer::set_sortingLayerID);
}
ENGINE_CLASS(engine::MeshFilter, engine::Component) {
    c.Property("sharedMesh", &engine::MeshFilter::sharedMesh, &engine::MeshFilter::set_sharedMesh);
}
ENGINE_CLASS(engine::MeshRenderer, engine::Renderer) {}
