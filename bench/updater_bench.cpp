// The updater's local work: resuming from an update record of many bundles, and extracting a
// package archive of many small files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/codec/Zip.h"
#include "engine/core/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/ResUpdateRecord.h"
#include "resources/ZipMgr.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// A record of 1000 fetched bundles applied to an index that knows half of them.
void BM_ApplyUpdateRecord(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    testing_support::UsePlatformFolders(folder / "data", folder / "streaming", folder / "package.apk");
    ResPackage package("game", "Assets/");
    ResUpdateRecord writer(package);
    for (int i = 0; i < 1000; ++i)
        writer.AddRecord("game/bundle" + std::to_string(i), "0123456789abcdef0123456789abcdef", 4096 + i,
                         600000000000000000 + i);
    writer.Close();
    for (auto _ : state) {
        state.PauseTiming();
        AssetDataTable table;
        for (int i = 0; i < 1000; i += 2) table.AddAssetBundleName("game/bundle" + std::to_string(i), {}, "old", 10, 1);
        state.ResumeTiming();
        ResUpdateRecord record(package);
        record.Load();
        record.ModifyAssetDataTable(table);
        benchmark::DoNotOptimize(table.GetABUnit("game/bundle999"));
    }
}
BENCHMARK(BM_ApplyUpdateRecord)->Unit(benchmark::kMillisecond);

// 200 entries of 1 KiB each.
void BM_ExtractArchive(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    const std::string zip = folder / "package.zip";
    {
        engine::ZipWriter writer(zip);
        const std::string content(1024, 'x');
        for (int i = 0; i < 200; ++i)
            writer.Add("dir" + std::to_string(i % 10) + "/file" + std::to_string(i), engine::AsBytes(content));
        writer.Close();
    }
    for (auto _ : state) {
        ZipWorker::Counters counters;
        ZipWorker::Extract(zip, folder / "out", counters);
        benchmark::DoNotOptimize(counters.fileCompletedCount.load());
    }
}
BENCHMARK(BM_ExtractArchive)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QX
