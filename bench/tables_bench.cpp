// Parse cost of the game's start-up tables and of a large synthetic table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/Log.h"
#include "tables/TDConstTable.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDStartTables.h"

namespace {

using namespace QX;

// Binary mode keeps the bytes as they are on disk, with no line-end conversion. A file that cannot
// be opened yields an empty result, not an error.
TableBytes ReadConfig(const std::string& name) {
    std::ifstream in(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_ParseStartUpTables(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    // The level is shared by the whole process, so it is raised to keep lesser messages out of the
    // timing and set back to Normal at the end for the benchmarks that follow.
    Log::SetLevel(LogLevel::Warning);
    const std::vector<TDTableMetaData> tables = {TDConstTable::metaData(),       TDLanguageTable::metaData(),
                                                 TDGuideTable::metaData(),       TDGuideStepTable::metaData(),
                                                 TDUpgradeItemTable::metaData(), TDWeaponFuritTable::metaData(),
                                                 TDRebornTable::metaData(),      TDLevelTable::metaData(),
                                                 TDTaskTable::metaData(),        TDDrawTable::metaData()};
    std::vector<TableBytes> files;
    // Files are read in the order of the table list, before timing starts, because the loop pairs
    // tables[i] with files[i].
    for (const auto& table : tables) files.push_back(ReadConfig(table.tableName));
    for (auto _ : state)
        for (std::size_t i = 0; i < tables.size(); ++i) tables[i].onParse()(&files[i]);
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_ParseStartUpTables)->Unit(benchmark::kMicrosecond);

void BM_ParseSyntheticLevels(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    Log::SetLevel(LogLevel::Warning);
    const int rows = static_cast<int>(state.range(0));
    // Three header lines come before the data: column names, column types, then the names again.
    std::string text = "ID\tLevel\tScore\tType\tGold\nint\tint\tint\tstring\tint\nID\tLevel\tScore\tType\tGold\n";
    // Row 5, for example, reads 5, 5, 45, Fruit, 25, separated by tabs.
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i) + "\t" + std::to_string(40 + i) + "\tFruit\t" +
                std::to_string(20 + i) + "\n";
    const TableBytes bytes(text.begin(), text.end());
    for (auto _ : state) TDLevelTable::Parse(&bytes);
    // Counting rows and not parses makes the rates of the 10,000 and 100,000 row runs directly
    // comparable.
    state.SetItemsProcessed(state.iterations() * rows);
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_ParseSyntheticLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
