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

// Holds std::shared_ptr<engine::Texture2D> for ".png" and ".jpg" files and
// std::shared_ptr<engine::AudioClip> for ".wav" and ".ogg" files (none when they do not
// decode), else std::shared_ptr<TextAsset>.
std::any AssetFromBytes(std::string_view fileName, const engine::Bytes& bytes);

} // namespace QX
