/*
 * Turns a type-erased asset into a sprite, sharing a stored sprite or building a new one around a
 * texture.
 */
#include "resources/SpriteAsset.h"

namespace QX {

std::shared_ptr<engine::Sprite> SpriteFromAsset(const std::any& asset) {
    // The pointer form of any_cast gives null on another type instead of throwing.
    if (const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&asset)) return *sprite;
    const auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&asset);
    if (!texture || !*texture) return nullptr;
    auto whole = std::make_shared<engine::Sprite>();
    whole->texture = *texture;
    whole->rect = engine::Rect(0, 0, static_cast<float>((*texture)->width()), static_cast<float>((*texture)->height()));
    return whole;
}

} // namespace QX
