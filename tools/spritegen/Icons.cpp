/*
 * Paints the game's items, knives, symbols and interface parts from shapes, which are functions
 * giving a signed distance to an outline, negative inside. Adding to that distance shrinks a shape
 * and subtracting grows it, which is how rims, insets and halos are made. Parts are painted from
 * back to front, so the order of calls decides what covers what, and y grows upwards. Most
 * pictures are laid out on a 128-unit grid around the canvas centre and scaled by Unit, while
 * buttons, panels and bars follow the canvas width and height. Items and knives are picked by
 * index from constant tables.
 */
#include "tools/spritegen/Icons.h"

#include <algorithm>
#include <cmath>

namespace spritegen {
namespace {

using namespace shapes;

Vector2 Middle(const Painter& p) { return {p.width() / 2.f, p.height() / 2.f}; }
// The size of one grid unit in pixels: 1 on a 128 canvas, 0.5 on a 64 one and 2.8125 on a 360 one.
// Taking the shorter side keeps a drawing within a canvas that is not square.
float Unit(const Painter& p) { return std::min(p.width(), p.height()) / 128.f; }

// Scattered dots on a shape, repeatable.
void Speckle(Painter& p, const Shape& area, Color colour, float radius, int count, unsigned seed) {
    // A linear congruential generator that relies on unsigned wrap-around. One seed gives the same
    // dots on each run, but positions are reduced by the canvas size, so another size spreads them
    // differently.
    unsigned s = seed * 747796405u + 1;
    for (int i = 0; i < count; ++i) {
        s = s * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so they are shifted out
        // before the remainder is taken.
        float x = (s >> 8) % static_cast<unsigned>(p.width());
        s = s * 1664525u + 1013904223u;
        float y = (s >> 8) % static_cast<unsigned>(p.height());
        // Only a dot whose centre lies deeper than its radius is painted, which keeps it from
        // crossing the edge. Misses are not retried, so count is the number of attempts, not of
        // dots.
        if (area({x, y}) < -radius) p.Fill(Circle({x, y}, radius), colour);
    }
}

// The turn is in radians, counter-clockwise from pointing right, so kPi / 2 points straight up.
// The leaf starts at the given point, and callers often place that point where another part covers
// it or meets it.
void Leaf(Painter& p, Vector2 at, float size, float turn, Color colour = Hex(0x4CAF50)) {
    Vector2 tip{at.x + std::cos(turn) * size, at.y + std::sin(turn) * size};
    p.Icon(Capsule(at, tip, size * 0.28f), colour, 2);
}

// The form chooses the case in DrawItemForm, and the two 0xRRGGBB colours are read by it. The
// accent has no fixed role: it is the leaf of a Round item, the stem of a Banana, the rind of a
// Slice and the cone of an IceCream.
struct ItemLook {
    enum Form {
        Round,
        Pear,
        Banana,
        Slice,
        Pointed,
        Pineapple,
        Long,
        Carrot,
        Corn,
        Pizza,
        Roll,
        Bar,
        Cupcake,
        Donut,
        Macaron,
        Pudding,
        Candy,
        IceCream,
        Waffle
    } form;
    unsigned main;
    unsigned accent;
};

// Fruit, Vegetable, Pizza, Sweet: nine each, in the order of the item table.
const ItemLook kItems[36] = {
    {ItemLook::Round, 0xE53935, 0x4CAF50},     {ItemLook::Round, 0xFB8C00, 0xFFB74D},
    {ItemLook::Banana, 0xFDD835, 0x6D4C41},    {ItemLook::Slice, 0xE53935, 0x43A047},
    {ItemLook::Pear, 0xC0CA33, 0x8D6E63},      {ItemLook::Round, 0x8D6E63, 0x9CCC65},
    {ItemLook::Pointed, 0xFFEB3B, 0xF9A825},   {ItemLook::Round, 0xFFAB91, 0xF06292},
    {ItemLook::Pineapple, 0xFFB300, 0x43A047}, {ItemLook::Carrot, 0xFB8C00, 0x43A047},
    {ItemLook::Long, 0x43A047, 0xA5D6A7},      {ItemLook::Long, 0x6A1B9A, 0x43A047},
    {ItemLook::Round, 0xE53935, 0x2E7D32},     {ItemLook::Corn, 0xFDD835, 0x7CB342},
    {ItemLook::Pointed, 0xD32F2F, 0x2E7D32},   {ItemLook::Round, 0xCE93D8, 0xF3E5F5},
    {ItemLook::Round, 0xA1887F, 0x6D4C41},     {ItemLook::Long, 0x2E7D32, 0x81C784},
    {ItemLook::Pizza, 0xFFFFFF, 0x43A047},     {ItemLook::Pizza, 0xC62828, 0xC62828},
    {ItemLook::Pizza, 0x8D6E63, 0xD7CCC8},     {ItemLook::Pizza, 0x43A047, 0xE53935},
    {ItemLook::Pizza, 0xFFEE58, 0xF48FB1},     {ItemLook::Pizza, 0xFFF59D, 0xFFFFFF},
    {ItemLook::Pizza, 0x880E4F, 0xAD1457},     {ItemLook::Pizza, 0x212121, 0x558B2F},
    {ItemLook::Pizza, 0x5D4037, 0xBF360C},     {ItemLook::Roll, 0xF8BBD0, 0xFFFFFF},
    {ItemLook::Bar, 0x5D4037, 0x3E2723},       {ItemLook::Cupcake, 0xF48FB1, 0xFFCC80},
    {ItemLook::Donut, 0xFFCC80, 0xEC407A},     {ItemLook::Macaron, 0x81D4FA, 0xFFFFFF},
    {ItemLook::Pudding, 0xFFE082, 0x8D6E63},   {ItemLook::Candy, 0xEF5350, 0xFFFFFF},
    {ItemLook::IceCream, 0xF8BBD0, 0xFFCC80},  {ItemLook::Waffle, 0xFFB74D, 0xE65100},
};

// The seed matters only to the forms that call Speckle. Each case is complete in itself and
// depends on its own order of painting.
void DrawItemForm(Painter& p, const ItemLook& look, unsigned seed) {
    Vector2 c = Middle(p);
    float u = Unit(p);
    Color main = Hex(look.main), accent = Hex(look.accent);
    switch (look.form) {
    case ItemLook::Round:
        p.Icon(Circle(c, 44 * u), main);
        p.Fill(Capsule({c.x, c.y + 40 * u}, {c.x + 4 * u, c.y + 54 * u}, 3 * u), Hex(0x6D4C41));
        Leaf(p, {c.x + 4 * u, c.y + 48 * u}, 16 * u, 0.5f, accent);
        break;
    case ItemLook::Pear:
        p.Icon(Union(Circle({c.x, c.y - 14 * u}, 38 * u), Circle({c.x, c.y + 22 * u}, 24 * u)), main);
        Leaf(p, {c.x, c.y + 46 * u}, 16 * u, 0.8f);
        break;
    case ItemLook::Banana: {
        // A thick curve whose ends, where the two circles cross, carry a stem and a dark tip,
        // and a ridge along it: without them the shape reads as a moon.
        Shape curve = Subtract(Circle({c.x, c.y + 6 * u}, 50 * u), Circle({c.x, c.y + 32 * u}, 44 * u));
        p.Icon(curve, main);
        // The ridge shares its centre with the outer circle, so it runs parallel to the outer
        // edge, 14 units inside it, and is clipped where the curve ends.
        p.Fill(Intersect(Ring({c.x, c.y + 6 * u}, 36 * u, 1.6f * u), curve), Darker(main, 0.78f));
        // The two circles cross about 44 units to either side of the centre and 30 above it. The
        // stem and the tip are placed there by hand, so changing either circle means moving them
        // too.
        p.Icon(Capsule({c.x - 42 * u, c.y + 28 * u}, {c.x - 50 * u, c.y + 44 * u}, 5 * u), accent, 2);
        p.Fill(Circle({c.x + 44 * u, c.y + 30 * u}, 5 * u), Darker(accent, 0.8f));
        break;
    }
    case ItemLook::Slice: {
        Shape slice =
            Intersect(Circle({c.x, c.y + 24 * u}, 56 * u), [c, u](Vector2 q) { return q.y - (c.y + 20 * u); });
        p.Icon(slice, accent);
        // Adding 8 units to the distance pulls the edge inwards, leaving a rind of that width in
        // the accent colour.
        p.Icon([slice, u](Vector2 q) { return slice(q) + 8 * u; }, main, 0);
        // The area is 14 units in from the rind's edge, 6 further than the flesh, so the seeds
        // keep clear of the rind.
        Speckle(
            p, [slice, u](Vector2 q) { return slice(q) + 14 * u; }, Hex(0x212121), 2.5f * u, 60, seed);
        break;
    }
    case ItemLook::Pointed:
        p.Icon(Union(Ellipse(c, {42 * u, 34 * u}), Capsule({c.x - 52 * u, c.y}, {c.x + 52 * u, c.y}, 7 * u)), main);
        p.Fill(Capsule({c.x - 50 * u, c.y}, {c.x - 58 * u, c.y + 6 * u}, 4 * u), accent);
        break;
    case ItemLook::Pineapple:
        // The leaves come first so that the body hides their roots.
        for (int i = -1; i <= 1; ++i) Leaf(p, {c.x, c.y + 28 * u}, 30 * u, engine::kPi / 2 + i * 0.5f);
        p.Icon(Ellipse({c.x, c.y - 12 * u}, {34 * u, 46 * u}), main);
        for (int i = -3; i <= 3; ++i) {
            Shape line =
                Capsule({c.x + i * 14 * u - 30 * u, c.y - 50 * u}, {c.x + i * 14 * u + 30 * u, c.y + 26 * u}, 1.2f * u);
            // Clipping to an ellipse 4 units smaller than the body stops the slanted lines short
            // of its edge.
            p.Fill(Intersect(line, Ellipse({c.x, c.y - 12 * u}, {30 * u, 42 * u})), Darker(main, 0.75f));
        }
        break;
    case ItemLook::Long:
        p.Icon(Capsule({c.x - 42 * u, c.y - 30 * u}, {c.x + 42 * u, c.y + 30 * u}, 20 * u), main);
        Speckle(p, Capsule({c.x - 42 * u, c.y - 30 * u}, {c.x + 42 * u, c.y + 30 * u}, 14 * u), accent, 2 * u, 30,
                seed);
        p.Fill(Circle({c.x + 46 * u, c.y + 33 * u}, 9 * u), Hex(0x558B2F));
        break;
    case ItemLook::Carrot:
        // The leaves grow from about the middle of the carrot's slanted top edge, and the root
        // painted next covers their lower ends.
        for (int i = -1; i <= 1; ++i) Leaf(p, {c.x + 30 * u, c.y + 30 * u}, 24 * u, engine::kPi / 4 + i * 0.45f);
        p.Icon(Polygon({{c.x - 46 * u, c.y - 46 * u}, {c.x + 16 * u, c.y + 42 * u}, {c.x + 42 * u, c.y + 16 * u}}),
               main);
        break;
    case ItemLook::Corn:
        p.Icon(Ellipse(c, {28 * u, 52 * u}), main);
        Speckle(p, Ellipse(c, {22 * u, 46 * u}), Darker(main, 0.8f), 3 * u, 80, seed);
        p.Icon(Polygon({{c.x - 34 * u, c.y - 50 * u}, {c.x - 4 * u, c.y - 54 * u}, {c.x - 26 * u, c.y + 20 * u}}),
               accent, 2);
        p.Icon(Polygon({{c.x + 34 * u, c.y - 50 * u}, {c.x + 4 * u, c.y - 54 * u}, {c.x + 26 * u, c.y + 20 * u}}),
               accent, 2);
        break;
    case ItemLook::Pizza:
        // Three discs on top of each other: crust to 52 units, sauce to 42 and cheese to 38, which
        // leaves rings 10 and 4 units wide in view.
        p.Icon(Circle(c, 52 * u), Hex(0xE0A050));
        p.Fill(Circle(c, 42 * u), Hex(0xF4511E));
        p.Fill(Circle(c, 38 * u), Hex(0xFFE082));
        for (int i = 0; i < 7; ++i) {
            // Even toppings sit 26 units out and odd ones 14. With seven of them, the last and the
            // first are both on the outer ring, yet the closest centres are still about 20 units
            // apart, so discs of radius 7 do not touch.
            float a = i * 2 * engine::kPi / 7 + 0.3f, r = (i % 2 ? 14.f : 26.f) * u;
            Vector2 at{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
            p.Fill(Circle(at, 7 * u), main);
            p.Fill(Circle(at, 3 * u), accent);
        }
        break;
    case ItemLook::Roll:
        p.Icon(Circle(c, 48 * u), main);
        for (int i = 1; i <= 3; ++i) p.Fill(Ring(c, 11.f * i * u, 5 * u), accent);
        break;
    case ItemLook::Bar:
        p.Icon(RoundedBox(c, {36 * u, 50 * u}, 8 * u), main);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 2; ++col) {
                // The pieces are 24 by 22 units on a step of 32 by 30, so the grooves are 8 units
                // wide both ways.
                p.Icon(RoundedBox({c.x - 16 * u + col * 32 * u, c.y - 30 * u + row * 30 * u}, {12 * u, 11 * u}, 3 * u),
                       Lighter(main, 0.15f), 2);
            }
        }
        break;
    case ItemLook::Cupcake:
        p.Icon(
            Polygon(
                {{c.x - 36 * u, c.y}, {c.x + 36 * u, c.y}, {c.x + 26 * u, c.y - 48 * u}, {c.x - 26 * u, c.y - 48 * u}}),
            accent);
        // The topping reaches 12 units below the top of the case and hides its straight rim.
        p.Icon(Union(Ellipse({c.x, c.y + 12 * u}, {42 * u, 24 * u}), Circle({c.x, c.y + 34 * u}, 18 * u)), main);
        p.Fill(Circle({c.x, c.y + 54 * u}, 7 * u), Hex(0xD32F2F));
        break;
    case ItemLook::Donut:
        p.Icon(Ring(c, 32 * u, 36 * u), main);
        p.Fill(Ring(c, 32 * u, 26 * u), accent);
        Speckle(p, Ring(c, 32 * u, 22 * u), Hex(0xFFFFFF), 2.5f * u, 40, seed);
        break;
    case ItemLook::Macaron:
        p.Icon(Ellipse({c.x, c.y + 16 * u}, {48 * u, 20 * u}), main);
        p.Icon(Ellipse({c.x, c.y - 16 * u}, {48 * u, 20 * u}), main);
        // The shells overlap by 8 units in the middle, and the filling goes on last to cover that
        // join.
        p.Fill(RoundedBox(c, {44 * u, 8 * u}, 6 * u), accent);
        break;
    case ItemLook::Pudding:
        p.Icon(Polygon({{c.x - 42 * u, c.y - 40 * u},
                        {c.x + 42 * u, c.y - 40 * u},
                        {c.x + 28 * u, c.y + 30 * u},
                        {c.x - 28 * u, c.y + 30 * u}}),
               main);
        p.Fill(Ellipse({c.x, c.y + 30 * u}, {28 * u, 10 * u}), accent);
        break;
    case ItemLook::Candy:
        p.Icon(Polygon({{c.x - 58 * u, c.y + 22 * u}, {c.x - 30 * u, c.y}, {c.x - 58 * u, c.y - 22 * u}}), main);
        p.Icon(Polygon({{c.x + 58 * u, c.y + 22 * u}, {c.x + 30 * u, c.y}, {c.x + 58 * u, c.y - 22 * u}}), main);
        // The body is wider than the gap between the wrapper ends, so it covers their inner
        // points.
        p.Icon(Ellipse(c, {36 * u, 28 * u}), main);
        p.Fill(Capsule({c.x - 10 * u, c.y - 24 * u}, {c.x + 10 * u, c.y + 24 * u}, 5 * u), accent);
        break;
    case ItemLook::IceCream:
        p.Icon(Polygon({{c.x - 30 * u, c.y + 4 * u}, {c.x + 30 * u, c.y + 4 * u}, {c.x, c.y - 58 * u}}), accent);
        // The scoop hangs 14 units below the cone's top edge and hides it.
        p.Icon(Circle({c.x, c.y + 22 * u}, 32 * u), main);
        break;
    case ItemLook::Waffle:
        p.Icon(RoundedBox(c, {48 * u, 48 * u}, 10 * u), main);
        for (int i = -2; i <= 2; ++i) {
            p.Fill(RoundedBox({c.x + i * 18 * u, c.y}, {2.5f * u, 42 * u}, 1), accent);
            p.Fill(RoundedBox({c.x, c.y + i * 18 * u}, {42 * u, 2.5f * u}, 1), accent);
        }
        break;
    }
}

// The look shared by the nine knives of one class. The flags add to the drawing: serrated cuts
// teeth into the edge, glowing paints a halo behind the blade, and ornate widens the guard and
// adds a knob at the handle's end.
struct WeaponKind {
    unsigned blade, edge, handle, guard;
    bool serrated, glowing, ornate;
};

// Common, Survival, epic, legendary.
const WeaponKind kWeaponKinds[4] = {
    {0xB0BEC5, 0xECEFF1, 0x8D5A2B, 0x6D4C41, false, false, false},
    {0x6B7A3A, 0xC9A227, 0x4E5B31, 0xB8860B, true, false, false},
    {0x7E57C2, 0x4DD0E1, 0x311B92, 0x00ACC1, false, true, false},
    {0xFFC107, 0xFFF59D, 0xB71C1C, 0xFFD54F, false, false, true},
};

// Blade outlines along the knife from its heel (0) to its tip (1): the edge's distance from
// the spine, and how far the spine bends: chef, cleaver, santoku, machete, dagger, sabre,
// bread, fillet, katana.
struct BladeForm {
    // Shares, not pixels. Length and width are scaled further in DrawWeapon; tip is the part of
    // the length over which the blade narrows, so 0.45 starts narrowing at 0.55; curve is the
    // sideways shift at the tip as a share of the canvas, positive towards the cutting edge.
    float length, width, tip, curve;
};
const BladeForm kBlades[9] = {
    {0.78f, 0.20f, 0.45f, 0.00f}, {0.62f, 0.32f, 0.05f, 0.00f}, {0.70f, 0.22f, 0.25f, -0.03f},
    {0.86f, 0.17f, 0.25f, 0.04f}, {0.56f, 0.14f, 0.60f, 0.00f}, {0.88f, 0.12f, 0.30f, 0.10f},
    {0.84f, 0.14f, 0.10f, 0.00f}, {0.82f, 0.10f, 0.50f, 0.00f}, {0.92f, 0.10f, 0.20f, 0.06f},
};

} // namespace

