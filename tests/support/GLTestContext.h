#pragma once
// A fixture with a real GL context on a hidden window (the offscreen video driver in the
// test environment) and an engine for the shaders and targets drawing finds; tests are
// skipped when the machine can make no context.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Texture.h"
#include "tests/support/BareEngine.h"

namespace engine {

inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

} // namespace engine

namespace engine::testing {

// Colours equal within a step or two of rounding (half-float targets, filtering).
inline ::testing::AssertionResult NearColour(Color32 actual, Color32 expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        std::ostringstream text;
        PrintTo(actual, &text);
        text << " is not near ";
        PrintTo(expected, &text);
        return ::testing::AssertionFailure() << text.str();
    }
    return ::testing::AssertionSuccess();
}

class GLTest : public ::testing::Test {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 96;

    // The colour at a pixel of the current read framebuffer.
    static Color32 PixelAt(int x, int y) {
        Texture2D one(1, 1);
        one.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return one.GetPixel32(0, 0);
    }

protected:
    void SetUp() override {
        context_ = GLContext::CreateHidden(kWidth, kHeight);
        if (!context_) GTEST_SKIP() << "no GL context on this machine";
    }

    testsupport::BareEngine running_;
    std::unique_ptr<GLContext> context_;
};

} // namespace engine::testing
