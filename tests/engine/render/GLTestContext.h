#pragma once
// A fixture with a real GL context on a hidden window (the offscreen video driver in the
// test environment); tests are skipped when the machine can make none.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Texture.h"

namespace engine::testing {

class GLTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 96;

    void SetUp() override {
        context_ = GLContext::CreateHidden(kWidth, kHeight);
        if (!context_) GTEST_SKIP() << "no GL context on this machine";
    }

    // The colour at a pixel of the current read framebuffer.
    static Color32 PixelAt(int x, int y) {
        Texture2D one(1, 1);
        one.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return one.GetPixel32(0, 0);
    }

    std::unique_ptr<GLContext> context_;
};

} // namespace engine::testing