// An index out of range shows the first or last item instead of reading past the table. The seed
// comes from the index, so an item's speckles do not depend on what was drawn before it.
void DrawItem(Painter& p, int index) {
    index = std::clamp(index, 0, 35);
    DrawItemForm(p, kItems[index], static_cast<unsigned>(index) + 1);
}

// The class is index / 9 and the blade index % 9, so 23 is the third class with the sixth blade,
// the sabre. Both tables must keep their order for an index to keep its picture.
void DrawWeapon(Painter& p, int index) {
    index = std::clamp(index, 0, 35);
    const WeaponKind& kind = kWeaponKinds[index / 9];
    const BladeForm& form = kBlades[index % 9];
    float size = static_cast<float>(std::min(p.width(), p.height()));
    // The knife lies on the diagonal, handle at the lower left.
    Vector2 axis = Vector2(1, 1).Normalized(), side{axis.y, -axis.x};
    Vector2 heel{size * 0.36f, size * 0.36f};
    // On a 128 canvas the first blade is about 72 pixels long and 15 wide.
    float length = size * form.length * 0.72f, width = size * form.width * 0.6f;
    std::vector<Vector2> outline;
    const int samples = 24;
    // This pass lists the cutting edge from heel to tip and the next one the spine from tip to
    // heel. They must run in opposite directions, or the closed outline would cross itself.
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / samples;
        // Full width up to the tip section, then a square root down to zero, which gives a rounded
        // belly. With tip 0.45, t = 0.75 leaves sqrt(0.25 / 0.45), about 0.75 of the width. The
        // small minimum keeps a tip of zero from dividing by zero.
        float narrowing = t < 1 - form.tip ? 1.f : std::sqrt(std::max(0.f, (1 - t) / std::max(form.tip, 1e-3f)));
        // A sawtooth of nine teeth, each taking up to 0.18 of the width. Near the tip this can
        // exceed what is left of the width, hence the floor of zero when the point is added.
        float teeth = kind.serrated ? 0.18f * std::fmod(t * 9, 1.f) : 0;
        float bend = form.curve * size * t * t;
        outline.push_back(heel + axis * (t * length) + side * (bend + width * std::max(narrowing - teeth, 0.f)));
    }
    for (int i = samples; i >= 0; --i) {
        float t = static_cast<float>(i) / samples;
        // The spine takes the same bend as the edge, so a curved blade keeps its thickness. It
        // lies 0.12 of the width behind the centre line, so the blade is never thinner than that,
        // even at the tip.
        outline.push_back(heel + axis * (t * length) + side * (form.curve * size * t * t - width * 0.12f));
    }
    Shape blade = Polygon(outline);
    Color bladeColour = Hex(kind.blade), edgeColour = Hex(kind.edge);
    // The halo is the blade grown by 5 pixels. It is painted first so that only its rim shows
    // around the blade.
    if (kind.glowing)
        p.Fill([blade](Vector2 q) { return blade(q) - 5; }, Color(edgeColour.r, edgeColour.g, edgeColour.b, 0.45f));
    p.Icon(blade, bladeColour, 3);
    Vector2 edgeFrom = heel + side * (width * 0.85f), edgeTo = heel + axis * (length * 0.7f) + side * (width * 0.85f);
    // The bright strip is straight and does not follow the bend or the narrowing, so it is cut to
    // the blade's outline.
    p.Fill(Intersect(blade, Capsule(edgeFrom, edgeTo, width * 0.22f)), edgeColour);
    Vector2 grip = heel - axis * (size * 0.26f);
    p.Icon(Capsule(grip, heel - axis * (size * 0.02f), size * 0.05f), Hex(kind.handle), 3);
    float guardSpan = kind.ornate ? 0.16f : 0.09f;
    // The guard covers the joint of blade and handle. It reaches half a blade width further on the
    // edge side, because the blade lies mostly on that side of the centre line.
    p.Icon(Capsule(heel - side * (size * guardSpan), heel + side * (size * guardSpan + width * 0.5f), size * 0.025f),
           Hex(kind.guard), 2);
    if (kind.ornate) p.Icon(Circle(grip, size * 0.045f), Hex(kind.guard), 2);
}

