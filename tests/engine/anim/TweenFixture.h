#pragma once
// A float that tweens write into, with the liveness flag a destroyed object would clear,
// and a fixture that steps the package by fixed frames and collects its log lines.
#include "engine/anim/Tween.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Probe {
    float value = 0;
    int writes = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    TweenTarget Target() {
        return {reinterpret_cast<std::uintptr_t>(this), [flag = alive] { return *flag; }};
    }
    Tween To(float end, float duration) {
        return Tweens::To<float>(
            Target(), [this] { return value; },
            [this](float v) {
                value = v;
                ++writes;
            },
            end, duration);
    }
    Tween Linear(float end, float duration) { return To(end, duration).SetEase(Ease::Linear); }
};

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Tweens::KillAll();
        Tweens::Settings() = TweenSettings();
    }
    // Frames of `step` seconds (a binary fraction, so that sums are exact), scaled and unscaled alike.
    void Run(float seconds, float step = 0.0625f) {
        int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) Tweens::Update(step, step);
    }

    // Warnings and errors the package wrote.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const testing_support::LogLine& line : log_.Entries()) {
            if (line.channel != LogChannel::Info) lines.push_back(line.text);
        }
        return lines;
    }

private:
    testing_support::CapturedLog log_;
};

} // namespace engine
