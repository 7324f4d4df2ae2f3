#pragma once
// The drawings of the generated sprites: items, weapons, interface icons, buttons, panels,
// digits and words. Each draws into a painter whose canvas is already sized.
#include <string>

#include "tools/spritegen/Painter.h"

namespace spritegen {

// The 36 items in four kinds of nine (fruit, vegetables, pizza, sweets), by index 0..35.
void DrawItem(Painter& p, int index);
// The 36 weapons in four kinds of nine (common, survival, epic, legendary), by index 0..35.
void DrawWeapon(Painter& p, int index);

enum class Symbol {
    Coin,
    Gift,
    Lock,
    Star,
    Clock,
    TaskList,
    Gear,
    ShopBag,
    Wheel,
    AdPlay,
    Close,
    Check,
    Speaker,
    Music,
    Glow,
    Dot
};
void DrawSymbol(Painter& p, Symbol symbol, Color colour);

// A button or card face with nine-slice-friendly corners.
void DrawButton(Painter& p, Color colour);
void DrawPanel(Painter& p, Color colour, Color edge);
// A hold bar filled to `level` of 5.
void DrawHoldBar(Painter& p, int level);
// One mark of the road's speed level: an upward arrow head clear of the top and bottom
// edges, so that marks stacked by a repeating texture stand apart.
void DrawSpeedMark(Painter& p);
// The tutorial's pointing hand.
void DrawPointingHand(Painter& p);
// An on/off switch: a green track with the knob at the right, or a grey one with it at the left.
void DrawSwitch(Painter& p, bool on);
// A phone between vibration waves.
void DrawVibration(Painter& p, Color colour);
// The task box: a wooden chest with gold bands, closed, or open and full of coins.
void DrawChest(Painter& p, bool open);
// Bold outlined text filling the canvas.
void DrawWord(Painter& p, engine::Font& bold, const std::string& text, Color fill, Color outline);

} // namespace spritegen