// The given colour is for the main part; details such as ribbons, clock hands and check marks have
// fixed colours. A symbol without a case here leaves the canvas as it was.
void DrawSymbol(Painter& p, Symbol symbol, Color colour) {
    Vector2 c = Middle(p);
    float u = Unit(p);
    switch (symbol) {
    case Symbol::Coin:
        p.Icon(Circle(c, 54 * u), colour);
        p.Fill(Ring(c, 42 * u, 4 * u), Darker(colour, 0.8f));
        p.Icon(Star(c, 28 * u, 12 * u, 5), Lighter(colour, 0.4f), 3);
        break;
    case Symbol::Gift:
        p.Icon(RoundedBox({c.x, c.y - 12 * u}, {46 * u, 38 * u}, 6 * u), colour);
        p.Icon(RoundedBox({c.x, c.y + 30 * u}, {52 * u, 10 * u}, 4 * u), colour);
        // The ribbon is painted after box and lid so that it crosses both.
        p.Fill(RoundedBox({c.x, c.y}, {9 * u, 50 * u}, 2), Hex(0xFFD54F));
        p.Icon(Union(Circle({c.x - 14 * u, c.y + 48 * u}, 12 * u), Circle({c.x + 14 * u, c.y + 48 * u}, 12 * u)),
               Hex(0xFFD54F), 3);
        break;
    case Symbol::Lock:
        // The body's top edge is level with the centre of this ring, so the body hides the lower
        // half and an arch remains.
        p.Fill(Ring({c.x, c.y + 12 * u}, 26 * u, 12 * u), Hex(0x9E9E9E));
        p.Icon(RoundedBox({c.x, c.y - 20 * u}, {40 * u, 32 * u}, 8 * u), colour);
        p.Fill(Capsule({c.x, c.y - 30 * u}, {c.x, c.y - 14 * u}, 6 * u), Darker(colour, 0.5f));
        break;
    case Symbol::Star: p.Icon(Star(c, 56 * u, 24 * u, 5), colour); break;
    case Symbol::Clock:
        p.Icon(Circle(c, 52 * u), colour);
        p.Fill(Circle(c, 40 * u), Hex(0xFFF7EC));
        p.Fill(Capsule(c, {c.x, c.y + 30 * u}, 4 * u), Hex(0x424242));
        p.Fill(Capsule(c, {c.x + 22 * u, c.y}, 4 * u), Hex(0x424242));
        break;
    case Symbol::TaskList:
        p.Icon(RoundedBox(c, {40 * u, 52 * u}, 8 * u), Hex(0xFFF7EC));
        for (int i = 0; i < 3; ++i) {
            float y = c.y + 26 * u - i * 26 * u;
            p.Fill(Circle({c.x - 22 * u, y}, 6 * u), colour);
            p.Fill(Capsule({c.x - 8 * u, y}, {c.x + 26 * u, y}, 4 * u), Hex(0x757575));
        }
        break;
    case Symbol::Gear: {
        Shape teeth = Star(c, 56 * u, 44 * u, 8);
        // The circle of 46 units fills the star's notches, which go down to 44, so the teeth stand
        // out by 10 units from a round body.
        Shape body = Union(Circle(c, 46 * u), Intersect(teeth, Circle(c, 56 * u)));
        p.Icon(Subtract(body, Circle(c, 16 * u)), colour);
        break;
    }
    case Symbol::ShopBag:
        p.Fill(Ring({c.x, c.y + 22 * u}, 20 * u, 7 * u), Darker(colour));
        p.Icon(RoundedBox({c.x, c.y - 14 * u}, {44 * u, 40 * u}, 8 * u), colour);
        break;
    case Symbol::Wheel:
        p.Icon(Circle(c, 54 * u), colour);
        for (int i = 0; i < 8; ++i) {
            float a = i * engine::kPi / 4;
            Shape wedge =
                Polygon({c,
                         {c.x + std::cos(a) * 46 * u, c.y + std::sin(a) * 46 * u},
                         {c.x + std::cos(a + engine::kPi / 4) * 46 * u, c.y + std::sin(a + engine::kPi / 4) * 46 * u}});
            // Eight is even, so the two colours alternate all the way round without equal
            // neighbours. The hub painted afterwards covers the point where the wedges meet.
            p.Fill(wedge, i % 2 ? Hex(0xFFF7EC) : Hex(0xF46312));
        }
        p.Icon(Circle(c, 10 * u), Hex(0xFFC21A), 2);
        break;
    case Symbol::AdPlay:
        p.Icon(RoundedBox(c, {54 * u, 40 * u}, 12 * u), colour);
        p.Fill(Polygon({{c.x - 14 * u, c.y - 20 * u}, {c.x - 14 * u, c.y + 20 * u}, {c.x + 22 * u, c.y}}),
               Hex(0xFFFFFF));
        break;
    case Symbol::Close:
        p.Icon(Circle(c, 50 * u), colour);
        p.Fill(Capsule({c.x - 20 * u, c.y - 20 * u}, {c.x + 20 * u, c.y + 20 * u}, 7 * u), Hex(0xFFFFFF));
        p.Fill(Capsule({c.x - 20 * u, c.y + 20 * u}, {c.x + 20 * u, c.y - 20 * u}, 7 * u), Hex(0xFFFFFF));
        break;
    case Symbol::Check:
        p.Icon(Circle(c, 50 * u), colour);
        p.Fill(Capsule({c.x - 24 * u, c.y}, {c.x - 6 * u, c.y - 20 * u}, 7 * u), Hex(0xFFFFFF));
        // Both strokes share the point at the bend, where their round ends form a smooth corner.
        p.Fill(Capsule({c.x - 6 * u, c.y - 20 * u}, {c.x + 26 * u, c.y + 22 * u}, 7 * u), Hex(0xFFFFFF));
        break;
    case Symbol::Speaker:
        p.Icon(Polygon({{c.x - 40 * u, c.y - 16 * u},
                        {c.x - 40 * u, c.y + 16 * u},
                        {c.x - 14 * u, c.y + 16 * u},
                        {c.x + 14 * u, c.y + 40 * u},
                        {c.x + 14 * u, c.y - 40 * u},
                        {c.x - 14 * u, c.y - 16 * u}}),
               colour);
        p.Fill(Intersect(Ring({c.x + 14 * u, c.y}, 30 * u, 6 * u), [c](Vector2 q) { return c.x + 24 - q.x; }), colour);
        break;
    case Symbol::Music:
        p.Icon(Circle({c.x - 22 * u, c.y - 30 * u}, 16 * u), colour);
        p.Icon(Circle({c.x + 30 * u, c.y - 20 * u}, 16 * u), colour);
        p.Fill(Polygon({{c.x - 10 * u, c.y - 30 * u},
                        {c.x - 10 * u, c.y + 44 * u},
                        {c.x + 46 * u, c.y + 54 * u},
                        {c.x + 46 * u, c.y - 20 * u},
                        {c.x + 38 * u, c.y - 20 * u},
                        {c.x + 38 * u, c.y + 36 * u},
                        {c.x - 2 * u, c.y + 28 * u},
                        {c.x - 2 * u, c.y - 30 * u}}),
               Darker(colour));
        break;
    case Symbol::Dot: p.Icon(Circle(c, 50 * u), colour); break;
    case Symbol::Glow:
        p.Fill(Circle(c, 60 * u), [c, u, colour](Vector2 q) {
            // Opacity falls with the square of the distance left to the rim: 1 in the centre, 0.25
            // halfway, 0 at 60 units. The clamp keeps pixels just outside the circle from turning
            // opaque again through the square.
            float t = std::clamp(1 - (q - c).Magnitude() / (60 * u), 0.f, 1.f);
            return Color(colour.r, colour.g, colour.b, t * t);
        });
        break;
    }
}

