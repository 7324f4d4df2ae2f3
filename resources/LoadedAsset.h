#pragma once
// What a file turns into when a resource loads it: an image becomes a texture, a sound an
// audio clip, anything else a text asset with its bytes.
#include <any>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace QX {

struct TextAsset {
    std::string text;
};

// Holds std::shared_ptr<engine::Texture2D> for ".png" and ".jpg" files,
// std::shared_ptr<engine::AudioClip> for ".wav" and ".ogg" files and
// std::shared_ptr<engine::Material> for ".mat" files and std::shared_ptr<engine::Mesh> for
// ".mesh" files (an item's shape, see ItemMeshRecipe) (none when they do not decode), else
// std::shared_ptr<TextAsset>. A material file is JSON: {"shader": "Lit", "color": [r, g, b, a],
// "floats": {"_Glossiness": 0.5}}, colours from 0 to 1; a shader it does not name is "Lit".
// A material or mesh with a value of the wrong kind is none, logged with its file name and
// the field.
std::any AssetFromBytes(std::string_view fileName, const engine::Bytes& bytes);

// Materials, meshes and textures named in templates are found among the loaded resources,
// else loaded by name.
void UseRenderAssetsByName();

} // namespace QX
