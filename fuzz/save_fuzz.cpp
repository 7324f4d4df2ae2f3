// The player record as its save file's deciphered JSON: every text loads into a record (each
// field that cannot be read keeping its default) joined to the game's tables, or is refused
// as no record at all.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/codec/JsonRecord.h"
#include "fuzz/FuzzSupport.h"
#include "gameplay/PlayerInfo.h"
#include "tables/TDStartTables.h"

namespace {

void ParseTable(const QX::TDTableMetaData& meta) {
    std::ifstream in(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config" / (meta.tableName + ".txt"),
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QX::TableBytes bytes(text.begin(), text.end());
    meta.onParse()(&bytes);
}

bool Ready() {
    fuzzing::QuietLog();
    fuzzing::Engine();
    for (const QX::TDTableMetaData* meta : {&QX::TDWeaponFuritTable::metaData(), &QX::TDLevelTable::metaData(),
                                            &QX::TDTaskTable::metaData(), &QX::TDDrawTable::metaData()})
        ParseTable(*meta);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Ready();
    (void)ready;
    try {
        QX::PlayerInfo player = engine::JsonRecord::FromText<QX::PlayerInfo>(
            fuzzing::Text(data, size), [](const std::string&, const std::string&) {});
        player.OnDataLoadFinish();
    } catch (const engine::RecordError&) {
    }
    return 0;
}
