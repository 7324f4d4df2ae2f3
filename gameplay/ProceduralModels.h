#pragma once
// Models that the play scene's templates describe by their shape and colours, built by the
// mesh builders when the object first wakes. Copies of one template share one set of
// meshes while any of them lives.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace QX {

// A road item made of slices across its length: the pieces become children of the item,
// front (the end that reaches the knife first) first, each with a held rigid body and a
// collider out of the knife's rays; the item's own box (a trigger, for the rays) takes the
// whole item's size, and its FruitItemRootObj gets the pieces.
class ItemModel : public engine::MonoBehaviour {
public:
    void Awake() override;

    std::string m_Shape = "Rounded"; // Rounded, Tapered, Bar or Slab
    float m_Length = 0.8f;
    float m_Width = 0.35f;
    float m_Height = 0.35f;
    float m_Front = 0.35f; // Tapered: the radius at the front end (m_Width is the back's)
    float m_Roundness = 6; // Bar
    int m_Pieces = 6;
    engine::Color m_Outer{0.8f, 0.2f, 0.2f, 1};
    engine::Color m_Inner{1, 0.95f, 0.8f, 1};
    std::shared_ptr<engine::Material> m_Material;

    struct Slices;

private:
    std::string Key() const;
    std::shared_ptr<const Slices> m_Slices;
};

// One mesh from a builder on this object's mesh filter.
class ProceduralMesh : public engine::MonoBehaviour {
public:
    void Awake() override;

    std::string m_Kind = "Box"; // Box, Ellipsoid, Cylinder, Capsule, Quad, Road or Rock
    engine::Vector3 m_Size{1, 1, 1};
    int m_Seed = 1;
    float m_RailWidth = 0.12f;
    float m_RailHeight = 0.12f;
    engine::Color m_Colour{1, 1, 1, 1};
    engine::Color m_Colour2{1, 1, 1, 1};

private:
    std::string Key() const;
    std::shared_ptr<engine::Mesh> m_Mesh;
};

// A knife built from its blade shape: the blade's mesh goes on the child "dao" and the
// handle's on the second child, the piece that falls away when a stone clamps the knife.
class KnifeModel : public engine::MonoBehaviour {
public:
    void Awake() override;

    float m_BladeLength = 1.2f;
    float m_BladeWidth = 0.22f;
    float m_Thickness = 0.03f;
    float m_Tip = 0.35f;
    float m_Curve = 0;
    int m_Serrations = 0;
    float m_HandleLength = 0.45f;
    float m_HandleRadius = 0.05f;
    float m_GuardWidth = 0;
    engine::Color m_Blade{0.8f, 0.82f, 0.84f, 1};
    engine::Color m_Edge{0.94f, 0.96f, 0.97f, 1};
    engine::Color m_Handle{0.47f, 0.29f, 0.16f, 1};
    engine::Color m_Guard{0.7f, 0.59f, 0.24f, 1};

    struct Parts;

private:
    std::string Key() const;
    std::shared_ptr<const Parts> m_Parts;
};

} // namespace QX