void DrawButton(Painter& p, Color colour) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    // The corner needs 28 + 2 = 30 pixels, which fits the border of 32 that the catalogue gives
    // its buttons; a larger radius would put part of the curve into the stretched area. On a
    // canvas 56 high the radius drops to 26 and the ends become half circles.
    Shape face = RoundedBox({w / 2, h / 2}, {w / 2 - 2, h / 2 - 2}, std::min(h / 2 - 2, 28.f));
    p.Fill(face, Darker(colour, 0.7f));
    // Sampling 6 pixels lower moves the face up by 6, and adding 3 shrinks it. The dark base then
    // shows as a lip of 9 pixels at the bottom and 3 at the sides.
    Shape top = [face](Vector2 q) { return face(q + Vector2(0, -6)) + 3; };
    p.Gradient(top, Lighter(colour, 0.25f), colour, h, 0);
}

void DrawPanel(Painter& p, Color colour, Color edge) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    // The radius of 36 and the inset of 2 stay within the catalogue's border of 40, so stretching
    // a card leaves its corners alone.
    Shape card = RoundedBox({w / 2, h / 2}, {w / 2 - 2, h / 2 - 2}, 36);
    p.Fill(card, edge);
    p.Fill([card](Vector2 q) { return card(q) + 5; }, colour);
}

