// Memory of a long drawn headless run: the game booted to its home screen on the offscreen
// driver, drawing every frame, then the lottery opened and closed by its developer keys
// (F2, F3) over a few hundred frames. Reports the resident size and the live GL objects
// before and after the loop; both must level off (the driver must not keep every frame's
// work, nor the game leak objects per opening).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "host/Phone.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

constexpr int kCycles = 24;
constexpr int kFramesOpen = 10;
constexpr int kFramesClosed = 10;
// GL names are handed out from 1 up, lowest free first: the live ones lie below this.
constexpr GLuint kHighestName = 1 << 16;

struct GlObjects {
    int textures = 0, buffers = 0, vertexArrays = 0, framebuffers = 0, programs = 0;
    int total() const { return textures + buffers + vertexArrays + framebuffers + programs; }
};

GlObjects CountGlObjects() {
    GlObjects live;
    for (GLuint name = 1; name < kHighestName; ++name) {
        live.textures += glIsTexture(name) == GL_TRUE;
        live.buffers += glIsBuffer(name) == GL_TRUE;
        live.vertexArrays += glIsVertexArray(name) == GL_TRUE;
        live.framebuffers += glIsFramebuffer(name) == GL_TRUE;
        live.programs += glIsProgram(name) == GL_TRUE;
    }
    return live;
}

double ResidentMiB() { return static_cast<double>(engine::ReadProcessMemory().residentBytes) / (1024.0 * 1024.0); }

bool OpenToHome(testsupport::HeadlessApp& app) {
    for (int frame = 0; frame < 1200; ++frame) {
        UIMgr* ui = UIMgr::Existing();
        if (ui && ui->FindPanel(UIID::HomePanel)) return true;
        app.RunFrames(1);
    }
    return false;
}

void OpenAndCloseTheLottery(testsupport::HeadlessApp& app) {
    app.Key(engine::KeyCode::F2);
    app.RunFrames(kFramesOpen);
    app.Key(engine::KeyCode::F3);
    app.RunFrames(kFramesClosed);
}

void SetCounters(benchmark::State& state, const std::string& prefix, const GlObjects& live) {
    state.counters[prefix + "_gl_textures"] = live.textures;
    state.counters[prefix + "_gl_buffers"] = live.buffers;
    state.counters[prefix + "_gl_vertex_arrays"] = live.vertexArrays;
    state.counters[prefix + "_gl_framebuffers"] = live.framebuffers;
    state.counters[prefix + "_gl_programs"] = live.programs;
}

void BM_DrawnPanelLoopMemory(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testsupport::HeadlessApp app;
    const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
    testing_support::UsePlatformFolders(app.dataDir().string(), folder + "StreamingAssets", folder + "choproad.apk");
    std::unique_ptr<engine::RenderSystem> renderer = engine::RenderSystem::Start(app.engine(), nullptr, 540, 960);
    if (!renderer) {
        state.SkipWithError("no GL context on this machine");
        return;
    }
    engine::UISystem ui(app.engine());
    host::Phone phone(app.engine());
    app.BootFirstScene();
    if (!OpenToHome(app)) {
        state.SkipWithError("the home screen never opened");
        return;
    }
    // One round first, so what the lottery loads once is in before the figures.
    OpenAndCloseTheLottery(app);
    const double rssBefore = ResidentMiB();
    const GlObjects before = CountGlObjects();
    double rssHalfway = 0;
    for (auto _ : state) {
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            OpenAndCloseTheLottery(app);
            if (cycle + 1 == kCycles / 2) rssHalfway = ResidentMiB();
        }
    }
    const double rssAfter = ResidentMiB();
    const GlObjects after = CountGlObjects();
    state.counters["frames_drawn"] = static_cast<double>(renderer->framesDrawn());
    state.counters["rss_before_MiB"] = rssBefore;
    state.counters["rss_after_MiB"] = rssAfter;
    state.counters["rss_growth_first_half_MiB"] = rssHalfway - rssBefore;
    state.counters["rss_growth_second_half_MiB"] = rssAfter - rssHalfway;
    SetCounters(state, "before", before);
    SetCounters(state, "after", after);
    if (after.total() > before.total()) state.SkipWithError("GL objects grew over the panel loop");
    // A level run keeps its resident size within the allocator's slack.
    if (rssAfter - rssHalfway > 32) state.SkipWithError("resident memory still grows over the panel loop");
}
BENCHMARK(BM_DrawnPanelLoopMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QX
