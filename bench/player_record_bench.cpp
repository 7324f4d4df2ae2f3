// The player record's costs: saving and loading a full record (every item and weapon
// unlocked) through its enciphered file, and what the autosave adds to a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "gameplay/PlayerInfo.h"
#include "resources/FilePath.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

void ParseTable(const TDTableMetaData& meta) {
    std::ifstream in(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config" / (meta.tableName + ".txt"),
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const TableBytes bytes(text.begin(), text.end());
    meta.onParse()(&bytes);
}

// One engine and one full record for the whole run.
testsupport::HeadlessApp& App() {
    static testsupport::HeadlessApp* app = [] {
        engine::EngineLog::SetEcho(false);
        auto* made = new testsupport::HeadlessApp();
        FilePath::Reset(); // the fixture's data folder
        for (const TDTableMetaData* meta : {&TDWeaponFuritTable::metaData(), &TDLevelTable::metaData(),
                                            &TDTaskTable::metaData(), &TDDrawTable::metaData()})
            ParseTable(*meta);
        PlayerInfoMgr owner;
        PlayerInfo& player = *PlayerInfoMgr::data();
        for (const auto& weapon : *player.m_WeaponInfoList) weapon->Unlock(false);
        for (const auto& item : *player.m_FruitInfoList) {
            item->m_NeedGold = true;
            item->Unlock(false);
        }
        player.AddGoldCount(123456);
        PlayerInfoMgr::Save(true);
        return made;
    }();
    return *app;
}

void BM_SaveFullPlayerRecord(benchmark::State& state) {
    App();
    for (auto _ : state) PlayerInfoMgr::Save(true);
    state.SetLabel(std::to_string(std::filesystem::file_size(PlayerInfoMgr::dataFilePath())) + " bytes");
}
BENCHMARK(BM_SaveFullPlayerRecord)->Unit(benchmark::kMicrosecond);

// What a save soon after progress costs the frame that makes it: the record's text, while
// the writer's thread writes the file (BM_SaveFullPlayerRecord does all of it on the frame).
void BM_SoonSaveOnTheFrame(benchmark::State& state) {
    App();
    for (auto _ : state) {
        PlayerInfoMgr::data()->SetDataDirty();
        PlayerInfoMgr::OnSoonSaveTimer(0);
    }
    PlayerInfoMgr::Save(false);
}
BENCHMARK(BM_SoonSaveOnTheFrame)->Unit(benchmark::kMicrosecond);

// Reading, deciphering and mapping the file, then the load's completion against the tables.
void BM_LoadFullPlayerRecord(benchmark::State& state) {
    App();
    for (auto _ : state) {
        auto record = SerializeHelper::DeserializeJson<PlayerInfo>(PlayerInfoMgr::dataFilePath(), true);
        record->OnDataLoadFinish();
        benchmark::DoNotOptimize(record->m_GoldCount);
    }
}
BENCHMARK(BM_LoadFullPlayerRecord)->Unit(benchmark::kMicrosecond);

// One headless frame with the autosave off (0) and on (1): the difference is the share of
// a frame the autosave timer and its listeners cost between saves.
void BM_FrameWithAutosave(benchmark::State& state) {
    testsupport::HeadlessApp& app = App();
    if (state.range(0)) PlayerInfoMgr::EnableAutoSave();
    else PlayerInfoMgr::DisableAutoSave();
    for (auto _ : state) app.RunFrames(1);
}
BENCHMARK(BM_FrameWithAutosave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The autosave's own check when nothing changed since the last save.
void BM_AutosaveCheckOfACleanRecord(benchmark::State& state) {
    App();
    PlayerInfoMgr::Save(true);
    for (auto _ : state) PlayerInfoMgr::OnAutoSaveTimer(1);
}
BENCHMARK(BM_AutosaveCheckOfACleanRecord);

} // namespace
} // namespace QX
