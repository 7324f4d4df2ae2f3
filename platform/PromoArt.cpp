#include "platform/PromoArt.h"

#include <algorithm>
#include <cmath>

namespace {

// Coverage of a pixel centre by a shape given as a signed distance (negative inside), with a
// one-pixel soft edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

engine::Color32 Blend(engine::Color32 under, engine::Color32 over, float amount) {
    auto mix = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * amount));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - half + radius, qy = std::abs(y) - half + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - width / 2;
}

} // namespace

// An orange app tile with a darker outline, a soft highlight and a white play mark.
std::shared_ptr<engine::Texture2D> PaintPromoPlaceholder() {
    constexpr int kSize = 120;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    const engine::Color32 outline{176, 80, 4}, face{246, 117, 8}, light{255, 170, 90}, mark{255, 255, 255};
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const float x = px + 0.5f - kSize / 2.0f, y = py + 0.5f - kSize / 2.0f;
            engine::Color32 c{0, 0, 0, 0};
            c = Blend(c, outline, Coverage(RoundedBox(x, y, 58, 22)));
            c = Blend(c, face, Coverage(RoundedBox(x, y, 54, 18)));
            c = Blend(c, light, 0.5f * Coverage(RoundedBox(x, y - 30, 44, 14)));
            // A triangle pointing right, as the distance to its three edges.
            const float triangle =
                std::max({-(x + 16), 0.447f * (x - 24) + 0.894f * y, 0.447f * (x - 24) - 0.894f * y});
            c = Blend(c, mark, Coverage(triangle));
            texture->SetPixel32(px, py, c);
        }
    texture->Apply();
    return texture;
}

// A dark round button with a white cross.
std::shared_ptr<engine::Texture2D> PaintPromoClose() {
    constexpr int kWidth = 90, kHeight = 92;
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    const engine::Color32 ring{255, 255, 255}, face{40, 40, 48}, cross{255, 255, 255};
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px) {
            const float x = px + 0.5f - kWidth / 2.0f, y = py + 0.5f - kHeight / 2.0f;
            const float radius = std::hypot(x, y);
            engine::Color32 c{0, 0, 0, 0};
            c = Blend(c, ring, Coverage(radius - 43));
            c = Blend(c, face, Coverage(radius - 38));
            const float arms = std::min(Segment(x, y, -15, -15, 15, 15, 8), Segment(x, y, -15, 15, 15, -15, 8));
            c = Blend(c, cross, Coverage(arms));
            texture->SetPixel32(px, py, c);
        }
    texture->Apply();
    return texture;
}

// A portrait ad card: a sky-blue field darkening downwards, a warm white card with an orange
// play badge, and three grey text bars under it, so that nobody takes it for the game.
std::shared_ptr<engine::Texture2D> PaintSimulatedAd() {
    constexpr int kWidth = 360, kHeight = 640;
    auto texture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    const engine::Color32 top{59, 167, 245}, bottom{24, 92, 160}, card{255, 247, 236}, badge{246, 117, 8},
        badgeOutline{176, 80, 4}, mark{255, 255, 255}, bar{185, 185, 185};
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px) {
            // Pixel rows run from the bottom; x and y from the card's centre.
            const float x = px + 0.5f - kWidth / 2.0f, y = py + 0.5f - kHeight / 2.0f;
            engine::Color32 c = Blend(bottom, top, static_cast<float>(py) / kHeight);
            c = Blend(c, card, Coverage(RoundedBox(x, y, 150, 30)));
            c = Blend(c, badgeOutline, Coverage(std::hypot(x, y - 50) - 62));
            c = Blend(c, badge, Coverage(std::hypot(x, y - 50) - 58));
            const float ty = y - 50;
            const float triangle =
                std::max({-(x + 20), 0.447f * (x - 30) + 0.894f * ty, 0.447f * (x - 30) - 0.894f * ty});
            c = Blend(c, mark, Coverage(triangle));
            for (int line = 0; line < 3; ++line) {
                const float half = line == 2 ? 60.0f : 100.0f;
                c = Blend(c, bar, Coverage(Segment(x, y, -half, -40.0f - line * 34, half, -40.0f - line * 34, 14)));
            }
            texture->SetPixel32(px, py, c);
        }
    texture->Apply();
    return texture;
}
