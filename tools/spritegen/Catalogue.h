#pragma once
// Every generated sprite: its atlas, name, size, pivot, nine-slice border and drawing. Adding
// a sprite is one line here.
#include <functional>
#include <string>
#include <vector>

#include "tools/spritegen/Painter.h"

namespace spritegen {

struct SpriteSpec {
    std::string atlas;
    std::string name;
    int width = 128;
    int height = 128;
    engine::Vector4 border; // left, bottom, right, top
    std::function<void(Painter&)> draw;
};

// The sprites in atlas order; `bold` draws the digits and words.
std::vector<SpriteSpec> Catalogue(engine::Font& bold);
// The sprites that ship as images of their own in asset bundles; `atlas` names the bundle.
std::vector<SpriteSpec> BundleCatalogue();

} // namespace spritegen
