#include "resources/LoadedAsset.h"

#include <memory>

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
    return std::make_shared<TextAsset>(TextAsset{engine::ToText(bytes)});
}

} // namespace QX
