#pragma once
// A whole item's mesh described by its shape, as the play scene's templates and ".mesh"
// assets give it: {"shape": "Rounded", "length": 0.7, "width": 0.35, "height": 0.35,
// "front": 0.2, "roundness": 6, "outer": [r, g, b, a], "inner": [r, g, b, a]} (colours from 0
// to 1; shapes Rounded, Tapered, Bar or Slab, see engine::ItemShape).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace QX {

struct ItemMeshRecipe {
    std::string shape = "Rounded";
    float length = 0.8f;
    float width = 0.35f;
    float height = 0.35f;
    float front = 0.35f; // Tapered: the radius at the front end (width is the back's)
    float roundness = 6; // Bar
    engine::Color outer{0.8f, 0.2f, 0.2f, 1};
    engine::Color inner{1, 0.95f, 0.8f, 1};

    engine::ItemShape Shape() const;
    // None (logged with the name and what was wrong) for text that is not such an object or
    // holds a value of the wrong kind.
    static std::shared_ptr<engine::Mesh> WholeMesh(std::string_view name, const std::string& text);
};

} // namespace QX
