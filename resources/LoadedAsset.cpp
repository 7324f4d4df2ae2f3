/*
 * File bytes become typed assets here, and render assets are looked up by name. AssetFromBytes
 * picks a decoder by extension and returns a std::any holding a shared_ptr of one exact type.
 * FindByName asks the resource manager and then a loader, and can only unpack that same exact
 * type. UseRenderAssetsByName installs it as the finder for materials, meshes and textures.
 */
#include "resources/LoadedAsset.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"
#include "engine/types/JsonFields.h"
#include "framework/Log.h"
#include "resources/AssetDataPackage.h"
#include "resources/MeshRecipe.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

namespace QX {
namespace {

std::shared_ptr<engine::Material> MaterialFromText(std::string_view fileName, const std::string& text) {
    // Parsing without exceptions turns malformed text into a value that is no object, so the next
    // test catches both cases.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::e("Material {0} is not a JSON object", fileName);
        return nullptr;
    }
    const engine::JsonFields fields{std::string(fileName)};
    std::string problems;
    std::string shader = "Lit";
    fields.Read(json, "shader", shader, problems);
    auto material = std::make_shared<engine::Material>(shader);
    std::string name(fileName.substr(fileName.find_last_of('/') + 1));
    // Removes ".mat", the one extension that leads here: "props/Red.mat" becomes "Red.mat" and
    // then "Red". Without a slash the whole name is used.
    material->set_name(name.substr(0, name.size() - 4));
    engine::Color colour = material->color();
    fields.Read(json, "color", colour, problems);
    material->set_color(colour);
    const auto floats = json.find("floats");
    if (floats != json.end() && floats->is_object()) {
        const engine::JsonFields floatFields = fields.In("floats");
        for (const auto& [key, value] : floats->items()) {
            float number = 0;
            if (floatFields.Read(*floats, key, number, problems)) material->SetFloat(key, number);
        }
    }
    // Problems are collected over all fields first, so one log line names them together; a single
    // one refuses the whole material.
    if (!problems.empty()) {
        Log::e("Material {0}: {1}; it loads as missing", fileName, problems);
        return nullptr;
    }
    return material;
}

} // namespace

// An empty result means that decoding failed, so a null pointer is never wrapped in the any.
// Extensions match in either case, but names keep the spelling of the file.
std::any AssetFromBytes(std::string_view fileName, const engine::Bytes& bytes) {
    const std::string lower = LowerAscii(fileName);
    if (lower.ends_with(".png") || lower.ends_with(".jpg")) {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        if (!texture->LoadImage(bytes)) return {};
        return texture;
    }
    if (lower.ends_with(".wav") || lower.ends_with(".ogg")) {
        // The clip is named as its file without the extension, as callers name sounds.
        std::string stem(fileName.substr(0, fileName.size() - 4));
        stem = stem.substr(stem.find_last_of('/') + 1);
        std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Decode(bytes, std::move(stem));
        if (!clip) return {};
        return clip;
    }
    if (lower.ends_with(".mat")) {
        std::shared_ptr<engine::Material> material = MaterialFromText(fileName, engine::ToText(bytes));
        if (!material) return {};
        return material;
    }
    if (lower.ends_with(".mesh")) {
        std::shared_ptr<engine::Mesh> mesh = ItemMeshRecipe::WholeMesh(fileName, engine::ToText(bytes));
        if (!mesh) return {};
        return mesh;
    }
    // Any other extension counts as text, so an unknown type still yields an asset.
    return std::make_shared<TextAsset>(TextAsset{engine::ToText(bytes)});
}

namespace {

// A render asset by name: the loaded resource's, else loaded now (the template that names it
// holds it from then on).
template <typename T>
std::shared_ptr<T> FindByName(const std::string& name) {
    ResMgr* mgr = ResMgr::S();
    if (!mgr) return nullptr;
    if (auto loaded = mgr->GetAsset<T>(name)) return loaded;
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("RenderAssetsByName");
    const std::any asset = loader->LoadSync(name);
    // The local any keeps its own share of the asset, so the loader can be given back before the
    // result is unpacked.
    loader->Recycle2Cache();
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing; the second test below catches a null asset.
    const auto* found = std::any_cast<std::shared_ptr<T>>(&asset);
    if (!found || !*found) Log::w("Not Find Render Asset:{0}", name);
    return found ? *found : nullptr;
}

} // namespace

void UseRenderAssetsByName() {
    engine::AssetLinks<engine::Material>::SetFinder(&FindByName<engine::Material>);
    engine::AssetLinks<engine::Mesh>::SetFinder(&FindByName<engine::Mesh>);
    // A raw image's texture is an image asset of its own, so that its wrap mode may repeat it.
    engine::AssetLinks<engine::Texture>::SetFinder([](const std::string& name) -> std::shared_ptr<engine::Texture> {
        // Images are stored as shared_ptr<Texture2D>, and any_cast does not convert to a base
        // class, so the lookup names the derived type and the return converts it.
        return FindByName<engine::Texture2D>(name);
    });
}

} // namespace QX
