#pragma once
// The first level played as a player holds the pointer, from its set-up to the pillow's
// Success: simulated seconds per CPU second and CPU per frame. A program runs it once: one
// engine per process.
#include "bench/PlayBench.h"

#include "engine/render/RenderSystem.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"

namespace playbench {

// Rendered: offscreen at 540 x 960, as the window opens.
inline void PlayFirstLevel(benchmark::State& state, bool rendered) {
    testsupport::HeadlessApp app;
    std::unique_ptr<engine::RenderSystem> renderer;
    if (rendered) {
        renderer = engine::RenderSystem::Start(app.engine(), nullptr, 540, 960);
        if (!renderer) {
            state.SkipWithError("no GL context on this machine");
            return;
        }
    }
    playbench::StartPlay(app);
    bool won = false;
    QX::EventSystem::S().Register(QX::EventID::Success,
                                  QX::OnEvent([&won](std::int32_t, const QX::ObjectArray&) { won = true; }));
    constexpr int kMaxFrames = 60 * 120;
    std::vector<double> frames;
    frames.reserve(kMaxFrames);
    for (auto _ : state) {
        app.Press({200, 300});
        for (int frame = 0; frame < kMaxFrames && !won; ++frame) {
            const double start = playbench::ThreadCpuSeconds();
            app.RunFrames(1);
            frames.push_back(playbench::ThreadCpuSeconds() - start);
        }
    }
    if (!won) state.SkipWithError("the level was not won");
    double cpu = 0;
    for (double spent : frames) cpu += spent;
    playbench::ReportFrames(state, frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["simulated_s_per_cpu_s"] = frames.size() / 60.0 / cpu;
}

} // namespace playbench
