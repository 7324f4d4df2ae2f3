// The resource layer's hot paths: saving and loading a player-sized enciphered record, and
// resolving names through the bundle index.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "resources/AssetBundleIndexFile.h"
#include "resources/AssetDataTable.h"
#include "resources/SerializeHelper.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// FullRecord fills this by position in a braced list, so reordering the members would put its
// values in the wrong fields.
struct Progress {
    int m_Id = 0;
    int m_State = 0;
    int m_Count = 0;
    bool m_New = true;
    std::string m_Extra = "";
    // Lists each field once as a name and a reference. Self is deduced, so the same list serves a
    // const record as well as one that is being filled.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_State", self.m_State);
        field("m_Count", self.m_Count);
        field("m_New", self.m_New);
        field("m_Extra", self.m_Extra);
    }
};

// About 300 nested records, as the player record holds: levels, items, weapons, tasks, cells.
struct PlayerRecord {
    std::int64_t m_Gold = 0;
    int m_CurLevel = 1;
    std::vector<Progress> m_Levels, m_Fruits, m_Weapons, m_Tasks, m_Draws;
    std::vector<int> m_UsedFruits;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Gold", self.m_Gold);
        field("m_CurLevel", self.m_CurLevel);
        field("m_Levels", self.m_Levels);
        field("m_Fruits", self.m_Fruits);
        field("m_Weapons", self.m_Weapons);
        field("m_Tasks", self.m_Tasks);
        field("m_Draws", self.m_Draws);
        field("m_UsedFruits", self.m_UsedFruits);
    }
};

// Builds the same record on every call, with no random values, so that the save and load timings
// refer to equal content.
PlayerRecord FullRecord() {
    PlayerRecord record;
    record.m_Gold = 123456789;
    auto fill = [](std::vector<Progress>& list, int count, int firstId) {
        // For the levels, i = 5 gives id 6, state 2, count 35, not new, and "x" as the extra text.
        for (int i = 0; i < count; ++i) list.push_back({firstId + i, i % 3, i * 7, i % 2 == 0, "x"});
    };
    // The five lists add up to 200 + 36 + 36 + 20 + 8 = 300 nested records.
    fill(record.m_Levels, 200, 1);
    fill(record.m_Fruits, 36, 37);
    fill(record.m_Weapons, 36, 1);
    fill(record.m_Tasks, 20, 1);
    fill(record.m_Draws, 8, 1);
    // Ids 37 to 72, the same ones that the fruit list above holds.
    for (int i = 0; i < 36; ++i) record.m_UsedFruits.push_back(37 + i);
    return record;
}

void BM_SaveEncipheredRecord(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    std::string path = folder / "-782828170";
    PlayerRecord record = FullRecord();
    // The record is built once outside the loop, and each pass writes to the same path, so the
    // time covers serializing, enciphering and the file write, with later passes replacing an
    // existing file.
    for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::SerializeJson(path, &record, true));
}
BENCHMARK(BM_SaveEncipheredRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadEncipheredRecord(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    std::string path = folder / "-782828170";
    PlayerRecord record = FullRecord();
    // Written once, untimed. The flag must match the one passed when reading, or the loader would
    // treat the content as the other kind.
    SerializeHelper::SerializeJson(path, &record, true);
    for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::DeserializeJson<PlayerRecord>(path, true));
}
BENCHMARK(BM_LoadEncipheredRecord)->Unit(benchmark::kMicrosecond);

// 10,000 names over 20 bundles, read back from an index file, resolved in mixed case.
void BM_ResolveTenThousandNames(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    AssetDataPackage package("game", "game", 1);
    std::vector<std::string> names;
    for (int b = 0; b < 20; ++b) {
        // The returned index ties the assets to their bundle: each asset entry below stores it in
        // place of the bundle's name.
        std::int32_t index = package.AddAssetBundleName("game/b" + std::to_string(b), {}, "md5", 1, 1);
        for (int a = 0; a < 500; ++a) {
            names.push_back("Asset_" + std::to_string(b) + "_" + std::to_string(a));
            package.AddAssetData({names.back(), index, 1});
        }
    }
    std::string path = folder / "asset_bindle_config.bin";
    auto graph = AssetBundleIndexFile::ToGraph(package.GetSerializeData());
    // The table is filled through a real file, not straight from the package, so lookups run on
    // data that has passed through the index format. None of this is timed.
    SerializeHelper::SerializeBinary(path, &graph);
    AssetDataTable table;
    table.LoadPackageFromFile(path);
    table.SwitchLanguage("cn");
    // The package was given names such as "Asset_3_12", and the lookups ask for "asset_3_12".
    // Lowering them here, before the loop, keeps that conversion out of the time.
    for (auto& name : names) name = LowerAscii(name);
    for (auto _ : state)
        for (const auto& name : names) benchmark::DoNotOptimize(table.GetAssetData(name));
    // Each iteration resolves all 10,000 names, so the reported rate is in lookups per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_ResolveTenThousandNames)->Unit(benchmark::kMicrosecond);

void BM_ReadTenThousandNameIndex(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    testing_support::TempFolder folder;
    AssetDataPackage package("game", "game", 1);
    // One bundle owns all 10,000 assets, which makes the file almost entirely asset entries.
    std::int32_t index = package.AddAssetBundleName("game/b", {}, "md5", 1, 1);
    for (int a = 0; a < 10000; ++a) package.AddAssetData({"Asset_" + std::to_string(a), index, 1});
    std::string path = folder / "asset_bindle_config.bin";
    auto graph = AssetBundleIndexFile::ToGraph(package.GetSerializeData());
    SerializeHelper::SerializeBinary(path, &graph);
    for (auto _ : state) {
        // A fresh table per pass means that each load starts from empty; its destruction at the
        // end of the body is part of the measured time.
        AssetDataTable table;
        table.LoadPackageFromFile(path);
        benchmark::DoNotOptimize(table.allAssetDataPackages().size());
    }
}
BENCHMARK(BM_ReadTenThousandNameIndex)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QX
