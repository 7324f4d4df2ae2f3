#include "resources/LoadedAsset.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "resources/AssetDataPackage.h"

namespace QX {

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
    return std::make_shared<TextAsset>(TextAsset{engine::ToText(bytes)});
}

} // namespace QX
