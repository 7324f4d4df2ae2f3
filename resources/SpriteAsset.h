#pragma once
// A loaded asset seen as a sprite: a sprite itself, or an image file, which shows whole as one
// sprite (centred pivot, 100 pixels per unit).
#include <any>
#include <memory>

#include "engine/render/Sprite.h"

namespace QX {

// None when the asset is neither.
std::shared_ptr<engine::Sprite> SpriteFromAsset(const std::any& asset);

} // namespace QX
