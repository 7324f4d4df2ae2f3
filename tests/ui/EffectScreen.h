#pragma once
// The screenshot checks of the UI effects: a small real screen (a GL context on a hidden
// window, a quarter of the reference size) on which the UI draws as in the game, read back
// by regions. Skipped on a machine that can make no GL context.
#include <memory>

#include "engine/render/GLContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/UIScene.h"

namespace QX::testeffects {

class EffectScreen : public engine::testing::UIScene {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        m_Context = engine::GLContext::CreateHidden(kWidth, kHeight);
        if (!m_Context) GTEST_SKIP() << "no GL context on this machine";
        engine::Screen::SetWindowSize(kWidth, kHeight);
        app.engine().AddSystem(engine::FrameStep::Render, "draw", [] { engine::RenderPipeline::RenderFrame(); });
    }

    // The mean colour of a screen rectangle in pixels (origin bottom left).
    static engine::Color32 Mean(int x, int y, int width, int height) {
        engine::Texture2D area(width, height);
        area.ReadPixels(engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                     static_cast<float>(height)),
                        0, 0);
        long sum[4] = {0, 0, 0, 0};
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const engine::Color32 c = area.GetPixel32(i, j);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
            }
        const long n = static_cast<long>(width) * height;
        return engine::Color32(static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                               static_cast<std::uint8_t>(sum[2] / n), static_cast<std::uint8_t>(sum[3] / n));
    }
    static int Brightness(engine::Color32 c) { return (c.r + c.g + c.b) / 3; }

    std::unique_ptr<engine::GLContext> m_Context;
};

} // namespace QX::testeffects
