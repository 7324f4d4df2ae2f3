#include "resources/MeshRecipe.h"

#include <nlohmann/json.hpp>

#include "framework/Log.h"

namespace QX {
namespace {

engine::Color ColourOf(const nlohmann::json& json, const char* key, engine::Color fallback) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array() || found->size() != 4) return fallback;
    for (const auto& part : *found)
        if (!part.is_number()) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

} // namespace

engine::ItemShape ItemMeshRecipe::Shape() const {
    engine::ItemShape made;
    if (shape == "Tapered") made = engine::ItemShape::Tapered(length, width, front);
    else if (shape == "Bar") made = engine::ItemShape::Bar(length, width, height, roundness);
    else if (shape == "Slab") made = engine::ItemShape::Slab(length, width, height);
    else made = engine::ItemShape::Rounded(length, width);
    if (shape == "Rounded") made.height = height;
    made.outer = engine::Color32::From(outer);
    made.inner = engine::Color32::From(inner);
    return made;
}

std::shared_ptr<engine::Mesh> ItemMeshRecipe::WholeMesh(std::string_view name, const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::e("Mesh {0} is not a JSON object", name);
        return nullptr;
    }
    ItemMeshRecipe recipe;
    recipe.shape = json.value("shape", recipe.shape);
    for (auto [key, value] : {std::pair{"length", &recipe.length}, std::pair{"width", &recipe.width}, std::pair{"height", &recipe.height},
                              std::pair{"front", &recipe.front}, std::pair{"roundness", &recipe.roundness}}) {
        const auto found = json.find(key);
        if (found != json.end() && found->is_number()) *value = found->get<float>();
    }
    recipe.outer = ColourOf(json, "outer", recipe.outer);
    recipe.inner = ColourOf(json, "inner", recipe.inner);
    std::vector<engine::ItemPiece> pieces = engine::MeshBuilder::SlicedItem(recipe.Shape(), 1);
    if (pieces.empty()) return nullptr;
    return std::make_shared<engine::Mesh>(std::move(pieces.front().mesh));
}

} // namespace QX
