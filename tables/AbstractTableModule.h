#pragma once
// A base for table modules that also follow the player's language: a subclass fills the
// start-up list and completes its load; this class reads the list on a worker thread and,
// whenever the language changes, reloads the language table and says so with
// OnLanguageTableSwitchFinish (the panel manager then retranslates the texts on screen).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/Com.h"
#include "framework/EventSystem.h"
#include "tables/TableMgr.h"

namespace QX {

class AbstractTableModule : public AbstractModule {
public:
    // False while a load or a language reload runs.
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    // Reads the language table the current language prefix picks ("language" when that
    // prefix has no file); `key` does not enter into it.
    void SwitchLanguage(const std::string& key);
    // Reads the tables as one batch, then calls back; the finished flag stays as it is.
    void ReloadTable(TableList tables, std::function<void()> callback);
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

    void OnComUpdate(float dt) override;

protected:
    void OnComAwake() override;
    void OnComDestroy() override;
    // Completes the start-up load on the main thread.
    virtual void OnTableLoadFinish() {}
    // Fills TableConfig::preLoadTableArray.
    virtual void InitPreLoadTableMetaData() {}

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitch(std::int32_t key, const ObjectArray& args);

    bool m_IsTableLoadFinish = false;
    TableRoutineRunner m_Routines;
};

} // namespace QX
