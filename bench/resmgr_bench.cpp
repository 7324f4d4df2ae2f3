// The resource manager under load: bundle assets loaded and released through a loader,
// synchronously and through the load queue, and the per-frame sweep over many live
// resources.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

constexpr int kBundleAssets = 256;

// One engine for the whole program, with a bundle "items" of small text assets "Item_<i>"
// read through the bundle index.
struct World {
    testing_support::TempFolder root;
    testsupport::HeadlessApp app;
    std::vector<std::string> names;

    World() {
        engine::EngineLog::SetEcho(false);
        for (int i = 0; i < kBundleAssets; ++i) {
            names.push_back("Item_" + std::to_string(i));
            root.Write("Bundles/items/" + names.back() + ".txt", "item " + std::to_string(i));
        }
        testing_support::PackAndIndexBundles(root.Path(), app.dataDir());
    }
    static World& Get() {
        static World world;
        return world;
    }
};

void BM_LoadAndReleaseBundleAssetsSync(benchmark::State& state) {
    World& world = World::Get();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::shared_ptr<ResLoader> loader = ResLoader::Allocate("bench");
        for (int i = 0; i < count; ++i) loader->Add2Load(world.names[static_cast<std::size_t>(i)]);
        loader->LoadSync();
        if (!loader->IsAllResLoadSuccess()) state.SkipWithError("an asset did not load");
        loader->Recycle2Cache();
        world.app.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadAndReleaseBundleAssetsSync)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

// Frames until the queue (eight at a time) has loaded every asset; the frame count per
// iteration is reported beside the time.
void BM_LoadAndReleaseBundleAssetsAsync(benchmark::State& state) {
    World& world = World::Get();
    const int count = static_cast<int>(state.range(0));
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::shared_ptr<ResLoader> loader = ResLoader::Allocate("bench");
        for (int i = 0; i < count; ++i) loader->Add2Load(world.names[static_cast<std::size_t>(i)]);
        bool finished = false;
        loader->LoadAsync([&finished] { finished = true; });
        for (int frame = 0; !finished && frame < 10000; ++frame, ++frames) world.app.RunFrames(1);
        if (!finished || !loader->IsAllResLoadSuccess()) state.SkipWithError("the loader did not finish");
        loader->Recycle2Cache();
        world.app.RunFrames(1);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadAndReleaseBundleAssetsAsync)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

// One frame in which the sweep runs over this many held resources and removes the one
// released resource.
void BM_SweepWithManyLiveResources(benchmark::State& state) {
    World& world = World::Get();
    const int live = static_cast<int>(state.range(0));
    std::shared_ptr<ResLoader> held = ResLoader::Allocate("held");
    for (int i = 0; i < live; ++i) held->Add2Load("Resources/Live/" + std::to_string(i));
    std::shared_ptr<ResLoader> passing = ResLoader::Allocate("passing");
    for (auto _ : state) {
        state.PauseTiming();
        passing->Add2Load("Resources/Passing");
        passing->ReleaseAllRes();
        state.ResumeTiming();
        world.app.RunFrames(1);
    }
    if (ResMgr::S()->totalResCount() != live) state.SkipWithError("the sweep kept the released resource");
    held->Recycle2Cache();
    passing->Recycle2Cache();
    world.app.RunFrames(1);
}
BENCHMARK(BM_SweepWithManyLiveResources)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame without a sweep, for comparison.
void BM_FrameWithoutSweep(benchmark::State& state) {
    World& world = World::Get();
    const int live = static_cast<int>(state.range(0));
    std::shared_ptr<ResLoader> held = ResLoader::Allocate("held");
    for (int i = 0; i < live; ++i) held->Add2Load("Resources/Live/" + std::to_string(i));
    for (auto _ : state) world.app.RunFrames(1);
    held->Recycle2Cache();
    world.app.RunFrames(1);
}
BENCHMARK(BM_FrameWithoutSweep)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace QX