void DrawHoldBar(Painter& p, int level) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Shape trough = RoundedBox({w / 2, h / 2}, {w / 2 - 2, h / 2 - 2}, h / 2 - 2);
    p.Fill(trough, Hex(0x37474F));
    // The bar starts 8 pixels in, the same as the trough shrunk by 6, so level 0 shows nothing. On
    // a 360 canvas level 2 fills 344 * 2 / 5 = 137.6 pixels and level 5 reaches the other end.
    float filled = (w - 16) * std::clamp(level, 0, 5) / 5.f;
    // Level 1 is pure green, level 3 the midpoint and level 5 pure orange.
    Color heat = Color::Lerp(Hex(0x3CC46E), Hex(0xF46312), (level - 1) / 4.f);
    Shape bar =
        Intersect([trough](Vector2 q) { return trough(q) + 6; }, [filled](Vector2 q) { return q.x - (8 + filled); });
    p.Gradient(bar, Lighter(heat, 0.3f), heat, h, 0);
}

void DrawSpeedMark(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    // Inset by the corner radius, then grown back by it: an arrow head with rounded corners.
    const float round = 4;
    Shape arrow = Polygon({{0.08f * w, 0.42f * h},
                           {0.5f * w, 0.88f * h},
                           {0.92f * w, 0.42f * h},
                           {0.92f * w, 0.16f * h},
                           {0.5f * w, 0.62f * h},
                           {0.08f * w, 0.16f * h}});
    // Growing adds 4 pixels all round: on an 80-high canvas the point at 70.4 rises to about 74.4,
    // so the corners above must keep that distance from the canvas edge.
    p.Icon([arrow, round](Vector2 q) { return arrow(q) - round; }, Hex(0xFF9A1F));
}

