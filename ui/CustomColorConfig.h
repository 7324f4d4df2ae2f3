#pragma once
// The colour settings assets. Colours are written as {"r", "g", "b", "a"}, each in [0, 1].
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace QX {

struct ColorEntry {
    float r = 0, g = 0, b = 0, a = 0;

    engine::Color color() const { return {r, g, b, a}; }
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("r", self.r);
        field("g", self.g);
        field("b", self.b);
        field("a", self.a);
    }
};

// "CustomColorConfig": the game's gradient, first colour at position 0, last at 1.
struct CustomColorConfig {
    std::vector<ColorEntry> Colors;
    std::vector<ColorEntry> StockColors;

    std::vector<engine::Color> colors() const;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("Colors", self.Colors);
        field("StockColors", self.StockColors);
    }
};

struct ColorConfig {
    std::vector<ColorEntry> colors;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("colors", self.colors);
    }
};

} // namespace QX
