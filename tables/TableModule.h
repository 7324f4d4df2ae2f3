#pragma once
// The game root's module that reads the start-up tables on a worker thread and reports
// when they are in place; it can also re-read single tables later.
#include <functional>
#include <string>

#include "framework/Com.h"
#include "tables/TableMgr.h"

namespace QX {

class TableModule : public AbstractModule {
public:
    // False while a load runs; true once its completion has run on the main thread.
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    // Re-reads the language table from "language_<key>".
    void SwitchLanguage(const std::string& key);
    // Fills the grass-area table from the file of that name.
    void SwitchGrassAreaTable(const std::string& name, std::function<void()> OnDataLoadFinshed);
    // Fills the truck table from the file of that name.
    void SwitchTrunckMoveTable(const std::string& name, std::function<void()> OnDataLoadFinshed);

    void OnComUpdate(float dt) override;

    // The ten tables of the start-up load, the language entry decided now.
    static TableList StartUpTables();

protected:
    void OnComAwake() override;

private:
    void OnTableLoadFinish();
    // A one-entry batch; the flag is cleared now and set again, before `done`, when it is back.
    void SwitchTable(const TDTableMetaData& table, std::function<void()> done);

    bool m_IsTableLoadFinish = false;
    TableRoutineRunner m_Routines;
};

} // namespace QX
