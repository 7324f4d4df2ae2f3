/*
 * Drives the table loads of the game: waking fills the load lists and starts the start-up batch,
 * and each update steps the running routines until their callbacks fire. Later switches re-read
 * one table through the same runner. Both paths lower the finished flag at the start and raise it
 * in the main-thread callback.
 */
#include "tables/TableModule.h"

#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "tables/TDConstTable.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDLaterTables.h"
#include "tables/TDStartTables.h"

namespace QX {

namespace {

// A table name becomes a file path: only letters, digits and underscores may form it.
bool IsSafeTableName(const std::string& name) {
    // An empty name would give the path "config/.txt".
    if (name.empty()) return false;
    // "Level_2" passes, while "a/b" fails at the slash and "a.b" at the dot, so a name cannot
    // reach outside its folder.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

TableList TableModule::StartUpTables() {
    return {TDConstTable::metaData(),       TDLanguageTable::GetLanguageMetaData(),
            TDGuideTable::metaData(),       TDGuideStepTable::metaData(),
            TDUpgradeItemTable::metaData(), TDWeaponFuritTable::metaData(),
            TDRebornTable::metaData(),      TDLevelTable::metaData(),
            TDTaskTable::metaData(),        TDDrawTable::metaData()};
}

void TableModule::OnComAwake() {
    TableConfig::preLoadTableArray = StartUpTables();
    TableConfig::delayLoadTableArray = TableList{};
    m_IsTableLoadFinish = false;
    // The first step runs inside this call, so the worker is already started when waking returns.
    m_Routines.Start(TableMgr::S().PreReadAll([this] { OnTableLoadFinish(); }));
}

void TableModule::OnComUpdate(float) { m_Routines.Tick(); }

void TableModule::OnTableLoadFinish() {
    // Built before the flag goes up, so whoever sees a finished start-up load also finds the
    // arrays filled.
    TDConstTable::InitArrays(ConstTypeMembers());
    m_IsTableLoadFinish = true;
}

void TableModule::SwitchTable(const TDTableMetaData& table, std::function<void()> done) {
    if (!IsSafeTableName(table.tableName)) {
        Log::e("Invalid table name:" + table.tableName);
        return;
    }
    m_IsTableLoadFinish = false;
    m_Routines.Start(TableMgr::S().ReadAll({table}, [this, done = std::move(done)] {
        m_IsTableLoadFinish = true;
        if (done) done();
    }));
}

void TableModule::SwitchLanguage(const std::string& key) {
    SwitchTable(
        TDTableMetaData(&TDLanguageTable::Parse, TDLanguageTable::FormatTableName(TDLanguageTable::kDefaultName, key)),
        [] {
            Log::i("OnLanguageSwitchLoadFinish.");
            EventSystem::S().Send(EventID::OnLanguageTableSwitchFinish);
        });
}

void TableModule::SwitchGrassAreaTable(const std::string& name, std::function<void()> OnDataLoadFinshed) {
    SwitchTable(TDTableMetaData(&TDGrassAreaTable::Parse, name), std::move(OnDataLoadFinshed));
}

void TableModule::SwitchTrunckMoveTable(const std::string& name, std::function<void()> OnDataLoadFinshed) {
    SwitchTable(TDTableMetaData(&TDTrunckTable::Parse, name), std::move(OnDataLoadFinshed));
}

} // namespace QX
