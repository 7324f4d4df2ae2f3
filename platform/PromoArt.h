#pragma once
// The ads layer's own pictures: the placeholder icon of an app whose image has not arrived,
// the close button of a house ad or a simulated ad, and the simulated ad's full-screen picture.
#include <memory>

#include "engine/render/Texture.h"

std::shared_ptr<engine::Texture2D> PaintPromoPlaceholder();
std::shared_ptr<engine::Texture2D> PaintPromoClose();
std::shared_ptr<engine::Texture2D> PaintSimulatedAd();