void DrawWord(Painter& p, engine::Font& bold, const std::string& text, Color fill, Color outline) {
    int size = static_cast<int>(p.height() * 0.62f);
    float fits = engine::MeasureLine(bold, text, size);
    // Text width grows nearly in proportion to its size, so one correction is enough. At height
    // 128 the size starts at 79; a word measuring 500 on a 420 canvas may take 378 and comes down
    // to 59. Empty text never gets here to divide by a zero width.
    if (fits > p.width() * 0.9f) size = static_cast<int>(size * p.width() * 0.9f / fits);
    p.Text(bold, text, size, {p.width() / 2.f, p.height() / 2.f}, fill, outline, std::max(3.f, size / 12.f));
}

// The open chest is built from the back: glow, raised lid, dark inside, coins, then the front of
// the body, which hides the lower part of the coins so that they seem to lie in it. The closed one
// puts its lid on after the body.
void DrawChest(Painter& p, bool open) {
    Vector2 c = Middle(p);
    float u = Unit(p);
    const Color wood = Hex(0xB8692E), lightWood = Hex(0xD4893F), band = Hex(0xFFC21A), inside = Hex(0x4E2A12);
    if (open) {
        p.Fill(Circle({c.x, c.y + 18 * u}, 62 * u), [c, u](Vector2 q) {
            float t = std::clamp(1 - (q - Vector2(c.x, c.y + 18 * u)).Magnitude() / (62 * u), 0.f, 1.f);
            return Color(1, 0.93f, 0.55f, 0.8f * t * t);
        });
        Shape lid = Polygon({{c.x - 50 * u, c.y + 12 * u},
                             {c.x + 50 * u, c.y + 12 * u},
                             {c.x + 42 * u, c.y + 52 * u},
                             {c.x - 42 * u, c.y + 52 * u}});
        p.Icon(lid, lightWood, 3);
        p.Fill(Intersect(lid, RoundedBox({c.x, c.y + 32 * u}, {8 * u, 22 * u}, 2 * u)), band);
        p.Fill(RoundedBox({c.x, c.y + 10 * u}, {46 * u, 8 * u}, 4 * u), inside);
        for (int i = -2; i <= 2; ++i) {
            // The coins' centres are 12, 8 and 4 units up from the middle outwards, which heaps
            // them.
            Vector2 at{c.x + i * 18 * u, c.y + (12 - std::abs(i) * 4) * u};
            p.Icon(Circle(at, 12 * u), band, 2);
        }
    }
    Shape body = RoundedBox({c.x, c.y - 20 * u}, {52 * u, 30 * u}, 6 * u);
    p.Icon(body, wood);
    if (!open) {
        Shape lid = Union(RoundedBox({c.x, c.y + 16 * u}, {52 * u, 12 * u}, 4 * u),
                          Ellipse({c.x, c.y + 22 * u}, {52 * u, 20 * u}));
        // The ellipse reaches 2 units lower than the box under it, so the cut gives the lid one
        // straight lower edge.
        p.Icon(Intersect(lid, [c, u](Vector2 q) { return (c.y + 4 * u) - q.y; }), lightWood);
    }
    for (float x : {-32.f, 32.f}) {
        Shape strip =
            RoundedBox({c.x + x * u, open ? c.y - 20 * u : c.y - 2 * u}, {7 * u, open ? 30 * u : 46 * u}, 2 * u);
        // The closed strips are taller than the chest and are trimmed to the outline of body and
        // lid, so they follow the curve at the top. The open ones stay on the body.
        p.Fill(Intersect(strip, open ? body : Union(body, Ellipse({c.x, c.y + 22 * u}, {52 * u, 20 * u}))), band);
    }
    p.Fill(RoundedBox({c.x, c.y + 8 * u}, {52 * u, 3 * u}, 1), Darker(band, 0.75f));
    p.Icon(RoundedBox({c.x, c.y - 6 * u}, {11 * u, 13 * u}, 4 * u), band, 2);
    p.Fill(Circle({c.x, c.y - 3 * u}, 3.5f * u), inside);
    p.Fill(Capsule({c.x, c.y - 4 * u}, {c.x, c.y - 12 * u}, 1.6f * u), inside);
    if (open) {
        for (Vector2 at : {Vector2(c.x - 40 * u, c.y + 44 * u), Vector2(c.x + 44 * u, c.y + 36 * u),
                           Vector2(c.x + 6 * u, c.y + 56 * u)})
            p.Fill(Star(at, 9 * u, 3 * u, 4), Color::white());
    }
}

