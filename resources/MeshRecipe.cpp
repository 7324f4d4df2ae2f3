/*
 * Turns an item's shape description into a mesh. WholeMesh parses the JSON text, fills an
 * ItemMeshRecipe that starts from its defaults, and hands the result of Shape to the mesh builder.
 * Text that is no object, or a field with a problem, ends in a log line and a null pointer.
 */
#include "resources/MeshRecipe.h"

#include <nlohmann/json.hpp>

#include "engine/types/JsonFields.h"
#include "framework/Log.h"

namespace QX {

engine::ItemShape ItemMeshRecipe::Shape() const {
    engine::ItemShape made;
    if (shape == "Tapered") made = engine::ItemShape::Tapered(length, width, front);
    else if (shape == "Bar") made = engine::ItemShape::Bar(length, width, height, roundness);
    else if (shape == "Slab") made = engine::ItemShape::Slab(length, width, height);
    else made = engine::ItemShape::Rounded(length, width);
    // The Rounded call above takes only length and width, so the recipe's height is put in
    // afterwards.
    if (shape == "Rounded") made.height = height;
    made.outer = engine::Color32::From(outer);
    made.inner = engine::Color32::From(inner);
    return made;
}

std::shared_ptr<engine::Mesh> ItemMeshRecipe::WholeMesh(std::string_view name, const std::string& text) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object, so
    // it ends in the same branch as an array or a number.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::e("Mesh {0} is not a JSON object", name);
        return nullptr;
    }
    ItemMeshRecipe recipe;
    const engine::JsonFields fields{std::string(name)};
    // Collected over all the fields before the check, so one log line can report several bad
    // values.
    std::string problems;
    fields.Read(json, "shape", recipe.shape, problems);
    for (auto [key, value] :
         {std::pair{"length", &recipe.length}, std::pair{"width", &recipe.width}, std::pair{"height", &recipe.height},
          std::pair{"front", &recipe.front}, std::pair{"roundness", &recipe.roundness}})
        fields.Read(json, key, *value, problems);
    fields.Read(json, "outer", recipe.outer, problems);
    fields.Read(json, "inner", recipe.inner, problems);
    if (!problems.empty()) {
        Log::e("Mesh {0}: {1}; it loads as missing", name, problems);
        return nullptr;
    }
    std::vector<engine::ItemPiece> pieces = engine::MeshBuilder::SlicedItem(recipe.Shape(), 1);
    if (pieces.empty()) return nullptr;
    return std::make_shared<engine::Mesh>(std::move(pieces.front().mesh));
}

} // namespace QX
