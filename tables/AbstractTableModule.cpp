/*
 * Drives table loads as routines that are started here and advanced by OnComUpdate, so loads
 * depend on the module being updated. The start-up load and a language reload both lower the
 * finished flag and raise it in their callbacks.
 */
#include "tables/AbstractTableModule.h"

#include "framework/EngineEventID.h"
#include "framework/Log.h"
#include "tables/I18Mgr.h"
#include "tables/TDLanguageTable.h"

namespace QX {

void AbstractTableModule::OnComAwake() {
    // Runs first, because the start-up list has to be filled before PreReadAll is asked to read
    // it.
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    m_Routines.Start(TableMgr::S().PreReadAll([this] { HandleTableLoadFinish(); }));
    EventSystem::S().Register(EngineEventID::OnLanguageChange, OnEvent(this, &AbstractTableModule::OnLanguageSwitch));
}

void AbstractTableModule::OnComDestroy() {
    // Names the same object and method as the registration, so that the handler can be matched.
    EventSystem::S().UnRegister(EngineEventID::OnLanguageChange, OnEvent(this, &AbstractTableModule::OnLanguageSwitch));
}

void AbstractTableModule::OnComUpdate(float) { m_Routines.Tick(); }

void AbstractTableModule::HandleTableLoadFinish() {
    // Runs before the flag is raised, so a subclass still sees isTableLoadFinish() as false inside
    // its hook.
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitch(std::int32_t, const ObjectArray&) {
    SwitchLanguage(I18Mgr::S().langugePrefix().value_or(""));
}

void AbstractTableModule::SwitchLanguage(const std::string&) {
    m_IsTableLoadFinish = false;
    m_Routines.Start(TableMgr::S().ReadAll({TDLanguageTable::GetLanguageMetaData()}, [this] {
        // Raised before the event goes out, so its receivers already find the tables marked as
        // finished.
        m_IsTableLoadFinish = true;
        Log::i("OnLanguageSwitchLoadFinish.");
        EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
    }));
}

void AbstractTableModule::ReloadTable(TableList tables, std::function<void()> callback) {
    m_Routines.Start(TableMgr::S().ReadAll(std::move(tables), std::move(callback)));
}

std::string AbstractTableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

} // namespace QX