// A white-gloved hand pointing up, its fingertip near the top at 39% of the width, over a
// blue cuff.
void DrawPointingHand(Painter& p) {
    // These are plain pixels for the 128 by 160 canvas the catalogue asks for; another size would
    // crop or misplace the hand, not scale it.
    Shape finger = Capsule({50, 92}, {50, 140}, 13);
    Shape palm = RoundedBox({68, 60}, {40, 32}, 18);
    Shape knuckles = Union(Circle({82, 90}, 12), Circle({101, 85}, 11));
    Shape thumb = Capsule({32, 58}, {14, 80}, 11);
    p.Fill(RoundedBox({68, 16}, {32, 13}, 6), Hex(0x3BA7F5));
    p.Fill(RoundedBox({68, 26}, {34, 4}, 3), Hex(0x1E6FB0));
    // The parts are joined before painting, so the hand gets one common outline and the joints
    // inside it do not show.
    p.Icon(Union(finger, Union(palm, Union(knuckles, thumb))), Color::white());
    for (float x : {72.f, 92.f}) p.Fill(Capsule({x, 86}, {x, 74}, 1.5f), Hex(0xB9B9B9));
}

void DrawSwitch(Painter& p, bool on) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Color track = on ? Hex(0x3CC46E) : Hex(0xB9B9B9);
    Shape pill = RoundedBox({w / 2, h / 2}, {w / 2 - 2, h / 2 - 2}, h / 2 - 2);
    p.Fill(pill, Darker(track, 0.7f));
    p.Gradient([pill](Vector2 q) { return pill(q) + 4; }, Darker(track, 0.85f), Lighter(track, 0.15f), h, 0);
    float radius = h / 2 - 10;
    // On a 176 by 96 canvas the knob's centre is at x 128 when on and 48 when off, and its radius
    // of 38 leaves 4 pixels to the inner track.
    Vector2 knob{on ? w - h / 2 : h / 2, h / 2};
    p.Fill(Circle({knob.x, knob.y - 3}, radius + 1), Color(0, 0, 0, 0.2f));
    p.Icon(Circle(knob, radius), Hex(0xFFF7EC), 3);
}

void DrawVibration(Painter& p, Color colour) {
    Vector2 c = Middle(p);
    float u = Unit(p);
    p.Icon(RoundedBox(c, {24 * u, 44 * u}, 9 * u), colour);
    p.Fill(RoundedBox({c.x, c.y + 4 * u}, {15 * u, 30 * u}, 3 * u), Hex(0xFFF7EC));
    p.Fill(Circle({c.x, c.y - 36 * u}, 4 * u), Darker(colour));
    for (float side : {-1.f, 1.f}) {
        for (float radius : {38.f, 52.f}) {
            Shape arc = Intersect(Ring(c, radius * u, 5 * u), [c, u, side](Vector2 q) {
                // The larger of two distances is negative only where both are: more than 32 units
                // out on this side and within 22 units of the middle height. This cuts a short arc
                // from the full ring, and the sign of side mirrors it to the left or right.
                return std::max(32 * u - side * (q.x - c.x), std::abs(q.y - c.y) - 22 * u);
            });
            p.Fill(arc, colour);
        }
    }
}

} // namespace spritegen
