#pragma once
// The cross-promotion display's own pictures: the placeholder icon of an app whose image has
// not arrived, and the close button of a house ad.
#include <memory>

#include "engine/render/Texture.h"

std::shared_ptr<engine::Texture2D> PaintPromoPlaceholder();
std::shared_ptr<engine::Texture2D> PaintPromoClose();
